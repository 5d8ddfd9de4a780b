// Cells to glyphs, as a display of character cells shows a row that no line crosses.
#include "reports/cells_text.hpp"

#include <cstdint>

#include "i18n/cp437.hpp"

namespace quelvandor {

std::string text_of_cells(std::string_view cells, Glyphs glyphs) {
    std::string text;
    text.reserve(cells.size());
    std::size_t kept = 0;
    for (const char cell : cells) {
        const auto code = static_cast<std::uint8_t>(cell);
        // Most cells are printable ASCII, the same byte in either form.
        if (code > 32 && code < 127) {
            text += cell;
            kept = text.size();
            continue;
        }
        // A text can leave out the Spanish opening marks; a row of cells keeps its columns.
        if (glyphs == Glyphs::ascii && dropped_in_ascii(code)) continue;
        const char32_t glyph = glyph_of_cell(code, glyphs);
        append_glyph(text, glyph, glyphs);
        if (glyph != U' ') kept = text.size();
    }
    text.resize(kept);
    return text;
}

std::string text_of_rows(std::span<const std::string> rows, Glyphs glyphs) {
    std::string text;
    std::size_t kept = 0;
    for (const std::string& row : rows) {
        const std::string line = text_of_cells(row, glyphs);
        text += line;
        text += '\n';
        if (!line.empty()) kept = text.size();
    }
    text.resize(kept);
    return text;
}

}  // namespace quelvandor
