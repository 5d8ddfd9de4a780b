#include "cli/commands/compare.hpp"

#include <optional>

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
    const GregorianDate date = !typed.date ? supported_today(context) : parse_date(*typed.date);
    std::optional<Rule> custom;
    if (typed.rule) custom = typed_custom_rule(*typed.rule);
    return {date, compared_rules(custom), typed.json};
}

std::string print(const CompareRequest& request, const CommandContext& context) {
    if (request.json) return json_text(comparison_json(request.date, request.rules));
    return text_for(comparison_text(request.date, request.rules), context.glyphs);
}

}  // namespace quelvandor
