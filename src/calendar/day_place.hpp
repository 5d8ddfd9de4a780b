// A day's place in the 260-day count and the solar year, whichever correlation placed it: a
// fixed new year's day with the Gregorian leap day passed over (the fixed year of
// solar_year.hpp), or a continuous count with its drifting vague year, Caso's or one anchored
// elsewhere (continuous_count.hpp). The day analysis, the month calendar and the command line read a day
// through this one type and never ask which model made it.
#pragma once

#include <optional>
#include <variant>

#include "calendar/continuous_count.hpp"
#include "calendar/date_span.hpp"
#include "calendar/day_count.hpp"
#include "calendar/gregorian_date.hpp"
#include "calendar/solar_year.hpp"
#include "calendar/year_bearer.hpp"

namespace quelvandor {

// New year's day `year_start_offset` days into a common year, every Gregorian year.
struct FixedNewYear {
    int year_start_offset;  // 0..364

    friend constexpr bool operator==(FixedNewYear, FixedNewYear) noexcept = default;
};

// A count that runs on through every day from its anchor, Caso's unless another is given.
struct ContinuousCount {
    Anchor anchor = caso_anchor;

    friend constexpr bool operator==(const ContinuousCount&, const ContinuousCount&) = default;
};

inline constexpr ContinuousCount caso_count{};

using Correlation = std::variant<FixedNewYear, ContinuousCount>;

// The offset of a fixed new year's day; none for a continuous count, whose year has no fixed
// start.
constexpr std::optional<int> fixed_year_start_offset(const Correlation& correlation) noexcept {
    if (!std::holds_alternative<FixedNewYear>(correlation)) return std::nullopt;
    return std::get<FixedNewYear>(correlation).year_start_offset;
}

struct DayPlace {
    // The fixed year's uncounted leap day: it shows neither its count nor a month. Its count
    // is still the one the fixed year's steps give it (sign 3), on which no ceremony falls.
    bool uncounted;
    DayOfCount count;
    SolarMonth solar_month;  // 1..18, 19 for the Nemontemi and the uncounted day
    int solar_month_day;     // 1..20, 1..5 in the Nemontemi, 6 for the uncounted day
    // The model's own day of its solar year: from 1 Atlcoualco in the fixed year (1..365, 366
    // the uncounted day), from 1 Izcalli in the vague year (1..365).
    int solar_day;
    // The count that names the day's year; none for the uncounted day and the vague year's
    // Nemontemi.
    std::optional<DayOfCount> year_bearer;

    friend constexpr bool operator==(const DayPlace&, const DayPlace&) = default;
};

// The place of a day of the fixed year from its solar day 1..366 (366 the uncounted day), its
// year's place in the round and its count.
constexpr DayPlace fixed_year_place(int solar_day, int cycle_year, DayOfCount count) noexcept {
    const bool uncounted = solar_day == uncounted_solar_day;
    return {uncounted,
            count,
            solar_month(solar_day),
            solar_month_day(solar_day),
            solar_day,
            // The uncounted day lies between two solar years.
            uncounted ? std::nullopt : std::optional<DayOfCount>{year_bearer(cycle_year)}};
}

constexpr DayPlace place_in_fixed_year(GregorianDate date, int year_start_offset) noexcept {
    const int day = day_of_year(date.month, date.day, is_leap_year(date.year));
    const int solar_day = solar_day_of(date.year, day, year_start_offset);
    const int cycle_year = cycle_year_of(year_count_of(date.year, day, year_start_offset));
    return fixed_year_place(solar_day, cycle_year, day_of_count(cycle_year, solar_day));
}

constexpr DayPlace place_in_vague_year(GregorianDate date, const Anchor& anchor) noexcept {
    const ContinuousPlace place = continuous_place(anchor, date);
    return {false,
            place.count,
            twenty_day_month_of(place.vague_day),
            twenty_day_month_day_of(place.vague_day),
            place.vague_day.value(),
            place.year_bearer};
}

// The dates a correlation is worked out for: 1940-2099 for a fixed new year's day, which the
// arithmetic of the fixed year assumes, 3000 BCE to 3000 CE for a continuous count.
constexpr DateSpan span_of(const Correlation& correlation) noexcept {
    return std::holds_alternative<FixedNewYear>(correlation) ? fixed_new_year_span
                                                              : continuous_count_span;
}

// The place of a date of its correlation's span.
constexpr DayPlace place_of_day(GregorianDate date, const Correlation& correlation) noexcept {
    calendar_expects(span_of(correlation).contains(date));
    if (const auto offset = fixed_year_start_offset(correlation)) {
        return place_in_fixed_year(date, *offset);
    }
    return place_in_vague_year(date, std::get<ContinuousCount>(correlation).anchor);
}

// 1987-02-02 opens the fixed year's cycle of 52 with 1 acatl under the standard rule; 2026-12-24
// is 11 cozcaquahtli, day 3 of Uei Tocoztli, in the year 2 acatl under Caso's correlation.
static_assert(place_of_day({1987, 2, 2}, FixedNewYear{standard_year_start_offset}).count ==
              DayOfCount{DayNumber{1}, DaySign{13}});
static_assert(place_of_day({2026, 12, 24}, caso_count) ==
              DayPlace{false, {DayNumber{11}, DaySign{16}}, SolarMonth{4}, 3, 83,
                       DayOfCount{DayNumber{2}, DaySign{13}}});
static_assert(place_of_day({1997, 2, 1}, FixedNewYear{standard_year_start_offset}).uncounted);

}  // namespace quelvandor
