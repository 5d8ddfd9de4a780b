// The Julian calendar and the historians' calendar worked out apart from the calendar code:
// a Julian date's Julian Day Number by the astronomers' integer formula (every fourth year a
// leap year, the year counted from 4801 BCE so that every quotient is of a positive number),
// and from it the <chrono> day; a Gregorian date is <chrono>'s own.
#pragma once

#include <chrono>
#include <utility>
#include <vector>

#include "support/chrono_calendar.hpp"

namespace quelvandor::test_dates {

// 1970-01-01 began Julian Day 2440588 at noon.
inline constexpr long julian_day_of_1970_01_01 = 2'440'588;

// Years are astronomical: 0 is 1 BCE, -586 is 587 BCE; from 4800 BCE on.
inline std::chrono::sys_days julian_calendar_day(int year, int month, int day) {
    const long a = (14 - month) / 12;
    const long y = year + 4800 - a;
    const long m = month + 12 * a - 3;
    const long jdn = day + (153 * m + 2) / 5 + 365 * y + y / 4 - 32083;
    return std::chrono::sys_days{std::chrono::days{jdn - julian_day_of_1970_01_01}};
}

inline int julian_month_length(int year, int month) {
    const auto next = month == 12 ? std::pair{year + 1, 1} : std::pair{year, month + 1};
    return static_cast<int>(
        (julian_calendar_day(next.first, next.second, 1) - julian_calendar_day(year, month, 1))
            .count());
}

inline int gregorian_month_length(int year, int month) {
    const std::chrono::year_month_day_last end{
        std::chrono::year{year},
        std::chrono::month_day_last{std::chrono::month{static_cast<unsigned>(month)}}};
    return static_cast<int>(unsigned{end.day()});
}

// A day of a month as a calendar names it: its number and the day it is.
struct NamedDay {
    int number;
    std::chrono::sys_days day;
};

enum class Reckoning { julian, gregorian, historians };

// The days of a month in order. The historians' calendar is Julian up to 1582-10-04 and
// Gregorian from the next day, 1582-10-15, on.
inline std::vector<NamedDay> month_days(int year, int month, Reckoning reckoning) {
    const auto before_reform = [&](int day) {
        return year < 1582 || (year == 1582 && (month < 10 || (month == 10 && day <= 4)));
    };
    std::vector<NamedDay> days;
    const int julian_length = julian_month_length(year, month);
    const int gregorian_length = gregorian_month_length(year, month);
    for (int d = 1; d <= 31; ++d) {
        const bool julian = reckoning == Reckoning::julian ||
                            (reckoning == Reckoning::historians && before_reform(d));
        const bool in_reform_gap =
            reckoning == Reckoning::historians && year == 1582 && month == 10 && d > 4 && d < 15;
        if (in_reform_gap) continue;
        if (julian ? d > julian_length : d > gregorian_length) continue;
        days.push_back({d, julian ? julian_calendar_day(year, month, d) : sys_days_of(year, month, d)});
    }
    return days;
}

}  // namespace quelvandor::test_dates
