// SOURCE_DATE_EPOCH, by which a build asks for files stamped with a time of its choosing, so
// that the same command makes the same bytes.
#pragma once

#include <ctime>

#include "cli/command_context.hpp"

namespace quelvandor {

// Its seconds when it is set, else `otherwise`; a UsageError when it is not a count of seconds.
std::time_t source_date_or(const CommandContext& context, std::time_t otherwise);

}  // namespace quelvandor
