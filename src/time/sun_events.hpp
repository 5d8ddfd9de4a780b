// The apparent sunrise and sunset at a place on a date, as UTC instants: the NOAA solar
// position (after Meeus) with the rising and setting found by iteration. Pure arithmetic.
#pragma once

#include "calendar/gregorian_date.hpp"

namespace quelvandor {

// Degrees: latitude north positive (-90..90), longitude east positive (-180..180).
struct Coordinates {
    double latitude = 0;
    double longitude = 0;
};

// Whether the sun's upper limb crosses the horizon, and when not, which side it stays on.
enum class HorizonPassage {
    crosses,
    stays_above,  // polar day: neither this sunrise nor this sunset happens
    stays_below,  // polar night
};

struct HorizonEvent {
    HorizonPassage passage = HorizonPassage::crosses;
    // With `crosses`: minutes from 00:00 UTC of the date asked. A place far from Greenwich has
    // its events before that midnight (below 0) or past the next one (1440 and more).
    double utc_minutes = 0;
};

struct SunEvents {
    HorizonEvent sunrise;  // the rising before the solar noon of the day
    HorizonEvent sunset;   // the setting after it
};

// The altitude of the sun's centre at an apparent sunrise or sunset, in degrees: 34' of
// refraction at the horizon and a semidiameter of 16'.
inline constexpr double apparent_horizon_degrees = -0.833;

// The day is the one whose solar noon is nearest to 12:00 local time on `date`, local time
// being UTC + `utc_offset_minutes`: the offset of the place's zone at its noon, so that the
// sunrise and sunset found are those of the place's own calendar date.
SunEvents sun_events(GregorianDate date, Coordinates place, double utc_offset_minutes);

// The same with local mean solar time (4 minutes a degree east of Greenwich) as local time.
SunEvents sun_events(GregorianDate date, Coordinates place);

}  // namespace quelvandor
