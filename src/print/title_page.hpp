// The year's title page: the year, the rule, the solar years its days lie in with their
// bearers, and the table of the twenty-day months that run through it with their dates and
// patrons.
#pragma once

#include <cairo.h>

#include "print/month_page.hpp"
#include "print/paper.hpp"

namespace quelvandor {

void draw_title_page(cairo_t* cr, PageSize page, int year, const PrintedRule& rule);

}  // namespace quelvandor
