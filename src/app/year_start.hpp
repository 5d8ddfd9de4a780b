// The choice of the year-start rule, below the start prompt.
#pragma once

#include "calendar/calendar_state.hpp"
#include "console/console.hpp"

namespace quelvandor {

// The menu of rules; sets `year_start_offset`, which the start prompt has just set to the
// standard rule's.
void choose_year_start(Console& console, CalendarState& state);

// Asks a month and day of a common year for new year's day and confirms it.
void enter_custom_new_year(Console& console, CalendarState& state);

}  // namespace quelvandor
