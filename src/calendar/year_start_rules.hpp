// The named year-start rules and the common-year day that a year-start offset stands for.
#pragma once

#include <array>
#include <string_view>

#include "calendar/calendar_expects.hpp"
#include "calendar/calendar_state.hpp"
#include "calendar/gregorian.hpp"
#include "i18n/marked.hpp"

namespace quelvandor {

// A correlation by name: new year's day `offset` days into a common year.
struct NamedYearStart {
    std::string_view name;
    int offset;
};

inline constexpr NamedYearStart sahagun_year_start{N_("Sahagun"), standard_year_start_offset};  // Feb 2
inline constexpr NamedYearStart duran_year_start{N_("Duran"), 59};                              // Mar 1
inline constexpr NamedYearStart vaillant_year_start{N_("Vaillant"), 42};                        // Feb 12

inline constexpr std::array<NamedYearStart, 3> named_year_starts{
    sahagun_year_start, duran_year_start, vaillant_year_start};

// New year's day of an offset, as a month and day of a common year.
struct NewYearsDay {
    int month;  // 1..12
    int day;    // 1..31

    friend constexpr bool operator==(NewYearsDay, NewYearsDay) noexcept = default;
};

constexpr NewYearsDay new_years_day_of(int year_start_offset) noexcept {
    calendar_expects(0 <= year_start_offset && year_start_offset <= 364);
    int month = 12;
    while (month_start(month, 0) > year_start_offset) --month;  // [1, 12]
    return {month, year_start_offset - month_start(month, 0) + 1};
}

// The offset of a new year's day given as a month and day of a common year (February 29 has
// none).
constexpr int year_start_offset_of(NewYearsDay day) noexcept {
    calendar_expects(1 <= day.month && day.month <= 12);
    calendar_expects(1 <= day.day && day.day <= days_in_month(day.month, 0));
    return month_start(day.month, 0) + day.day - 1;  // [0, 364]
}

static_assert(new_years_day_of(standard_year_start_offset) == NewYearsDay{2, 2});
static_assert(new_years_day_of(59) == NewYearsDay{3, 1} && new_years_day_of(42) == NewYearsDay{2, 12});
static_assert(new_years_day_of(0) == NewYearsDay{1, 1} && new_years_day_of(364) == NewYearsDay{12, 31});
static_assert(year_start_offset_of({3, 1}) == 59 && year_start_offset_of({12, 31}) == 364);

}  // namespace quelvandor
