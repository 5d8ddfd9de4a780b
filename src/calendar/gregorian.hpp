// The Gregorian rules the conversion rests on: leap years, the checks of a typed month and day,
// the start of each month within the year, the day of the year and the weekday.
#pragma once

#include "calendar/calendar_expects.hpp"

namespace quelvandor {

// The dates the calendar is worked out for, 1940-01-01 to 2099-12-31. Within them every fourth
// year is a leap year, which the weekday count relies on.
inline constexpr int first_supported_year = 1940;
inline constexpr int last_supported_year = 2099;

// A refused month or day entry.
inline constexpr int refused_entry = -1;

// 1 for a leap year, 0 otherwise, for any year: the prompts test a year before its range check.
constexpr int is_leap_year(int year) noexcept {
    const int last_two_digits = year % 100;  // (-100, 100); divisibility by 4 ignores the sign
    // A century year is a leap year when its century is divisible by 4.
    const int r = last_two_digits == 0 ? year / 100 : last_two_digits;
    return r % 4 == 0 ? 1 : 0;
}

static_assert(is_leap_year(1996) == 1 && is_leap_year(1999) == 0);
static_assert(is_leap_year(2000) == 1 && is_leap_year(1900) == 0 && is_leap_year(2100) == 0);

// The month unchanged, or refused_entry for 0 and anything above 12. A negative month is let
// through: the month prompt asks again for every month below 0, and that is where it is caught.
constexpr int check_month(int month) noexcept {
    return month == 0 || month > 12 ? refused_entry : month;
}

// Days of the year before the first of a month 1..12: thirty a month, corrected for the
// months that are not thirty days long.
constexpr int month_start(int month, int leap_year) noexcept {
    calendar_expects(1 <= month && month <= 12 && (leap_year == 0 || leap_year == 1));
    // By month: what the months before it have beyond thirty days each, in a common year.
    constexpr int correction[13] = {0, 0, 1, -1, 0, 0, 1, 1, 2, 3, 3, 4, 4};     // [-1, 4]
    const int thirty_day_months = (month - 1) * 30;                              // [0, 330]
    return thirty_day_months + correction[month] + (month > 2 ? leap_year : 0);  // [0, 335]
}

static_assert(month_start(3, 0) == 59 && month_start(3, 1) == 60 && month_start(2, 1) == 31);
static_assert(month_start(12, 0) == 334 && month_start(12, 1) == 335);

// Days in a month 1..12.
constexpr int days_in_month(int month, int leap_year) noexcept {
    calendar_expects(1 <= month && month <= 12 && (leap_year == 0 || leap_year == 1));
    if (month == 2) return 28 + leap_year;
    return month == 4 || month == 6 || month == 9 || month == 11 ? 30 : 31;
}

static_assert(days_in_month(2, 1) == 29 && days_in_month(4, 0) == 30 && days_in_month(12, 0) == 31);

// The day unchanged, or refused_entry when the month 1..12 has no such day. A day below 1 is
// let through: each prompt deals with it in its own way.
constexpr int check_day(int day, int month, int leap_year) noexcept {
    return day > days_in_month(month, leap_year) ? refused_entry : day;
}

static_assert(check_day(29, 2, 1) == 29 && check_day(29, 2, 0) == refused_entry);
static_assert(check_day(0, 2, 0) == 0 && check_day(-1, 4, 0) == -1);

// Day of the year 1..366 of a month and day that have passed their checks.
constexpr int day_of_year(int month, int day, int leap_year) noexcept {
    calendar_expects(day >= 1 && check_day(day, month, leap_year) == day);
    return month_start(month, leap_year) + day;
}

static_assert(day_of_year(12, 31, 0) == 365 && day_of_year(12, 31, 1) == 366);

// Weekday of a supported date: 0 = Monday .. 6 = Sunday. Counts whole days from Monday,
// January 1, 1940, taking every fourth year from 1940 on as a leap year.
constexpr int weekday_of(int year, int month, int day) noexcept {
    calendar_expects(first_supported_year <= year && year <= last_supported_year);
    calendar_expects(1 <= month && month <= 12 && 1 <= day && day <= 31);
    const int n = year - first_supported_year;  // [0, 159]
    const bool leap = n % 4 == 0;
    const int leap_days_before = n / 4 + (leap ? 0 : 1);            // [0, 40]: 1940, 1944, ...
    const int new_year_weekday = (365 * n + leap_days_before) % 7;  // [0, 6]
    int t = 3 * (month - 1) + new_year_weekday;  // [0, 39]: each month 31 days, four weeks and 3
    if (month > 2) t -= leap ? 2 : 3;            // February has 29 or 28 days
    t -= (month > 4) + (month > 6) + (month > 9) + (month == 12);  // the 30-day months
    return (day - 1 + t) % 7;                                      // day - 1 + t lies in [0, 63]
}

static_assert(weekday_of(1940, 1, 1) == 0 && weekday_of(2000, 1, 1) == 5);
static_assert(weekday_of(1996, 2, 29) == 3 && weekday_of(2099, 12, 31) == 3);

}  // namespace quelvandor
