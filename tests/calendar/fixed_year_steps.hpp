// The fixed year's pure steps over one date, each value kept for the tests to look at: the
// leap-year flag and day of the year, the solar day, the year count, the cycle year and the
// day of the count.
#pragma once

#include "calendar/day_count.hpp"
#include "calendar/gregorian.hpp"
#include "calendar/solar_year.hpp"

namespace quelvandor::testing {

struct FixedYearSteps {
    int leap_year = 0;
    int day_of_year = 1;
    int solar_day = 1;
    int year_count = 0;
    int cycle_year = 0;
    DayOfCount count{DayNumber{1}, DaySign{1}};
};

constexpr FixedYearSteps fixed_year_steps(int year, int month, int day, int year_start_offset) {
    const int leap_year = is_leap_year(year);
    const int day_of_the_year = day_of_year(month, day, leap_year);
    const int solar_day = solar_day_of(year, day_of_the_year, year_start_offset);
    const int year_count = year_count_of(year, day_of_the_year, year_start_offset);
    const int cycle_year = cycle_year_of(year_count);
    return {leap_year,  day_of_the_year, solar_day,
            year_count, cycle_year,      day_of_count(cycle_year, solar_day)};
}

}  // namespace quelvandor::testing
