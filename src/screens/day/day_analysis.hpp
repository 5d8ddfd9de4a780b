// The day analysis: the report of the working date and its day-by-day stepping.
#pragma once

#include "calendar/calendar_state.hpp"
#include "console/console.hpp"

namespace quelvandor {

// Where the day analysis hands control when the user leaves it.
enum class DayAnalysisExit { restart, main_menu, month_view, end };

// Shows the working date, which must be placed in the solar year, and runs the screen's keys
// until the user leaves. The working date is then the date last shown.
DayAnalysisExit day_analysis_loop(Console& console, CalendarState& state);

}  // namespace quelvandor
