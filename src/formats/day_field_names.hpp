// The flat names of a day's JSON fields under a rule: those of a counted day with a year
// bearer, which has every field a day of that rule can have.
#pragma once

#include <string>
#include <vector>

#include "calendar/rule.hpp"

namespace quelvandor {

std::vector<std::string> day_field_names(const Rule& rule);

}  // namespace quelvandor
