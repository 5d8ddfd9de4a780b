// The hours screen: the sunrise and sunset times asked and confirmed, then the table of the
// 13 day hours and 9 night hours with their start times and rulers. It works in the
// 640 x 350 layout and goes back to 640 x 200 before it hands back to the menu.
#pragma once

#include "console/console.hpp"
#include "reports/hour_table_rows.hpp"
#include "time/hour_division.hpp"

namespace quelvandor {

// Where the table's keys lead: M to the menu, X to the end of the program.
enum class HoursExit { main_menu, end };

// Switches to 640 x 350, asks the six values and returns them once confirmed, with a day and
// a night of positive length.
SunTimes enter_sun_times(Console& console);

// Clears the screen and draws the headings and the 22 hours, down to the closing rule on
// row 23.
void draw_hour_table(Console& console, const HourTable& table);

// Draws the table with its key line and waits for M or X.
HoursExit show_hour_table(Console& console, const HourTable& table);

HoursExit hours_screen(Console& console);

}  // namespace quelvandor
