// The library as the page calls it: each call reads its values as the command line reads its
// arguments and answers the JSON its --json prints, or {"failure": message} when the library
// refuses them or finds nothing, which the page's own module turns into an error. An empty
// text is a value left out.
#pragma once

#include <string>

namespace quelvandor::page {

// `day --json DATE --rule RULE`.
std::string day(const std::string& date, const std::string& rule);

// {"date": ...}: the day before (by -1) or after (by 1) `date`, written as the rule reads dates.
std::string step(const std::string& date, int by, const std::string& rule);

// `month --json YYYY-MM --rule RULE`.
std::string month(const std::string& year_month, const std::string& rule);

// `compare --json DATE [--rule MM-DD]`: every named rule, and a custom new year's day.
std::string compare(const std::string& date, const std::string& custom_rule);

// `find --json` with its fields, and its note on fewer dates than asked as "note".
std::string find(const std::string& number, const std::string& sign, const std::string& solar_month,
                 const std::string& month_day, bool ceremony, const std::string& from,
                 bool previous, const std::string& count, const std::string& rule);

// The named rules: [{"key", "name" in the catalogue's language, "new_year" or null}].
std::string rules();

}  // namespace quelvandor::page
