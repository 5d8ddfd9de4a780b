// The Julian calendar, in which historians write every date before the Gregorian reform: a
// leap year every fourth year without exception. Years are astronomical (year 0 is 1 BCE,
// year -586 is 587 BCE), so the rule holds for every year as written.
#pragma once

#include <compare>

#include "calendar/day_numbers.hpp"
#include "calendar/floored_division.hpp"
#include "calendar/gregorian.hpp"
#include "calendar/gregorian_date.hpp"

namespace quelvandor {

struct JulianDate {
    int year;
    int month;  // 1..12
    int day;    // 1..31

    friend constexpr auto operator<=>(JulianDate, JulianDate) noexcept = default;
};

constexpr int is_julian_leap_year(int year) noexcept {
    return floored_remainder(year, 4) == 0 ? 1 : 0;
}

constexpr int days_in_julian_month(int month, int year) noexcept {
    return days_in_month(month, is_julian_leap_year(year));
}

// 1 January of the year 1 in the Julian calendar, 30 December of the year 0 in the Gregorian.
inline constexpr RataDie julian_epoch{-1};

constexpr RataDie rata_die_of(JulianDate date) noexcept {
    const int leap = is_julian_leap_year(date.year);
    calendar_expects(1 <= date.month && date.month <= 12);
    calendar_expects(1 <= date.day && date.day <= days_in_month(date.month, leap));
    const int years_before = date.year - 1;
    return {julian_epoch.value - 1 + 365 * years_before + floored_quotient(years_before, 4) +
            month_start(date.month, leap) + date.day};
}

constexpr JulianDate julian_date_of(RataDie day) noexcept {
    // Every four years hold 1461 days; the year's first day is found by counting them.
    const int year = floored_quotient(4 * (day.value - julian_epoch.value) + 1464, 1461);
    const int first_of_year = rata_die_of(JulianDate{year, 1, 1}).value;
    const int leap = is_julian_leap_year(year);
    const int day_of_year = day.value - first_of_year + 1;  // [1, 366]
    int month = 12;
    while (month_start(month, leap) >= day_of_year) --month;  // [1, 12]
    return {year, month, day_of_year - month_start(month, leap)};
}

constexpr GregorianDate gregorian_date_of(JulianDate date) noexcept {
    return date_of(rata_die_of(date));
}

constexpr JulianDate julian_date_of(GregorianDate date) noexcept {
    return julian_date_of(rata_die_of(date));
}

// The fall of Tenochtitlan, 13 August 1521 in the Julian calendar, is RD 555403.
static_assert(rata_die_of(JulianDate{1521, 8, 13}) == RataDie{555'403});
static_assert(gregorian_date_of(JulianDate{1521, 8, 13}) == GregorianDate{1521, 8, 23});
static_assert(julian_date_of(GregorianDate{1582, 10, 15}) == JulianDate{1582, 10, 5});
static_assert(julian_date_of(RataDie{-1}) == JulianDate{1, 1, 1});
static_assert(julian_date_of(RataDie{-2}) == JulianDate{0, 12, 31});
static_assert(julian_date_of(rata_die_of(JulianDate{-4, 2, 29})) == JulianDate{-4, 2, 29});
static_assert(gregorian_date_of(JulianDate{1900, 2, 29}) == GregorianDate{1900, 3, 13});

}  // namespace quelvandor
