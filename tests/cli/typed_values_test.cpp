// The year-start rules by name and as a day of their own, and the dates at the range's ends.
#include <gtest/gtest.h>

#include "formats/typed_values.hpp"
#include "command_runner.hpp"

namespace quelvandor {
namespace {

TEST(Arguments, RulesGiveTheOffsetsOfTheYearStartDialogue) {
    struct Case {
        const char* text;
        const char* name;
        int offset;
    };
    const Case cases[] = {
        {"sahagun", "sahagun", 32}, {"Duran", "duran", 59},     {"VAILLANT", "vaillant", 42},
        {"01-01", "custom", 0},     {"12-31", "custom", 364},   {"02-28", "custom", 58},
        {"07-04", "custom", 184},   {"02-01", "custom", 31},    {"02-13", "custom", 43},
        // The new year's day of a named rule is that rule.
        {"02-02", "sahagun", 32},   {"03-01", "duran", 59},     {"02-12", "vaillant", 42},
        {" 03-01 ", "duran", 59},   {" Sahagun", "sahagun", 32},
    };
    for (const Case& c : cases) {
        const Rule rule = parse_rule(c.text);
        EXPECT_EQ(rule.key(), c.name) << c.text;
        EXPECT_EQ(rule.correlation(), Correlation{FixedNewYear{c.offset}}) << c.text;
    }
}

TEST(Arguments, CasoIsTheContinuousCountInAnyCase) {
    for (const char* text : {"caso", "Caso", "CASO"}) {
        const Rule rule = parse_rule(text);
        EXPECT_EQ(rule.key(), "caso") << text;
        EXPECT_EQ(rule.correlation(), Correlation{caso_count}) << text;
    }
}

// Switching between a named rule and its new year's day changes nothing a calendar app would
// see: the same calendar name, the same events under the same UIDs.
TEST(Arguments, ANamedRulesNewYearsDayGivesTheSameOutputAsItsName) {
    const std::pair<const char*, const char*> pairs[] = {
        {"sahagun", "02-02"}, {"duran", "03-01"}, {"vaillant", "02-12"}};
    for (const auto& [name, new_year] : pairs) {
        for (const std::vector<std::string>& command :
             {std::vector<std::string>{"ics", "--from", "2024-02-01", "--to", "2024-03-02"},
              std::vector<std::string>{"day", "2024-02-29", "--json"},
              std::vector<std::string>{"find", "--sign", "1", "--count", "3", "--json"}}) {
            std::vector<std::string> by_name = command;
            by_name.insert(by_name.end(), {"--rule", name});
            std::vector<std::string> by_day = command;
            by_day.insert(by_day.end(), {"--rule", new_year});
            const CommandOutcome named = testing::run_cli(by_name);
            EXPECT_EQ(status_of(named), 0) << named.err;
            EXPECT_EQ(testing::run_cli(by_day).out, named.out) << command[0] << " " << new_year;
        }
    }
    EXPECT_NE(testing::run_cli({"ics", "--rule", "02-02"}).out.find("UID:2024-06-15-sahagun@"),
              std::string::npos);
}

TEST(Arguments, DatesAtTheRangesEnds) {
    EXPECT_EQ(parse_date("1940-01-01"), (GregorianDate{1940, 1, 1}));
    EXPECT_EQ(parse_date("2099-12-31"), (GregorianDate{2099, 12, 31}));
    EXPECT_EQ(parse_date("2000-02-29"), (GregorianDate{2000, 2, 29}));
    EXPECT_EQ(iso_date({1940, 1, 1}), "1940-01-01");
    EXPECT_EQ(clock_text(0), "00:00");
    EXPECT_EQ(clock_text(23 * 60 + 59), "23:59");
}

}  // namespace
}  // namespace quelvandor
