// Dates and clock times as the command line writes them: YYYY-MM-DD, HH:MM and a new year's
// day as MM-DD.
#pragma once

#include <cstdio>
#include <string>

#include "calendar/gregorian_date.hpp"
#include "calendar/rule.hpp"

namespace quelvandor {

inline std::string iso_date(GregorianDate date) {
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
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
