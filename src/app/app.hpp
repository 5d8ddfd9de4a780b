// What the screens share while the program runs: the console, the working date and the rule
// the days are counted under.
#pragma once

#include <optional>

#include "calendar/gregorian_date.hpp"
#include "calendar/rule.hpp"
#include "console/console.hpp"

namespace quelvandor {

struct App {
    explicit App(Console& screen_console) noexcept : console(screen_console) {}

    Console& console;
    // The date the day analysis and the month calendar last showed or were given; none until a
    // date has been entered. A restart keeps it.
    std::optional<GregorianDate> date;
    Rule rule = Rule::standard();

    // The year of the working date, 0 before any date has been entered.
    int working_year() const noexcept { return date ? date->year : 0; }
};

}  // namespace quelvandor
