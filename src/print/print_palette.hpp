// The colours of the printed pages: the month screen's palette darkened to print on white,
// each dark enough that a black-and-white printer still gives it a firm grey.
#pragma once

namespace quelvandor {

struct Ink {
    double red;    // 0..1
    double green;  // 0..1
    double blue;   // 0..1
};

constexpr Ink ink_of(int rgb) noexcept {
    return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0};
}

struct PrintPalette {
    static constexpr Ink text = ink_of(0x1A1A1A);
    static constexpr Ink quiet_text = ink_of(0x555555);           // meanings, legends
    static constexpr Ink title = ink_of(0x1F3F99);                // the screen's light blue
    static constexpr Ink gregorian_day = ink_of(0x006060);        // its cyan
    static constexpr Ink grid = ink_of(0x9A2E2E);                 // its light red
    static constexpr Ink count = ink_of(0x17652A);                // its light green
    static constexpr Ink month_start = ink_of(0x8F5200);          // its brown and yellow
    static constexpr Ink solar_month = ink_of(0x74206F);          // its magenta
    static constexpr Ink patron = ink_of(0x8B1414);               // its red
    static constexpr Ink nemontemi_shade = ink_of(0xE3E3E3);
    // The cells of no day: lighter than the Nemontemi's, and plainly neither white.
    static constexpr Ink empty_cell_shade = ink_of(0xF3F3F3);
    static constexpr Ink heading_shade = ink_of(0xF1E9DC);
    static constexpr Ink leap_day_hatch = ink_of(0xBDBDBD);
    static constexpr Ink paper = ink_of(0xFFFFFF);
};

}  // namespace quelvandor
