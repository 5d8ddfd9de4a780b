// hours: the hours of the day and night and their rulers, from the sunrise and sunset typed or
// worked out for a place.
#pragma once

#include <string>
#include <variant>

#include "calendar/gregorian_date.hpp"
#include "cli/command_context.hpp"
#include "cli/commands/option_table.hpp"
#include "time/hour_division.hpp"
#include "time/local_time.hpp"
#include "time/sun_events.hpp"

namespace quelvandor {

struct HoursOptions {
    TypedText sunrise, sunset, next_sunrise, at, date, zone;
    bool json = false;
};

inline constexpr std::array<Option<HoursOptions>, 7> hours_options{{
    {{"--sunrise", ValueKind::time, N_("HH:MM from 00:00 to 11:59")}, &HoursOptions::sunrise},
    {{"--sunset", ValueKind::time, N_("HH:MM from 12:00 to 23:59")}, &HoursOptions::sunset},
    {{"--next-sunrise", ValueKind::time, N_("HH:MM from 00:00 to 11:59 (default: --sunrise)")},
     &HoursOptions::next_sunrise},
    {{"--at", ValueKind::place,
      N_("a place as LAT,LON in degrees, north and east positive: the times are worked out for "
         "it")},
     &HoursOptions::at},
    {{"--date", ValueKind::date, N_("with --at: the local date, YYYY-MM-DD (default: today)")},
     &HoursOptions::date},
    {{"--tz", ValueKind::zone,
      N_("with --at: the time zone, as America/Mexico_City (default: TZ, else the system's)")},
     &HoursOptions::zone},
    json_option(&HoursOptions::json),
}};

extern const CommandEntry hours_command;

// The hours from typed times.
struct HoursRequest {
    SunTimes times;
    bool json;
};

// The hours of a place, whose sun is worked out when the request is carried out.
struct PlaceHoursRequest {
    Coordinates place;
    GregorianDate date;
    LocalZone zone;
    bool zone_given;  // with --tz, rather than from TZ or the system
    bool json;
};

using AnyHoursRequest = std::variant<HoursRequest, PlaceHoursRequest>;

AnyHoursRequest read_hours(const HoursOptions& options, const CommandContext& context);

std::string print(const HoursRequest& request, const CommandContext& context);
std::string print(const PlaceHoursRequest& request, const CommandContext& context);

}  // namespace quelvandor
