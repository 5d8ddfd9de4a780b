// What the command line prints as text, as a terminal shows the screens: the rows without
// colours, trailing blanks and trailing empty rows. The day and the hours are printed from
// their reports' rows; the month is its screen, drawn off screen, as a picture of it.
#pragma once

#include <string>

#include "calendar/day_place.hpp"
#include "formats/typed_values.hpp"
#include "i18n/glyphs.hpp"
#include "reports/month_days.hpp"
#include "time/hour_division.hpp"

namespace quelvandor {

// The day analysis of a supported date: its report and ceremony lines, rows 1 to 13.
std::string day_text(GregorianDate date, const Correlation& correlation, Glyphs glyphs,
                     DateCalendar calendar = DateCalendar::automatic);

// The month calendar, rows 1 to 24: the grid with the count in every cell and the twenty-day
// months beside it; below it, for the month of the reform, a line that says which days the
// grid passes over.
std::string month_text(const MonthDays& days, const Correlation& correlation, Glyphs glyphs);

// The table of the hours of the day and night, without its key line.
std::string hour_table_text(const HourTable& table, Glyphs glyphs);

}  // namespace quelvandor
