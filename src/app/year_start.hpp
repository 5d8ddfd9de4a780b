// The choice of the year-start rule, below the start prompt.
#pragma once

#include "calendar/rule.hpp"
#include "console/console.hpp"

namespace quelvandor {

// The menu of rules, asked until one is chosen; 0 keeps the standard rule. A custom new
// year's day is confirmed with the working year, 0 before any date has been entered.
Rule choose_year_start(Console& console, int working_year);

// Asks a month and day of a common year for new year's day and confirms it.
NewYearsDay enter_custom_new_year(Console& console, int working_year);

}  // namespace quelvandor
