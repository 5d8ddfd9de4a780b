// The solar years a Gregorian year's days lie in, as the title page lists them: every
// twenty-day month, Nemontemi and uncounted day that holds a day of the year, in order, each
// with all its dates, and the years they make up, each with its bearer and the days of the
// Gregorian year it runs over. The first row begins before January 1 and the last ends after
// December 31; those of 2099 end in 2100, past the supported dates, so a row's dates are worked
// out by <chrono> from the one day of it that is placed.
#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <vector>

#include "calendar/calendar_expects.hpp"
#include "calendar/date_span.hpp"
#include "calendar/day_count.hpp"
#include "calendar/day_place.hpp"
#include "calendar/gregorian_date.hpp"
#include "calendar/solar_year.hpp"

namespace quelvandor {

// A twenty-day month, the Nemontemi or an uncounted day, with all of its dates.
struct SolarYearRow {
    SolarMonth month;  // the Nemontemi for the uncounted day too
    bool uncounted;
    // In the order its year runs through: 1..18, 19 the Nemontemi (Izcalli 1 in the vague
    // year); 0 for the uncounted day, which has none.
    int place;
    DateSpan span;
    // None for the days of no year: the uncounted day, the vague year's Nemontemi.
    std::optional<DayOfCount> year_bearer;

    friend constexpr bool operator==(const SolarYearRow&, const SolarYearRow&) = default;
};

// A solar year, and its first and last days within the Gregorian year.
struct YearWithin {
    DayOfCount bearer;
    DateSpan days;

    friend constexpr bool operator==(const YearWithin&, const YearWithin&) = default;
};

struct SolarYearTable {
    int year;  // the Gregorian year
    std::vector<SolarYearRow> rows;
    std::vector<YearWithin> years;  // one or two
};

// The most rows and years a Gregorian year holds under any rule: 21 rows, of two years.
inline constexpr std::size_t most_rows_and_years = 23;

inline constexpr int days_of_twenty_day_month = 20;
inline constexpr int days_of_nemontemi = 5;

// The row that `place` stands in, `date` being one of its days.
constexpr SolarYearRow row_holding(GregorianDate date, const DayPlace& place) noexcept {
    using std::chrono::days;
    // The uncounted day is the Nemontemi's sixth day; a row of one day all the same.
    const int length = place.uncounted             ? 1
                       : place.solar_month == nemontemi ? days_of_nemontemi
                                                        : days_of_twenty_day_month;
    const int day_in_row = place.uncounted ? 1 : place.solar_month_day;  // [1, length]
    const std::chrono::sys_days day = to_sys_days(date);
    return {place.solar_month,
            place.uncounted,
            place.uncounted ? 0 : (place.solar_day - 1) / days_of_twenty_day_month + 1,  // [1, 19]
            {from_sys_days(day - days{day_in_row - 1}),
             from_sys_days(day + days{length - day_in_row})},
            place.year_bearer};
}

// The year's days in order, each row begun at the first day of it that falls in the year, and
// each year at the first day that bears its name.
constexpr SolarYearTable solar_year_table(int year, const Correlation& correlation) {
    calendar_expects(first_supported_year <= year && year <= last_supported_year);
    SolarYearTable table{year, {}, {}};
    for (GregorianDate date{year, 1, 1}; date.year == year; date = next_day(date)) {
        const DayPlace place = place_of_day(date, correlation);
        if (table.rows.empty() || table.rows.back().span.last < date) {
            table.rows.push_back(row_holding(date, place));
        }
        if (!place.year_bearer) continue;
        if (!table.years.empty() && table.years.back().bearer == *place.year_bearer) {
            table.years.back().days.last = date;
        } else {
            table.years.push_back({*place.year_bearer, {date, date}});
        }
    }
    return table;
}

// 2026 under the standard rule: Tititl of 13 calli from 2025-12-19, its Izcalli and Nemontemi,
// then 1 tochtli from February 2, to its Tititl, which ends on 2027-01-07.
static_assert(solar_year_table(2026, FixedNewYear{standard_year_start_offset}).rows.size() == 20);
static_assert(solar_year_table(2026, FixedNewYear{standard_year_start_offset}).rows.front() ==
              SolarYearRow{SolarMonth{17}, false, 17, {{2025, 12, 19}, {2026, 1, 7}},
                           DayOfCount{DayNumber{13}, DaySign{3}}});
static_assert(solar_year_table(2026, FixedNewYear{standard_year_start_offset}).rows.back().span ==
              DateSpan{{2026, 12, 19}, {2027, 1, 7}});
static_assert(solar_year_table(2026, FixedNewYear{standard_year_start_offset}).years.back() ==
              YearWithin{{DayNumber{1}, DaySign{8}}, {{2026, 2, 2}, {2026, 12, 31}}});
// After the leap year 1996 the uncounted day, February 1, 1997, parts two years.
static_assert(solar_year_table(1997, FixedNewYear{standard_year_start_offset}).rows[3] ==
              SolarYearRow{nemontemi, true, 0, {{1997, 2, 1}, {1997, 2, 1}}, std::nullopt});
static_assert(solar_year_table(1997, FixedNewYear{standard_year_start_offset}).years.front().days ==
              DateSpan{{1997, 1, 1}, {1997, 1, 31}});
// New year's day on December 31: the last year of 2099 runs into 2100.
static_assert(solar_year_table(2099, FixedNewYear{364}).rows.back().span ==
              DateSpan{{2099, 12, 31}, {2100, 1, 19}});
// Caso's 2026: 1 tochtli to September 27, the Nemontemi of no year, 2 acatl from October 3.
static_assert(solar_year_table(2026, caso_count).years.size() == 2 &&
              solar_year_table(2026, caso_count).years.front() ==
                  YearWithin{{DayNumber{1}, DaySign{8}}, {{2026, 1, 1}, {2026, 9, 27}}} &&
              solar_year_table(2026, caso_count).years.back().days.first ==
                  GregorianDate{2026, 10, 3});

}  // namespace quelvandor
