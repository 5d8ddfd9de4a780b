// Caso's correlation: a 260-day count that runs on through every day, leap days included, and
// a vague solar year of 365 days, every year, that drifts against the Gregorian year by a day
// in four. Both are counted from the fall of Tenochtitlan, 23 August 1521 of the Gregorian
// calendar (13 August in the Julian): 1 coatl, day 2 of Xocotl Uetzi, in the year 3 calli.
#pragma once

#include <optional>

#include "calendar/calendar_expects.hpp"
#include "calendar/day_count.hpp"
#include "calendar/gregorian_date.hpp"

namespace quelvandor {

// Day of the vague year counted from its first day, 1 Izcalli: Izcalli 1..20, Atlcoualco
// 21..40, ... Tititl 341..360, then the five Nemontemi 361..365.
using VagueYearDay = CalendarValue<1, 365, struct VagueYearDayTag>;

inline constexpr int days_in_vague_year = 365;

// The day before the Nemontemi: its number and sign name the year it ends.
inline constexpr VagueYearDay last_day_of_tititl{360};

inline constexpr GregorianDate fall_of_tenochtitlan{1521, 8, 23};
inline constexpr DayOfCount count_at_fall{DayNumber{1}, DaySign{5}};  // 1 coatl
inline constexpr VagueYearDay vague_day_at_fall{10 * 20 + 2};        // 2 Xocotl Uetzi

// Whole days from the fall of Tenochtitlan to a date on or after it, by <chrono>'s proleptic
// Gregorian count, which runs unbroken over every leap day.
constexpr int days_since_fall(GregorianDate date) noexcept {
    const auto days = (to_sys_days(date) - to_sys_days(fall_of_tenochtitlan)).count();
    calendar_expects(days >= 0);
    return static_cast<int>(days);
}

static_assert(days_since_fall({1940, 1, 1}) == 152'802);

constexpr DayOfCount caso_day_of_count(GregorianDate date) noexcept {
    return advance(count_at_fall, days_since_fall(date));
}

constexpr VagueYearDay vague_year_day(GregorianDate date) noexcept {
    const int from_first = vague_day_at_fall.value() - 1 + days_since_fall(date);  // >= 201
    return VagueYearDay{from_first % days_in_vague_year + 1};                      // [1, 365]
}

constexpr bool is_nemontemi(VagueYearDay day) noexcept {
    return day.value() > last_day_of_tititl.value();
}

// The twenty-day month of a day of the vague year, numbered as in the fixed year (Atlcoualco
// 1 ... Tititl 17, Izcalli 18, the Nemontemi 19): the vague year opens with month 18.
constexpr SolarMonth twenty_day_month_of(VagueYearDay day) noexcept {
    if (is_nemontemi(day)) return nemontemi;
    if (day.value() <= 20) return SolarMonth{18};
    return SolarMonth{(day.value() - 1) / 20};  // [1, 17]
}

// Day 1..20 of its twenty-day month, 1..5 in the Nemontemi.
constexpr int twenty_day_month_day_of(VagueYearDay day) noexcept {
    return (day.value() - 1) % 20 + 1;
}

static_assert(twenty_day_month_of(VagueYearDay{1}) == SolarMonth{18});
static_assert(twenty_day_month_of(VagueYearDay{21}) == SolarMonth{1});
static_assert(twenty_day_month_of(last_day_of_tititl) == SolarMonth{17});
static_assert(twenty_day_month_of(VagueYearDay{361}) == nemontemi);
static_assert(twenty_day_month_day_of(VagueYearDay{365}) == 5);

// A date under Caso's correlation. The year is named by its bearer, the number and sign of the
// last day of Tititl that ends it; the Nemontemi belong to no named year and have none.
struct CasoPlace {
    DayOfCount count;
    VagueYearDay vague_day;
    std::optional<DayOfCount> year_bearer;

    friend constexpr bool operator==(const CasoPlace&, const CasoPlace&) = default;
};

constexpr CasoPlace caso_place(GregorianDate date) noexcept {
    const DayOfCount count = caso_day_of_count(date);
    const VagueYearDay day = vague_year_day(date);
    if (is_nemontemi(day)) return {count, day, std::nullopt};
    return {count, day, advance(count, last_day_of_tititl.value() - day.value())};
}

static_assert(caso_place(fall_of_tenochtitlan) ==
              CasoPlace{count_at_fall, vague_day_at_fall, DayOfCount{DayNumber{3}, DaySign{3}}});
// 1987-02-02 is 1 miquiztli, 13 Toxcatl (month 5), in the year 1 acatl.
static_assert(caso_place({1987, 2, 2}) == CasoPlace{{DayNumber{1}, DaySign{6}},
                                                    VagueYearDay{5 * 20 + 13},
                                                    DayOfCount{DayNumber{1}, DaySign{13}}});
// 1 Izcalli, the vague year's first day, on 2026-10-03; the Nemontemi just before it.
static_assert(caso_place({2026, 10, 3}).vague_day == VagueYearDay{1});
static_assert(!caso_place({2026, 10, 2}).year_bearer);

}  // namespace quelvandor
