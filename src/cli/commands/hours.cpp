/*
 * Gives the hours of a day from sun times that are either typed or worked out for a place.
 * read_hours decides between the two and returns a variant, and each alternative has its own
 * print. Both end in the same kind of hour table, so the text of the hours comes from
 * hour_table_text either way; a place adds a line above it with the times used.
 */
#include "cli/commands/hours.hpp"

#include <utility>

#include "calendar/date_texts.hpp"
#include "calendar/failure.hpp"
#include "formats/typed_values.hpp"
#include "cli/commands/parsed_command.hpp"
#include "cli/commands/shared_values.hpp"
#include "i18n/message_format.hpp"
#include "i18n/translate.hpp"
#include "formats/hour_table_json.hpp"
#include "formats/place_argument.hpp"
#include "formats/typed_hours.hpp"
#include "cli/screen_text.hpp"
#include "console/cell_view.hpp"
#include "time/sun_hours.hpp"

namespace quelvandor {
namespace {
constexpr auto hours_shapes = shapes_of(hours_options);
}  // namespace

const CommandEntry hours_command{
    "hours",
    N_("The hours of the day and night and their rulers, from the sunrise and sunset given or "
       "worked out for a place"),
    N_("Examples: quelvandor hours --sunrise 05:59 --sunset 19:17\n"
       "          quelvandor hours --at 19.4326,-99.1332 --tz America/Mexico_City"),
    hours_shapes, &run_with<HoursOptions, hours_options, read_hours>};

AnyHoursRequest read_hours(const HoursOptions& typed, const CommandContext& context) {
    // All six texts go in together, because the answer picks the branch. The code after it
    // dereferences without a test: false has to mean that --sunrise and --sunset are there, and
    // true that --at is.
    if (!hours_of_place({typed.sunrise, typed.sunset, typed.next_sunrise, typed.at, typed.date,
                         typed.zone})) {
        return HoursRequest{typed_sun_times(*typed.sunrise, *typed.sunset, typed.next_sunrise),
                            typed.json};
    }
    const Coordinates place = parse_place(*typed.at);
    // The zone comes before the date, because today's date can depend on it.
    LocalZone zone =
        !typed.zone ? zone_of_run(context) : LocalZone::named(*typed.zone);
    const bool zone_given = typed.zone.has_value();
    // Without --date, a zone given with --tz decides which day today is. When context.now is 03:00
    // UTC on 2 June, America/Mexico_City is still on 1 June. Without --tz the run's own today is
    // taken.
    const GregorianDate date = typed.date ? parse_date(*typed.date, "--date")
                               : zone_given ? supported_today(zone.date_at(
                                                  std::chrono::sys_seconds{
                                                      std::chrono::seconds{context.now}}))
                                            : supported_today(context);
    // The zone is moved in last, after date_at has used it.
    return PlaceHoursRequest{place, date, std::move(zone), zone_given, typed.json};
}

std::string print(const HoursRequest& request, const CommandContext& context) {
    // One table serves both formats, so JSON and text cannot differ in the hours.
    const HourTable table = divide_hours(request.times);
    if (request.json) return json_text(hour_table_json(request.times, table));
    return hour_table_text(table, context.glyphs);
}

// The three times of the table for a place, worked out for its local date.
std::string print(const PlaceHoursRequest& request, const CommandContext& context) {
    const PlaceHourTable hours =
        place_hour_table(request.place, request.date, request.zone, request.zone_given);
    // Refers into hours, which lives to the end of the function.
    const SunHours& sun = hours.sun;
    if (request.json) {
        return json_text(place_hour_table_json(request.place, request.date, request.zone, hours));
    }
    // The numbered places let a translation put the six values in another order; the list below
    // must keep to the numbers.
    const std::string times_line = format_message(
        // TRANSLATORS: %1$s the place, %2$s the date, %3$s the time zone, then the three times.
        _("%1$s on %2$s (%3$s): sunrise %4$s, sunset %5$s, next sunrise %6$s"),
        {place_text(request.place), iso_date(request.date), request.zone.name(),
         clock_text(sun.sunrise), clock_text(sun.sunset), clock_text(sun.next_sunrise)});
    return text_for(times_line, context.glyphs) + "\n\n" +
           hour_table_text(hours.table, context.glyphs);
}

}  // namespace quelvandor
