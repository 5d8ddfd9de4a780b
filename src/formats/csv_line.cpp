/*
 * Builds CSV text by appending; a lone cell and a cell in a line go through the same quoting.
 */
#include "formats/csv_line.hpp"

namespace quelvandor {

namespace {

void append_cell(std::string& line, std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        line += text;
        return;
    }
    line += '"';
    for (const char c : text) {
        // A quote goes out twice: a"b becomes "a""b".
        if (c == '"') line += '"';
        line += c;
    }
    line += '"';
}

}  // namespace

std::string csv_cell(std::string_view text) {
    std::string cell;
    append_cell(cell, text);
    return cell;
}

void append_csv_line(std::string& line, std::span<const std::string> cells) {
    bool first = true;
    // No cells at all and a single empty cell both come out as a bare CRLF.
    for (const std::string& cell : cells) {
        if (!first) line += ',';
        first = false;
        append_cell(line, cell);
    }
    line += "\r\n";
}

}  // namespace quelvandor
