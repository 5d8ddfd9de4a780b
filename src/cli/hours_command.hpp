// The hours of the day and night from sunrise and sunset typed on a 24-hour clock.
#pragma once

#include <optional>
#include <string_view>

#include "formats/day_json.hpp"
#include "time/hour_division.hpp"

namespace quelvandor {

// Minutes of the day, the sunrises 0..719 and the sunset 720..1439, as the hours screen takes
// them on its twelve-hour clock.
SunTimes sun_times_of(int sunrise, int sunset, int next_sunrise);

// The same typed as HH:MM; without a next sunrise, the sunrise again.
SunTimes typed_sun_times(std::string_view sunrise, std::string_view sunset,
                         std::optional<std::string_view> next_sunrise);

// The three times and the start and ruler of every hour, times as HH:MM.
Json hour_table_json(const SunTimes& times, const HourTable& table);

}  // namespace quelvandor
