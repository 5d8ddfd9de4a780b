// The web page's catalogue in place of gettext's: the library's lookups find the texts the
// page hands it, by context and by plural form, and keep English where it has none.
#include <gtest/gtest.h>

#include <string>

#include "i18n/translate.hpp"
#include "web/web_catalogue.hpp"

namespace quelvandor {
namespace {

// As the build writes i18n/es.json: a context joined to its text by \u0004, a plural's forms
// as a list, and a text left untranslated as the empty one.
constexpr const char* spanish = R"({
    "Sahagun": "Sahagún",
    "month abbreviation\u0004June": "jun ",
    "June": "junio",
    "only %1$s of %2$s": ["solo %1$s de %2$s", "solo %1$s de las %2$s"],
    "Waiting": ""
})";

class WebCatalogue : public ::testing::Test {
protected:
    void TearDown() override { use_catalogue("en", "{}"); }
};

TEST_F(WebCatalogue, LooksUpTextsContextsAndPlurals) {
    use_catalogue("es", spanish);
    EXPECT_STREQ(_("Sahagun"), "Sahagún");
    EXPECT_STREQ(_("June"), "junio");
    EXPECT_STREQ(C_("month abbreviation", "June"), "jun ");
    EXPECT_STREQ(translated_plural("only %1$s of %2$s", "only %1$s of all %2$s", 1),
                 "solo %1$s de %2$s");
    EXPECT_STREQ(translated_plural("only %1$s of %2$s", "only %1$s of all %2$s", 3),
                 "solo %1$s de las %2$s");
}

TEST_F(WebCatalogue, KeepsEnglishWhereItHasNoText) {
    use_catalogue("es", spanish);
    EXPECT_STREQ(_("Waiting"), "Waiting");
    EXPECT_STREQ(_("Duran"), "Duran");
    EXPECT_STREQ(C_("month abbreviation", "July"), "July");
    EXPECT_STREQ(translated_plural("one day", "%s days", 1), "one day");
    EXPECT_STREQ(translated_plural("one day", "%s days", 2), "%s days");
}

TEST_F(WebCatalogue, ChangesLanguageAndKeepsTheTextsGivenBefore) {
    use_catalogue("es", spanish);
    const char* given = _("Sahagun");
    use_catalogue("en", "{}");
    EXPECT_STREQ(_("Sahagun"), "Sahagun");
    EXPECT_STREQ(given, "Sahagún");
    // A language read once is not read again: its texts stay where they were handed out.
    use_catalogue("es", R"({"Sahagun": "other"})");
    EXPECT_EQ(_("Sahagun"), given);
}

}  // namespace
}  // namespace quelvandor
