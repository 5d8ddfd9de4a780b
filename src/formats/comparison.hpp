// One date under every correlation side by side: a row a correlation with its count, its day
// of the twenty-day month, its year's bearer and its ceremony, as a table or as JSON.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formats/day_json.hpp"

namespace quelvandor {

// Every named rule, then the custom one when given.
std::vector<Rule> compared_rules(std::optional<Rule> custom);

// The rule added to the comparison, a custom new year's day as MM-DD: a named rule, which the
// comparison shows already, is refused with a Failure, as is any text parse_rule refuses.
Rule typed_custom_rule(std::string_view text);

// The row a comparison adds, as --rule (a custom new year's day) or --anchor (a count of one's
// own, its date in `calendar`) give it; neither adds none, and both are refused.
std::optional<Rule> typed_added_rule(const std::optional<std::string>& rule,
                                     const std::optional<std::string>& anchor,
                                     DateCalendar calendar);

// The date, the table within 80 columns and a line on how the correlations differ.
std::string comparison_text(GregorianDate date, const std::vector<Rule>& rules,
                            DateCalendar calendar = DateCalendar::automatic);

// {"date": ..., "calendar": ..., "jd": ..., "rd": ..., "weekday": ..., "correlations": [{"rule": ..., and the
// fields of the day}, ...], "not_counting": [the rules whose dates do not reach it]}
Json comparison_json(GregorianDate date, const std::vector<Rule>& rules,
                     DateCalendar calendar = DateCalendar::automatic);

// The rules of `rules` whose span holds the date, in their order.
std::vector<Rule> rules_counting(GregorianDate date, const std::vector<Rule>& rules);

}  // namespace quelvandor
