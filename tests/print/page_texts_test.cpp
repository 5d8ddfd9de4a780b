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

}  // namespace
}  // namespace quelvandor
