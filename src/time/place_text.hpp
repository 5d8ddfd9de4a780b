// A place's coordinates as the outputs write them.
#pragma once

#include <string>

#include "time/sun_events.hpp"

namespace quelvandor {

// The place as "19.4326 N, 99.1332 W", to four decimals without trailing zeros.
std::string place_text(Coordinates place);

}  // namespace quelvandor
