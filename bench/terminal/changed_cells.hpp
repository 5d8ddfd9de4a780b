// How many character cells each step of a screen really changes, worked out by running the
// same keys through the program with the scripted backend and comparing what every cell shows
// (character, colours and lines) from one presented screen to the next.
#pragma once

#include <string_view>
#include <vector>

namespace bench {

// The keys from the start prompt on that open the screen, and the step key typed `steps`
// times; `ready_text` starts row 25 of the screen being measured. One count a step.
std::vector<int> changed_cells_per_step(std::string_view opening_keys, std::string_view ready_text,
                                        char step_key, int steps);

}  // namespace bench
