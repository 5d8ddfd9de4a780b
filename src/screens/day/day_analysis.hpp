// The day analysis: the report of the working date and its day-by-day stepping.
#pragma once

#include "calendar/day_place.hpp"
#include "calendar/gregorian_date.hpp"
#include "console/console.hpp"

namespace quelvandor {

// Where the day analysis hands control when the user leaves it.
enum class DayAnalysisExit { restart, main_menu, month_view, end };

// Shows a supported date placed under a correlation and runs the screen's keys until the user
// leaves; `date` is then the date last shown.
DayAnalysisExit day_analysis_loop(Console& console, GregorianDate& date,
                                  const Correlation& correlation);

}  // namespace quelvandor
