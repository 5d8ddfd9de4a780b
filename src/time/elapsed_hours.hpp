// The table of hours of a real place: the time that truly passes from sunrise to sunset
// divided into 13 day hours and from sunset to the next sunrise into 9 night hours, each start
// shown on the local clock in force at that instant. On the night of a clock change the night
// hours last what the night lasts (New York, 2024-03-09: 738 minutes, not the 798 the clock
// face spans), and no hour starts at a time the clocks skipped.
#pragma once

#include "time/local_time.hpp"
#include "time/sun_hours.hpp"
#include "time/hour_division.hpp"

namespace quelvandor {

HourTable elapsed_hour_table(const SunInstants& sun, const LocalZone& zone);

}  // namespace quelvandor
