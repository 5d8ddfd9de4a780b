#include "formats/csv_line.hpp"

namespace quelvandor {

std::string csv_cell(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string cell = "\"";
    for (const char c : text) {
        if (c == '"') cell += '"';
        cell += c;
    }
    return cell + '"';
}

void append_csv_line(std::string& line, std::span<const std::string> cells) {
    bool first = true;
    for (const std::string& cell : cells) {
        if (!first) line += ',';
        first = false;
        line += csv_cell(cell);
    }
    line += "\r\n";
}

}  // namespace quelvandor
