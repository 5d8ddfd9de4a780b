// SOURCE_DATE_EPOCH, by which a build asks for files stamped with a time of its choosing, so
// that the same command makes the same bytes.
#pragma once

#include <chrono>
#include <ctime>

#include "cli/command_context.hpp"
#include "formats/calendar_file.hpp"

namespace quelvandor {

static_assert(latest_stamp ==
              (std::chrono::sys_days{std::chrono::year{9999} / 12 / 31} + std::chrono::days{1} -
               std::chrono::seconds{1})
                  .time_since_epoch()
                  .count());

// Its seconds when it is set, else `otherwise`; a refusal when it is not a count of seconds
// up to latest_stamp.
std::time_t source_date_or(const CommandContext& context, std::time_t otherwise);

}  // namespace quelvandor
