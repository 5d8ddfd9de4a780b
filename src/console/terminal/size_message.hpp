// The request for a larger window, shown instead of the screen while the terminal is smaller
// than 80 x 25, fitted to whatever room there is.
#pragma once

#include <string>
#include <vector>

namespace quelvandor {

// The lines of the request for a window of `columns` x `rows` (each at least 1): the longest
// wording whose words all fit, wrapped between words; in the narrowest windows, as much of
// the size as fits.
std::vector<std::string> size_message_lines(int columns, int rows);

}  // namespace quelvandor
