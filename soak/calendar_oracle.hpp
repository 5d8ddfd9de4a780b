// A second, independent account of the calendar, for checking what the screens show: the
// solar year counted in std::chrono days from the new year's day the rule names, and the
// 260-day count counted from one known day. It shares no code with src/calendar.
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace quelvandor::soak {

// A date's place in the solar year and the count; an uncounted day has no count.
struct OracleDay {
    int solar_day;   // 1..365, 366 for the uncounted day
    int number;      // 1..13
    int sign;        // 1..20
    bool uncounted;  // the 366th day of a solar year holding a February 29
    int solar_month() const noexcept { return (solar_day + 19) / 20; }  // 19: the Nemontemi
    int solar_month_day() const noexcept { return solar_day - 20 * (solar_month() - 1); }
};

// The month and day of new year's day: the day `offset` days after January 1 of a common year.
std::chrono::month_day new_years_day(int offset);

// The offset of a custom new year's day: the days of a common year before it.
int offset_of(std::chrono::month_day day);

OracleDay place_of(std::chrono::year_month_day date, int offset);

// The rule the dialogue chose: the offset of its new year's day, none for Caso's correlation.
using ChosenRule = std::optional<int>;

// Under Caso's correlation the day of the vague year is given as the solar day of its
// twenty-day month and day in the fixed year's order (1 Atlcoualco is 1, the Nemontemi 361..365),
// so that the months and marks read alike; no day is uncounted.
OracleDay place_of(std::chrono::year_month_day date, ChosenRule rule);

// The rule's name as the messages give it.
std::string rule_name(ChosenRule rule);

// The day of the twenty-day month marked "FD", by twenty-day month; none in the Nemontemi.
bool is_festival_day(int solar_month, int solar_month_day);

// The deity of the moveable ceremony on a day of the count, if one falls on it.
std::optional<const char*> ceremony_on(int number, int sign);

}  // namespace quelvandor::soak
