// The month grid as drawn into the screen model: the frame's pixels, texts and colours, the
// count texts, and the marks a cell can carry, with the order in which text and lines meet.
#include <gtest/gtest.h>

#include <string>

#include "console/console.hpp"
#include "console/scripted_backend.hpp"
#include "screens/month/month_grid.hpp"
#include "support/screen_text.hpp"

namespace quelvandor {
namespace {

struct Drawing {
    ScriptedBackend keys;
    Console console{keys};
    const ScreenModel& screen() const { return console.screen(); }
    std::string text(int row, int column, int length) const {
        return testing::text_at(screen(), row, column, length);
    }
};

// Every pixel of a horizontal or vertical run, as drawn since the last clear.
bool run_drawn(const ScreenModel& screen, int x1, int y1, int x2, int y2) {
    for (int x = x1; x <= x2; ++x) {
        for (int y = y1; y <= y2; ++y) {
            if (!screen.pixel_drawn(x, y)) return false;
        }
    }
    return true;
}

int drawn_pixel_count(const ScreenModel& screen) {
    int count = 0;
    for (int x = 0; x < 640; ++x) {
        for (int y = 0; y < 200; ++y) count += screen.pixel_drawn(x, y);
    }
    return count;
}

TEST(MonthFrame, GridLinesAndSpillBoxes) {
    struct Case {
        const char* name;
        int year, month, spill_boxes;
    };
    for (const Case c : {Case{"March 1997", 1997, 3, 2}, Case{"January 1999", 1999, 1, 1},
                         Case{"September 2001", 2001, 9, 1}, Case{"February 1987", 1987, 2, 0}}) {
        Drawing d;
        draw_month_frame(d.console, c.year, c.month, lay_out_month(c.year, c.month));
        const ScreenModel& screen = d.screen();
        EXPECT_TRUE(run_drawn(screen, 88, 22, 592, 22)) << c.name;
        EXPECT_TRUE(run_drawn(screen, 88, 142, 592, 142)) << c.name;
        for (int y : {46, 70, 94, 118}) EXPECT_TRUE(run_drawn(screen, 88, y, 592, y)) << c.name;
        for (int x = 88; x <= 592; x += 72) {
            EXPECT_TRUE(run_drawn(screen, x, 22, x, 142)) << c.name << ", x " << x;
        }
        EXPECT_EQ(run_drawn(screen, 88, 142, 88, 166), c.spill_boxes >= 1) << c.name;
        EXPECT_EQ(run_drawn(screen, 88, 166, 160, 166), c.spill_boxes >= 1) << c.name;
        EXPECT_EQ(run_drawn(screen, 160, 142, 160, 166), c.spill_boxes >= 1) << c.name;
        EXPECT_EQ(run_drawn(screen, 160, 166, 232, 166), c.spill_boxes >= 2) << c.name;
        EXPECT_EQ(run_drawn(screen, 232, 142, 232, 166), c.spill_boxes >= 2) << c.name;
        // Nothing else. The box's outline, four inner rows between its sides, six inner
        // verticals between the rows; a spill box adds what it does not share with the grid
        // or the box before it.
        const int grid = (2 * 505 + 2 * 119) + 4 * 503 + 6 * 115;
        const int spill = c.spill_boxes == 0 ? 0 : c.spill_boxes == 1 ? 119 : 119 + 95;
        EXPECT_EQ(drawn_pixel_count(screen), grid + spill) << c.name;
        // The grid is light red where no text covers it (no text stands on row 3's line).
        EXPECT_EQ(screen.pixel_visible(300, 22), Colour::light_red) << c.name;
        EXPECT_EQ(screen.foreground(), Colour::cyan) << c.name;
    }
}

TEST(MonthFrame, TitleHeadingAndDayNumbers) {
    Drawing d;
    draw_month_frame(d.console, 1997, 3, lay_out_month(1997, 3));
    EXPECT_EQ(d.screen().row_text(1), "Mar  1997");
    EXPECT_EQ(d.screen().row_text(2),
              std::string(15, ' ') + "Sun     Mon      Tue      Wed      Thu      Fri     Sat");
    for (int c = 1; c <= 9; ++c) EXPECT_EQ(d.screen().cell(1, c).colour, Colour::light_blue);
    for (int c : {16, 24, 33, 42, 51, 60, 68}) {
        EXPECT_EQ(d.screen().cell(2, c).colour, Colour::light_blue) << c;
    }
    // Day 1 in the Saturday column of row 1; 9 and 10 end in the same column.
    EXPECT_EQ(d.text(4, 66, 9), "        1");
    EXPECT_EQ(d.text(4, 19 + 54, 2), " 1");
    EXPECT_EQ(d.text(10, 12, 9), "        9");
    EXPECT_EQ(d.text(10, 21, 9), "       10");
    EXPECT_EQ(d.text(19, 12, 9), "       30");
    EXPECT_EQ(d.text(19, 21, 9), "       31");
    EXPECT_EQ(d.screen().cell(19, 28).colour, Colour::cyan);
    EXPECT_EQ(d.screen().cell(19, 29).colour, Colour::cyan);
}

TEST(MonthFrame, TitlesOfDifferentLengths) {
    struct Case {
        int month;
        const char* title;
    };
    for (const Case c : {Case{5, "May  1995 "}, Case{6, "June 1995 "}, Case{12, "Dec 1995 "}}) {
        Drawing d;
        draw_month_frame(d.console, 1995, c.month, lay_out_month(1995, c.month));
        EXPECT_EQ(d.text(1, 1, 10), std::string(c.title).append(10, ' ').substr(0, 10))
            << c.title;
        // The trailing blank of the number form is written too.
        const int written = static_cast<int>(std::string(c.title).size());
        EXPECT_EQ(d.screen().cell(1, written).colour, Colour::light_blue) << c.title;
    }
}

// A month of any calendar: each cell numbered as its day is, a Julian month and a year
// before 1 named so in the title, all of it light blue.
TEST(MonthFrame, MonthsOfEitherCalendarTitledAndNumberedAsTheirDays) {
    struct Case {
        int year, month;
        DateCalendar calendar;
        const char* title;
        int fifth_day;                // the number in the fifth day's cell
        int fifth_row, fifth_column;  // its date row and last text column
    };
    const Case cases[] = {
        // October 1582: Monday 1 to Thursday 4 (Julian), then Friday 15 in the next cell.
        {1582, 10, DateCalendar::automatic, "Oct  1582 ", 15, 4, 65},
        {1582, 10, DateCalendar::julian, "Oct  1582 (Julian)", 5, 4, 65},
        {1582, 10, DateCalendar::gregorian, "Oct  1582 ", 5, 7, 38},
        {-586, 7, DateCalendar::automatic, "July 587 BCE (Julian)", 5, 7, 47},
        {0, 1, DateCalendar::automatic, "Jan  1 BCE (Julian)", 5, 7, 29},
    };
    for (const Case& c : cases) {
        Drawing d;
        const MonthDays days = days_of_month(c.year, c.month, c.calendar);
        draw_month_frame(d.console, days, lay_out_days(days.count, weekday_of(days.first_date())));
        const std::string title = c.title;
        EXPECT_EQ(d.text(1, 1, static_cast<int>(title.size())), title) << c.title;
        for (int column = 1; column <= static_cast<int>(title.size()); ++column) {
            EXPECT_EQ(d.screen().cell(1, column).colour, Colour::light_blue) << c.title;
        }
        const std::string number = std::to_string(c.fifth_day);
        const int length = static_cast<int>(number.size());
        EXPECT_EQ(d.text(c.fifth_row, c.fifth_column - length + 1, length), number) << c.title;
        EXPECT_EQ(d.screen().cell(c.fifth_row, c.fifth_column).colour, Colour::cyan) << c.title;
    }
}

TEST(CountText, NumberBlanksAndTheFirstFiveLettersOfTheSign) {
    struct Case {
        int number, sign;
        const char* text;
    };
    for (const Case c : {Case{9, 9, "9  atl"}, Case{13, 4, "13 quetz"}, Case{1, 1, "1  cipac"},
                         Case{10, 16, "10 cozca"}, Case{2, 3, "2  calli"}}) {
        Drawing d;
        d.console.locate(5, 13);
        write_count_text(d.console, {DayNumber{c.number}, DaySign{c.sign}});
        EXPECT_EQ(d.screen().row_text(5), std::string(12, ' ') + c.text) << c.text;
        EXPECT_EQ(d.screen().cursor_column(), 13 + int(std::string(c.text).size())) << c.text;
    }
}

// The month-start mark of the cell in week row 2, Sunday: box from (88, 46) to (160, 70),
// count position row 8, column 13.
TEST(CellMarks, MonthStartLinesAndText) {
    Drawing d;
    d.console.set_color(Colour::cyan);
    mark_month_start(d.console, 8, 13);
    const ScreenModel& screen = d.screen();
    EXPECT_TRUE(run_drawn(screen, 92, 46, 92, 66));
    EXPECT_TRUE(run_drawn(screen, 90, 46, 90, 68));
    EXPECT_TRUE(run_drawn(screen, 92, 66, 160, 66));
    EXPECT_TRUE(run_drawn(screen, 90, 68, 160, 68));
    EXPECT_EQ(drawn_pixel_count(screen), 21 + 23 + 69 + 71 - 2);  // two corners shared
    EXPECT_EQ(d.text(9, 14, 5), "day 1");
    for (int c : {14, 15, 16, 18}) EXPECT_EQ(screen.cell(9, c).colour, Colour::yellow) << c;
    // Column 17 is left alone, so both lines show through between "day" and "1".
    EXPECT_EQ(screen.pixel_visible(131, 66), Colour::light_red);
    EXPECT_EQ(screen.pixel_visible(131, 68), Colour::light_red);
    EXPECT_FALSE(screen.pixel_visible(120, 66).has_value());  // under "day"
    EXPECT_EQ(screen.pixel_visible(90, 50), Colour::light_red);
    EXPECT_EQ(screen.cursor_row(), 8);
    EXPECT_EQ(screen.cursor_column(), 13);
    EXPECT_EQ(screen.foreground(), Colour::light_green);
}

TEST(CellMarks, FdTextCrossedByTenHatchLines) {
    Drawing d;
    mark_fd_day(d.console, 8, 13);
    const ScreenModel& screen = d.screen();
    EXPECT_EQ(d.text(7, 16, 2), "FD");
    EXPECT_EQ(screen.cell(7, 16).colour, Colour::yellow);
    for (int x = 118; x <= 136; x += 2) {
        EXPECT_TRUE(run_drawn(screen, x, 46, x, 56)) << x;
        // Drawn after the text, the lines show over it.
        EXPECT_EQ(screen.pixel_visible(x, 50), Colour::light_red) << x;
    }
    EXPECT_EQ(drawn_pixel_count(screen), 10 * 11);
    EXPECT_EQ(screen.cursor_row(), 8);
    EXPECT_EQ(screen.cursor_column(), 13);
    EXPECT_EQ(screen.foreground(), Colour::light_green);
}

TEST(CellMarks, CeremonyMarkersAndTheirLegendLines) {
    struct Case {
        int ceremony_count;
        unsigned char marker;
        Colour colour;
    };
    const Case cases[] = {{0, 15, Colour::yellow},     {1, 21, Colour::light_magenta},
                          {2, 157, Colour::white},     {3, 18, Colour::light_cyan},
                          {4, 42, Colour::bright_white}};
    for (const Case& c : cases) {
        Drawing d;
        d.console.locate(5, 13);
        mark_moveable_ceremony(d.console, CeremonyIndex{10}, c.ceremony_count, 5, 13);
        const ScreenModel& screen = d.screen();
        const int legend_row = 19 + c.ceremony_count;
        EXPECT_EQ(screen.cell(4, 13).character, ' ') << c.ceremony_count;
        EXPECT_EQ(screen.cell(4, 14).character, c.marker) << c.ceremony_count;
        EXPECT_EQ(screen.cell(4, 14).colour, c.colour) << c.ceremony_count;
        EXPECT_EQ(screen.cell(legend_row, 34).character, c.marker) << c.ceremony_count;
        EXPECT_EQ(d.text(legend_row, 35, 45), " moveable ceremony for Tezcatlipoca & Omacatl")
            << c.ceremony_count;
        EXPECT_EQ(screen.cell(legend_row, 60).colour, c.colour) << c.ceremony_count;
        EXPECT_EQ(screen.cursor_row(), 5);
        EXPECT_EQ(screen.cursor_column(), 13);
        EXPECT_EQ(screen.foreground(), Colour::light_green);
        EXPECT_EQ(screen.scroll_count(), 0u);
    }
}

}  // namespace
}  // namespace quelvandor
