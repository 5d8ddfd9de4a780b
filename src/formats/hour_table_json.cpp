// Turning 24-hour times into the hours screen's entries, and its table into JSON.
#include "formats/hour_table_json.hpp"

#include "calendar/date_texts.hpp"
#include "calendar/failure.hpp"
#include "formats/typed_values.hpp"
#include "i18n/message_format.hpp"
#include "i18n/translate.hpp"
#include "reports/hour_table_rows.hpp"
#include "time/elapsed_hours.hpp"

namespace quelvandor {
namespace {

// In minutes of the day, 720: the last sunrise accepted is one minute before it, the first sunset
// is at it.
constexpr int noon = 12 * 60;

// The screen's hour of a time: 12 stands for the hour after midnight and after noon.
double twelve_hour_clock(int minute_of_day) {
    // Minute 30 (00:30) and minute 725 (12:05) both leave 0 and so become 12, while 1125 (18:45)
    // gives 6. Which half of the day it was is lost here and has to be known by the caller.
    const int hour = minute_of_day / 60 % 12;  // [0, 11]
    return hour == 0 ? 12 : hour;
}

// Hour 6, minutes 45 in the afternoon is 405 + 720 = 1125, or 18:45. The sum needs hours counted
// from 0, since 12 in the afternoon would come to 1440, past the day's last minute. The inner call
// is qualified because this overload hides the one that takes minutes.
std::string clock_text(const ClockTime& time) {
    return quelvandor::clock_text(time.hour * 60 + time.minutes + (time.afternoon ? noon : 0));
}

// Both arrays share N, so a table and a list of rulers of different lengths do not compile. Hours
// are numbered from 1.
template <std::size_t N>
Json hours_json(const std::array<ClockTime, N>& starts,
                const std::array<std::string_view, N>& rulers) {
    Json hours = Json::array();
    for (std::size_t i = 0; i < N; ++i) {
        hours.push_back({{"hour", i + 1}, {"start", clock_text(starts[i])}, {"ruler", rulers[i]}});
    }
    return hours;
}

}  // namespace

// A sunset at 1085 (18:05) becomes hour 6 and minutes 5. No afternoon flag is kept, so a time in
// the wrong half of the day would be taken for one twelve hours away.
SunTimes sun_times_of(int sunrise, int sunset, int next_sunrise) {
    return {twelve_hour_clock(sunrise),      static_cast<double>(sunrise % 60),
            twelve_hour_clock(sunset),       static_cast<double>(sunset % 60),
            twelve_hour_clock(next_sunrise), static_cast<double>(next_sunrise % 60)};
}

SunTimes typed_sun_times(std::string_view sunrise, std::string_view sunset,
                         std::optional<std::string_view> next_sunrise) {
    // The bounds hold each time to the half of the day that hour_table_json later assumes for it.
    const int rise = parse_clock_time(sunrise, "--sunrise", 0, noon - 1);
    const int set = parse_clock_time(sunset, "--sunset", noon, 24 * 60 - 1);
    const int next_rise =
        !next_sunrise ? rise : parse_clock_time(*next_sunrise, "--next-sunrise", 0, noon - 1);
    return sun_times_of(rise, set, next_rise);
}

Json hour_table_json(const SunTimes& times, const HourTable& table) {
    // Brings the twelve-hour values back to 24-hour text, with the half of the day fixed by each
    // field's role: morning for both sunrises, afternoon for the sunset.
    const auto typed = [](double hour, double minutes, bool afternoon) {
        return clock_text(clock_time_of(hour, minutes, afternoon));
    };
    return {{"sunrise", typed(times.sunrise_hour, times.sunrise_minutes, false)},
            {"sunset", typed(times.sunset_hour, times.sunset_minutes, true)},
            {"next_sunrise", typed(times.next_sunrise_hour, times.next_sunrise_minutes, false)},
            {"day_hours", hours_json(table.day_hours, day_hour_rulers)},
            {"night_hours", hours_json(table.night_hours, night_hour_rulers)}};
}

// A day without sun hours ends in the throw, so the std::get after it always finds a SunHours.
PlaceHourTable place_hour_table(Coordinates place, GregorianDate date, const LocalZone& zone,
                                bool zone_given) {
    const auto worked_out = sun_hours(place, date, zone);
    if (const auto* none = std::get_if<NoSunHours>(&worked_out)) {
        // The zone of TZ or of the system may well not be the place's.
        const bool zone_to_give =
            none->reason == NoSunHoursReason::outside_the_table && !zone_given;
        // TRANSLATORS: %s the refusal it adds to.
        throw Failure::nothing_found(zone_to_give ? format_message(_("%s; give the place's zone with --tz"),
                                                         {none->message})
                                        : none->message);
    }
    const SunHours& sun = std::get<SunHours>(worked_out);
    // The table is made from sun.at and the zone, not from the whole-minute times beside it, which
    // hour_table_json prints as the three sun times.
    return {sun, sun_times_of(sun.sunrise, sun.sunset, sun.next_sunrise),
            elapsed_hour_table(sun.at, zone)};
}

Json place_hour_table_json(Coordinates place, GregorianDate date, const LocalZone& zone,
                           const PlaceHourTable& hours) {
    Json json = {{"date", iso_date(date)},
                 {"zone", zone.name()},
                 {"latitude", place.latitude},
                 {"longitude", place.longitude}};
    // Json keeps insertion order, so the merged fields follow the place's own; the two sets share
    // no key, and nothing is overwritten.
    json.update(hour_table_json(hours.times, hours.table));
    return json;
}

}  // namespace quelvandor
