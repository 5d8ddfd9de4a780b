// Every subcommand, in the order the help and the completions give them.
#pragma once

#include <array>
#include <string_view>

#include "cli/commands/option_table.hpp"

namespace quelvandor {

extern const std::array<const CommandEntry*, 9> command_list;

// The subcommand of that name, or null.
const CommandEntry* command_named(std::string_view name);

}  // namespace quelvandor
