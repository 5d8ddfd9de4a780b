/*
 * Turns the month argument, or today's month when it is left out, into a request, and the request
 * into the text or JSON of that month's days. The rule and calendar are settled first, because a
 * typed month and today's date are both read under them. Printing then works from the request
 * alone, without going back to the typed options.
 */
#include "cli/commands/month.hpp"

#include <string_view>

#include "cli/commands/parsed_command.hpp"
#include "cli/commands/shared_values.hpp"
#include "cli/screen_text.hpp"
#include "formats/day_json.hpp"
#include "i18n/translate.hpp"
#include "reports/month_days.hpp"

namespace quelvandor {
namespace {

constexpr auto month_shapes = shapes_of(month_options);

}  // namespace

const CommandEntry month_command{"month", N_("The month calendar, as the screen shows it"),
                                N_("Example: quelvandor month 2024-06 > june.txt"), month_shapes,
                                &run_with<MonthOptions, month_options, read_month>};

MonthRequest read_month(const MonthOptions& options, const CommandContext& context) {
    const CountChoice count = count_choice(options.rule, options.anchor, options.calendar);
    if (options.month) {
        return {parse_counted_month(*options.month, count.reading()), count.rule, count.calendar, options.json};
    }
    // This month as the run's calendar names it.
    const CivilDate today =
        civil_date_of(supported_today(context, count.reading()), count.calendar);
    // The day is dropped after the conversion: with --calendar julian, 5 June 2024 is 23 May, so
    // the month is 2024-05.
    return {{today.year, today.month}, count.rule, count.calendar, options.json};
}

std::string print(const MonthRequest& request, const CommandContext& context) {
    const MonthDays days = days_of_month(request.month.year, request.month.month, request.calendar);
    const Rule rule = request.rule;
    if (!request.json) return month_text(days, rule.correlation(), context.glyphs);
    Json shown = Json::array();
    // Days are numbered from 1, so the last one is days.count itself.
    for (int d = 1; d <= days.count; ++d) {
        shown.push_back(day_json(days.day(d).date, rule, request.calendar));
    }
    return json_text({{"year", days.year},
                      {"month", days.month},
                      {"rule", rule_json(rule, request.calendar)},
                      {"days", shown}});
}

}  // namespace quelvandor
