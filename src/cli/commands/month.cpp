#include "cli/commands/month.hpp"

#include "cli/commands/parsed_command.hpp"
#include "cli/commands/shared_values.hpp"
#include "cli/screen_text.hpp"
#include "formats/day_json.hpp"

namespace quelvandor {
namespace {
constexpr auto month_shapes = shapes_of(month_options);
}  // namespace

const CommandEntry month_command{"month", N_("The month calendar, as the screen shows it"),
                                N_("Example: quelvandor month 2024-06 > june.txt"), month_shapes,
                                &run_with<MonthOptions, month_options, read_month>};

MonthRequest read_month(const MonthOptions& options, const CommandContext& context) {
    const YearMonth month = !options.month
                                ? YearMonth{supported_today(context).year, today_of(context).month}
                                : parse_year_month(*options.month);
    return {month, rule_of(options.rule), options.json};
}

std::string print(const MonthRequest& request, const CommandContext& context) {
    const YearMonth month = request.month;
    const Rule rule = request.rule;
    if (!request.json) return month_text(month, rule.correlation(), context.glyphs);
    Json days = Json::array();
    const int length = days_in_month(month.month, is_leap_year(month.year));
    for (int day = 1; day <= length; ++day) {
        days.push_back(day_json({month.year, month.month, day}, rule));
    }
    return json_text(
        {{"year", month.year}, {"month", month.month}, {"rule", rule_json(rule)}, {"days", days}});
}

}  // namespace quelvandor
