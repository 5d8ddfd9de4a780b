// Sessions of the hours screen: the six prompts with their refusals and next-day defaults, the
// confirmation, the table after its closing scroll, and M and X.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/scripted_backend.hpp"
#include "screens/hours/hours_screen.hpp"
#include "support/placed_row.hpp"
#include "support/session.hpp"

namespace quelvandor {
namespace {

using testing::row_of;
using testing::Session;

// The hours screen after `lines`, from the title through the standard rule and choice 4.
Session hours(std::initializer_list<std::string_view> lines, std::string_view keys = "") {
    // Each of the lines is typed with Enter, while keys are sent bare, as the table's M and X need
    // no Enter. The session is returned after the run, so the tests look at the screen as it stood
    // when the script ran out or the program ended.
    Session s;
    s.keys.type_lines({"", "4"});
    for (std::string_view line : lines) s.keys.type_line(line);
    s.keys.type(keys);
    s.run();
    return s;
}

TEST(SunTimesEntry, RowsWhenNothingIsRefused) {
    const Session s = hours({"5", "47", "7", "13", "", ""});
    // The two empty next-day answers leave rows 15 and 16 without typing, yet row 21 shows 5:47,
    // taken from today's sunrise. The wide gap after each dash is one blank of the label and the
    // padding of the 11-character time.
    const std::vector<std::pair<int, std::string>> rows = {
        {1, row_of({{17, "HOUR CONVERSION, MESOAMERICAN TO MODERN"}})},
        {2, ""},
        {3, "Enter Sunrise and Sunset Hours. Sunrise assumes AM, Sunset assumes PM"},
        {4, "Midnight = 12 AM, Noon = 12 PM"},
        {5, ""},
        {6, ""},
        {7, "SUNRISE HOUR? 5"},
        {8, "SUNRISE MINUTES? 47"},
        {9, "SUNSET HOUR? 7"},
        {10, "SUNSET MINUTES? 13"},
        {11, ""},
        {12, ""},
        {13, "Enter values for next day, or use <enter> alone to enter the same sunrise time"},
        {14, ""},
        {15, "NEXT-DAY SUNRISE HOUR?"},
        {16, "NEXT-DAY SUNRISE MINUTES?"},
        {17, ""},
        {18, ""},
        {19, "SUNRISE TIME -   5 : 47 AM"},
        {20, "SUNSET TIME -   7 : 13 PM"},
        {21, "NEXT-DAY SUNRISE TIME -   5 : 47 AM"},
        {22, ""},
        {23, "IS THIS CORRECT? (Y/N)?"},
        {24, ""},
        {25, ""},
    };
    for (const auto& [row, text] : rows) EXPECT_EQ(s.row(row), text) << "row " << row;
    EXPECT_EQ(s.colour_at(1, 17), Colour::magenta);
    for (int row : {3, 4, 7, 13, 15, 19, 21, 23}) {
        EXPECT_EQ(s.colour_at(row, 1), Colour::cyan) << "row " << row;
    }
    EXPECT_EQ(s.colour_at(8, 18), Colour::cyan);  // the typing too
    EXPECT_EQ(s.screen().layout(), Layout::cells_8x14);
    EXPECT_EQ(s.screen().cursor_row(), 23);
    // The question is 23 characters long and a blank follows it, so the answer is typed from
    // column 25.
    EXPECT_EQ(s.screen().cursor_column(), 25);
}

TEST(SunTimesEntry, EachRefusalAndHowFarItMovesTheRestDown) {
    struct Case {
        const char* what;
        std::initializer_list<std::string_view> lines;
        std::vector<std::pair<int, std::string>> rows;
        int prompt_row;  // where the entry is asked again
    };
    const std::string hours_message = "VALUE MUST BE 1 - 12";
    const std::string minutes_message = "VALUE MUST BE 0 - 59";
    // A refusal of the sunrise hour or the next-day hour moves the question down four rows, with
    // an empty line on both sides of the message: 7, 9, 11. The other four questions move three
    // rows, with no empty line after the message: 8, 10, 11. A second refusal adds the same again,
    // so 13 and then 0.5 lead from row 7 to 15. An empty answer is refused for the sunrise hour
    // but taken as 0 for minutes.
    const Case cases[] = {
        {"empty sunrise hour",
         {""},
         {{7, "SUNRISE HOUR?"}, {8, ""}, {9, hours_message}, {10, ""}, {11, "SUNRISE HOUR?"}},
         11},
        {"sunrise hour 13",
         {"13", "0.5"},
         {{7, "SUNRISE HOUR? 13"}, {9, hours_message}, {11, "SUNRISE HOUR? 0.5"},
          {13, hours_message}, {15, "SUNRISE HOUR?"}},
         15},
        {"sunrise minutes 60",
         {"6", "60"},
         {{8, "SUNRISE MINUTES? 60"}, {9, ""}, {10, minutes_message}, {11, "SUNRISE MINUTES?"}},
         11},
        {"sunset hour 0",
         {"6", "", "0"},
         {{8, "SUNRISE MINUTES?"}, {9, "SUNSET HOUR? 0"}, {10, ""}, {11, hours_message},
          {12, "SUNSET HOUR?"}},
         12},
        {"sunset minutes -1",
         {"6", "0", "6", "-1"},
         {{10, "SUNSET MINUTES? -1"}, {11, ""}, {12, minutes_message}, {13, "SUNSET MINUTES?"}},
         13},
        {"next-day hour -1 is not today's hour",
         {"6", "0", "6", "0", "-1"},
         {{15, "NEXT-DAY SUNRISE HOUR? -1"}, {16, ""}, {17, hours_message}, {18, ""},
          {19, "NEXT-DAY SUNRISE HOUR?"}},
         19},
        {"next-day hour 12.5",
         {"6", "0", "6", "0", "12.5"},
         {{17, hours_message}, {19, "NEXT-DAY SUNRISE HOUR?"}},
         19},
        {"next-day minutes 60",
         {"6", "0", "6", "0", "", "60"},
         {{16, "NEXT-DAY SUNRISE MINUTES? 60"}, {17, ""}, {18, minutes_message},
          {19, "NEXT-DAY SUNRISE MINUTES?"}},
         19},
    };
    for (const Case& c : cases) {
        const Session s = hours(c.lines);
        SCOPED_TRACE(c.what);
        for (const auto& [row, text] : c.rows) EXPECT_EQ(s.row(row), text) << "row " << row;
        // The cursor shows that the same question is waiting again and that the entry has not
        // moved on to the next one.
        EXPECT_EQ(s.screen().cursor_row(), c.prompt_row);
        EXPECT_EQ(s.colour_at(c.prompt_row, 1), Colour::cyan);
    }
}

TEST(SunTimesEntry, NextDayDefaultsAndTheHourTwelve) {
    struct Case {
        std::initializer_list<std::string_view> lines;
        const char* sunrise;
        const char* sunset;
        const char* next_sunrise;
    };
    // An empty answer or a 0, even typed as -0, takes today's value, separately for hour and
    // minutes. So 6 and 0 after a sunrise of 5:47 give 6:47, and 0 and 30 give 5:30. Where today's
    // minutes are 0 themselves, 11 and an empty answer give 11:00.
    const Case cases[] = {
        {{"5", "47", "7", "13", "", ""}, "  5 : 47 AM", "  7 : 13 PM", "  5 : 47 AM"},
        {{"5", "47", "7", "13", "6", "0"}, "  5 : 47 AM", "  7 : 13 PM", "  6 : 47 AM"},
        {{"5", "47", "7", "13", "0", "30"}, "  5 : 47 AM", "  7 : 13 PM", "  5 : 30 AM"},
        {{"5", "47", "7", "13", "-0", "59"}, "  5 : 47 AM", "  7 : 13 PM", "  5 : 59 AM"},
        {{"12", "0", "12", "5", "", "1"}, " 12 : 00 AM", " 12 : 05 PM", " 12 : 01 AM"},
        {{"10", "", "9", "", "11", ""}, " 10 : 00 AM", "  9 : 00 PM", " 11 : 00 AM"},
        // Fractions show the clock time they stand for.
        {{"6.5", "0", "6", "30.5", "", ""}, "  6 : 30 AM", "  6 : 30 PM", "  6 : 30 AM"},
    };
    for (const Case& c : cases) {
        const Session s = hours(c.lines);
        // These rows echo the typed sunrise and next-day answers, which identifies the failing
        // case without a name in the table.
        SCOPED_TRACE(s.row(7) + " / " + s.row(8) + " / " + s.row(15) + " / " + s.row(16));
        EXPECT_EQ(s.row(19), std::string("SUNRISE TIME - ") + c.sunrise);
        EXPECT_EQ(s.row(20), std::string("SUNSET TIME - ") + c.sunset);
        EXPECT_EQ(s.row(21), std::string("NEXT-DAY SUNRISE TIME - ") + c.next_sunrise);
    }
}

TEST(SunTimesEntry, OtherAnswersAskTheConfirmationAgain) {
    const Session s = hours({"6", "0", "6", "0", "", "", "yes", ""});
    // From row 23 on, each question and its empty line scroll the screen up.
    EXPECT_EQ(s.row(16), "SUNRISE TIME -   6 : 00 AM");
    // A whole "yes" is not taken for Y, and an empty answer has no default. The third question
    // would stand on row 27; the screen has scrolled three rows, so the first moves from 23 to 20
    // and the third stands on 24.
    EXPECT_EQ(s.row(20), "IS THIS CORRECT? (Y/N)? yes");
    EXPECT_EQ(s.row(21), "");
    EXPECT_EQ(s.row(22), "IS THIS CORRECT? (Y/N)?");
    EXPECT_EQ(s.row(23), "");
    EXPECT_EQ(s.row(24), "IS THIS CORRECT? (Y/N)?");
    EXPECT_EQ(s.screen().cursor_row(), 24);
}

TEST(SunTimesEntry, NAsksAllSixAgainBelowWhatStands) {
    const Session asked = hours({"6", "0", "6", "0", "", "", "n"});
    // N does not clear the screen. The new prompt would stand on row 25, and one row of scrolling
    // puts it on 24, the question on 22 and the instructions on 2.
    EXPECT_EQ(asked.row(22), "IS THIS CORRECT? (Y/N)? n");
    EXPECT_EQ(asked.row(23), "");
    EXPECT_EQ(asked.row(24), "SUNRISE HOUR?");
    EXPECT_EQ(asked.row(2),
              "Enter Sunrise and Sunset Hours. Sunrise assumes AM, Sunset assumes PM");

    // The second set is the one confirmed.
    const Session table =
        hours({"6", "0", "6", "0", "", "", "N", "5", "47", "7", "13", "", "", "Y"});
    // Row 5 is the first hour of the table after its closing scroll: the day's first start is the
    // sunrise and the night's first, from column 41, the sunset. Both come from the second set, so
    // nothing of the 6:00 entries remains.
    EXPECT_EQ(table.row(5).substr(0, 11), "  5 : 47 AM");
    EXPECT_EQ(table.row(5).substr(40, 11), "  7 : 13 PM");
}

TEST(SunTimesEntry, ADayOrNightWithoutLengthIsRefusedAndTheTimesAskedAgain) {
    struct Case {
        std::initializer_list<std::string_view> lines;
        const char* message;
        const char* sunrise_line;
    };
    // Whole entries cannot get here, since a sunrise ends at 11:59 AM and a sunset at 11:59 PM.
    // Fractions can: 11.99 hours and 59 minutes is 778.4 minutes, so the sunrise becomes 12:58 PM,
    // after the noon sunset. In the second case the sunset falls 58 minutes past midnight, later
    // than the next sunrise at 12:01 AM.
    const Case cases[] = {
        {{"11.99", "59", "12", "0", "", "", "Y"}, "SUNSET MUST COME AFTER SUNRISE",
         "SUNRISE TIME -  12 : 58 PM"},
        {{"6", "20", "11.99", "59", "12", "1", "y"}, "NEXT-DAY SUNRISE MUST COME AFTER SUNSET",
         "SUNRISE TIME -   6 : 20 AM"},
    };
    for (const Case& c : cases) {
        const Session s = hours(c.lines);
        SCOPED_TRACE(c.message);
        // The times are shown as they were understood and refused after the Y, not at the prompts.
        // Three rows of scrolling bring the sunrise line from 19 to 16 and the question from 23 to
        // 20.
        EXPECT_EQ(s.row(16), c.sunrise_line);
        // The last answer is echoed as typed, Y in one case and y in the other. An
        // initializer_list has no back(), so the element is reached through end(), which is a
        // pointer.
        EXPECT_EQ(s.row(20), "IS THIS CORRECT? (Y/N)? " + std::string(c.lines.end()[-1]));
        EXPECT_EQ(s.row(21), "");
        EXPECT_EQ(s.row(22), c.message);
        EXPECT_EQ(s.row(23), "");
        EXPECT_EQ(s.row(24), "SUNRISE HOUR?");
        EXPECT_EQ(s.screen().layout(), Layout::cells_8x14);
    }
    // Asked again, whole times lead to the table.
    const Session s =
        hours({"11.99", "59", "12", "0", "", "", "Y", "6", "0", "6", "0", "", "", "Y"});
    EXPECT_EQ(s.row(2), row_of({{10, "DAY HOURS"}, {49, "NIGHT HOURS"}}));
}

// A row of the table: the day start time from column 1, its hour number ending in column 15,
// the ruler from 18; the night's from 41, 55 and 58.
std::string hour_row(std::string_view day_time, std::string_view k, std::string_view ruler,
                     std::string_view night_time = {}, std::string_view night_ruler = {}) {
    // Subtracting the length from 16 right-aligns the number at column 15: "9" starts in 15 and
    // "13" in 14.
    std::string row = row_of({{1, day_time}, {16 - static_cast<int>(k.size()), k}, {18, ruler}});
    // The night has 9 hours, so rows 10 to 13 leave out the night time and end after the day's
    // ruler.
    if (night_time.empty()) return row;
    // The finished day half goes in as one text from column 1. The night's number needs no
    // alignment, because it has a single digit.
    return row_of({{1, row}, {41, night_time}, {55, k}, {58, night_ruler}});
}

// Entry 0 is screen row 1. The table is drawn over 23 rows and the key line scrolls it up by one,
// so the title is gone and the empty row below it stands first. The rows have an empty one after
// hours 3, 6, 9 and 12, and hour 13 is followed directly by the closing rule.
const std::vector<std::string> table_rows_six_to_six = {
    "",
    row_of({{10, "DAY HOURS"}, {49, "NIGHT HOURS"}}),
    row_of({{5, "TIME"}, {13, "HOUR"}, {20, "RULER"}, {45, "TIME"}, {53, "HOUR"}, {60, "RULER"}}),
    std::string(38, '_') + "  " + std::string(38, '_'),
    hour_row("  6 : 00 AM", "1", "Xiuhtecuhtli", "  6 : 00 PM", "Xiuhtecuhtli"),
    hour_row("  6 : 55 AM", "2", "Tlaltecuhtli", "  7 : 20 PM", "Itzli"),
    hour_row("  7 : 50 AM", "3", "Chalchihuitlicue", "  8 : 40 PM", "Piltzintecuhtli"),
    "",
    hour_row("  8 : 46 AM", "4", "Tonatiuh", " 10 : 00 PM", "Centeotl"),
    hour_row("  9 : 41 AM", "5", "Tlazolteotl", " 11 : 20 PM", "Mictlantecuhtli"),
    hour_row(" 10 : 36 AM", "6", "Teoyaomiqui", " 12 : 40 AM", "Chalchihuitlicue"),
    "",
    hour_row(" 11 : 32 AM", "7", "Xochipilli", "  2 : 00 AM", "Tlazolteotl"),
    hour_row(" 12 : 27 PM", "8", "Tlaloc", "  3 : 20 AM", "Tepeyollotl"),
    hour_row("  1 : 23 PM", "9", "Quetzalcoatl", "  4 : 40 AM", "Tlaloc"),
    "",
    hour_row("  2 : 18 PM", "10", "Tezcatlipoca"),
    hour_row("  3 : 13 PM", "11", "Mictlantecuhtli"),
    hour_row("  4 : 09 PM", "12", "Tlahuizcalpantecuhtli"),
    "",
    hour_row("  5 : 04 PM", "13", "Ilamatecuhtli"),
    std::string(78, '_'),
    "Press M to return to the menu or X to exit to DOS",
    "",
    "",
};

// Every cell of the table as drawn, before the key line scrolls it: the blanks that place a
// text are written in its colour, the cells never written keep the colour the screen was
// cleared in, and the cursor stands after the closing rule.
TEST(HourTable, EveryCellsColourAsDrawn) {
    // The drawing is called directly on a console, because a session reaches its end only after
    // the key line has scrolled the title away.
    ScriptedBackend backend;
    Console console{backend};
    console.set_mode(Layout::cells_8x14);
    // The table writes nothing in this colour, so a cell that still has it was not written. It is
    // set after the mode, which makes it the current colour when the drawing begins.
    console.set_color(Colour::light_red);  // left by what came before
    draw_hour_table(console, divide_hours({6, 0, 6, 0, 6, 0}));
    const auto expected = [](int row, int column, bool written) {
        if (!written) return Colour::light_red;
        if (row == 1) return Colour::green;
        // "DAY HOURS" fills columns 10 to 18. The blanks from 19 up to "NIGHT HOURS" in 49 belong
        // to the second text and are blue like it.
        if (row == 3) return column <= 18 ? Colour::yellow : Colour::blue;
        if (row == 4) return Colour::white;
        return Colour::cyan;
    };
    // The last column written on each row, 0 for none: the title, the empty row, the
    // headings, the rules, then the hours with an empty row after every third.
    std::vector<int> last = {61, 0, 59, 64, 78};
    // Five rows stand above the hours; 13 hours and 4 empty rows bring the count to 22, and the
    // closing rule makes 23. The end of an hour row is read from the screen, because the rulers'
    // names differ in length.
    for (int k = 1; k <= 13; ++k) {
        const int row = static_cast<int>(last.size()) + 1;
        last.push_back(static_cast<int>(console.screen().row_text(row).size()));
        if (k % 3 == 0) last.push_back(0);
    }
    last.push_back(78);
    // An ASSERT, since the loop below indexes this vector by row and a wrong count would shift the
    // expectations or read outside it.
    ASSERT_EQ(last.size(), 23u);
    for (int row = 1; row <= 25; ++row) {
        // Rows 24 and 25 lie below the closing rule and count as unwritten over their whole width.
        const int written_to = row <= 23 ? last[static_cast<std::size_t>(row - 1)] : 0;
        for (int column = 1; column <= 80; ++column) {
            EXPECT_EQ(console.screen().cell(row, column).colour,
                      expected(row, column, column <= written_to))
                << row << ',' << column;
        }
    }
    EXPECT_EQ(console.screen().cursor_row(), 23);
    // The closing rule is 78 characters long and no line end follows it, so the cursor waits in
    // column 79 of the same row.
    EXPECT_EQ(console.screen().cursor_column(), 79);
}

TEST(HourTable, RowsAfterTheClosingScroll) {
    const Session s = hours({"6", "0", "6", "0", "", "", "Y"});
    for (int row = 1; row <= 25; ++row) {
        EXPECT_EQ(s.row(row), table_rows_six_to_six[static_cast<std::size_t>(row - 1)])
            << "row " << row;
    }
    // These are the colours of the drawn rows one place higher: the headings of drawn row 3 are
    // now on row 2. Column 18, tested below, is where the day's ruler begins.
    EXPECT_EQ(s.colour_at(2, 10), Colour::yellow);
    EXPECT_EQ(s.colour_at(2, 49), Colour::blue);
    for (int column : {5, 13, 20, 45, 53, 60}) EXPECT_EQ(s.colour_at(3, column), Colour::white);
    for (int row : {4, 5, 15, 21, 22}) {
        EXPECT_EQ(s.colour_at(row, 1), Colour::cyan) << "row " << row;
        EXPECT_EQ(s.colour_at(row, 18), Colour::cyan) << "row " << row;
    }
    EXPECT_EQ(s.colour_at(23, 1), Colour::magenta);
    EXPECT_EQ(s.screen().cursor_row(), 24);
    EXPECT_EQ(s.screen().cursor_column(), 1);
    EXPECT_EQ(s.screen().layout(), Layout::cells_8x14);
}

TEST(HourTable, NeverShowsTheSunsetAsADayRowNorTheNextSunriseAsANightRow) {
    // The next sunrise is given as 4:59, different from today's 5:47, so that it could be
    // recognised if it appeared in a row of the night.
    const Session s = hours({"5", "47", "7", "13", "4", "59", "Y"});
    for (int row = 5; row <= 21; ++row) {
        EXPECT_NE(s.row(row).substr(0, 11), "  7 : 13 PM") << "row " << row;
        // Rows without a night half are shorter than this, and substr throws when its start lies
        // beyond the end of the string.
        if (s.row(row).size() > 40) {
            EXPECT_NE(s.row(row).substr(40, 11), "  4 : 59 AM") << "row " << row;
        }
    }
    // The thirteenth hour starts 12 x 62 = 744 minutes after 5:47 AM, at 6:11 PM, and runs up to
    // the sunset. That sunset then opens the night half on row 5.
    EXPECT_EQ(s.row(21).substr(0, 11), "  6 : 11 PM");
    EXPECT_EQ(s.row(5).substr(40, 11), "  7 : 13 PM");
}

TEST(HourTable, OtherKeysChangeNothing) {
    const Session plain = hours({"6", "0", "6", "0", "", "", "Y"});
    // N and y answer the confirmation but mean nothing once the table is up; neither do Escape,
    // Enter or a blank.
    const Session keyed = hours({"6", "0", "6", "0", "", "", "Y"}, "qN y\x1b\r");
    EXPECT_EQ(keyed.screen().dump(), plain.screen().dump());
    EXPECT_EQ(keyed.screen().layout(), Layout::cells_8x14);
}

TEST(HourTable, MGoesBackToTheMenuIn640By200) {
    for (const char* key : {"M", "m"}) {
        const Session s = hours({"6", "0", "6", "0", "", "", "Y"}, key);
        SCOPED_TRACE(key);
        // The table uses cells 14 lines high and the menu cells of 8: 80 columns by 25 rows of 8 x
        // 8 make 640 by 200. Leaving must therefore switch the mode back as well as draw the menu.
        EXPECT_EQ(s.screen().layout(), Layout::cells_8x8);
        EXPECT_EQ(s.row(1), "options:");
        EXPECT_EQ(s.row(8), "choice?");
        EXPECT_EQ(s.colour_at(1, 1), Colour::brown);
    }
    // A second visit asks all six anew.
    Session again;
    again.keys.type_lines({"", "4", "6", "0", "6", "0", "", "", "Y"});
    again.keys.type("M");
    // The 4 goes straight to the menu, with no answer for the start prompt before it, because M
    // returns to the menu and not to the start.
    again.keys.type_line("4");
    again.run();
    EXPECT_EQ(again.row(7), "SUNRISE HOUR?");
    EXPECT_EQ(again.row(8), "");
}

TEST(HourTable, XEndsTheProgram) {
    for (const char* key : {"X", "x"}) {
        // Keys after X are never read.
        const Session s = hours({"6", "0", "6", "0", "", "", "Y"}, std::string(key) + "M");
        SCOPED_TRACE(key);
        EXPECT_TRUE(s.keys.exited());
        // The M typed after the X is still in the script, which shows that reading stopped at the
        // X and the menu was not entered.
        EXPECT_EQ(s.keys.keys_left(), 1u);
        EXPECT_EQ(s.row(23), "Press M to return to the menu or X to exit to DOS");
    }
}

}  // namespace
}  // namespace quelvandor
