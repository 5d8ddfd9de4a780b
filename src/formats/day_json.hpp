// A day of the calendar as JSON: the values of its report and the name tables' own texts.
#pragma once

#include <nlohmann/json.hpp>

#include "calendar/gregorian_date.hpp"
#include "calendar/rule.hpp"
#include "reports/day_report.hpp"

namespace quelvandor {

using Json = nlohmann::ordered_json;

// {"name": ..., "new_year": "MM-DD"}, with "anchor" between them for an anchor of one's own,
// its date written in `calendar`.
Json rule_json(const Rule& rule, DateCalendar calendar = DateCalendar::automatic);

// The date as written in `calendar`, the calendar it is written in, its Julian Day Number and
// Rata Die, its weekday and rule, and either "uncounted": true alone or its place in both
// counts, its names, rulers, week and ceremony, and the bearer of its solar year with the
// year's place in the 52-year round ("cycle_year", 0 for 1 acatl).
Json day_json(GregorianDate date, const Rule& rule, DateCalendar calendar = DateCalendar::automatic);
// The same of a day already worked out under `rule` (a DayReport is one).
Json day_json(const DayFacts& report, const Rule& rule,
              DateCalendar calendar = DateCalendar::automatic);

}  // namespace quelvandor
