// How a month lies on the month grid: its length, the weekday column of its first day, the
// cells of a sixth week row, and where each cell's box and texts stand on the screen. The days
// are counted by their place in the month, which is their number but where a calendar passes
// over days (October 1582 under the historians' calendar has 21).
#pragma once

#include <array>

#include "calendar/calendar_expects.hpp"
#include "calendar/gregorian.hpp"

namespace quelvandor {

struct MonthLayout {
    int month_length = 31;  // 28..31; 21 for the month of the reform
    int first_column = 0;   // weekday column of the first day: 0 Sunday .. 6 Saturday
    int spill_days = 0;     // 0..2: days beyond the 35 cells of five week rows
    // Entry i - 1 is the day in the Sunday column of week row i + 1 (i = 1..5); the last
    // entries may lie past the month's end.
    std::array<int, 5> row_starts{};

    friend constexpr bool operator==(const MonthLayout&, const MonthLayout&) = default;
};

// `length` days in a row from a first day on `first_weekday`, as weekday_of gives it:
// 0 Monday .. 6 Sunday.
constexpr MonthLayout lay_out_days(int length, int first_weekday) noexcept {
    calendar_expects(0 <= first_weekday && first_weekday <= 6);
    calendar_expects(1 <= length && length <= 31);
    MonthLayout layout;
    layout.month_length = length;
    layout.first_column = (first_weekday + 1) % 7;  // the grid starts on Sunday
    const int beyond_five_rows = layout.first_column + layout.month_length - 35;  // [-34, 2]
    layout.spill_days = beyond_five_rows > 0 ? beyond_five_rows : 0;
    for (int i = 1; i <= 5; ++i) {
        layout.row_starts[static_cast<std::size_t>(i - 1)] = 7 * i + 1 - layout.first_column;
    }
    return layout;
}

// A Gregorian month whose 1st falls on `first_weekday`.
constexpr MonthLayout lay_out_month(int year, int month, int first_weekday) noexcept {
    return lay_out_days(days_in_month(month, is_leap_year(year)), first_weekday);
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
// October 1582 of the historians' calendar: 21 days from Monday the 1st (Julian).
static_assert(lay_out_days(21, 0) == MonthLayout{21, 1, 0, {7, 14, 21, 28, 35}});

}  // namespace quelvandor
