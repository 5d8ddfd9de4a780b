// Rows of code page 437 cells, as a screen holds them, printed as text for a display or a file:
// each cell as its glyph in UTF-8 or ASCII, the blanks that end a row left out. A screen that
// writes the same cells shows the same text, so a report's rows are printed without drawing.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "i18n/glyphs.hpp"

namespace quelvandor {

// One row, trailing blanks dropped.
std::string text_of_cells(std::string_view cells, Glyphs glyphs);

// The rows one a line, each ended by a line break, the empty rows at the end left out.
std::string text_of_rows(std::span<const std::string> rows, Glyphs glyphs);

}  // namespace quelvandor
