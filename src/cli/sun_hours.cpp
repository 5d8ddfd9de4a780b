// Local sunrise and sunset for the table of hours.
#include "cli/sun_hours.hpp"

#include <array>
#include <cmath>
#include <optional>

#include "cli/date_texts.hpp"
#include "cli/place_argument.hpp"

namespace quelvandor {
namespace {

constexpr int noon = 12 * 60;

SunEvents local_day_events(Coordinates place, GregorianDate date, const LocalZone& zone) {
    const auto offset = zone.utc_offset_at_noon(date);
    return sun_events(date, place, static_cast<double>(offset.count()));
}

// The event's instant, rounded here, once, to the nearest minute (a half up), since rounding
// it to a second first could carry 29.6 seconds up.
std::chrono::sys_seconds event_instant(GregorianDate date, const HorizonEvent& event) {
    const auto minutes =
        std::chrono::minutes{static_cast<long long>(std::floor(event.utc_minutes + 0.5))};
    return to_sys_days(date) + minutes;
}

// The refusal when an event of `date` does not happen, or nothing.
std::optional<NoSunHours> missing(const HorizonEvent& event, std::string_view what,
                                  GregorianDate date, std::string_view which_day,
                                  Coordinates place) {
    if (event.passage == HorizonPassage::crosses) return std::nullopt;
    const bool day = event.passage == HorizonPassage::stays_above;
    return NoSunHours{
        day ? NoSunHoursReason::polar_day : NoSunHoursReason::polar_night,
        "no " + std::string(what) + " at " + place_text(place) + " on " + iso_date(date) +
            std::string(which_day) + ": the sun stays " + (day ? "above" : "below") +
            " the horizon (polar " + (day ? "day" : "night") + ")"};
}

// The refusal when a local time falls outside [first, last] of the local day `expected`.
std::optional<NoSunHours> outside(const LocalMinute& time, std::string_view what,
                                  GregorianDate expected, int first, int last,
                                  GregorianDate date, Coordinates place, const LocalZone& zone) {
    if (time.date == expected && first <= time.minute_of_day && time.minute_of_day <= last) {
        return std::nullopt;
    }
    return NoSunHours{NoSunHoursReason::outside_the_table,
                      "the hours cannot be divided at " + place_text(place) + " on " +
                          iso_date(date) + ": the " + std::string(what) + " falls at " +
                          clock_text(time.minute_of_day) + " on " + iso_date(time.date) +
                          ", and the table needs it from " + clock_text(first) + " to " +
                          clock_text(last) + " on " + iso_date(expected) + " in " +
                          zone.name()};
}

}  // namespace

std::variant<SunHours, NoSunHours> sun_hours(Coordinates place, GregorianDate local_date,
                                             const LocalZone& zone) {
    const GregorianDate next_date = next_day(local_date);
    const SunEvents today = local_day_events(place, local_date, zone);
    const SunEvents tomorrow = local_day_events(place, next_date, zone);
    for (const auto& refusal :
         {missing(today.sunrise, "sunrise", local_date, "", place),
          missing(today.sunset, "sunset", local_date, "", place),
          missing(tomorrow.sunrise, "sunrise", next_date, ", the next day", place)}) {
        if (refusal) return *refusal;
    }
    const SunInstants at{event_instant(local_date, today.sunrise),
                         event_instant(local_date, today.sunset),
                         event_instant(next_date, tomorrow.sunrise)};
    const std::array instants{at.sunrise, at.sunset, at.next_sunrise};
    const auto local = zone.local_times(instants);
    const LocalMinute sunrise = minute_of(local[0]);
    const LocalMinute sunset = minute_of(local[1]);
    const LocalMinute next_sunrise = minute_of(local[2]);
    for (const auto& refusal :
         {outside(sunrise, "sunrise", local_date, 0, noon - 1, local_date, place, zone),
          outside(sunset, "sunset", local_date, noon, 24 * 60 - 1, local_date, place, zone),
          outside(next_sunrise, "next sunrise", next_date, 0, noon - 1, local_date, place,
                  zone)}) {
        if (refusal) return *refusal;
    }
    return SunHours{sunrise.minute_of_day, sunset.minute_of_day, next_sunrise.minute_of_day, at};
}

}  // namespace quelvandor
