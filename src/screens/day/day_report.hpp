// The day analysis's report of the working date, its date line and its ceremony lines.
#pragma once

#include "calendar/day_count.hpp"
#include "calendar/day_place.hpp"
#include "calendar/gregorian_date.hpp"
#include "console/console.hpp"

namespace quelvandor {

// At the cursor: the month's abbreviation, then day and year in number form, and a line break.
void write_date_line(Console& console, GregorianDate date);

// Clears the screen and writes the report of a date at its place; leaves the cursor in column
// 1 of the row where the ceremony lines follow.
void write_day_report(Console& console, GregorianDate date, const DayPlace& place);

// The report of a date at its place and its ceremony lines: all the day analysis shows but its
// options line.
void write_day_analysis(Console& console, GregorianDate date, const DayPlace& place);

// Two lines naming the moveable ceremony that falls on the day, or two empty lines.
void write_ceremony_lines(Console& console, DayNumber number, DaySign sign);

}  // namespace quelvandor
