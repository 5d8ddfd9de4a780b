// The box at the foot of a month page that says what each ink, mark and shade of a cell means.
#pragma once

#include <cairo.h>

#include "print/page_drawing.hpp"

namespace quelvandor {

// Its height below the grid: two rows of keys. In a grid's empty cells it takes their height.
inline constexpr double month_legend_height = 40;

void draw_month_legend(cairo_t* cr, Rect box);

}  // namespace quelvandor
