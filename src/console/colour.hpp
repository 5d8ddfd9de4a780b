// The sixteen colours of the screen, numbered as the screens name them.
#pragma once

#include <cstdint>

namespace quelvandor {

enum class Colour : std::uint8_t {
    black = 0,
    blue = 1,
    green = 2,
    cyan = 3,
    red = 4,
    magenta = 5,
    brown = 6,
    white = 7,
    grey = 8,
    light_blue = 9,
    light_green = 10,
    light_cyan = 11,
    light_red = 12,
    light_magenta = 13,
    yellow = 14,
    bright_white = 15,
};

inline constexpr int colour_count = 16;

constexpr int colour_number(Colour c) noexcept { return static_cast<int>(c); }

// The light half of the palette (8..15) is the dark half with the intensity bit set.
constexpr bool is_light(Colour c) noexcept { return colour_number(c) >= 8; }

}  // namespace quelvandor
