// How a Gregorian month lies on the month grid: its length, the weekday column of the 1st,
// the cells of a sixth week row, and where each cell's box and texts stand on the screen.
#pragma once

#include <array>

#include "calendar/calendar_expects.hpp"
#include "calendar/gregorian.hpp"

namespace quelvandor {

struct MonthLayout {
    int month_length = 31;  // 28..31
    int first_column = 0;   // weekday column of the 1st: 0 Sunday .. 6 Saturday
    int spill_days = 0;     // 0..2: days beyond the 35 cells of five week rows
    // Entry i - 1 is the day in the Sunday column of week row i + 1 (i = 1..5); the last
    // entries may lie past the month's end.
    std::array<int, 5> row_starts{};

    friend constexpr bool operator==(const MonthLayout&, const MonthLayout&) = default;
};

// `first_weekday` is the weekday of the 1st as weekday_of gives it: 0 Monday .. 6 Sunday.
constexpr MonthLayout lay_out_month(int year, int month, int first_weekday) noexcept {
    calendar_expects(0 <= first_weekday && first_weekday <= 6);
    MonthLayout layout;
    layout.month_length = days_in_month(month, is_leap_year(year));
    layout.first_column = (first_weekday + 1) % 7;  // the grid starts on Sunday
    const int beyond_five_rows = layout.first_column + layout.month_length - 35;  // [-7, 2]
    layout.spill_days = beyond_five_rows > 0 ? beyond_five_rows : 0;
    for (int i = 1; i <= 5; ++i) {
        layout.row_starts[static_cast<std::size_t>(i - 1)] = 7 * i + 1 - layout.first_column;
    }
    return layout;
}

constexpr MonthLayout lay_out_month(int year, int month) noexcept {
    return lay_out_month(year, month, weekday_of(year, month, 1));
}

// Week rows in use: five, and a sixth for the spill cells.
constexpr int week_rows(const MonthLayout& layout) noexcept {
    return layout.spill_days > 0 ? 6 : 5;
}

// The day of the month in the Sunday column of week row 1..6; for row 1 the 1st, which is
// where the month begins even when its Sunday lies before it.
constexpr int sunday_of_week_row(const MonthLayout& layout, int week_row) noexcept {
    calendar_expects(1 <= week_row && week_row <= 6);
    return week_row == 1 ? 1 : layout.row_starts[static_cast<std::size_t>(week_row - 2)];
}

// A cell of the grid: week row 1..5 (6 for the spill cells) and weekday column 0..6.
struct GridCell {
    int week_row;
    int column;

    friend constexpr bool operator==(GridCell, GridCell) noexcept = default;
};

constexpr GridCell grid_cell_of_day(const MonthLayout& layout, int day) noexcept {
    calendar_expects(1 <= day && day <= layout.month_length);
    const int place = layout.first_column + day - 1;  // [0, 36]
    return {place / 7 + 1, place % 7};
}

// Pixel corner of a cell's 72 x 24 box, and its three text rows and nine text columns.
constexpr int cell_left_x(GridCell cell) noexcept { return 88 + 72 * cell.column; }
constexpr int cell_top_y(GridCell cell) noexcept { return 22 + 24 * (cell.week_row - 1); }
constexpr int cell_width_pixels = 72;
constexpr int cell_height_pixels = 24;
constexpr int date_row(GridCell cell) noexcept { return 3 * cell.week_row + 1; }
constexpr int count_row(GridCell cell) noexcept { return 3 * cell.week_row + 2; }
constexpr int mark_row(GridCell cell) noexcept { return 3 * cell.week_row + 3; }
constexpr int first_text_column(GridCell cell) noexcept { return 12 + 9 * cell.column; }
constexpr int last_text_column(GridCell cell) noexcept { return 20 + 9 * cell.column; }
// Where a cell's count text begins; the marks of a cell are placed from here.
constexpr int count_column(GridCell cell) noexcept { return 13 + 9 * cell.column; }

static_assert(lay_out_month(1997, 3).spill_days == 2);
static_assert(lay_out_month(1987, 2) == MonthLayout{28, 0, 0, {8, 15, 22, 29, 36}});
static_assert(grid_cell_of_day(lay_out_month(1997, 3), 31) == GridCell{6, 1});

}  // namespace quelvandor
