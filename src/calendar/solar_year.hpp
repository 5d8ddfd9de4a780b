// A date's place in the fixed 365-day solar year and in the 260-day count.
#pragma once

#include "calendar/calendar_expects.hpp"
#include "calendar/day_count.hpp"
#include "calendar/gregorian.hpp"
#include "calendar/year_bearer.hpp"

namespace quelvandor {

// Days before the standard rule's new year's day (Sahagun): February 2.
inline constexpr int standard_year_start_offset = 32;

// The day after the 365th of a solar year that holds a February 29: a Gregorian leap day the
// 260-day count passes over.
inline constexpr int uncounted_solar_day = 366;

// From this offset on, new year's day falls after February 28, so a leap day comes before new
// year's day within its own Gregorian year.
inline constexpr int first_offset_after_february = 59;

constexpr bool is_valid_year_start_offset(int year_start_offset) noexcept {
    return 0 <= year_start_offset && year_start_offset <= 364;
}

// Day of the solar year 1..366 (366: uncounted) of a supported date. The offset counts the days
// before new year's day as in a common year, so in a leap year new year's day after February 28
// is one day of the year later, and the day just before it is the uncounted one.
constexpr int solar_day_of(int year, int day_of_year, int year_start_offset) noexcept {
    calendar_expects(first_supported_year <= year && year <= last_supported_year);
    const int leap_year = is_leap_year(year);
    calendar_expects(1 <= day_of_year && day_of_year <= 365 + leap_year);
    calendar_expects(is_valid_year_start_offset(year_start_offset));
    const int s = day_of_year - year_start_offset;  // [-363, 366]
    if (year_start_offset >= first_offset_after_february) {
        if (s == 1 && leap_year == 1) return uncounted_solar_day;
        if (s >= 1) return s - leap_year;  // [1, 306]
        return s + 365;                    // [2, 365]: end of the solar year begun the year before
    }
    if (s >= 1) return s;  // [1, 366]: a February 29 is an ordinary day of this solar year
    // [308, 366]: end of the solar year begun the year before, which holds a February 29 when
    // that year was a leap year.
    return s + 365 + is_leap_year(year - 1);
}

static_assert(solar_day_of(1997, 32, 32) == uncounted_solar_day);  // February 1 after a leap year
static_assert(solar_day_of(1996, 60, 59) == uncounted_solar_day);  // February 29 itself
static_assert(solar_day_of(1996, 366, 0) == uncounted_solar_day);  // December 31 of a leap year

// Count of solar years 1928..2088: the year less 11, one less before new year's day. The
// comparison is made in common-year days, so under offsets from 59 on the uncounted day of a
// leap year already takes the count of the solar year that starts the day after it.
constexpr int year_count_of(int year, int day_of_year, int year_start_offset) noexcept {
    calendar_expects(first_supported_year <= year && year <= last_supported_year);
    const int year_count = year - 11;
    return day_of_year - year_start_offset < 1 ? year_count - 1 : year_count;
}

// Place 0..51 of a solar year in the 52-year round of year bearers (year_bearer); 0, 1 acatl,
// is the solar year begun in 1987, as in 1935 and 2039.
constexpr int cycle_year_of(int year_count) noexcept {
    calendar_expects(year_count >= 0);
    return year_count % 52;
}

// Number and sign of a day of the solar year (366 included): the year's bearer on new year's
// day, and the count running on from it. 365 is one more than a multiple of 13 and five more
// than one of 20, so the count runs on unbroken into the next year's bearer.
constexpr DayOfCount day_of_count(int cycle_year, int solar_day) noexcept {
    calendar_expects(1 <= solar_day && solar_day <= uncounted_solar_day);
    return advance(year_bearer(cycle_year), solar_day - 1);
}

static_assert(day_of_count(0, 1) == DayOfCount{DayNumber{1}, DaySign{13}});  // 1 acatl
static_assert(day_of_count(51, 365) == DayOfCount{DayNumber{13}, DaySign{12}});
static_assert(day_of_count(9, uncounted_solar_day).sign == DaySign{3});

// Twenty-day month of a solar day: 1..18, 19 for the Nemontemi (solar days 361..365). The
// uncounted day gives 19 as well, as day 6 of the Nemontemi.
constexpr SolarMonth solar_month(int solar_day) noexcept {
    calendar_expects(1 <= solar_day && solar_day <= uncounted_solar_day);
    return SolarMonth{(solar_day + 19) / 20};
}

// Day 1..20 of the twenty-day month of a solar day (1..5 in the Nemontemi, 6 for the uncounted
// day).
constexpr int solar_month_day(int solar_day) noexcept {
    return solar_day - 20 * (solar_month(solar_day).value() - 1);
}

static_assert(solar_month(360) == SolarMonth{18} && solar_month_day(360) == 20);
static_assert(solar_month(361) == nemontemi && solar_month_day(365) == 5);

}  // namespace quelvandor
