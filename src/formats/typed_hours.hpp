// The ways the hours of a day are asked for: from sunrise and sunset typed, or worked out for
// a place on a date in a zone; the options of one way do not go with the other.
#pragma once

#include <optional>
#include <string>

namespace quelvandor {

struct TypedHours {
    std::optional<std::string> sunrise, sunset, next_sunrise, at, date, zone;
};

// Whether the hours are those of a place (--at), the typed times being left out; a mix of the
// two ways, or neither, is refused with a Failure.
bool hours_of_place(const TypedHours& typed);

}  // namespace quelvandor
