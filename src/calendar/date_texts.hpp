// Dates and clock times as the command line writes them: YYYY-MM-DD, HH:MM and a new year's
// day as MM-DD. A year before 1 is astronomical, as ISO 8601 writes it: -0586 is 587 BCE and
// 0000 is 1 BCE.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include "calendar/civil_date.hpp"
#include "calendar/gregorian_date.hpp"
#include "calendar/rule.hpp"

namespace quelvandor {

inline std::string iso_date(int year, int month, int day) {
    char text[48];
    std::snprintf(text, sizeof text, "%s%04d-%02d-%02d", year < 0 ? "-" : "", std::abs(year), month,
                  day);
    return text;
}

// A month as YYYY-MM, a year before 1 as -YYYY-MM.
inline std::string iso_month(int year, int month) {
    char text[32];
    std::snprintf(text, sizeof text, "%s%04d-%02d", year < 0 ? "-" : "", std::abs(year), month);
    return text;
}

// The date in the proleptic Gregorian calendar, as calendar files and the zones' arithmetic
// take it.
inline std::string iso_date(GregorianDate date) { return iso_date(date.year, date.month, date.day); }

inline std::string iso_date(CivilDate date) { return iso_date(date.year, date.month, date.day); }

// The date as the run writes its dates: in the Julian calendar before the reform unless one
// calendar is asked for.
inline std::string written_date(GregorianDate date, DateCalendar calendar) {
    return iso_date(civil_date_of(date, calendar));
}

// A minute of the day 0..1439.
inline std::string clock_text(int minute_of_day) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", minute_of_day / 60, minute_of_day % 60);
    return text;
}

// New year's day of a rule as MM-DD.
inline std::string new_year_text(int year_start_offset) {
    const NewYearsDay day = new_years_day_of(year_start_offset);
    char text[32];
    std::snprintf(text, sizeof text, "%02d-%02d", day.month, day.day);
    return text;
}

}  // namespace quelvandor
