// The sixteen screen colours on whatever colour support a terminal offers.
#pragma once

#include "console/colour.hpp"

namespace quelvandor {

enum class ColourSupport { none, eight, sixteen, palette_256, direct };

ColourSupport colour_support_of(int terminal_colours, bool has_colours);

// The terminal's colour number for a screen colour; with eight colours the light half
// maps onto the dark one, and `needs_bold` says the bold attribute must brighten it.
int terminal_colour(Colour colour, ColourSupport support);
bool needs_bold(Colour colour, ColourSupport support);

}  // namespace quelvandor
