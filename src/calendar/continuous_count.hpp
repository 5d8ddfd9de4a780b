// A continuous count: a 260-day count that runs on through every day, leap days included, and
// a vague solar year of 365 days, every year, that drifts against the Gregorian year by a day
// in four. One day fixes both, its anchor. Caso's correlation is the count anchored on the
// fall of Tenochtitlan, 13 August 1521 of the Julian calendar (23 August, Gregorian):
// 1 coatl, day 2 of Xocotl Uetzi, in the year 3 calli.
#pragma once

#include <optional>

#include "calendar/calendar_expects.hpp"
#include "calendar/day_count.hpp"
#include "calendar/day_numbers.hpp"
#include "calendar/floored_division.hpp"
#include "calendar/gregorian_date.hpp"

namespace quelvandor {

// Day of the vague year counted from its first day, 1 Izcalli: Izcalli 1..20, Atlcoualco
// 21..40, ... Tititl 341..360, then the five Nemontemi 361..365.
using VagueYearDay = CalendarValue<1, 365, struct VagueYearDayTag>;

inline constexpr int days_in_vague_year = 365;

// The day before the Nemontemi: its number and sign name the year it ends.
inline constexpr VagueYearDay last_day_of_tititl{360};

// The day a count is fixed by, and its place in both cycles there.
struct Anchor {
    GregorianDate date;
    DayOfCount count;
    VagueYearDay vague_day;

    friend constexpr bool operator==(const Anchor&, const Anchor&) = default;
};

inline constexpr GregorianDate fall_of_tenochtitlan{1521, 8, 23};
inline constexpr Anchor caso_anchor{fall_of_tenochtitlan,
                                    {DayNumber{1}, DaySign{5}},  // 1 coatl
                                    VagueYearDay{10 * 20 + 2}};  // 2 Xocotl Uetzi

// Whole days from the anchor to a date, negative before it.
constexpr int days_from(const Anchor& anchor, GregorianDate date) noexcept {
    return rata_die_of(date).value - rata_die_of(anchor.date).value;
}

static_assert(days_from(caso_anchor, {1940, 1, 1}) == 152'802);
static_assert(days_from(caso_anchor, {1521, 8, 22}) == -1);

constexpr DayOfCount day_of_count(const Anchor& anchor, GregorianDate date) noexcept {
    return advance(anchor.count, days_from(anchor, date));
}

constexpr VagueYearDay vague_year_day(const Anchor& anchor, GregorianDate date) noexcept {
    const int from_first = anchor.vague_day.value() - 1 + days_from(anchor, date);
    return VagueYearDay{floored_remainder(from_first, days_in_vague_year) + 1};  // [1, 365]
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

// The day of the vague year that is day `day` (1..20, 1..5 in the Nemontemi) of a month
// numbered as twenty_day_month_of numbers them; nothing where the month has no such day.
constexpr std::optional<VagueYearDay> vague_year_day_of(SolarMonth month, int day) noexcept {
    if (day < 1 || day > (month == nemontemi ? 5 : 20)) return std::nullopt;
    if (month == nemontemi) return VagueYearDay{last_day_of_tititl.value() + day};
    if (month == SolarMonth{18}) return VagueYearDay{day};
    return VagueYearDay{month.value() * 20 + day};
}

static_assert(twenty_day_month_of(VagueYearDay{1}) == SolarMonth{18});
static_assert(twenty_day_month_of(VagueYearDay{21}) == SolarMonth{1});
static_assert(twenty_day_month_of(last_day_of_tititl) == SolarMonth{17});
static_assert(twenty_day_month_of(VagueYearDay{361}) == nemontemi);
static_assert(twenty_day_month_day_of(VagueYearDay{365}) == 5);
static_assert(vague_year_day_of(SolarMonth{10}, 2) == caso_anchor.vague_day);
static_assert(vague_year_day_of(nemontemi, 5) == VagueYearDay{365});
static_assert(!vague_year_day_of(nemontemi, 6) && !vague_year_day_of(SolarMonth{1}, 21));

// A date under a continuous count. The year is named by its bearer, the number and sign of the
// last day of Tititl that ends it; the Nemontemi belong to no named year and have none.
struct ContinuousPlace {
    DayOfCount count;
    VagueYearDay vague_day;
    std::optional<DayOfCount> year_bearer;

    friend constexpr bool operator==(const ContinuousPlace&, const ContinuousPlace&) = default;
};

constexpr ContinuousPlace continuous_place(const Anchor& anchor, GregorianDate date) noexcept {
    const DayOfCount count = day_of_count(anchor, date);
    const VagueYearDay day = vague_year_day(anchor, date);
    if (is_nemontemi(day)) return {count, day, std::nullopt};
    return {count, day, advance(count, last_day_of_tititl.value() - day.value())};
}

static_assert(continuous_place(caso_anchor, fall_of_tenochtitlan) ==
              ContinuousPlace{caso_anchor.count, caso_anchor.vague_day,
                              DayOfCount{DayNumber{3}, DaySign{3}}});
// 1987-02-02 is 1 miquiztli, 13 Toxcatl (month 5), in the year 1 acatl.
static_assert(continuous_place(caso_anchor, {1987, 2, 2}) ==
              ContinuousPlace{{DayNumber{1}, DaySign{6}},
                              VagueYearDay{5 * 20 + 13},
                              DayOfCount{DayNumber{1}, DaySign{13}}});
// 1 Izcalli, the vague year's first day, on 2026-10-03; the Nemontemi just before it.
static_assert(continuous_place(caso_anchor, {2026, 10, 3}).vague_day == VagueYearDay{1});
static_assert(!continuous_place(caso_anchor, {2026, 10, 2}).year_bearer);
// The day before the anchor is 13 cuetzpalin, the first of Xocotl Uetzi.
static_assert(continuous_place(caso_anchor, {1521, 8, 22}).count ==
              DayOfCount{DayNumber{13}, DaySign{4}});

}  // namespace quelvandor
