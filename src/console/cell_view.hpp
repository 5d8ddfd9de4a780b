// What one character cell shows on a display that has only character cells: its own
// character, or, for a blank cell that lines cross, the box-drawing shape of those lines.
#pragma once

#include <optional>
#include <string>

#include "console/colour.hpp"
#include "console/screen_model.hpp"
#include "i18n/glyphs.hpp"

namespace quelvandor {

// How many parallel lines cross one edge of a cell: none, one (a light line) or two and
// more (shown as a double line).
enum class Arm : unsigned char { none, light, heavy };

struct BoxArms {
    Arm up = Arm::none;
    Arm down = Arm::none;
    Arm left = Arm::none;
    Arm right = Arm::none;

    bool any() const noexcept {
        return up != Arm::none || down != Arm::none || left != Arm::none || right != Arm::none;
    }
    friend bool operator==(const BoxArms&, const BoxArms&) = default;
};

struct CellView {
    // The cell's own character, or 0 when it shows lines (see `arms`).
    std::uint8_t character = ' ';
    Colour foreground = Colour::white;
    Colour background = Colour::black;
    BoxArms arms;
    // Lines that cross no edge of the cell: a dot.
    bool dot = false;
    // The character in reverse video.
    bool reverse = false;

    bool shows_lines() const noexcept { return character == 0; }
    friend bool operator==(const CellView&, const CellView&) = default;
};

CellView view_cell(const ScreenModel& screen, int row, int column);

// The box-drawing character for a set of arms, as Unicode; a double vertical or horizontal
// pair wins over a light one where the two sides differ, since no single glyph mixes them.
char32_t box_glyph(BoxArms arms, bool dot);
// The same for a display with no box-drawing characters.
char box_glyph_ascii(BoxArms arms, bool dot);

// The character a cell shows on such a display: its code page 437 character or its lines.
char32_t shown_glyph(const CellView& view, Glyphs glyphs);

// One row as such a display shows it, encoded for it, trailing blanks dropped.
std::string shown_row(const ScreenModel& screen, int row, Glyphs glyphs);

inline std::string utf8_row(const ScreenModel& screen, int row) {
    return shown_row(screen, row, Glyphs::utf8);
}

}  // namespace quelvandor
