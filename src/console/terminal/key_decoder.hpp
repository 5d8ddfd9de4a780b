// Turns the bytes a terminal sends into keys: characters as themselves, escape sequences
// of the cursor and function keys as a NUL and a code, nothing raw left to echo.
#pragma once

#include <optional>
#include <string>

#include "console/backend.hpp"

namespace quelvandor {

enum class InputComplete { maybe_not, yes };

// Takes the first key off `pending`. With `complete` maybe_not, an escape sequence that may
// still be arriving is left in place and nothing is returned; with yes, what is there is
// taken as it stands (a lone Escape is the Escape key).
std::optional<Key> take_key(std::string& pending, InputComplete complete);

}  // namespace quelvandor
