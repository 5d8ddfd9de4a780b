// Colour tables. The screens' colours are the sixteen of the PC's colour graphics: brown is
// dark yellow with its green halved (#AA5500), which the ANSI yellow of many palettes is not.
#include "console/terminal/terminal_colours.hpp"

#include <array>

namespace quelvandor {

namespace {

constexpr std::array<int, colour_count> rgb{
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

// Nearest entries of the xterm 256-colour cube and grey ramp; 130 is #AF5F00, a true brown.
constexpr std::array<int, colour_count> palette_256{
    16, 19, 34, 37, 124, 127, 130, 248, 240, 63, 83, 87, 203, 207, 227, 231,
};

// ANSI order differs from the PC's: ANSI 1 is red where the PC's 1 is blue.
constexpr std::array<int, 8> ansi{0, 4, 2, 6, 1, 5, 3, 7};

}  // namespace

ColourSupport colour_support_of(int terminal_colours, bool has_colours) {
    if (!has_colours || terminal_colours < 8) return ColourSupport::none;
    if (terminal_colours >= 0x1000000) return ColourSupport::direct;
    if (terminal_colours >= 256) return ColourSupport::palette_256;
    if (terminal_colours >= 16) return ColourSupport::sixteen;
    return ColourSupport::eight;
}

int terminal_colour(Colour colour, ColourSupport support) {
    const auto n = static_cast<std::size_t>(colour_number(colour));
    switch (support) {
        case ColourSupport::direct: return rgb[n];
        case ColourSupport::palette_256: return palette_256[n];
        case ColourSupport::sixteen: return ansi[n % 8] + (is_light(colour) ? 8 : 0);
        case ColourSupport::eight: return ansi[n % 8];
        case ColourSupport::none: return -1;
    }
    return -1;
}

bool needs_bold(Colour colour, ColourSupport support) {
    return (support == ColourSupport::eight || support == ColourSupport::none) && is_light(colour);
}

}  // namespace quelvandor
