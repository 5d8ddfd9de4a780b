// The year bearer: the day of the 260-day count on new year's day, which names its solar year,
// and the year's place in the 52-year round that the bearers run through.
#pragma once

#include <array>
#include <cstddef>

#include "calendar/calendar_expects.hpp"
#include "calendar/day_count.hpp"

namespace quelvandor {

// The signs that can open a solar year, in the order the years take them: acatl, tecpatl,
// calli, tochtli. 365 is five more than a multiple of 20, so each year's bearer stands five
// signs after the last one's, and four years bring the sign back.
inline constexpr std::array<DaySign, 4> year_bearer_signs{DaySign{13}, DaySign{18}, DaySign{3},
                                                          DaySign{8}};

// The bearer of the year at place `cycle_year` 0..51 of the round. Place 0 is 1 acatl; 365 is
// one more than a multiple of 13, so each year on adds one to the number as well.
constexpr DayOfCount year_bearer(int cycle_year) noexcept {
    calendar_expects(0 <= cycle_year && cycle_year <= 51);
    return {DayNumber{cycle_year % 13 + 1},                                  // [1, 13]
            year_bearer_signs[static_cast<std::size_t>(cycle_year % 4)]};  // by [0, 3]
}

// Whether a day of the count can bear a year: its sign is one of the four.
constexpr bool is_year_bearer(DayOfCount day) noexcept {
    for (const DaySign sign : year_bearer_signs) {
        if (sign == day.sign) return true;
    }
    return false;
}

// The place 0..51 in the round of a year bearer: the one place whose remainder by 13 gives its
// number and whose remainder by 4 gives its sign. 13 and 4 share no factor, so the 52 bearers
// are all different; 40 is 1 by 13 and 0 by 4, and 13 is 0 by 13 and 1 by 4.
constexpr int cycle_year_of_bearer(DayOfCount bearer) noexcept {
    calendar_expects(is_year_bearer(bearer));
    int sign_place = 0;  // [0, 3]
    while (year_bearer_signs[static_cast<std::size_t>(sign_place)] != bearer.sign) ++sign_place;
    return (40 * (bearer.number.value() - 1) + 13 * sign_place) % 52;  // [0, 51]
}

static_assert(year_bearer(0) == DayOfCount{DayNumber{1}, DaySign{13}});   // 1 acatl
static_assert(year_bearer(1) == DayOfCount{DayNumber{2}, DaySign{18}});   // 2 tecpatl
static_assert(year_bearer(51) == DayOfCount{DayNumber{13}, DaySign{8}});  // 13 tochtli
static_assert(cycle_year_of_bearer(year_bearer(38)) == 38);
static_assert(!is_year_bearer({DayNumber{1}, DaySign{1}}));

}  // namespace quelvandor
