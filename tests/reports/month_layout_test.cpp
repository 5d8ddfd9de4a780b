// Where a month lies on the grid: its length, the column of the 1st, the spill cells of a
// sixth row and the Sunday of each row.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "reports/month_layout.hpp"

namespace quelvandor {
namespace {

TEST(MonthLayout, MonthsWithAndWithoutASixthRow) {
    struct Case {
        const char* name;
        int year, month;
        MonthLayout layout;
        int last_day_row, last_day_column;
    };
    const Case cases[] = {
        {"March 1997, 1st a Saturday", 1997, 3, {31, 6, 2, {2, 9, 16, 23, 30}}, 6, 1},
        {"January 1999, 1st a Friday", 1999, 1, {31, 5, 1, {3, 10, 17, 24, 31}}, 6, 0},
        {"September 2001, 1st a Saturday", 2001, 9, {30, 6, 1, {2, 9, 16, 23, 30}}, 6, 0},
        {"February 1987, 1st a Sunday", 1987, 2, {28, 0, 0, {8, 15, 22, 29, 36}}, 4, 6},
        {"February 2020, 29 days from a Saturday", 2020, 2, {29, 6, 0, {2, 9, 16, 23, 30}}, 5,
         6},
        {"December 2099, 1st a Tuesday", 2099, 12, {31, 2, 0, {6, 13, 20, 27, 34}}, 5, 4},
    };
    for (const Case& c : cases) {
        const MonthLayout layout = lay_out_month(c.year, c.month);
        EXPECT_EQ(layout, c.layout) << c.name;
        EXPECT_EQ(grid_cell_of_day(layout, layout.month_length),
                  (GridCell{c.last_day_row, c.last_day_column}))
            << c.name;
    }
    const MonthLayout march_1997 = lay_out_month(1997, 3);
    EXPECT_EQ(grid_cell_of_day(march_1997, 30), (GridCell{6, 0}));
    EXPECT_EQ(grid_cell_of_day(march_1997, 1), (GridCell{1, 6}));
}

// Against <chrono>: the 1st's column is its weekday counted from Sunday, every day follows
// the one before it in the grid, and the sixth row holds exactly the days beyond 35 cells.
TEST(MonthLayout, AgreesWithTheTrueCalendarForEveryMonth) {
    using namespace std::chrono;
    for (int year = first_supported_year; year <= last_supported_year; ++year) {
        for (int month = 1; month <= 12; ++month) {
            const std::string name = std::to_string(year) + "-" + std::to_string(month);
            const year_month ym{std::chrono::year{year}, std::chrono::month(unsigned(month))};
            const MonthLayout layout = lay_out_month(year, month);
            EXPECT_EQ(layout.month_length, int(unsigned((ym / last).day()))) << name;
            EXPECT_EQ(layout.first_column, int(weekday{sys_days{ym / 1}}.c_encoding())) << name;
            int in_sixth_row = 0;
            for (int d = 1; d <= layout.month_length; ++d) {
                const GridCell cell = grid_cell_of_day(layout, d);
                if (cell.week_row == 6) ++in_sixth_row;
                if (cell.column == 0) {
                    EXPECT_EQ(sunday_of_week_row(layout, cell.week_row), d) << name;
                }
            }
            EXPECT_EQ(layout.spill_days, in_sixth_row) << name;
            EXPECT_EQ(week_rows(layout), in_sixth_row > 0 ? 6 : 5) << name;
        }
    }
}

TEST(MonthLayout, CellBoxesAndTextPlaces) {
    const GridCell first{1, 0};
    EXPECT_EQ(cell_left_x(first), 88);
    EXPECT_EQ(cell_top_y(first), 22);
    EXPECT_EQ(date_row(first), 4);
    EXPECT_EQ(count_row(first), 5);
    EXPECT_EQ(mark_row(first), 6);
    EXPECT_EQ(count_column(first), 13);
    const GridCell spill{6, 1};
    EXPECT_EQ(cell_left_x(spill), 160);
    EXPECT_EQ(cell_top_y(spill), 142);
    EXPECT_EQ(first_text_column(spill), 21);
    EXPECT_EQ(last_text_column(spill), 29);
    EXPECT_EQ(date_row(spill), 19);
    // A cell's text columns lie inside its box: column c covers x = 8(c - 1) .. 8c - 1.
    const GridCell saturday{5, 6};
    EXPECT_EQ(8 * (first_text_column(saturday) - 1), cell_left_x(saturday));
    EXPECT_LT(8 * last_text_column(saturday) - 1, cell_left_x(saturday) + cell_width_pixels);
}

}  // namespace
}  // namespace quelvandor
