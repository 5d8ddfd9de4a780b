// A day of the calendar as JSON: the values of its report and the name tables' own texts.
#pragma once

#include <nlohmann/json.hpp>

#include "calendar/gregorian_date.hpp"
#include "calendar/rule.hpp"
#include "reports/day_report.hpp"

namespace quelvandor {

using Json = nlohmann::ordered_json;

// {"name": ..., "new_year": "MM-DD"}
Json rule_json(Rule rule);

// The date, its weekday and rule, and either "uncounted": true alone or its place in both
// counts, its names, rulers, week and ceremony, and the bearer of its solar year with the
// year's place in the 52-year round ("cycle_year", 0 for 1 acatl).
Json day_json(GregorianDate date, Rule rule);
// The same of a day already worked out under `rule` (a DayReport is one).
Json day_json(const DayFacts& report, Rule rule);

}  // namespace quelvandor
