// A month's page: the Gregorian month as a grid of weeks from Sunday, each day's cell with its
// place in the count and in the solar year, as the month screen describes it.
#pragma once

#include <cairo.h>

#include <string_view>
#include <vector>

#include "calendar/day_count.hpp"
#include "calendar/day_place.hpp"
#include "print/paper.hpp"
#include "reports/month_description.hpp"

namespace quelvandor {

// The rule the pages are worked out under, as they name it.
struct PrintedRule {
    std::string_view name;  // "Sahagun", "Custom", "Caso"
    Correlation correlation;
};

// The twenty-day months (and the Nemontemi) that the counted days of the month fall in, in
// order.
std::vector<SolarMonth> months_running_through(const MonthDescription& month);

void draw_month_page(cairo_t* cr, PageSize page, const MonthDescription& month,
                     const PrintedRule& rule);

}  // namespace quelvandor
