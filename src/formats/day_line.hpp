// A day as one line of text in columns: the date, its weekday, the number and sign, the day of
// the twenty-day month and the year's bearer, in the user's language.
#pragma once

#include <string>

#include "calendar/civil_date.hpp"
#include "calendar/day_place.hpp"
#include "calendar/gregorian_date.hpp"

namespace quelvandor {

// "2026-12-24  Thursday   1 acatl          4 Atemozli           13 calli" in UTF-8; the
// uncounted day has "-" for its count, and a day of no year (Caso's Nemontemi) "-" for its
// bearer.
std::string day_line(GregorianDate date, const Correlation& correlation,
                     DateCalendar calendar = DateCalendar::automatic);

}  // namespace quelvandor
