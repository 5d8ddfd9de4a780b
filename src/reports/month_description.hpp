// What the month calendar shows, apart from drawing it: for every day of a month the count,
// the twenty-day position, the marks and the ceremony of its own date, and for every week row
// the twenty-day month listed beside it. The days are those of a month of any calendar, each
// at its place in the month (see month_days.hpp).
#pragma once

#include <array>
#include <chrono>
#include <cstddef>

#include "calendar/calendar_expects.hpp"
#include "calendar/ceremonies.hpp"
#include "calendar/day_count.hpp"
#include "calendar/day_numbers.hpp"
#include "calendar/day_place.hpp"
#include "calendar/gregorian.hpp"
#include "calendar/solar_year.hpp"
#include "reports/month_days.hpp"
#include "reports/month_layout.hpp"

namespace quelvandor {

// The five markers and the legend rows 19..23 hold every month's ceremonies.
inline constexpr int max_ceremonies_in_month = 5;

struct DayCell {
    // The uncounted leap day shows "leap day" and nothing else.
    bool uncounted = false;
    DayOfCount count{DayNumber{1}, DaySign{1}};
    SolarMonth solar_month{1};
    int solar_month_day = 1;  // 1..20; 6 of the Nemontemi for the uncounted day
    bool month_start = false;  // the first day of a twenty-day month or of the Nemontemi
    bool fd_day = false;
    int ceremony = 0;        // ceremony index 1..14, 0 for none
    int ceremony_order = 0;  // ceremonies marked before it in the month: chooses its marker

    friend constexpr bool operator==(const DayCell&, const DayCell&) = default;
};

struct MonthDescription {
    int year = first_supported_year;
    int month = 1;
    MonthDays shown;  // the number and date of the day at each place
    MonthLayout layout;
    std::array<DayCell, 31> days{};  // the day at place d at d - 1; entries past the end unused
    int ceremony_count = 0;          // ceremonies marked in the month
    int listed_rows = 5;             // one group a week row: 5 or 6
    // The twenty-day month beside each week row: the one in force on the day in its Sunday
    // column, for row 1 on the 1st.
    std::array<SolarMonth, 6> listed_months{SolarMonth{1}, SolarMonth{1}, SolarMonth{1},
                                            SolarMonth{1}, SolarMonth{1}, SolarMonth{1}};

    constexpr const DayCell& day(int d) const noexcept {
        calendar_expects(1 <= d && d <= layout.month_length);
        return days[static_cast<std::size_t>(d - 1)];
    }
};

// The ceremony index 0..14 of every day of the count, by (number - 1) * 20 + sign - 1: a lookup
// instead of a search of the fourteen pairs for every day, since a month is described for each
// month shown and the tests describe every month under every rule.
inline constexpr std::array<unsigned char, 260> ceremony_by_day_of_count = [] {
    std::array<unsigned char, 260> table{};
    for (const MoveableCeremony& ceremony : moveable_ceremonies) {
        const int i = (ceremony.day.number.value() - 1) * 20 + ceremony.day.sign.value() - 1;
        table[static_cast<std::size_t>(i)] = static_cast<unsigned char>(ceremony.index.value());
    }
    return table;
}();

constexpr int ceremony_on(DayOfCount day) noexcept {
    const int i = (day.number.value() - 1) * 20 + day.sign.value() - 1;  // [0, 259]
    return ceremony_by_day_of_count[static_cast<std::size_t>(i)];
}

static_assert([] {
    for (int number = 1; number <= 13; ++number) {
        for (int sign = 1; sign <= 20; ++sign) {
            if (ceremony_on({DayNumber{number}, DaySign{sign}}) !=
                moveable_ceremony(DayNumber{number}, DaySign{sign})) {
                return false;
            }
        }
    }
    return true;
}());

constexpr DayCell describe_day(const DayPlace& place) noexcept {
    DayCell cell;
    cell.count = place.count;
    cell.solar_month = place.solar_month;
    cell.solar_month_day = place.solar_month_day;
    if (place.uncounted) {
        cell.uncounted = true;
        return cell;
    }
    cell.month_start = cell.solar_month_day == 1;
    cell.fd_day = is_fd_day(cell.solar_month, cell.solar_month_day);
    cell.ceremony = ceremony_on(place.count);
    return cell;
}

// Every cell is worked out from its own date, so the uncounted day shows as "leap day"
// wherever the year-start rule puts it and the days after it carry their own counts.
constexpr MonthDescription describe_month(const MonthDays& shown,
                                          const Correlation& correlation) noexcept {
    MonthDescription description;
    description.year = shown.year;
    description.month = shown.month;
    description.shown = shown;
    const GregorianDate first_date = shown.first_date();
    description.layout = lay_out_days(shown.count, weekday_of(first_date));
    for (int d = 1; d <= shown.count; ++d) {
        DayCell cell = describe_day(place_of_day(shown.day(d).date, correlation));
        if (cell.ceremony != 0) cell.ceremony_order = description.ceremony_count++;
        description.days[static_cast<std::size_t>(d - 1)] = cell;
    }
    description.listed_rows = week_rows(description.layout);
    const std::chrono::sys_days first = to_sys_days(first_date);
    for (int row = 1; row <= description.listed_rows; ++row) {
        // The month's days follow one another, so a Sunday past its end lies in the next
        // month (only a February of 28 days starting on a Sunday, and the month of the
        // reform, have one).
        const int sunday = sunday_of_week_row(description.layout, row);
        const GregorianDate date = from_sys_days(first + std::chrono::days{sunday - 1});
        description.listed_months[static_cast<std::size_t>(row - 1)] =
            place_of_day(date, correlation).solar_month;
    }
    return description;
}

// A Gregorian month of the dates the full-screen program shows.
constexpr MonthDescription describe_month(int year, int month,
                                          const Correlation& correlation) noexcept {
    calendar_expects(first_supported_year <= year && year <= last_supported_year);
    return describe_month(days_of_month(year, month, DateCalendar::gregorian), correlation);
}

constexpr MonthDescription describe_month(int year, int month, int year_start_offset) noexcept {
    return describe_month(year, month, FixedNewYear{year_start_offset});
}

static_assert(describe_month(1997, 2, standard_year_start_offset).day(1).uncounted);
static_assert(describe_month(1997, 2, standard_year_start_offset).day(2).month_start);
// Under a rule whose uncounted day falls inside the month, the day after it opens the year.
static_assert(describe_month(1997, 2, 42).day(11).uncounted);
static_assert(describe_month(1997, 2, 42).day(12).month_start);
// Caso's vague year ends with the Nemontemi on 2026-10-02 and opens with 1 Izcalli the day after.
static_assert(describe_month(2026, 10, caso_count).day(2).solar_month == nemontemi);
static_assert(describe_month(2026, 10, caso_count).day(3).month_start);
// Under the historians' calendar Friday 15 October 1582 is the 5th day of its month, the day
// after Thursday the 4th, and its cell the next one.
static_assert(describe_month(days_of_month(1582, 10, DateCalendar::automatic), caso_count)
                  .layout.first_column == 1);
static_assert(describe_month(days_of_month(1582, 10, DateCalendar::automatic), caso_count).day(5) ==
              describe_day(place_of_day({1582, 10, 15}, caso_count)));

}  // namespace quelvandor
