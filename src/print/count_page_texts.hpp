// The phrases of the page of the whole 260-day count, apart from the calendar's own names.
#pragma once

#include <string>

#include "calendar/gregorian_date.hpp"

namespace quelvandor {

struct CountPageTexts {
    // "The 260-day count in 2026".
    static std::string title(int year);
    // How to follow the count from one day to the next on the page.
    static std::string reading();
    // The corner above the signs and beside the numbers.
    static std::string numbers_heading();
    static std::string signs_heading();
    // The legend's lines.
    static std::string week_start_legend();
    static std::string dots_legend();
    static std::string uncounted_legend(GregorianDate uncounted_day);
    // A date of the page's year in a cell: "Jan 5", "5 ene".
    static std::string short_date(int month, int day);
};

}  // namespace quelvandor
