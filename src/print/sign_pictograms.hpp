// The twenty day signs drawn as line pictograms in one stroke weight.
#pragma once

#include <cairo.h>

#include "calendar/day_count.hpp"

namespace quelvandor {

// The box the pictures are drawn in, and the stroke width, in its own units.
inline constexpr double sign_pictogram_box = 100.0;
inline constexpr double sign_pictogram_stroke = 6.0;

// Draws the sign in the square of side size at (x, y), stroked and filled in the current
// source; the context's path and state are left as they were.
void draw_sign(cairo_t* cr, DaySign sign, double x, double y, double size);

}  // namespace quelvandor
