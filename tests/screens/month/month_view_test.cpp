// Sessions in the month calendar: menu choice 1 with its prompts, the filled grid with its
// marks, legend and listing, stepping month by month to the limits, and the keys that lead
// to the day analysis, the menu and the end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendar/gregorian.hpp"
#include "calendar/name_tables.hpp"
#include "calendar/solar_year.hpp"
#include "console/cell_view.hpp"
#include "console/scripted_backend.hpp"
#include "screens/month/month_view.hpp"
#include "support/session.hpp"
#include "support/stepping_keys.hpp"

namespace quelvandor {
namespace {

using testing::Session;

const std::string options_line =
    "options: eXit to dos, Menu, Previous month, Next month, Day analysis";
const std::string too_early = "This software is not valid for dates before January 1940";
const std::string too_late = "This software is not valid for dates beyond December 2099";

// The standard rule, menu choice 1, a year and a month, then `keys` in the month view.
void show_month(Session& s, int year, int month, std::string_view keys = "") {
    s.keys.type_lines({"", "1", std::to_string(year), std::to_string(month)});
    s.keys.type(keys);
    s.run();
}

// The text of a grid cell's row (date, count or mark row) within its nine text columns.
std::string cell_text(const Session& s, int row, int column_of_week) {
    return s.text(row, 12 + 9 * column_of_week, 9);
}

TEST(MonthView, February1997UnderTheStandardRule) {
    Session s;
    show_month(s, 1997, 2);
    const std::vector<std::string> expected = {
        "Feb  1997",
        "               Sun     Mon      Tue      Wed      Thu      Fri     Sat",
        "  month",
        "Nemontemi                                                                1",
        "                                                                  leap day",
        "",
        "Atlcoualco     FD  2        3        4  \x0f" "     5        6        7        8",
        "Tlaloc & Ch 11 calli 12 quetz 13 coatl 1  miqui 2  mazat 3  tocht 4  atl",
        "             day 1",
        "Atlcoualco         9       10       11       12       13       14       15",
        "Tlaloc & Ch 5  itzcu 6  ozmat 7  malin 8  acatl 9  ocelo 10 cuauh 11 cozca",
        "",
        "Atlcoualco        16       17  \x15" "    18       19       20  \x9d" "    21    FD 22",
        "Tlaloc & Ch 12 ollin 13 tecpa 1  quiah 2  xochi 3  cipac 4  eheca 5  calli",
        "                                                                   day 1",
        "Tlacaxipeua       23       24       25       26       27       28",
        "Xipe Totec  6  quetz 7  coatl 8  miqui 9  mazat 10 tocht 11 atl",
        "",
        "                                 \x0f" " moveable ceremony for Tezcatlipoca",
        "                                 \x15" " moveable ceremony for the Cihuapipilti",
        "                                 \x9d" " moveable ceremony for (unknown)",
        "",
        "",
        "",
        options_line,
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(s.row(int(i) + 1), expected[i]) << "row " << i + 1;
    }
    EXPECT_EQ(s.colour_at(1, 1), Colour::light_blue);
    EXPECT_EQ(s.colour_at(2, 16), Colour::light_blue);
    EXPECT_EQ(s.colour_at(3, 3), Colour::light_green);  // "month", in the fill's colour
    EXPECT_EQ(s.colour_at(4, 1), Colour::magenta);
    EXPECT_EQ(s.colour_at(8, 1), Colour::red);
    EXPECT_EQ(s.colour_at(4, 74), Colour::cyan);  // the day numbers
    EXPECT_EQ(s.colour_at(5, 67), Colour::light_green);
    EXPECT_EQ(s.colour_at(7, 16), Colour::yellow);   // "FD"
    EXPECT_EQ(s.colour_at(9, 14), Colour::yellow);   // "day 1"
    EXPECT_EQ(s.colour_at(8, 13), Colour::light_green);
    EXPECT_EQ(s.colour_at(7, 41), Colour::yellow);   // the first marker and its legend line
    EXPECT_EQ(s.colour_at(19, 40), Colour::yellow);
    EXPECT_EQ(s.colour_at(13, 32), Colour::light_magenta);
    EXPECT_EQ(s.colour_at(20, 40), Colour::light_magenta);
    EXPECT_EQ(s.colour_at(13, 59), Colour::white);
    EXPECT_EQ(s.colour_at(25, 1), Colour::brown);
    EXPECT_EQ(s.app.date->day, 1);
    EXPECT_FALSE(s.keys.cursor_shown());
}

// Menu choice 0, which an empty answer gives, leads here as 1 does; Enter at the year and month
// prompts takes the current month.
TEST(MonthView, MenuChoicesZeroAndEmptyLeadHereToo) {
    for (const std::string choice : {"0", ""}) {
        Session s{"03-07-1997"};
        s.keys.type_lines({"", choice, "", ""});
        s.run();
        EXPECT_EQ(s.row(1), "Mar  1997") << "choice '" << choice << "'";
        EXPECT_EQ(s.row(25), options_line) << "choice '" << choice << "'";
    }
}

// Frame first, then in each cell the marks and last the count text: in the 2nd's cell (box
// from (88, 46) to (160, 70)) the hatching shows over "FD" but not over the count text, and
// the month-start lines show where no text stands.
TEST(MonthView, TextAndLinesMeetInTheirDrawingOrder) {
    Session s;
    show_month(s, 1997, 2);
    const ScreenModel& screen = s.screen();
    EXPECT_EQ(screen.pixel_visible(118, 50), Colour::light_red);  // over the "F"
    EXPECT_TRUE(screen.pixel_drawn(118, 56));
    EXPECT_FALSE(screen.pixel_visible(118, 56).has_value());     // under "calli"
    EXPECT_EQ(screen.pixel_visible(92, 60), Colour::light_red);   // column 12: no text
    EXPECT_EQ(screen.pixel_visible(131, 66), Colour::light_red);  // between "day" and "1"
    EXPECT_EQ(screen.pixel_visible(131, 68), Colour::light_red);
    EXPECT_EQ(screen.pixel_visible(131, 70), Colour::light_red);  // the grid line below
    EXPECT_FALSE(screen.pixel_visible(120, 70).has_value());     // under "day"
    // The uncounted 1st carries no mark: its box holds the grid lines alone.
    for (int x = 521; x < 592; ++x) {
        for (int y = 23; y < 46; ++y) EXPECT_FALSE(screen.pixel_drawn(x, y)) << x << ',' << y;
    }
}

TEST(MonthView, SpillCellsAndTheRowsListed) {
    struct Case {
        const char* name;
        int year, month;
        std::vector<std::string> sixth_row_days;  // Sunday, Monday
        int listed_groups;
    };
    const Case cases[] = {
        {"March 1997", 1997, 3, {"       30", "       31"}, 6},
        {"January 1999", 1999, 1, {"       31", "         "}, 6},
        {"September 2001", 2001, 9, {"       30", "         "}, 6},
        {"February 1987", 1987, 2, {"         ", "         "}, 5},
    };
    for (const Case& c : cases) {
        Session s;
        show_month(s, c.year, c.month);
        EXPECT_EQ(cell_text(s, 19, 0), c.sixth_row_days[0]) << c.name;
        EXPECT_EQ(cell_text(s, 19, 1), c.sixth_row_days[1]) << c.name;
        for (int group = 0; group < 6; ++group) {
            const bool listed = group < c.listed_groups;
            EXPECT_EQ(s.text(4 + 3 * group, 1, 11) == std::string(11, ' '), !listed)
                << c.name << ", group " << group;
            if (listed) {
                EXPECT_EQ(s.colour_at(4 + 3 * group, 1), Colour::magenta) << c.name;
            }
        }
    }
    // February 1987 fills rows 1 to 4; row 5 stands empty within its lines.
    Session s;
    show_month(s, 1987, 2);
    EXPECT_EQ(s.row(16), "Tlacaxipeua");
    EXPECT_EQ(s.row(17), "Xipe Totec");
    EXPECT_EQ(s.row(18), "");
    EXPECT_TRUE(s.screen().pixel_drawn(88, 142));
    EXPECT_FALSE(s.screen().pixel_drawn(88, 150));
}

TEST(MonthView, June1995HasTheMarksOfThe2ndAndNoCeremony) {
    Session s;
    show_month(s, 1995, 6);
    // The 1st is a Thursday; the 2nd, in the Friday column, opens Tecuilhuitontli.
    EXPECT_EQ(cell_text(s, 4, 4), "        1");
    EXPECT_EQ(cell_text(s, 5, 4), " 11 malin");
    EXPECT_EQ(cell_text(s, 4, 5), "    FD  2");
    EXPECT_EQ(cell_text(s, 5, 5), " 12 acatl");
    EXPECT_EQ(cell_text(s, 6, 5), "  day 1  ");
    EXPECT_EQ(s.text(4, 1, 11), "Etzalqualit");
    EXPECT_EQ(s.text(7, 1, 11), "Tecuilhuito");
    for (int r = 19; r <= 24; ++r) {
        EXPECT_EQ(s.text(r, 30, 51), std::string(51, ' ')) << "legend row " << r;
    }
}

TEST(MonthView, LegendRowsForFourAndFiveCeremonies) {
    struct Case {
        const char* name;
        int year, month, ceremonies;
    };
    for (const Case c : {Case{"July 1995", 1995, 7, 4}, Case{"April 1944", 1944, 4, 5}}) {
        Session s;
        show_month(s, c.year, c.month);
        for (int r = 19; r <= 23; ++r) {
            const bool legend = r < 19 + c.ceremonies;
            EXPECT_EQ(s.text(r, 35, 23) == " moveable ceremony for ", legend)
                << c.name << ", row " << r;
        }
        EXPECT_EQ(s.row(24), "") << c.name;
        if (c.ceremonies == 5) {
            EXPECT_EQ(s.screen().cell(23, 34).character, '*') << c.name;
        }
    }
}

TEST(MonthView, NextAndPreviousStepAcrossYearEndsInEitherCase) {
    struct Case {
        const char* name;
        int year, month;
        std::string keys, title;
    };
    const Case cases[] = {
        {"n from December", 1996, 12, "n", "Jan  1997"},
        {"N from December", 1996, 12, "N", "Jan  1997"},
        {"p from January", 1997, 1, "p", "Dec 1996"},
        {"P from January", 1997, 1, "P", "Dec 1996"},
        {"twelve steps on", 1995, 6, "nnnnnnnnnnnn", "June 1996"},
        {"other keys are ignored", 1995, 6, "qz7 \x1b\r", "June 1995"},
    };
    for (const Case& c : cases) {
        Session s;
        show_month(s, c.year, c.month, c.keys);
        EXPECT_EQ(s.row(1), c.title) << c.name;
        EXPECT_EQ(s.row(25), options_line) << c.name;
        EXPECT_EQ(s.app.date->day, 1) << c.name;
    }
    // A step draws the new month whole: December 1996 began on a Sunday, January 1997 on a
    // Wednesday, so the first Sunday cell is empty now.
    Session s;
    show_month(s, 1996, 12, "n");
    EXPECT_EQ(s.app.date->year, 1997);
    EXPECT_EQ(s.app.date->month, 1);
    for (int r = 4; r <= 6; ++r) EXPECT_EQ(cell_text(s, r, 0), std::string(9, ' ')) << r;
    EXPECT_EQ(cell_text(s, 4, 3), "        1");
}

// Which cells of the screen show in reverse video, as "row,column" texts.
std::vector<std::string> reversed_cells(const Session& s) {
    std::vector<std::string> cells;
    for (int row = 1; row <= 25; ++row) {
        for (int column = 1; column <= 80; ++column) {
            if (view_cell(s.screen(), row, column).reverse) {
                cells.push_back(std::to_string(row) + "," + std::to_string(column));
            }
        }
    }
    return cells;
}

TEST(MonthView, TodaysNumberShowsInReverseVideoAndNothingElseChanges) {
    struct Case {
        const char* today;
        std::vector<std::string> reversed;
    };
    // June 2024 begins on a Saturday: the 15th is the Saturday of week row 3, the 3rd the
    // Monday of row 2, the 30th the Sunday of the spill row; each number ends in its cell's
    // last text column.
    const Case cases[] = {
        {"06-15-2024", {"10,73", "10,74"}},
        {"06-03-2024", {"7,29"}},
        {"06-30-2024", {"19,19", "19,20"}},
        {"07-15-2024", {}},
        {"06-15-2023", {}},
    };
    Session plain{"01-01-2000"};
    show_month(plain, 2024, 6);
    for (const Case& c : cases) {
        Session s{c.today};
        show_month(s, 2024, 6);
        EXPECT_EQ(reversed_cells(s), c.reversed) << c.today;
        if (!c.reversed.empty()) {
            const std::string day = std::to_string(std::stoi(std::string(c.today).substr(3, 2)));
            const int row = std::stoi(c.reversed.front());
            const int column = std::stoi(c.reversed.front().substr(c.reversed.front().find(',') + 1));
            EXPECT_EQ(s.text(row, column, static_cast<int>(day.size())), day) << c.today;
        }
        EXPECT_EQ(s.screen().dump(), plain.screen().dump()) << c.today;
        for (int row = 1; row <= 25; ++row) {
            for (int column = 1; column <= 80; ++column) {
                EXPECT_EQ(s.colour_at(row, column), plain.colour_at(row, column))
                    << c.today << " at " << row << "," << column;
            }
        }
    }
    // The next month is drawn without the mark.
    Session s{"06-15-2024"};
    show_month(s, 2024, 6, "n");
    EXPECT_TRUE(reversed_cells(s).empty());
}

// Where a terminal that cannot hide its cursor shows it while the keys are awaited.
TEST(MonthView, TheKeysAreAwaitedWithTheCursorAtTheEndOfTheOptionsLine) {
    for (const char* keys : {"", "n", "pp"}) {
        Session s;
        show_month(s, 1940, 2, keys);
        EXPECT_EQ(s.screen().cursor_row(), 25) << keys;
        EXPECT_EQ(s.screen().cursor_column(), static_cast<int>(options_line.size()) + 1) << keys;
        EXPECT_FALSE(s.keys.cursor_shown()) << keys;
    }
}

TEST(MonthView, ArrowAndPageKeysStepLikePAndN) {
    for (const testing::SteppingKey& c : testing::stepping_keys) {
        Session by_key;
        by_key.keys.type_lines({"", "1", "1999", "12"});
        by_key.keys.press(c.key);
        by_key.run();
        Session by_letter;
        show_month(by_letter, 1999, 12, std::string(1, c.letter));
        EXPECT_EQ(by_key.screen().dump(), by_letter.screen().dump()) << c.letter;
        EXPECT_EQ(by_key.row(25), options_line);
    }
}

TEST(MonthView, TheLimitsPinTheMonthAndWriteTheirMessage) {
    struct Case {
        const char* name;
        int year, month;
        std::string keys, title, message;
    };
    const Case cases[] = {
        {"p from January 1940", 1940, 1, "p", "Jan  1940", too_early},
        {"n from December 2099", 2099, 12, "n", "Dec 2099", too_late},
        {"P twice", 1940, 1, "PP", "Jan  1940", too_early},
    };
    for (const Case& c : cases) {
        Session s;
        show_month(s, c.year, c.month, c.keys);
        EXPECT_EQ(s.row(1), c.title) << c.name;
        EXPECT_EQ(s.row(24), std::string(9, ' ') + c.message) << c.name;
        EXPECT_EQ(s.colour_at(24, 10), Colour::yellow) << c.name;
        EXPECT_EQ(s.screen().foreground(), Colour::brown) << c.name;
        EXPECT_EQ(s.app.date->year, c.year) << c.name;
        EXPECT_EQ(s.app.date->month, c.month) << c.name;
        EXPECT_EQ(s.row(25), options_line) << c.name;
    }
    // The grid is not drawn again; the next step draws February and the message is gone.
    Session s;
    show_month(s, 1940, 1, "pn");
    EXPECT_EQ(s.row(1), "Feb  1940");
    EXPECT_EQ(s.row(24), "");
}

TEST(MonthView, DayKeyAsksTheDayOnRow24AndOpensItsAnalysis) {
    {
        Session s;
        show_month(s, 1997, 2, "d");
        EXPECT_EQ(s.text(24, 1, 6), "day?  ");
        EXPECT_EQ(s.screen().cursor_column(), 6);
        EXPECT_EQ(s.screen().cursor_row(), 24);
        EXPECT_EQ(s.colour_at(24, 1), Colour::brown);
        EXPECT_EQ(s.row(1), "Feb  1997");  // the month stays while the day is typed
    }
    {
        Session s;
        show_month(s, 1997, 2, "D\r");
        EXPECT_EQ(s.row(1), "date:  Feb  1  1997");
        EXPECT_EQ(s.row(2), "leap year day - uncounted");
    }
    {
        // A day the month lacks is asked again; then the typed day opens.
        Session s;
        show_month(s, 1997, 2, "d29\r15\r");
        EXPECT_EQ(s.row(1), "date:  Feb  15  1997");
        EXPECT_EQ(s.app.date->day, 15);
    }
    {
        // A limit message is taken off row 24, where the day is asked.
        Session s;
        show_month(s, 1940, 1, "pd");
        EXPECT_EQ(s.row(24), "day?");
    }
}

// April 1944 has five ceremonies, whose legend fills rows 19 to 23: the day prompt below it,
// its answers and its refusals leave the grid, the legend and the title where they stand.
TEST(MonthView, TheDayPromptBelowAFullLegendNeverScrollsIt) {
    struct Case {
        const char* what;
        std::string keys;
        std::string row_24;
        std::string row_25;
        int bells;
    };
    const Case cases[] = {
        {"a long answer", "d" + std::string(50, '1'), "day? " + std::string(40, '1'),
         options_line, 10},
        {"a line that is not a number", "dabc\r", "day?", "Redo from start", 0},
        {"then a day the month lacks", "dabc\r32\r", "day?", "", 0},
        {"a day typed at last", "dabc\r32\r5", "day? 5", "", 0},
    };
    for (const Case& c : cases) {
        Session s;
        show_month(s, 1944, 4, c.keys);
        EXPECT_EQ(s.row(1), "Apr  1944") << c.what;
        EXPECT_EQ(s.text(23, 35, 23), " moveable ceremony for ") << c.what;
        EXPECT_EQ(s.screen().scroll_count(), 0u) << c.what;
        EXPECT_EQ(s.row(24), c.row_24) << c.what;
        EXPECT_EQ(s.row(25), c.row_25) << c.what;
        EXPECT_EQ(s.keys.bells(), c.bells) << c.what;
    }
    Session s;
    show_month(s, 1944, 4, "dabc\r32\r5\r");
    EXPECT_EQ(s.row(1), "date:  Apr  5  1944");
}

TEST(MonthView, TheDayAnalysisMonthKeyOpensTheMonthOfItsDate) {
    Session s;
    s.keys.type_lines({"", "2", "1995", "6", "20"});
    s.keys.type("o");
    s.run();
    EXPECT_EQ(s.row(1), "June 1995");
    EXPECT_EQ(s.row(25), options_line);
    EXPECT_EQ(s.app.date->day, 1);
    // And back: "d" with Enter opens the 1st.
    Session t;
    t.keys.type_lines({"", "2", "1995", "6", "20"});
    t.keys.type("od\r");
    t.run();
    EXPECT_EQ(t.row(1), "date:  June 1  1995");
}

TEST(MonthView, MenuAndExitKeys) {
    {
        Session s;
        show_month(s, 1997, 2, "m");
        EXPECT_EQ(s.row(1), "options:");
        EXPECT_EQ(s.row(8), "choice?");
    }
    for (const std::string keys : {"x", "X", "px"}) {
        Session s;
        show_month(s, 1940, 1, keys);
        EXPECT_TRUE(s.keys.exited()) << keys;
        EXPECT_EQ(s.keys.keys_left(), 0u) << keys;
        EXPECT_EQ(s.screen().foreground(), Colour::brown) << keys;
    }
}

// Each key that leads away, from the loop itself: where it leads, the brown it leaves, and for
// the day key the date the day prompt starts from.
TEST(MonthView, EachWayOutLeavesBrown) {
    struct Case {
        std::string keys;
        MonthViewExit exit;
    };
    for (const Case& c : {Case{"m", MonthViewExit::main_menu}, Case{"X", MonthViewExit::end},
                          Case{"d", MonthViewExit::day_entry}, Case{"pD", MonthViewExit::day_entry},
                          Case{"nnM", MonthViewExit::main_menu}}) {
        ScriptedBackend keys;
        keys.type(c.keys);
        Console console{keys};
        GregorianDate date{1940, 3, 15};
        EXPECT_EQ(month_view_loop(console, date, FixedNewYear{standard_year_start_offset}), c.exit)
            << c.keys;
        EXPECT_EQ(console.screen().foreground(), Colour::brown) << c.keys;
        EXPECT_EQ(keys.keys_left(), 0u) << c.keys;
        if (c.exit != MonthViewExit::day_entry) continue;
        EXPECT_EQ(date.month, c.keys == "d" ? 3 : 2) << c.keys;
        EXPECT_EQ(date.day, 1) << c.keys;
        EXPECT_EQ(is_leap_year(date.year), 1) << c.keys;
        EXPECT_EQ(month_start(date.month, 1), date.month == 3 ? 60 : 31) << c.keys;
    }
}

// Under Vaillant's rule (new year's day on February 12) the uncounted day of 1997 is the 11th,
// inside the month: it shows "leap day", and the 12th opens Atlcoualco with its own count.
TEST(MonthView, February1997UnderVaillantsRule) {
    Session s;
    s.keys.type_lines({"1", "2", "1", "1997", "2"});
    s.run();
    ASSERT_EQ(s.app.rule.year_start_offset(), 42);
    EXPECT_EQ(s.row(1), "Feb  1997");
    const std::vector<std::string> listed = {"Izcalli", "Izcalli", "Nemontemi", "Atlcoualco",
                                             "Atlcoualco"};
    for (std::size_t i = 0; i < listed.size(); ++i) {
        EXPECT_EQ(s.text(4 + 3 * int(i), 1, 11), (listed[i] + std::string(11, ' ')).substr(0, 11))
            << "group " << i;
    }
    // Week row 3 (text rows 10 to 12): the 9th on Sunday .. the 15th on Saturday.
    EXPECT_EQ(cell_text(s, 11, 1), " 10 eheca");  // the 10th, last of the Nemontemi
    EXPECT_EQ(cell_text(s, 11, 2), " leap day");
    EXPECT_EQ(cell_text(s, 12, 2), "         ");
    EXPECT_EQ(cell_text(s, 10, 3), "    FD 12");
    EXPECT_EQ(cell_text(s, 11, 3), " 11 calli");
    EXPECT_EQ(cell_text(s, 12, 3), "  day 1  ");
}

// Caso's vague year in October 2026: the last two Nemontemi on the 1st and 2nd, 1 Izcalli on
// the 3rd with its mark, Izcalli's festival on its 10th day (the 12th) and Atlcoualco from the
// 23rd; the listing follows the Sundays.
TEST(MonthView, October2026UnderCasosCorrelation) {
    ScriptedBackend keys;
    Console console{keys};
    draw_month(console, 2026, 10, caso_count);
    const ScreenModel& screen = console.screen();
    const auto cell = [&screen](int row, int column_of_week) {
        return testing::text_at(screen, row, 12 + 9 * column_of_week, 9);
    };
    EXPECT_EQ(screen.row_text(1), "Oct  2026");
    const std::vector<std::pair<std::string, std::string>> listed = {
        {"Nemontemi", ""},
        {"Izcalli", "Xiuhtecutli"},
        {"Izcalli", "Xiuhtecutli"},
        {"Izcalli", "Xiuhtecutli"},
        {"Atlcoualco", "Tlaloc & Ch"},
    };
    for (std::size_t i = 0; i < listed.size(); ++i) {
        const int row = 4 + 3 * int(i);
        EXPECT_EQ(testing::text_at(screen, row, 1, 11),
                  (listed[i].first + std::string(11, ' ')).substr(0, 11)) << "group " << i;
        EXPECT_EQ(testing::text_at(screen, row + 1, 1, 11),
                  (listed[i].second + std::string(11, ' ')).substr(0, 11)) << "group " << i;
    }
    // Week row 1 (text rows 4 to 6): the 1st on Thursday.
    EXPECT_EQ(cell(4, 4), "        1");
    EXPECT_EQ(cell(5, 4), " 5  malin");  // Nemontemi 4
    EXPECT_EQ(cell(6, 4), "         ");
    EXPECT_EQ(cell(5, 5), " 6  acatl");  // Nemontemi 5
    EXPECT_EQ(cell(6, 5), "         ");
    EXPECT_EQ(cell(5, 6), " 7  ocelo");  // 1 Izcalli
    EXPECT_EQ(cell(6, 6), "  day 1  ");
    EXPECT_EQ(screen.cell(6, 68).colour, Colour::yellow);
    EXPECT_EQ(cell(10, 1), "    FD 12");  // 10 Izcalli
    EXPECT_EQ(cell(11, 1), " 3  calli");
    EXPECT_EQ(cell(13, 5), "    FD 23");  // 1 Atlcoualco
    EXPECT_EQ(cell(15, 5), "  day 1  ");
    EXPECT_EQ(cell(17, 0), " 3  cozca");  // the 25th: 4 ollin on the 26th is Tonatiuh's day
    EXPECT_EQ(screen.row_text(19), std::string(33, ' ') + "\x0f moveable ceremony for Tonatiuh");
    EXPECT_EQ(screen.row_text(20),
              std::string(33, ' ') + "\x15 moveable ceremony for Xochiquetzal");
}

// Drawn straight from a date under a rule the dialogue would reach through a custom date.
TEST(MonthView, A1stThatIsTheUncountedDayUnderACustomRule) {
    ScriptedBackend keys;
    keys.type("x");
    Console console{keys};
    GregorianDate date{1996, 3, 1};
    // New year's day on March 2.
    EXPECT_EQ(month_view_loop(console, date, FixedNewYear{60}), MonthViewExit::end);
    const ScreenModel& screen = console.screen();
    // March 1996 begins on a Friday; the 2nd is new year's day, 10 tecpatl.
    EXPECT_EQ(screen.row_text(5).substr(57, 8), "leap day");
    EXPECT_EQ(screen.row_text(5).substr(66, 8), "10 tecpa");
    EXPECT_EQ(screen.row_text(6).substr(67, 5), "day 1");
    EXPECT_EQ(screen.foreground(), Colour::brown);
}

// Every month of the range under the standard rule, and some years under two rules whose
// uncounted day falls inside a month, drawn: no cell outside the month is written, each day's
// count row holds its count text (or "leap day"), and the legend ends by row 23.
TEST(MonthView, EveryMonthDrawnWritesOnlyItsOwnCells) {
    struct Sweep {
        int offset, first_year, last_year;
    };
    for (const Sweep sweep : {Sweep{standard_year_start_offset, 1940, 2099},
                              Sweep{42, 1995, 2001}, Sweep{59, 1995, 2001}}) {
        const int offset = sweep.offset;
        ScriptedBackend keys;
        Console console{keys};
        for (int year = sweep.first_year; year <= sweep.last_year; ++year) {
            for (int month = 1; month <= 12; ++month) {
                draw_month(console, year, month, FixedNewYear{offset});
                const std::string name = std::to_string(offset) + ": " + std::to_string(year) +
                                         "-" + std::to_string(month);
                const ScreenModel& screen = console.screen();
                const MonthDescription description = describe_month(year, month, FixedNewYear{offset});
                const MonthLayout& layout = description.layout;
                for (int place = 0; place < 42; ++place) {
                    const GridCell cell{place / 7 + 1, place % 7};
                    const int day = place - layout.first_column + 1;
                    const bool in_month = day >= 1 && day <= layout.month_length;
                    const std::string count_text =
                        testing::text_at(screen, count_row(cell), count_column(cell), 8);
                    if (in_month) {
                        const DayCell& shown = description.day(day);
                        std::string expected = "leap day";
                        if (!shown.uncounted) {
                            const int n = shown.count.number.value();
                            expected = std::to_string(n) + (n < 10 ? "  " : " ") +
                                       std::string(NameTables::sign_names[shown.count.sign]
                                                       .substr(0, 5));
                        }
                        expected.resize(8, ' ');
                        EXPECT_EQ(count_text, expected) << name << ", day " << day;
                        continue;
                    }
                    for (int row = date_row(cell); row <= mark_row(cell); ++row) {
                        for (int c = first_text_column(cell); c <= last_text_column(cell); ++c) {
                            // The legend may run through row 6's cells beyond the month.
                            if (row >= 19 && c >= 34) continue;
                            EXPECT_EQ(screen.cell(row, c).character, ' ')
                                << name << ", cell " << cell.week_row << "," << cell.column;
                        }
                    }
                }
                EXPECT_EQ(screen.row_text(24), "") << name;
                EXPECT_EQ(screen.scroll_count(), 0u) << name;
            }
        }
    }
}

}  // namespace
}  // namespace quelvandor
