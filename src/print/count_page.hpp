// The whole 260-day count on one page: a row for each of the twenty signs, a column for each
// of the thirteen numbers, and in each cell the dates of the year that fall on that day.
#pragma once

#include <cairo.h>

#include <array>
#include <optional>
#include <vector>

#include "calendar/day_count.hpp"
#include "calendar/day_place.hpp"
#include "calendar/gregorian_date.hpp"
#include "print/month_page.hpp"
#include "print/paper.hpp"

namespace quelvandor {

// The dates of a Gregorian year by the day of the count they fall on, and its uncounted day.
class YearByCount {
public:
    YearByCount(int year, const Correlation& correlation);

    // In the year's order: one or two, as 365 or 366 days cover the 260 once and part again.
    const std::vector<GregorianDate>& dates_of(DayOfCount day) const noexcept;
    std::optional<GregorianDate> uncounted_day() const noexcept { return uncounted_; }

private:
    std::array<std::vector<GregorianDate>, 260> dates_{};
    std::optional<GregorianDate> uncounted_;
};

void draw_count_page(cairo_t* cr, PageSize page, int year, const PrintedRule& rule);

}  // namespace quelvandor
