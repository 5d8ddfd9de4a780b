// Dates as historians write them: in the Julian calendar up to 4 October 1582 and in the
// Gregorian from the next day, 15 October 1582, on; or in one calendar throughout, for whoever
// asks for it. Inside, every date is a proleptic Gregorian GregorianDate; these only read
// and write it.
#pragma once

#include <optional>

#include "calendar/gregorian.hpp"
#include "calendar/gregorian_date.hpp"
#include "calendar/julian.hpp"

namespace quelvandor {

// How a run reads and writes its dates.
enum class DateCalendar : unsigned char { automatic, gregorian, julian };

// The calendar a written date is in.
enum class CivilCalendar : unsigned char { julian, gregorian };

struct CivilDate {
    CivilCalendar calendar;
    int year;   // astronomical: 0 is 1 BCE
    int month;  // 1..12
    int day;    // 1..31

    friend constexpr bool operator==(CivilDate, CivilDate) noexcept = default;
};

// The first day of the Gregorian calendar, which followed Thursday, 4 October 1582 (Julian).
inline constexpr GregorianDate gregorian_reform{1582, 10, 15};

constexpr CivilCalendar calendar_of(GregorianDate date, DateCalendar calendar) noexcept {
    switch (calendar) {
        case DateCalendar::gregorian: return CivilCalendar::gregorian;
        case DateCalendar::julian: return CivilCalendar::julian;
        case DateCalendar::automatic: break;
    }
    return date < gregorian_reform ? CivilCalendar::julian : CivilCalendar::gregorian;
}

constexpr CivilDate civil_date_of(GregorianDate date, DateCalendar calendar) noexcept {
    if (calendar_of(date, calendar) == CivilCalendar::gregorian) {
        return {CivilCalendar::gregorian, date.year, date.month, date.day};
    }
    const JulianDate julian = julian_date_of(date);
    return {CivilCalendar::julian, julian.year, julian.month, julian.day};
}

// The day a year, month and day name in `calendar`, or nothing where that calendar has no such
// day: 29 February of a common year, and under the historians' calendar the ten days from 5 to
// 14 October 1582, which nobody lived.
constexpr std::optional<GregorianDate> date_named(int year, int month, int day,
                                                  DateCalendar calendar) noexcept {
    if (month < 1 || month > 12 || day < 1) return std::nullopt;
    const bool julian =
        calendar == DateCalendar::julian ||
        (calendar == DateCalendar::automatic && GregorianDate{year, month, day} < gregorian_reform);
    if (julian) {
        if (day > days_in_julian_month(month, year)) return std::nullopt;
        const GregorianDate date = gregorian_date_of(JulianDate{year, month, day});
        // Julian dates from 5 October 1582 on fall on or after the reform.
        if (calendar == DateCalendar::automatic && date >= gregorian_reform) return std::nullopt;
        return date;
    }
    if (day > days_in_month(month, is_leap_year(year))) return std::nullopt;
    return GregorianDate{year, month, day};
}

static_assert(civil_date_of({1582, 10, 14}, DateCalendar::automatic) ==
              CivilDate{CivilCalendar::julian, 1582, 10, 4});
static_assert(civil_date_of({1582, 10, 15}, DateCalendar::automatic) ==
              CivilDate{CivilCalendar::gregorian, 1582, 10, 15});
static_assert(date_named(1582, 10, 4, DateCalendar::automatic) == GregorianDate{1582, 10, 14});
static_assert(!date_named(1582, 10, 10, DateCalendar::automatic));
static_assert(date_named(1582, 10, 10, DateCalendar::gregorian) == GregorianDate{1582, 10, 10});
static_assert(date_named(1500, 2, 29, DateCalendar::automatic) == GregorianDate{1500, 3, 10});
static_assert(!date_named(1500, 2, 29, DateCalendar::gregorian));
static_assert(date_named(2026, 12, 25, DateCalendar::julian) == GregorianDate{2027, 1, 7});

}  // namespace quelvandor
