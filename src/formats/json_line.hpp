// JSON on one line, byte for byte as Json::dump() writes it without indentation: written
// straight into the line, where dump() sets up its serializer anew for every value.
#pragma once

#include <string>

#include "formats/day_json.hpp"

namespace quelvandor {

void append_json_line(std::string& line, const Json& value);

}  // namespace quelvandor
