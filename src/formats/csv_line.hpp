// A line of CSV as RFC 4180 writes it: cells between commas, a cell that holds a comma, a
// quote or a line break in quotes with its quotes doubled, the line ended by CRLF.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace quelvandor {

// The cell as the line holds it.
std::string csv_cell(std::string_view text);

// Appends the cells as one line to `line`.
void append_csv_line(std::string& line, std::span<const std::string> cells);

}  // namespace quelvandor
