// The two messages for a date outside 1940..2099, shared by the date prompts and the stepping
// of the day analysis and the month view.
#pragma once

#include "console/console.hpp"

namespace quelvandor {

// Each writes its message in yellow at the cursor, without a line break after it, then sets
// brown back. The prompts break the line first; the screens place the cursor themselves.
void warn_too_early(Console& console, bool line_break_first);
void warn_too_late(Console& console, bool line_break_first);

}  // namespace quelvandor
