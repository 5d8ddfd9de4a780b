/*
 * Turns the typed options into a DayRequest and prints it in one of three shapes: the day analysis
 * as text, its JSON, or a line filled from a template. read_day settles the rule and calendar
 * first, since the reading of the date comes from that choice. The template is filled from the
 * same day_json that --json prints, so both show the same values.
 */
#include "cli/commands/day.hpp"

#include "formats/typed_values.hpp"
#include "cli/commands/parsed_command.hpp"
#include "cli/commands/shared_values.hpp"
#include "cli/screen_text.hpp"
#include "calendar/failure.hpp"
#include "formats/day_field_names.hpp"
#include "formats/day_json.hpp"
#include "i18n/translate.hpp"

namespace quelvandor {
namespace {
constexpr auto day_shapes = shapes_of(day_options);
}  // namespace

const CommandEntry day_command{"day", N_("The day analysis of a date, as the screen shows it"),
                              N_("Example: quelvandor day 2024-06-15 --rule duran"), day_shapes,
                              &run_with<DayOptions, day_options, read_day>};

DayRequest read_day(const DayOptions& options, const CommandContext& context) {
    const CountChoice count = count_choice(options.rule, options.anchor, options.calendar);
    const GregorianDate date = !options.date ? supported_today(context, count.reading())
                                             : parse_date(*options.date, _("date"), count.reading());
    if (!options.format) return {date, count.rule, count.calendar, options.json};
    if (options.json) {
        throw Failure::refusal(_("--format prints its own line; it cannot go with --json"));
    }
    // The field names a template is read against depend on the rule, so the rule must be settled
    // by now. json is plainly false, as the pair was refused above.
    return {date, count.rule, count.calendar, false,
            FieldTemplate::read(*options.format, day_field_names(count.rule), "--format")};
}

std::string print(const DayRequest& request, const CommandContext& context) {
    if (request.format) {
        return request.format->filled(day_json(request.date, request.rule, request.calendar)) + "\n";
    }
    if (request.json) return json_text(day_json(request.date, request.rule, request.calendar));
    return day_text(request.date, request.rule.correlation(), context.glyphs, request.calendar);
}

}  // namespace quelvandor
