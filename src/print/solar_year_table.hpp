// The solar year that begins in a Gregorian year, as the title page lists it: its first day
// and its bearer, and the Gregorian dates each twenty-day month and the Nemontemi run over, in
// the order the year runs through them. Under a fixed new year's day that is Atlcoualco to the
// Nemontemi from new year's day; under Caso's correlation, the vague year from 1 Izcalli to
// the Nemontemi, with the year the Gregorian year opens in, which runs to the Nemontemi before.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <optional>

#include "calendar/calendar_expects.hpp"
#include "calendar/continuous_count.hpp"
#include "calendar/date_span.hpp"
#include "calendar/day_count.hpp"
#include "calendar/day_place.hpp"
#include "calendar/gregorian_date.hpp"
#include "calendar/solar_year.hpp"
#include "calendar/rule.hpp"

namespace quelvandor {

struct SolarMonthRow {
    SolarMonth month{1};
    DateSpan span;
};

// Caso's vague year that the Gregorian year opens in: its bearer and the last day of its
// Tititl, before the Nemontemi that lead to 1 Izcalli.
struct YearBefore {
    DayOfCount bearer;
    GregorianDate last_day_of_tititl;
};

struct SolarYearTable {
    GregorianDate first_day;  // new year's day; 1 Izcalli under Caso's correlation
    DayOfCount bearer;
    std::array<SolarMonthRow, 19> months;  // in the year's order; the Nemontemi last
    bool has_uncounted_day;                // the fixed year holds a February 29
    GregorianDate uncounted_day;           // the day after the Nemontemi, when it has one
    std::optional<YearBefore> year_before;  // under Caso's correlation only
};

// The rows of a year that begins on `first` and runs through the months in `order`: each
// twenty days on from the one before, the Nemontemi five days. The last months of a year begun
// in 2099 lie in 2100, past the supported dates, so the dates are worked out by <chrono>
// rather than converted one by one.
constexpr std::array<SolarMonthRow, 19> solar_month_rows(GregorianDate first,
                                                         const std::array<int, 19>& order) {
    std::array<SolarMonthRow, 19> rows{};
    const std::chrono::sys_days start = to_sys_days(first);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const SolarMonth month{order[i]};
        const int length = month == nemontemi ? 5 : 20;
        const int before = 20 * static_cast<int>(i);  // [0, 360]
        rows[i] = {month,
                   {from_sys_days(start + std::chrono::days{before}),
                    from_sys_days(start + std::chrono::days{before + length - 1})}};
    }
    return rows;
}

inline constexpr std::array<int, 19> fixed_year_order{1,  2,  3,  4,  5,  6,  7,  8,  9, 10,
                                                      11, 12, 13, 14, 15, 16, 17, 18, 19};
inline constexpr std::array<int, 19> vague_year_order{18, 1,  2,  3,  4,  5,  6,  7,  8, 9,
                                                      10, 11, 12, 13, 14, 15, 16, 17, 19};

// Solar days 1..365 are the 365 dates from new year's day on, and the uncounted day, where
// the solar year holds a February 29, is the date after them.
constexpr SolarYearTable fixed_solar_year_table(int year, int year_start_offset) noexcept {
    calendar_expects(first_supported_year <= year && year <= last_supported_year);
    const NewYearsDay start = new_years_day_of(year_start_offset);
    const GregorianDate new_years_day{year, start.month, start.day};
    // New year's day by February 28 leaves this year's February 29 inside the solar year;
    // a later one, next year's.
    const bool has_uncounted_day = year_start_offset < first_offset_after_february
                                       ? is_leap_year(year) == 1
                                       : is_leap_year(year + 1) == 1;
    return {.first_day = new_years_day,
            // The bearer is the count of new year's day, which names its year.
            .bearer = *place_of_day(new_years_day, FixedNewYear{year_start_offset}).year_bearer,
            .months = solar_month_rows(new_years_day, fixed_year_order),
            .has_uncounted_day = has_uncounted_day,
            // The date after the 365 counted days.
            .uncounted_day = from_sys_days(to_sys_days(new_years_day) + std::chrono::days{365}),
            .year_before = std::nullopt};
}

// The vague year drifts a day earlier every four years; from 1940 to 2099 its first day falls
// in September or October, so every supported year holds exactly one 1 Izcalli, with the
// Nemontemi and the last day of Tititl before it in the same Gregorian year.
constexpr SolarYearTable vague_solar_year_table(int year) noexcept {
    calendar_expects(first_supported_year <= year && year <= last_supported_year);
    const std::chrono::sys_days january_1 = to_sys_days({year, 1, 1});
    const int day_of_january_1 = place_of_day({year, 1, 1}, caso_count).solar_day;  // [1, 365]
    const std::chrono::sys_days izcalli =
        january_1 + std::chrono::days{(days_in_vague_year + 1 - day_of_january_1) %
                                      days_in_vague_year};
    const GregorianDate first_izcalli = from_sys_days(izcalli);
    const GregorianDate last_of_tititl = from_sys_days(izcalli - std::chrono::days{6});
    calendar_expects(last_of_tititl.year == year && first_izcalli.year == year);
    return {.first_day = first_izcalli,
            .bearer = *place_of_day(first_izcalli, caso_count).year_bearer,
            .months = solar_month_rows(first_izcalli, vague_year_order),
            .has_uncounted_day = false,
            .uncounted_day = {},
            .year_before = YearBefore{*place_of_day(last_of_tititl, caso_count).year_bearer,
                                      last_of_tititl}};
}

constexpr SolarYearTable solar_year_table(int year, const Correlation& correlation) noexcept {
    if (const auto offset = fixed_year_start_offset(correlation)) {
        return fixed_solar_year_table(year, *offset);
    }
    return vague_solar_year_table(year);
}

static_assert(fixed_solar_year_table(1997, standard_year_start_offset).bearer ==
              DayOfCount{DayNumber{11}, DaySign{3}});
static_assert(fixed_solar_year_table(1996, standard_year_start_offset).months[18].span.last ==
              GregorianDate{1997, 1, 31});
static_assert(fixed_solar_year_table(1996, standard_year_start_offset).uncounted_day ==
              GregorianDate{1997, 2, 1});
static_assert(fixed_solar_year_table(1995, 59).has_uncounted_day &&
              fixed_solar_year_table(1995, 59).uncounted_day == GregorianDate{1996, 2, 29});
// 1 Izcalli on 2026-10-03 opens the year 2 acatl; 2026 opened in 1 tochtli, whose Tititl ended
// on September 27.
static_assert(vague_solar_year_table(2026).first_day == GregorianDate{2026, 10, 3});
static_assert(vague_solar_year_table(2026).bearer == DayOfCount{DayNumber{2}, DaySign{13}});
static_assert(vague_solar_year_table(2026).year_before->bearer ==
              DayOfCount{DayNumber{1}, DaySign{8}});
static_assert(vague_solar_year_table(2026).months[18].span.first == GregorianDate{2027, 9, 28});
static_assert(vague_solar_year_table(1940).year_before.has_value() &&
              vague_solar_year_table(2099).year_before.has_value());

}  // namespace quelvandor
