// Numbers that name a civil day in no calendar at all, as scholars cite days: the Rata Die of
// Calendrical Calculations (RD 1 is 1 January of the year 1 in the proleptic Gregorian
// calendar) and the Julian Day Number of the astronomers, the number of the Julian day that
// begins at the civil day's noon (JD 0 began at noon of 1 January 4713 BCE, Julian).
#pragma once

#include <chrono>

#include "calendar/gregorian_date.hpp"

namespace quelvandor {

struct RataDie {
    int value;

    friend constexpr auto operator<=>(RataDie, RataDie) noexcept = default;
};

struct JulianDayNumber {
    int value;

    friend constexpr auto operator<=>(JulianDayNumber, JulianDayNumber) noexcept = default;
};

// <chrono> counts from 1970-01-01, which is RD 719163; the Julian Day Number of a civil day is
// its RD plus 1721425.
inline constexpr int rata_die_of_1970_01_01 = 719'163;
inline constexpr int julian_day_of_rata_die_0 = 1'721'425;

constexpr RataDie rata_die_of(GregorianDate date) noexcept {
    return {static_cast<int>(to_sys_days(date).time_since_epoch().count()) +
            rata_die_of_1970_01_01};
}

constexpr GregorianDate date_of(RataDie day) noexcept {
    return from_sys_days(std::chrono::sys_days{std::chrono::days{day.value - rata_die_of_1970_01_01}});
}

constexpr JulianDayNumber julian_day_number_of(GregorianDate date) noexcept {
    return {rata_die_of(date).value + julian_day_of_rata_die_0};
}

constexpr GregorianDate date_of(JulianDayNumber day) noexcept {
    return date_of(RataDie{day.value - julian_day_of_rata_die_0});
}

// Monday 0 .. Sunday 6, for any date: RD 1 was a Monday.
constexpr int weekday_of(GregorianDate date) noexcept {
    return static_cast<int>(std::chrono::weekday{to_sys_days(date)}.iso_encoding()) - 1;
}

static_assert(rata_die_of({1, 1, 1}) == RataDie{1});
static_assert(rata_die_of({0, 12, 31}) == RataDie{0});
static_assert(julian_day_number_of({2000, 1, 1}) == JulianDayNumber{2'451'545});
static_assert(date_of(JulianDayNumber{0}) == GregorianDate{-4713, 11, 24});
static_assert(weekday_of(GregorianDate{1, 1, 1}) == 0 && weekday_of(GregorianDate{2026, 12, 25}) == 4);

}  // namespace quelvandor
