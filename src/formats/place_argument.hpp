// A place on the command line: its latitude and longitude as LAT,LON in decimal degrees.
#pragma once

#include <string>
#include <string_view>

#include "time/place_text.hpp"
#include "time/sun_events.hpp"

namespace quelvandor {

// "19.4326,-99.1332": north and east positive, latitude -90..90, longitude -180..180; blanks
// may stand around the numbers, as coordinates are often copied that way. Anything else is
// refused with a Failure.
Coordinates parse_place(std::string_view text);

}  // namespace quelvandor
