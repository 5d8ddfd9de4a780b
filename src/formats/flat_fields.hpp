// A JSON object as flat fields: each scalar under its dotted path ("year_bearer.number"), as
// the CSV's columns and the field templates name them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "formats/day_json.hpp"

namespace quelvandor {

// The dotted names of every value of `object` that is not itself an object, in order; null
// values are named too.
std::vector<std::string> flat_names(const Json& object);

// A value as one text: a string as it is, a number in digits, true or false, nothing for null;
// an array or object (which no flat name reaches) as compact JSON.
std::string scalar_text(const Json& value);

// The text of the value a dotted name reaches; empty where the object has no such value.
std::string flat_text(const Json& object, std::string_view name);

}  // namespace quelvandor
