// Sessions in the day analysis: the report row by row, stepping across month and year ends,
// the limits of the range, and the keys that leave.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendar/day_place.hpp"
#include "calendar/solar_year.hpp"
#include "support/placed_row.hpp"
#include "support/session.hpp"
#include "support/stepping_keys.hpp"

namespace quelvandor {
namespace {

using testing::row_of;
using testing::Session;

const std::string options_line =
    "options: eXit to dos, Restart, Menu, Previous day, Next day, mOnth";

// The standard rule, menu choice 2 and a typed date; the day analysis then reads what follows.
void open_day(Session& s, int year, int month, int day) {
    s.keys.type_lines({"", "2", std::to_string(year), std::to_string(month), std::to_string(day)});
}

// The same with `keys` typed in the day analysis, run until the script is used up.
void show_day(Session& s, int year, int month, int day, std::string_view keys = "") {
    open_day(s, year, month, day);
    s.keys.type(keys);
    s.run();
}

// The place of the working date under the rule in force.
DayPlace working_place(const Session& s) {
    return place_of_day(s.app.date.value(), s.app.rule.correlation());
}

std::vector<std::string> rows(const Session& s) {
    std::vector<std::string> all;
    for (int r = 1; r <= 25; ++r) all.push_back(s.row(r));
    return all;
}

TEST(DayReport, ACountedDayRowByRow) {
    // June 15, 2024: number 3, sign 12, day 135 of the solar year (day 15 of month 7).
    Session s{"06-15-2024"};
    s.keys.type_lines({"", "2", "", "", ""});
    s.run();
    const std::vector<std::string> expected = {
        "date:  June 15  2024",
        row_of({{2, "yei"}, {23, "malinalli"}}),
        row_of({{3, "3"}, {23, "grass #12"}}),
        "day 15 in the month of Tecuilhuitontli",
        "honoring Uixtocihuatl",
        "",
        "day ruler - Patecatl",
        "",
        "week of 1 itzcuintli",
        "week ruler - Xipe Totec",
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(s.row(int(i) + 1), expected[i]) << "row " << i + 1;
    }
    for (int r = 11; r <= 24; ++r) EXPECT_EQ(s.row(r), "") << "row " << r;
    EXPECT_EQ(s.row(25), options_line);
    for (int r = 1; r <= 25; ++r) {
        for (int c = 1; c <= 80; ++c) {
            if (s.screen().cell(r, c).character == ' ') continue;
            EXPECT_EQ(s.colour_at(r, c), Colour::brown) << r << ',' << c;
        }
    }
    EXPECT_EQ(s.screen().cursor_row(), 25);
    EXPECT_FALSE(s.keys.cursor_shown());
}

TEST(DayReport, NemontemiDayWithATwoDigitNumber) {
    // January 31, 2024: solar day 364, number 10, sign 16.
    Session s;
    show_day(s, 2024, 1, 31);
    EXPECT_EQ(s.row(1), "date:  Jan  31  2024");
    EXPECT_EQ(s.row(2), row_of({{2, "matlactli"}, {23, "cozcaquahtli"}}));
    EXPECT_EQ(s.row(3), row_of({{2, "10"}, {23, "vulture #16"}}));
    EXPECT_EQ(s.row(4), "the Nemontemi - the five useless days");
    EXPECT_EQ(s.row(5), "");
    EXPECT_EQ(s.row(6), "day ruler - Itzpapalotl");
    EXPECT_EQ(s.row(7), "");
    EXPECT_EQ(s.row(8), "week of 1 mazatl");
    EXPECT_EQ(s.row(10), "");
    EXPECT_EQ(s.row(11), "");
    EXPECT_EQ(s.row(12), "");
    EXPECT_EQ(s.row(25), options_line);
}

TEST(DayReport, TheUncountedDayShowsOnlyTheDateAndItsNote) {
    Session s;
    show_day(s, 1997, 2, 1);
    EXPECT_EQ(s.row(1), "date:  Feb  1  1997");
    EXPECT_EQ(s.row(2), "leap year day - uncounted");
    for (int r = 3; r <= 24; ++r) EXPECT_EQ(s.row(r), "") << "row " << r;
    EXPECT_EQ(s.row(25), options_line);
}

TEST(DayReport, AMoveableCeremonyFollowsTheWeekRows) {
    // January 12, 2024 is 4 ollin, the day of Tonatiuh.
    Session s;
    show_day(s, 2024, 1, 12);
    EXPECT_EQ(s.row(2), row_of({{2, "nahui"}, {23, "ollin"}}));
    EXPECT_EQ(s.row(11), "");
    EXPECT_EQ(s.row(12), "day of moveable ceremony");
    EXPECT_EQ(s.screen().cursor_row(), 25);
    EXPECT_EQ(s.row(13), "in honor  of Tonatiuh");
    EXPECT_EQ(s.colour_at(13, 14), Colour::brown);
}

TEST(DayReport, DecemberHasNoBlankAfterItsAbbreviation) {
    Session s;
    show_day(s, 2024, 12, 5);
    EXPECT_EQ(s.row(1), "date:  Dec 5  2024");
    // Every other month fills columns 8 to 11 and the day's leading blank stands in 12.
    Session may;
    show_day(may, 2024, 5, 5);
    EXPECT_EQ(may.row(1), "date:  May  5  2024");
}

TEST(DayStepping, AcrossMonthAndYearEnds) {
    // The day stepped to, with its solar day, number and sign under the standard rule.
    struct Case {
        int year, month, day;
        char key;
        std::string shown;
        int solar_day, number, sign;
    };
    const Case cases[] = {
        {1996, 2, 28, 'n', "Feb  29  1996", 28, 11, 5},
        {1997, 2, 28, 'N', "Mar  1  1997", 28, 12, 10},
        {2000, 2, 28, 'n', "Feb  29  2000", 28, 2, 5},
        {1996, 3, 1, 'p', "Feb  29  1996", 28, 11, 5},
        {1997, 3, 1, 'P', "Feb  28  1997", 27, 11, 9},
        {2023, 4, 30, 'n', "May  1  2023", 89, 8, 1},
        {2023, 5, 31, 'n', "June 1  2023", 120, 13, 12},
        {1999, 12, 31, 'n', "Jan  1  2000", 334, 8, 6},
        {2000, 1, 1, 'p', "Dec 31  1999", 333, 7, 5},
        {2023, 7, 31, 'n', "Aug  1  2023", 181, 9, 13},
        {2023, 8, 1, 'p', "July 31  2023", 180, 8, 12},
        {2023, 9, 30, 'N', "Oct  1  2023", 242, 5, 14},
    };
    for (const Case& c : cases) {
        Session s;
        show_day(s, c.year, c.month, c.day, std::string(1, c.key));
        EXPECT_EQ(s.row(1), "date:  " + c.shown)
            << c.year << '-' << c.month << '-' << c.day << ' ' << c.key;
        const DayPlace place = working_place(s);
        EXPECT_EQ(place.solar_day, c.solar_day) << c.shown;
        EXPECT_EQ(place.count.number.value(), c.number) << c.shown;
        EXPECT_EQ(place.count.sign.value(), c.sign) << c.shown;
    }
}

// Where a terminal that cannot hide its cursor shows it while the keys are awaited.
TEST(DayKeys, TheKeysAreAwaitedWithTheCursorAtTheEndOfTheOptionsLine) {
    for (const char* keys : {"", "n", "pp"}) {
        Session s;
        show_day(s, 1940, 1, 1, keys);
        EXPECT_EQ(s.screen().cursor_row(), 25) << keys;
        EXPECT_EQ(s.screen().cursor_column(), static_cast<int>(options_line.size()) + 1) << keys;
        EXPECT_FALSE(s.keys.cursor_shown()) << keys;
    }
}

TEST(DayStepping, ArrowAndPageKeysStepLikePAndN) {
    for (const testing::SteppingKey& c : testing::stepping_keys) {
        Session by_key;
        open_day(by_key, 1999, 12, 31);
        by_key.keys.press(c.key);
        by_key.run();
        Session by_letter;
        show_day(by_letter, 1999, 12, 31, std::string(1, c.letter));
        EXPECT_EQ(rows(by_key), rows(by_letter)) << c.letter;
        EXPECT_EQ(by_key.row(25), options_line);
    }
}

TEST(DayStepping, BeforeTheFirstDateTheReportStandsWithAMessage) {
    Session shown;
    show_day(shown, 1940, 1, 1);
    Session s;
    show_day(s, 1940, 1, 1, "p");
    EXPECT_EQ(s.text_at(18, 10), "This software is not valid for dates before January 1940");
    EXPECT_EQ(s.row(18).substr(0, 9), std::string(9, ' '));
    EXPECT_EQ(s.colour_at(18, 10), Colour::yellow);
    EXPECT_EQ(s.colour_at(18, 65), Colour::yellow);
    std::vector<std::string> after = rows(s);
    after[17] = "";
    EXPECT_EQ(after, rows(shown)) << "only row 18 changes";
    EXPECT_EQ(s.app.date, shown.app.date) << "the date stays the one shown";
    EXPECT_EQ(s.app.rule, shown.app.rule);

    // The next step draws the whole screen anew, in brown.
    Session next;
    show_day(next, 1940, 1, 1, "pn");
    EXPECT_EQ(next.row(1), "date:  Jan  2  1940");
    EXPECT_EQ(next.row(18), "");
}

TEST(DayStepping, AfterTheLastDateTheReportStandsWithAMessage) {
    Session s;
    show_day(s, 2099, 12, 31, "nN");
    EXPECT_EQ(s.row(1), "date:  Dec 31  2099");
    EXPECT_EQ(s.text_at(18, 10), "This software is not valid for dates beyond December 2099");
    EXPECT_EQ(s.colour_at(18, 10), Colour::yellow);
    EXPECT_EQ(s.row(25), options_line);
    EXPECT_EQ(s.app.date, (GregorianDate{2099, 12, 31}));

    Session back;
    show_day(back, 2099, 12, 31, "np");
    EXPECT_EQ(back.row(1), "date:  Dec 30  2099");
    EXPECT_EQ(back.row(18), "");
}

TEST(DayKeys, OtherKeysAreIgnored) {
    Session shown;
    show_day(shown, 2024, 6, 15);
    Session s;
    open_day(s, 2024, 6, 15);
    // Letters of no command, digits, Enter, Escape and a key without a character.
    s.keys.type("aqz5 \r\x1b");
    s.keys.press(std::string("\0H", 2));
    s.run();
    EXPECT_EQ(rows(s), rows(shown));
    EXPECT_EQ(s.keys.presents(), shown.keys.presents()) << "nothing changed, so nothing is sent";
}

TEST(DayKeys, MenuAndExitInBothCases) {
    for (const char* key : {"m", "M"}) {
        Session s;
        show_day(s, 2024, 6, 15, key);
        EXPECT_EQ(s.row(1), "options:") << key;
        EXPECT_EQ(s.row(8), "choice?") << key;
    }
    for (const char* key : {"x", "X"}) {
        Session s;
        open_day(s, 2024, 6, 15);
        s.keys.type(key);
        s.keys.type_line("");  // never read: the program has ended
        s.run();
        EXPECT_TRUE(s.keys.exited()) << key;
        EXPECT_EQ(s.keys.keys_left(), 1U) << key;
        EXPECT_EQ(s.row(1), "date:  June 15  2024") << key;
    }
}

TEST(DayKeys, RestartShowsTheStartPromptAloneAndKeepsTheDate) {
    for (const char* key : {"r", "R"}) {
        Session s;
        // The Duran rule first; the restart puts the standard rule back.
        s.keys.type_lines({"1", "1", "2", "1997", "3", "1"});
        s.keys.type(key);
        s.run();
        EXPECT_EQ(s.app.rule, Rule::standard()) << key;
        EXPECT_EQ(s.app.date, (GregorianDate{1997, 3, 1})) << key;
        for (int r = 1; r <= 25; ++r) {
            if (r == 19) continue;
            EXPECT_EQ(s.row(r), "") << key << " row " << r;
        }
        EXPECT_EQ(s.text_at(19, 8),
                  "Press enter for standard start date (Sahagun) or 1 for choices");
    }
}

TEST(DayKeys, AfterARestartTheStandardRuleHolds) {
    // March 1, 1997 is new year's day under the Duran rule and day 28 of the solar year under
    // the standard one, which starts on February 2.
    Session s;
    s.keys.type_lines({"1", "1", "2", "1997", "3", "1"});
    s.keys.type("r");
    s.keys.type_lines({"", "2", "1997", "3", "1"});
    s.run();
    EXPECT_EQ(s.app.rule.year_start_offset(), standard_year_start_offset);
    const DayPlace place = working_place(s);
    EXPECT_EQ(place.solar_day, 28);
    EXPECT_EQ(place.count, (DayOfCount{DayNumber{12}, DaySign{10}}));
    EXPECT_EQ(s.row(4), "day 8 in the month of Tlacaxipeualitzli");
}

}  // namespace
}  // namespace quelvandor
