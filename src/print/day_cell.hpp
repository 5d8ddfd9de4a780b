// A day's cell of a month page: the Gregorian day, the count's number with its dots and the
// sign with its picture, the place in the twenty-day month, and the notes of the day.
#pragma once

#include <cairo.h>

#include <cstddef>

#include "print/page_drawing.hpp"
#include "reports/month_description.hpp"

namespace quelvandor {

// The inks and marks of a cell, which the page's legend shows too.
inline constexpr double month_start_bar = 3.5;   // across the cell's left edge
inline constexpr double week_start_bar = 2.5;    // across its top edge
inline constexpr double cell_dot_radius = 1.6;
inline constexpr double cell_dot_pitch = 3.9;

// The cell's marks under its texts: the Nemontemi's shade, the bars, the uncounted day's
// hatching.
void draw_cell_marks(cairo_t* cr, Rect cell, const DayCell& day);

// The cells' sizes go in steps, each a little smaller than the one before; a page sets all its
// cells at one step. The first step from `from` on at which the day's cell holds everything,
// or the last step.
std::size_t cell_size_step(cairo_t* cr, Rect cell, int day_of_month, const DayCell& day,
                           std::size_t from);

// Everything of the day set within the cell at the step's sizes.
void draw_cell_texts(cairo_t* cr, Rect cell, int day_of_month, const DayCell& day,
                     std::size_t step);

// Light diagonal strokes over the box: the uncounted day.
void hatch(cairo_t* cr, Rect box);

}  // namespace quelvandor
