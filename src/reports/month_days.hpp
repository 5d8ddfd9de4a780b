// The days a month holds as a calendar names them, in order: each with the number its cell
// shows and the date it is. A Julian month has its own length (February 1500 has 29 days), and
// October 1582 under the historians' calendar holds 1 to 4 and then 15 to 31: Thursday the 4th
// was followed by Friday the 15th, so its 21 days follow one another without a gap.
#pragma once

#include <array>
#include <cstddef>

#include "calendar/calendar_expects.hpp"
#include "calendar/civil_date.hpp"
#include "calendar/gregorian_date.hpp"

namespace quelvandor {

struct ShownDay {
    int number = 1;  // 1..31
    GregorianDate date{};

    friend constexpr bool operator==(ShownDay, ShownDay) noexcept = default;
};

struct MonthDays {
    int year = 1;  // astronomical, in `calendar`
    int month = 1;
    DateCalendar calendar = DateCalendar::gregorian;
    int count = 0;                    // 21..31
    std::array<ShownDay, 31> days{};  // entries past `count` unused

    constexpr const ShownDay& day(int position) const noexcept {
        calendar_expects(1 <= position && position <= count);
        return days[static_cast<std::size_t>(position - 1)];
    }
    constexpr GregorianDate first_date() const noexcept { return day(1).date; }

    // The calendar of every day of the month; none when the reform falls inside it.
    constexpr bool wholly_julian() const noexcept {
        return calendar_of(day(count).date, calendar) == CivilCalendar::julian;
    }
    constexpr bool wholly_gregorian() const noexcept {
        return calendar_of(first_date(), calendar) == CivilCalendar::gregorian;
    }

    // The position of the first day whose number does not follow the one before it, 0 for a
    // month without a gap.
    constexpr int first_after_gap() const noexcept {
        for (int position = 2; position <= count; ++position) {
            if (day(position).number != day(position - 1).number + 1) return position;
        }
        return 0;
    }
};

// The days of a month of `calendar`: the numbers 1..31 that name a day there, each the day
// after the one before it.
constexpr MonthDays days_of_month(int year, int month, DateCalendar calendar) noexcept {
    calendar_expects(1 <= month && month <= 12);
    MonthDays days;
    days.year = year;
    days.month = month;
    days.calendar = calendar;
    for (int number = 1; number <= 31; ++number) {
        const auto date = date_named(year, month, number, calendar);
        if (!date) continue;
        days.days[static_cast<std::size_t>(days.count++)] = {number, *date};
    }
    return days;
}

static_assert(days_of_month(1500, 2, DateCalendar::automatic).count == 29);
static_assert(days_of_month(1500, 2, DateCalendar::gregorian).count == 28);
static_assert(days_of_month(1582, 10, DateCalendar::automatic).count == 21);
static_assert(days_of_month(1582, 10, DateCalendar::automatic).day(5) ==
              ShownDay{15, GregorianDate{1582, 10, 15}});
static_assert(days_of_month(1582, 10, DateCalendar::automatic).first_after_gap() == 5);
static_assert(days_of_month(1582, 10, DateCalendar::gregorian).first_after_gap() == 0);
static_assert(!days_of_month(1582, 10, DateCalendar::automatic).wholly_julian() &&
              !days_of_month(1582, 10, DateCalendar::automatic).wholly_gregorian());
static_assert(days_of_month(2024, 6, DateCalendar::automatic).wholly_gregorian());

}  // namespace quelvandor
