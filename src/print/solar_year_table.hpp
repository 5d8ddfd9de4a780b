// The solar year that begins in a Gregorian year, as the title page lists it: new year's day
// and its bearer, and the Gregorian dates each twenty-day month and the Nemontemi run over.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>

#include "calendar/calendar_expects.hpp"
#include "calendar/day_count.hpp"
#include "calendar/gregorian_date.hpp"
#include "calendar/solar_year.hpp"
#include "calendar/year_start_rules.hpp"
#include "screens/month/month_description.hpp"

namespace quelvandor {

struct DateSpan {
    GregorianDate first;
    GregorianDate last;
};

struct SolarYearTable {
    GregorianDate new_years_day;
    DayOfCount bearer;
    std::array<DateSpan, 19> months;  // SolarMonth m at m - 1; 19 the Nemontemi
    bool has_uncounted_day;           // the solar year holds a February 29
    GregorianDate uncounted_day;      // the day after the Nemontemi, when it has one
};

// Solar days 1..365 are the 365 dates from new year's day on, and the uncounted day, where
// the solar year holds a February 29, is the date after them. The last months of a solar
// year begun in 2099 lie in 2100, past the supported dates, so the dates are worked out by
// <chrono> rather than converted one by one.
constexpr SolarYearTable solar_year_table(int year, int year_start_offset) noexcept {
    calendar_expects(first_supported_year <= year && year <= last_supported_year);
    const NewYearsDay start = new_years_day_of(year_start_offset);
    const int leap_year = is_leap_year(year);
    const GregorianDate new_years_day{year, start.month, start.day};
    // The bearer is the count of new year's day, as the month calendar shows it.
    SolarYearTable table{
        .new_years_day = new_years_day,
        .bearer = describe_month(year, start.month, year_start_offset).day(start.day).count,
        .months = {},
        .has_uncounted_day = false,
        .uncounted_day = {}};
    const std::chrono::sys_days first = to_sys_days(new_years_day);
    const auto date_after = [first](int days) {
        return from_sys_days(first + std::chrono::days{days});
    };
    for (int m = 1; m <= 19; ++m) {
        const int length = m == nemontemi.value() ? 5 : 20;
        const int before = 20 * (m - 1);  // [0, 360]
        table.months[static_cast<std::size_t>(m - 1)] = {date_after(before),
                                                         date_after(before + length - 1)};
    }
    // New year's day by February 28 leaves this year's February 29 inside the solar year;
    // a later one, next year's.
    table.has_uncounted_day = year_start_offset < first_offset_after_february
                                  ? leap_year == 1
                                  : is_leap_year(year + 1) == 1;
    table.uncounted_day = date_after(365);
    return table;
}

static_assert(solar_year_table(1997, standard_year_start_offset).bearer ==
              DayOfCount{DayNumber{11}, DaySign{3}});
static_assert(solar_year_table(1996, standard_year_start_offset).months[18].last ==
              GregorianDate{1997, 1, 31});
static_assert(solar_year_table(1996, standard_year_start_offset).uncounted_day ==
              GregorianDate{1997, 2, 1});
static_assert(solar_year_table(1995, 59).has_uncounted_day &&
              solar_year_table(1995, 59).uncounted_day == GregorianDate{1996, 2, 29});

}  // namespace quelvandor
