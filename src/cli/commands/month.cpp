#include "cli/commands/month.hpp"

#include <exception>
#include <string_view>

#include "calendar/failure.hpp"
#include "cli/commands/parsed_command.hpp"
#include "cli/commands/shared_values.hpp"
#include "cli/screen_text.hpp"
#include "formats/day_json.hpp"
#include "i18n/message_format.hpp"
#include "i18n/printable.hpp"
#include "i18n/translate.hpp"
#include "reports/month_days.hpp"

namespace quelvandor {
namespace {

constexpr auto month_shapes = shapes_of(month_options);

// A month beyond a fixed new year's dates that the continuous count takes is refused naming
// that count; any other as the fixed new year's dates refuse it.
YearMonth month_of(std::string_view text, const CountChoice& count) {
    const DateReading reading = count.reading();
    if (reading.span != fixed_new_year_span) return parse_year_month(text, reading);
    try {
        return parse_year_month(text, reading);
    } catch (const Failure&) {
        const std::exception_ptr refusal = std::current_exception();
        const DateReading counted{reading.calendar, continuous_count_span};
        try {
            parse_year_month(text, counted);
        } catch (const Failure&) {
            std::rethrow_exception(refusal);
        }
        throw Failure::refusal(format_message(
            // TRANSLATORS: %1$s the month as typed, in quotes; %2$s the months a fixed new year's
            // day takes and %3$s those of Caso's count ("from ... to ...").
            _("month %1$s is out of range: a fixed new year's day counts months %2$s; --rule caso "
              "counts %3$s"),
            {quoted_printable(text, 40), months_text(reading), months_text(counted)}));
    }
}

}  // namespace

const CommandEntry month_command{"month", N_("The month calendar, as the screen shows it"),
                                N_("Example: quelvandor month 2024-06 > june.txt"), month_shapes,
                                &run_with<MonthOptions, month_options, read_month>};

MonthRequest read_month(const MonthOptions& options, const CommandContext& context) {
    const CountChoice count = count_choice(options.rule, options.anchor, options.calendar);
    if (options.month) {
        return {month_of(*options.month, count), count.rule, count.calendar, options.json};
    }
    // This month as the run's calendar names it.
    const CivilDate today =
        civil_date_of(supported_today(context, count.reading()), count.calendar);
    return {{today.year, today.month}, count.rule, count.calendar, options.json};
}

std::string print(const MonthRequest& request, const CommandContext& context) {
    const MonthDays days = days_of_month(request.month.year, request.month.month, request.calendar);
    const Rule rule = request.rule;
    if (!request.json) return month_text(days, rule.correlation(), context.glyphs);
    Json shown = Json::array();
    for (int d = 1; d <= days.count; ++d) {
        shown.push_back(day_json(days.day(d).date, rule, request.calendar));
    }
    return json_text({{"year", days.year},
                      {"month", days.month},
                      {"rule", rule_json(rule, request.calendar)},
                      {"days", shown}});
}

}  // namespace quelvandor
