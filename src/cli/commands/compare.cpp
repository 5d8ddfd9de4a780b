/*
 * Sets one date against a list of rules. The typed options become a CompareRequest in
 * read_compare, where the texts are parsed and the defaults filled in, and print turns that
 * request into JSON or text without going back to the options. The command's entry names the
 * reader and the option table together, through run_with.
 */
#include "cli/commands/compare.hpp"

#include "formats/typed_values.hpp"
#include "cli/commands/parsed_command.hpp"
#include "cli/commands/shared_values.hpp"
#include "console/cell_view.hpp"
#include "formats/comparison.hpp"

namespace quelvandor {
namespace {
constexpr auto compare_shapes = shapes_of(compare_options);
}  // namespace

const CommandEntry compare_command{
    "compare", N_("One date under every correlation: sahagun, duran, vaillant and caso"),
    N_("Example: quelvandor compare 2026-12-24 --rule 05-01"), compare_shapes,
    &run_with<CompareOptions, compare_options, read_compare>};

CompareRequest read_compare(const CompareOptions& typed, const CommandContext& context) {
    // The calendar comes first, because the reading of the date and the custom rule both take it;
    // without --calendar it is automatic.
    const DateCalendar calendar = typed.calendar ? parse_calendar(*typed.calendar)
                                                 : DateCalendar::automatic;
    // The widest span of them all: the rules that do not reach the date are left out.
    const DateReading reading{calendar, continuous_count_span};
    const GregorianDate date = !typed.date ? supported_today(context, reading)
                                           : parse_date(*typed.date, _("date"), reading);
    return {date, compared_rules(typed_added_rule(typed.rule, typed.anchor, calendar)), calendar,
            typed.json};
}

std::string print(const CompareRequest& request, const CommandContext& context) {
    if (request.json) {
        return json_text(comparison_json(request.date, request.rules, request.calendar));
    }
    return text_for(comparison_text(request.date, request.rules, request.calendar), context.glyphs);
}

}  // namespace quelvandor
