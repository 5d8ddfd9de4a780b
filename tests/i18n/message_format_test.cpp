// Whole messages with their values in place, in the order a translation gives them.
#include <gtest/gtest.h>

#include <string>

#include "i18n/message_format.hpp"
#include "i18n/translate.hpp"

namespace quelvandor {
namespace {

TEST(MessageFormat, ValuesGoInOrderOrWhereTheirNumbersSay) {
    struct Case {
        const char* format;
        std::string expected;
    };
    const Case cases[] = {
        {"bad %s: %s", "bad one: two"},
        {"%2$s before %1$s", "two before one"},
        {"%1$s, %1$s and %3$s", "one, one and three"},
        {"%5$s %4$s %6$s", "  "},  // values that are not given stand as nothing
        {"100%% of %s", "100% of one"},
        {"%d and %", "%d and %"},  // not a conversion: the text as it stands
        {"%0$s|%12$s|%2$", "%0$s||%2$"},
        {"", ""},
        {"no values", "no values"},
        {"%s%s%s%s", "onetwothree"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(format_message(c.format, {"one", "two", "three"}), c.expected) << c.format;
    }
}

TEST(MessageFormat, ValuesAreNeverReadAsFormats) {
    EXPECT_EQ(format_message("%s and %s", {"%2$s", "%s"}), "%2$s and %s");
}

TEST(Translate, WithoutACatalogueEveryTextIsItsOwnEnglish) {
    EXPECT_STREQ(_("day ruler - %s"), "day ruler - %s");
    EXPECT_STREQ(C_("list heading", "month"), "month");
    EXPECT_STREQ(translated_plural("one day", "%s days", 1), "one day");
    EXPECT_STREQ(translated_plural("one day", "%s days", 2), "%s days");
    constexpr const char* marked = N_("reed");
    EXPECT_STREQ(marked, "reed");
}

}  // namespace
}  // namespace quelvandor
