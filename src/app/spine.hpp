// Start-up, the title screen, the start prompt and the main menu, and the loop that runs
// one screen after another.
#pragma once

#include "app/app.hpp"
#include "app/place.hpp"

namespace quelvandor {

void show_title(Console& console);
Place ask_start_rule(App& app);
Place restart_program(App& app);
Place show_main_menu(App& app);

// Where a menu choice in 0..4 leads: the nearest whole number, a half going to the even
// neighbour. Choices outside 0..4 redraw the menu.
Place menu_choice_place(double choice);

// Runs the program from the title screen until a screen ends it or the input ends.
void run_program(App& app);

}  // namespace quelvandor
