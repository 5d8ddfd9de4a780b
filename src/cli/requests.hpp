// What each subcommand's options read into, and carrying it out into what to print.
#pragma once

#include <string>
#include <variant>

#include "cli/command_context.hpp"
#include "cli/commands/compare.hpp"
#include "cli/commands/completions.hpp"
#include "cli/commands/day.hpp"
#include "cli/commands/find.hpp"
#include "cli/commands/hours.hpp"
#include "cli/commands/ics.hpp"
#include "cli/commands/month.hpp"
#include "cli/commands/print.hpp"
#include "cli/commands/table.hpp"

namespace quelvandor {

using Request = std::variant<DayRequest, MonthRequest, FindRequest, HoursRequest,
                             PlaceHoursRequest, CalendarFileRequest, TableRequest,
                             PrintRequest, CompareRequest, CompletionsRequest>;

// What the request prints, handed to `out` (the calendar file an event at a time, the table a
// day at a time), and the note for standard error; a Failure before anything is written when
// nothing is found, or when a file is not written.
std::string carry_out(const Request& request, const CommandContext& context, const Output& out);

}  // namespace quelvandor
