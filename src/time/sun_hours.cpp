// Local sunrise and sunset for the table of hours.
#include "time/sun_hours.hpp"

#include <array>
#include <cmath>
#include <optional>

#include "calendar/date_texts.hpp"
#include "time/place_text.hpp"
#include "i18n/message_format.hpp"
#include "i18n/translate.hpp"

namespace quelvandor {
namespace {

constexpr int noon = 12 * 60;

SunEvents local_day_events(Coordinates place, GregorianDate date, const LocalZone& zone) {
    const auto offset = zone.utc_offset_at_noon(date);
    return sun_events(date, place, static_cast<double>(offset.count()));
}

// The instants of the events of `dates`, each on the minute of the local clock nearest it (a
// half up): rounded in local time, since an offset may have seconds (local mean time, Riyadh
// to 1947), and here, once, since rounding to a second first could carry 29.6 seconds up.
std::array<std::chrono::sys_seconds, 3> event_instants(
    const std::array<GregorianDate, 3>& dates,
    const std::array<const HorizonEvent*, 3>& events, const LocalZone& zone) {
    using namespace std::chrono;
    std::array<sys_seconds, 3> near;
    for (std::size_t i = 0; i < near.size(); ++i) {
        near[i] = to_sys_days(dates[i]) +
                  seconds{static_cast<long long>(std::floor(events[i]->utc_minutes * 60))};
    }
    const auto local = zone.local_times(near);
    std::array<sys_seconds, 3> instants;
    for (std::size_t i = 0; i < near.size(); ++i) {
        const seconds offset = local[i].time_since_epoch() - near[i].time_since_epoch();
        const double local_minutes =
            events[i]->utc_minutes + static_cast<double>(offset.count()) / 60;
        const minutes rounded{static_cast<long long>(std::floor(local_minutes + 0.5))};
        instants[i] = to_sys_days(dates[i]) + rounded - offset;
    }
    return instants;
}

// The local dates next to `date` in a zone, and whether its clocks showed it: Pacific/Apia
// went from 2011-12-29 to 2011-12-31 as it crossed the date line.
struct DatesAround {
    bool shown;
    GregorianDate before;
    GregorianDate after;
};

DatesAround dates_around(GregorianDate date, const LocalZone& zone) {
    using namespace std::chrono;
    // Every hour from a day and a half before the date's noon to a day and a half after: the
    // dates on either side, whatever the offsets (within 14 hours of UTC) and the change.
    const sys_seconds noon_instant = to_sys_days(date) + 12h - zone.utc_offset_at_noon(date);
    // Most days: the date at its noon, and a day on, the next date the clocks show (the date
    // before is named only when the clocks skipped this one).
    const std::array<sys_seconds, 2> noons{noon_instant, noon_instant + 24h};
    const auto noons_local = zone.local_times(noons);
    if (const GregorianDate next = minute_of(noons_local[1]).date;
        minute_of(noons_local[0]).date == date && date < next) {
        return {true, previous_day(date), next};
    }
    constexpr int hours_either_side = 36;
    std::array<sys_seconds, 2 * hours_either_side + 1> instants;
    for (std::size_t i = 0; i < instants.size(); ++i) {
        instants[i] = noon_instant + hours{static_cast<int>(i) - hours_either_side};
    }
    DatesAround around{false, previous_day(date), next_day(date)};
    bool before_found = false;
    bool after_found = false;
    for (const auto local : zone.local_times(instants)) {
        const GregorianDate shown = minute_of(local).date;
        if (shown == date) {
            around.shown = true;
        } else if (shown < date && (!before_found || around.before < shown)) {
            around.before = shown;
            before_found = true;
        } else if (date < shown && (!after_found || shown < around.after)) {
            around.after = shown;
            after_found = true;
        }
    }
    return around;
}

// The two refusals of an event that does not happen, under a polar day and a polar night: each
// names the place (%1$s) and the date (%2$s).
struct MissingEvent {
    const char* polar_day;
    const char* polar_night;
};

// The refusal when an event of `date` does not happen, or nothing.
std::optional<NoSunHours> missing(const HorizonEvent& event, const MissingEvent& refusals,
                                  GregorianDate date, Coordinates place) {
    if (event.passage == HorizonPassage::crosses) return std::nullopt;
    const bool day = event.passage == HorizonPassage::stays_above;
    return NoSunHours{day ? NoSunHoursReason::polar_day : NoSunHoursReason::polar_night,
                      format_message(day ? refusals.polar_day : refusals.polar_night,
                                     {place_text(place), iso_date(date)})};
}

// The refusal when a local time falls outside [first, last] of the local day `expected`:
// `refusal` names the place and the date asked for, the time and the date it falls at, the
// first and last time on the date the table needs, and the zone.
std::optional<NoSunHours> outside(const LocalMinute& time, const char* refusal,
                                  GregorianDate expected, int first, int last,
                                  GregorianDate date, Coordinates place, const LocalZone& zone) {
    if (time.date == expected && first <= time.minute_of_day && time.minute_of_day <= last) {
        return std::nullopt;
    }
    return NoSunHours{NoSunHoursReason::outside_the_table,
                      format_message(refusal, {place_text(place), iso_date(date),
                                               clock_text(time.minute_of_day), iso_date(time.date),
                                               clock_text(first), clock_text(last),
                                               iso_date(expected), zone.name()})};
}

}  // namespace

std::variant<SunHours, NoSunHours> sun_hours(Coordinates place, GregorianDate local_date,
                                             const LocalZone& zone) {
    const DatesAround around = dates_around(local_date, zone);
    if (!around.shown) {
        return NoSunHours{
            NoSunHoursReason::no_such_date,
            format_message(
                // TRANSLATORS: %1$s the date asked for, %2$s the time zone, %3$s and %4$s the
                // dates its clocks went from and to.
                _("the date %1$s did not exist in %2$s: its clocks went from %3$s to %4$s"),
                {iso_date(local_date), zone.name(), iso_date(around.before),
                 iso_date(around.after)})};
    }
    // The date the clocks show next, which in a zone that crossed the date line skips one.
    const GregorianDate next_date = around.after;
    const SunEvents today = local_day_events(place, local_date, zone);
    const SunEvents tomorrow = local_day_events(place, next_date, zone);
    for (const auto& refusal :
         {missing(today.sunrise,
                  {_("no sunrise at %1$s on %2$s: the sun stays above the horizon (polar day)"),
                   _("no sunrise at %1$s on %2$s: the sun stays below the horizon (polar night)")},
                  local_date, place),
          missing(today.sunset,
                  {_("no sunset at %1$s on %2$s: the sun stays above the horizon (polar day)"),
                   _("no sunset at %1$s on %2$s: the sun stays below the horizon (polar night)")},
                  local_date, place),
          missing(tomorrow.sunrise,
                  {_("no sunrise at %1$s on %2$s, the next day: the sun stays above the horizon "
                     "(polar day)"),
                   _("no sunrise at %1$s on %2$s, the next day: the sun stays below the horizon "
                     "(polar night)")},
                  next_date, place)}) {
        if (refusal) return *refusal;
    }
    const auto instants = event_instants({local_date, local_date, next_date},
                                         {&today.sunrise, &today.sunset, &tomorrow.sunrise}, zone);
    const SunInstants at{instants[0], instants[1], instants[2]};
    const auto local = zone.local_times(instants);
    const LocalMinute sunrise = minute_of(local[0]);
    const LocalMinute sunset = minute_of(local[1]);
    const LocalMinute next_sunrise = minute_of(local[2]);
    for (const auto& refusal :
         {outside(sunrise,
                  // TRANSLATORS: %1$s the place, %2$s the date asked for, %3$s and %4$s the time
                  // and the date the event falls at, %5$s to %6$s on %7$s where the table needs
                  // it, %8$s the time zone.
                  _("the hours cannot be divided at %1$s on %2$s: the sunrise falls at %3$s on "
                    "%4$s, and the table needs it from %5$s to %6$s on %7$s in %8$s"),
                  local_date, 0, noon - 1, local_date, place, zone),
          outside(sunset,
                  // TRANSLATORS: %1$s the place, %2$s the date asked for, %3$s and %4$s the time
                  // and the date the event falls at, %5$s to %6$s on %7$s where the table needs
                  // it, %8$s the time zone.
                  _("the hours cannot be divided at %1$s on %2$s: the sunset falls at %3$s on "
                    "%4$s, and the table needs it from %5$s to %6$s on %7$s in %8$s"),
                  local_date, noon, 24 * 60 - 1, local_date, place, zone),
          outside(next_sunrise,
                  // TRANSLATORS: %1$s the place, %2$s the date asked for, %3$s and %4$s the time
                  // and the date the event falls at, %5$s to %6$s on %7$s where the table needs
                  // it, %8$s the time zone.
                  _("the hours cannot be divided at %1$s on %2$s: the next sunrise falls at %3$s "
                    "on %4$s, and the table needs it from %5$s to %6$s on %7$s in %8$s"),
                  next_date, 0, noon - 1, local_date, place, zone)}) {
        if (refusal) return *refusal;
    }
    return SunHours{sunrise.minute_of_day, sunset.minute_of_day, next_sunrise.minute_of_day, at};
}

}  // namespace quelvandor
