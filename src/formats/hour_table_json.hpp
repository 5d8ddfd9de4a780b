// The hours of the day and night as JSON, from sunrise and sunset typed on a 24-hour clock or
// worked out for a place.
#pragma once

#include <optional>
#include <string_view>

#include "calendar/gregorian_date.hpp"
#include "formats/day_json.hpp"
#include "time/hour_division.hpp"
#include "time/local_time.hpp"
#include "time/sun_events.hpp"
#include "time/sun_hours.hpp"

namespace quelvandor {

// Minutes of the day, the sunrises 0..719 and the sunset 720..1439, as the hours screen takes
// them on its twelve-hour clock.
SunTimes sun_times_of(int sunrise, int sunset, int next_sunrise);

// The same typed as HH:MM; without a next sunrise, the sunrise again.
SunTimes typed_sun_times(std::string_view sunrise, std::string_view sunset,
                         std::optional<std::string_view> next_sunrise);

// The three times and the start and ruler of every hour, times as HH:MM.
Json hour_table_json(const SunTimes& times, const HourTable& table);

// The sun of a place on a local date and the hours it divides into.
struct PlaceHourTable {
    SunHours sun;
    SunTimes times;
    HourTable table;
};

// The table of a place; a day without one is a Failure of nothing found, which adds that the
// zone is to be given when it was not (`zone_given`) and may not be the place's.
PlaceHourTable place_hour_table(Coordinates place, GregorianDate date, const LocalZone& zone,
                                bool zone_given);

// The date, the zone, the place, then the fields of hour_table_json.
Json place_hour_table_json(Coordinates place, GregorianDate date, const LocalZone& zone,
                           const PlaceHourTable& hours);

}  // namespace quelvandor
