// The year-start rules by name and as a day of their own, and the dates at the range's ends.
#include <gtest/gtest.h>

#include "cli/arguments.hpp"

namespace quelvandor {
namespace {

TEST(Arguments, RulesGiveTheOffsetsOfTheYearStartDialogue) {
    struct Case {
        const char* text;
        const char* name;
        int offset;
    };
    // An offset counts the days from 1 January of a common year: 03-01 is 31 + 28 = 59 and 12-31
    // is 364. A typed month and day is named "custom" even where a named rule has the same offset,
    // as 03-01 and duran do.
    const Case cases[] = {
        {"sahagun", "sahagun", 32}, {"Duran", "duran", 59},  {"VAILLANT", "vaillant", 42},
        {"03-01", "custom", 59},    {"01-01", "custom", 0},  {"12-31", "custom", 364},
        {"02-28", "custom", 58},    {"02-12", "custom", 42}, {"07-04", "custom", 184},
    };
    for (const Case& c : cases) {
        const RuleChoice rule = parse_rule(c.text);
        EXPECT_EQ(rule.name, c.name) << c.text;
        EXPECT_EQ(rule.correlation, Correlation{FixedNewYear{c.offset}}) << c.text;
    }
}

TEST(Arguments, CasoIsTheContinuousCountInAnyCase) {
    // However the word is typed, the name comes back in lower case.
    for (const char* text : {"caso", "Caso", "CASO"}) {
        const RuleChoice rule = parse_rule(text);
        EXPECT_EQ(rule.name, "caso") << text;
        EXPECT_EQ(rule.correlation, Correlation{CasoCount{}}) << text;
    }
}

TEST(Arguments, DatesAtTheRangesEnds) {
    EXPECT_EQ(parse_date("1940-01-01"), (GregorianDate{1940, 1, 1}));
    EXPECT_EQ(parse_date("2099-12-31"), (GregorianDate{2099, 12, 31}));
    // 2000 divides by 400, so unlike 1900 it has a 29 February.
    EXPECT_EQ(parse_date("2000-02-29"), (GregorianDate{2000, 2, 29}));
    EXPECT_EQ(iso_date({1940, 1, 1}), "1940-01-01");
    // The argument is minutes since midnight, so the day's last is 23 * 60 + 59 = 1439.
    EXPECT_EQ(clock_text(0), "00:00");
    EXPECT_EQ(clock_text(23 * 60 + 59), "23:59");
}

}  // namespace
}  // namespace quelvandor
