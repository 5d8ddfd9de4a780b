// The places of the pages' phrases, filled as a message catalogue's translations need: in
// order, by number in any order, and a percent sign that is no place.
#include <gtest/gtest.h>

#include <string>

#include "print/page_texts.hpp"

namespace quelvandor {
namespace {

TEST(PageTexts, PhrasesTakeTheirValuesInOrderOrByNumber) {
    struct Case {
        std::string phrase;
        std::string filled;
    };
    const Case cases[] = {
        {"%s %s", "February 2024"},
        {"%2$s de %1$s", "2024 de February"},  // a translation's own order
        {"%1$s, %1$s", "February, February"},
        {"100%% of %s", "100% of February"},
        {"%d and %", "%d and %"},  // no place: left as it stands
        {"%s %s %s", "February 2024 "},  // a place beyond the values stays empty
    };
    for (const Case& c : cases) {
        EXPECT_EQ(filled(c.phrase, {"February", "2024"}), c.filled) << c.phrase;
    }
}

// A heading's first letter, whatever the language wrote: ASCII, the accented letters of
// Spanish, and what has no capital left as it is.
TEST(PageTexts, AHeadingBeginsWithACapital) {
    struct Case {
        std::string text;
        std::string heading;
    };
    const Case cases[] = {
        {"octubre de 2026", "Octubre de 2026"},
        {"miércoles", "Miércoles"},
        {"\u00E1rbol", "\u00C1rbol"},    // á
        {"\u00F1and\u00FA", "\u00D1and\u00FA"},  // ñ, and only the first letter
        {"\u00FEorn", "\u00DEorn"},     // þ, the last of the block
        {"\u00F7 7", "\u00F7 7"},       // the division sign has none
        {"\u00DFe", "\u00DFe"},         // ß neither
        {"October 2026", "October 2026"},
        {"2026", "2026"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(capitalized(c.text), c.heading) << c.text;
}

}  // namespace
}  // namespace quelvandor
