// The command line beside the full-screen program: the day, the month, the search for days,
// the hours and the calendar file, as text or JSON.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "cli/command_context.hpp"
#include "cli/requests.hpp"

namespace quelvandor {

// The reader of command lines, any number of them: each builds the parser of the one
// subcommand it runs, or none for the help and the version.
class CommandLine {
public:
    explicit CommandLine(std::string version);

    // The arguments after the program's name (at least one), read and checked: the request to
    // carry out, or what to answer at once (help, the version, a refusal).
    std::variant<Request, CommandOutcome> read(const std::vector<std::string>& arguments,
                                               const CommandContext& context);

private:
    std::string version_;
};

// The arguments read, then carried out: what goes to standard output is handed to `out` as it
// is made (the outcome's `out` stays empty), the status and standard error come back.
CommandOutcome run_command_line(const std::vector<std::string>& arguments,
                                const CommandContext& context, const Output& out);

// The same with standard output kept whole in the outcome.
CommandOutcome run_command_line(const std::vector<std::string>& arguments,
                                const CommandContext& context);

}  // namespace quelvandor
