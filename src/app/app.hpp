// What the screens share while the program runs: the console and the working date.
#pragma once

#include "calendar/calendar_state.hpp"
#include "console/console.hpp"

namespace quelvandor {

struct App {
    Console& console;
    CalendarState state{};
};

}  // namespace quelvandor
