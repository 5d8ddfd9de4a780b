// The text of day, month and hours against the screens themselves: the same date and rule
// shown in a scripted session of the whole program give the same rows, byte for byte, in
// UTF-8 and in ASCII, in English and in Spanish.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "calendar/day_place.hpp"
#include "cli/screen_text.hpp"
#include "command_runner.hpp"
#include "console/cell_view.hpp"
#include "console/scripted_backend.hpp"
#include "i18n/cp437.hpp"
#include "i18n/translate.hpp"
#include "screens/day/day_report.hpp"
#include "screens/hours/hours_screen.hpp"
#include "support/chrono_calendar.hpp"
#include "support/session.hpp"
#include "support/spanish_messages.hpp"

namespace quelvandor {
namespace {

using testing::lines_of;
using testing::run_cli;
using testing::Session;
using testing::SpanishMessages;

constexpr Glyphs both_glyphs[] = {Glyphs::utf8, Glyphs::ascii};

const char* name_of(Glyphs glyphs) { return glyphs == Glyphs::utf8 ? "UTF-8" : "ASCII"; }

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

std::vector<std::string> screen_rows(const ScreenModel& screen, int first, int last,
                                     Glyphs glyphs = Glyphs::utf8) {
    std::vector<std::string> rows;
    for (int r = first; r <= last; ++r) rows.push_back(shown_row(screen, r, glyphs));
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
    return rows;
}

std::vector<std::string> screen_rows(const Session& s, int first, int last,
                                     Glyphs glyphs = Glyphs::utf8) {
    return screen_rows(s.screen(), first, last, glyphs);
}

// Rows first..last as the text output prints them: each row and a line break, the empty rows
// at the end left out.
std::string screen_text(const ScreenModel& screen, int first, int last, Glyphs glyphs) {
    std::string text;
    for (const std::string& row : screen_rows(screen, first, last, glyphs)) text += row + '\n';
    return text;
}

std::string iso(int year, int month, int day) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    return text;
}

std::string iso(const Case& c) { return iso(c.year, c.month, c.day); }

GregorianDate date_of(std::chrono::sys_days day) {
    const std::chrono::year_month_day ymd{day};
    return {int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day()))};
}

TEST(ScreenText, DayIsTheDayAnalysisRowsOneToThirteen) {
    for (const Case& c : cases) {
        Session s;
        start_with(s, *c.rule);
        s.keys.type_lines({"2", std::to_string(c.year), std::to_string(c.month),
                           std::to_string(c.day)});
        s.run();
        for (const Glyphs glyphs : both_glyphs) {
            const CommandOutcome printed =
                run_cli({"day", iso(c), "--rule", c.rule->argument}, glyphs);
            EXPECT_EQ(status_of(printed), 0) << c.what;
            EXPECT_EQ(lines_of(printed.out), screen_rows(s, 1, 13, glyphs)) << c.what;
            EXPECT_EQ(printed.out, screen_text(s.screen(), 1, 13, glyphs))
                << c.what << ' ' << name_of(glyphs);
        }
    }
}

// A rule as the start prompt's dialogue takes it and as the text is worked out under it.
struct SweptRule {
    const Rule* rule;
    Correlation correlation;
};

// The day analysis stepped day by day, with N, through a leap year and the year after it (the
// Nemontemi twice, an uncounted day under every fixed rule, every ceremony): each screen, rows
// 1 to 13, is the text of its date byte for byte.
void expect_every_stepped_day_printed_as_shown(const char* language) {
    const SweptRule rules[] = {
        {&sahagun, FixedNewYear{32}},          {&duran, FixedNewYear{59}},
        {&vaillant, FixedNewYear{42}},         {&custom_march_15, FixedNewYear{73}},
        {&custom_january_1, FixedNewYear{0}},
    };
    constexpr int steps = 430;
    const auto first = test_dates::sys_days_of(1996, 1, 20);
    const std::string options =
        cells_of(_("options: eXit to dos, Restart, Menu, Previous day, Next day, mOnth"));
    for (const SweptRule& swept : rules) {
        Session s;
        start_with(s, *swept.rule);
        s.keys.type_lines({"2", "1996", "1", "20"});
        s.keys.type(std::string(steps, 'n'));
        int shown = 0;
        s.keys.on_present([&](const ScreenModel& screen) {
            if (screen.row_text(25) != options) return;
            const GregorianDate date = date_of(first + std::chrono::days{shown++});
            for (const Glyphs glyphs : both_glyphs) {
                ASSERT_EQ(day_text(date, swept.correlation, glyphs),
                          screen_text(screen, 1, 13, glyphs))
                    << language << ' ' << swept.rule->argument << ' ' << iso(date.year, date.month, date.day)
                    << ' ' << name_of(glyphs);
            }
        });
        s.run();
        EXPECT_EQ(shown, steps + 1) << language << ' ' << swept.rule->argument;
    }
}

TEST(ScreenText, DayIsEachSteppedDayOfTheDayAnalysis) {
    expect_every_stepped_day_printed_as_shown("English");
}

TEST(ScreenText, DayIsEachSteppedDayOfTheDayAnalysisInSpanish) {
    // Accented words, which ASCII prints without their accents.
    const SpanishMessages spanish;
    expect_every_stepped_day_printed_as_shown("Spanish");
}

// Caso's count is no choice of the start prompt: its days are drawn by the day analysis's own
// drawing, on a screen of their own, through a year of the vague count and its Nemontemi.
TEST(ScreenText, DayUnderCasoIsTheDayAnalysisDrawingOfItsDate) {
    for (const char* language : {"English", "Spanish"}) {
        std::optional<SpanishMessages> spanish;
        if (language == std::string_view("Spanish")) spanish.emplace();
        ScriptedBackend backend;
        Console console{backend};
        console.set_color(Colour::brown);
        const auto first = test_dates::sys_days_of(2026, 1, 1);
        for (int d = 0; d < 400; ++d) {
            const GregorianDate date = date_of(first + std::chrono::days{d});
            write_day_analysis(console, date, place_of_day(date, caso_count));
            for (const Glyphs glyphs : both_glyphs) {
                ASSERT_EQ(day_text(date, caso_count, glyphs),
                          screen_text(console.screen(), 1, 13, glyphs))
                    << language << ' ' << iso(date.year, date.month, date.day) << ' '
                    << name_of(glyphs);
            }
        }
    }
    // And the command line prints the same: the end of Caso's Nemontemi and the year after.
    ScriptedBackend backend;
    Console console{backend};
    for (const GregorianDate date : {GregorianDate{2026, 10, 2}, GregorianDate{2026, 10, 3},
                                     GregorianDate{2026, 12, 24}}) {
        write_day_analysis(console, date, place_of_day(date, caso_count));
        for (const Glyphs glyphs : both_glyphs) {
            const CommandOutcome printed =
                run_cli({"day", iso(date.year, date.month, date.day), "--rule", "caso"}, glyphs);
            EXPECT_EQ(status_of(printed), 0);
            EXPECT_EQ(printed.out, screen_text(console.screen(), 1, 13, glyphs))
                << iso(date.year, date.month, date.day) << ' ' << name_of(glyphs);
        }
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
        for (const Glyphs glyphs : both_glyphs) {
            const CommandOutcome printed = run_cli(arguments, glyphs);
            ASSERT_EQ(status_of(printed), 0) << printed.err;
            const std::vector<std::string> lines = lines_of(printed.out);
            // The screen's key line on row 24 scrolled the title off: its rows are one higher.
            ASSERT_EQ(lines.size(), 23u) << t.sunrise;
            EXPECT_EQ(lines[0], "              THE HOURS OF THE DAY AND NIGHT AND THEIR RULERS");
            EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.end()),
                      screen_rows(s, 1, 22, glyphs))
                << t.sunrise << ' ' << name_of(glyphs);
            EXPECT_EQ(printed.out, lines[0] + '\n' + screen_text(s.screen(), 1, 22, glyphs))
                << t.sunrise << ' ' << name_of(glyphs);
        }
    }
}

// The table as the hours screen draws it, before its key line scrolls it, row for row.
TEST(ScreenText, HoursIsTheHoursScreensTableAsDrawn) {
    const SunTimes times[] = {
        {5, 59, 7, 17, 5, 59}, {12, 30, 12, 0, 11, 59}, {6, 40, 6, 47, 6, 41}, {6, 0, 6, 0, 6, 0}};
    for (const char* language : {"English", "Spanish"}) {
        std::optional<SpanishMessages> spanish;
        if (language == std::string_view("Spanish")) spanish.emplace();
        for (const SunTimes& t : times) {
            ScriptedBackend backend;
            Console console{backend};
            console.set_mode(Layout::cells_8x14);
            const HourTable table = divide_hours(t);
            draw_hour_table(console, table);
            EXPECT_EQ(console.screen().cursor_row(), 23) << language;
            for (const Glyphs glyphs : both_glyphs) {
                EXPECT_EQ(hour_table_text(table, glyphs),
                          screen_text(console.screen(), 1, 25, glyphs))
                    << language << ' ' << t.sunrise_hour << ' ' << name_of(glyphs);
            }
        }
    }
}

}  // namespace
}  // namespace quelvandor
