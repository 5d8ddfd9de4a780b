// The text of day, month and hours against the screens themselves: the same date and rule
// shown in a scripted session of the whole program give the same rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_runner.hpp"
#include "console/cell_view.hpp"
#include "support/session.hpp"

namespace quelvandor {
namespace {

using testing::lines_of;
using testing::run_cli;
using testing::Session;

// A year-start rule as the command line names it and as the start prompt's dialogue takes it.
struct Rule {
    std::string argument;
    std::vector<std::string> keys;
};

const Rule sahagun{"sahagun", {""}};
const Rule duran{"DURAN", {"1", "1"}};
const Rule vaillant{"vaillant", {"1", "2"}};
const Rule custom_march_15{"03-15", {"1", "3", "3", "15"}};
const Rule custom_january_1{"01-01", {"1", "3", "1", "1"}};

struct Case {
    int year, month, day;
    const Rule* rule;
    const char* what;
};

const Case cases[] = {
    {2024, 6, 15, &sahagun, "the worked example"},
    {1997, 2, 1, &sahagun, "the uncounted day after a leap year"},
    {2024, 1, 30, &sahagun, "a Nemontemi day"},
    {1996, 2, 29, &duran, "February 29, uncounted under Duran"},
    {2024, 2, 11, &vaillant, "the last Nemontemi day under Vaillant"},
    {2023, 3, 15, &custom_march_15, "a custom new year's day"},
    {2000, 12, 31, &custom_january_1, "December 31 of a leap year under January 1"},
    {1940, 1, 1, &sahagun, "the first supported day"},
    {2099, 12, 31, &duran, "the last supported day"},
    {2024, 6, 16, &sahagun, "a ceremony day (4 acatl)"},
};

void start_with(Session& s, const Rule& rule) {
    for (const std::string& key : rule.keys) s.keys.type_line(key);
}

std::vector<std::string> screen_rows(const Session& s, int first, int last) {
    std::vector<std::string> rows;
    for (int r = first; r <= last; ++r) rows.push_back(utf8_row(s.screen(), r));
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
    return rows;
}

std::string iso(const Case& c) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", c.year, c.month, c.day);
    return text;
}

TEST(ScreenText, DayIsTheDayAnalysisRowsOneToThirteen) {
    for (const Case& c : cases) {
        Session s;
        start_with(s, *c.rule);
        s.keys.type_lines({"2", std::to_string(c.year), std::to_string(c.month),
                           std::to_string(c.day)});
        s.run();
        const CommandOutcome printed = run_cli({"day", iso(c), "--rule", c.rule->argument});
        EXPECT_EQ(status_of(printed), 0) << c.what;
        EXPECT_EQ(lines_of(printed.out), screen_rows(s, 1, 13)) << c.what;
    }
}

TEST(ScreenText, MonthIsTheMonthCalendarRowsOneToTwentyFour) {
    for (const Case& c : cases) {
        Session s;
        start_with(s, *c.rule);
        s.keys.type_lines({"1", std::to_string(c.year), std::to_string(c.month)});
        s.run();
        char month[16];
        std::snprintf(month, sizeof month, "%04d-%02d", c.year, c.month);
        const CommandOutcome printed = run_cli({"month", month, "--rule", c.rule->argument});
        EXPECT_EQ(status_of(printed), 0) << c.what;
        EXPECT_EQ(lines_of(printed.out), screen_rows(s, 1, 24)) << c.what;
    }
}

TEST(ScreenText, MonthInAsciiDrawsItsLinesWithPlainCharacters) {
    const std::string text = run_cli({"month", "2024-06"}, Glyphs::ascii).out;
    for (const char c : text) ASSERT_LT(static_cast<unsigned char>(c), 0x80) << text;
    const std::vector<std::string> lines = lines_of(text);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[2].substr(0, 16), "  month    +----");
}

TEST(ScreenText, HoursIsTheTableAboveItsKeyLine) {
    struct Times {
        const char* sunrise;
        const char* sunset;
        const char* next_sunrise;  // empty: the same as the sunrise
        std::vector<std::string> keys;
    };
    const Times times[] = {
        {"05:59", "19:17", "", {"5", "59", "7", "17", "", ""}},
        {"00:30", "12:00", "11:59", {"12", "30", "12", "0", "11", "59"}},
        {"06:40", "18:47", "06:41", {"6", "40", "6", "47", "6", "41"}},
    };
    for (const Times& t : times) {
        Session s;
        s.keys.type_lines({"", "4"});
        for (const std::string& key : t.keys) s.keys.type_line(key);
        s.keys.type_line("Y");
        s.run();
        std::vector<std::string> arguments = {"hours", "--sunrise", t.sunrise, "--sunset", t.sunset};
        if (*t.next_sunrise) arguments.insert(arguments.end(), {"--next-sunrise", t.next_sunrise});
        const CommandOutcome printed = run_cli(arguments);
        ASSERT_EQ(status_of(printed), 0) << printed.err;
        const std::vector<std::string> lines = lines_of(printed.out);
        // The screen's key line on row 24 scrolled the title off: its rows are one higher.
        ASSERT_EQ(lines.size(), 23u) << t.sunrise;
        EXPECT_EQ(lines[0], "              THE HOURS OF THE DAY AND NIGHT AND THEIR RULERS");
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.end()), screen_rows(s, 1, 22))
            << t.sunrise;
    }
}

}  // namespace
}  // namespace quelvandor
