// Drawing the month grid: the frame (title, weekday heading, grid lines, spill boxes, day
// numbers) and what goes into one day's cell (count text, month-start, "FD" and ceremony
// marks). The marks take the cell's count position, where the count text begins.
#pragma once

#include "calendar/day_count.hpp"
#include "console/console.hpp"
#include "reports/month_days.hpp"
#include "reports/month_layout.hpp"

namespace quelvandor {

// Clears the screen; title in light blue, heading and grid, day numbers in cyan, the number of
// `marked_day` (today's, 0 for none) in reverse video. Leaves the foreground cyan.
void draw_month_frame(Console& console, int year, int month, const MonthLayout& layout,
                      int marked_day = 0);
// The same of a month of any calendar: each cell numbered as its day is, and the title naming
// a year before 1 as "587 BCE" and a month wholly of the Julian calendar as Julian.
void draw_month_frame(Console& console, const MonthDays& days, const MonthLayout& layout,
                      int marked_day = 0);

// The weekday heading in the colour then current, the grid lines and the spill boxes in light
// red. Leaves the foreground light red.
void draw_week_grid(Console& console, int spill_days);

// The count text at the cursor: number, one or two blanks, the sign's first five letters.
void write_count_text(Console& console, DayOfCount count);

// Each returns with the cursor at (row, column) and the foreground light green, ready for the
// count text.
void mark_month_start(Console& console, int row, int column);
void mark_fd_day(Console& console, int row, int column);
// `ceremony_count` ceremonies were marked before this one in the month: it chooses the marker
// and the legend row 19 + ceremony_count.
void mark_moveable_ceremony(Console& console, CeremonyIndex index, int ceremony_count, int row,
                            int column);

}  // namespace quelvandor
