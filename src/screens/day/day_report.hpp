// The day analysis's report of the working date, its date line and its ceremony lines, drawn
// from the day's report.
#pragma once

#include "calendar/day_place.hpp"
#include "calendar/gregorian_date.hpp"
#include "console/console.hpp"
#include "reports/day_report.hpp"

namespace quelvandor {

// At the cursor: the month's abbreviation, then day and year in number form, and a line break.
void write_date_line(Console& console, GregorianDate date);

// Clears the screen and writes the report's rows down to its ceremony lines; leaves the cursor
// in column 1 of the row where those follow.
void write_day_report(Console& console, const DayReport& day);

// At the cursor: the two lines naming the moveable ceremony that falls on the day, or two
// empty lines.
void write_ceremony_lines(Console& console, const DayReport& day);

// The report and its ceremony lines: all the day analysis shows but its options line.
void write_day_analysis(Console& console, const DayReport& day);
void write_day_analysis(Console& console, GregorianDate date, const DayPlace& place);

}  // namespace quelvandor
