// The three times the table of hours needs, worked out for a place, a local date and a zone:
// the sunrise, the sunset and the next day's sunrise, local and rounded to the minute.
#pragma once

#include <chrono>
#include <string>
#include <variant>

#include "time/sun_events.hpp"
#include "time/local_time.hpp"

namespace quelvandor {

// The three times as instants, each on a whole minute of the local clock.
struct SunInstants {
    std::chrono::sys_seconds sunrise;
    std::chrono::sys_seconds sunset;
    std::chrono::sys_seconds next_sunrise;

    friend bool operator==(const SunInstants&, const SunInstants&) = default;
};

// Minutes of the local day, in the ranges the table takes, and the instants they show.
struct SunHours {
    int sunrise = 0;       // 0..719
    int sunset = 0;        // 720..1439
    int next_sunrise = 0;  // 0..719, of the next local day
    SunInstants at;

    friend bool operator==(const SunHours&, const SunHours&) = default;
};

enum class NoSunHoursReason {
    polar_day,          // on the date or the next day the sun does not set, or does not rise
    polar_night,        // it stays below the horizon
    outside_the_table,  // a time falls outside its range, or on another local day
    no_such_date,       // the zone's clocks skipped the date
};

struct NoSunHours {
    NoSunHoursReason reason;
    std::string message;  // names the date, the place and what is missing, or the zone used
};

// The sunrise and sunset of the local date are those around its solar noon; the next sunrise
// is that of the next local date, the one the zone's clocks show next. A date the clocks
// skipped is refused. A day that has both is refused only when a time falls
// outside the table's range, the zone being perhaps not the place's.
std::variant<SunHours, NoSunHours> sun_hours(Coordinates place,
                                             GregorianDate local_date,
                                             const LocalZone& zone);

}  // namespace quelvandor
