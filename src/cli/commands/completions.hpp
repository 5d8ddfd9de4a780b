// completions bash|zsh|fish: the shell's completions of the subcommands and their options,
// made from the commands' tables.
#pragma once

#include <string>

#include "cli/command_context.hpp"
#include "cli/commands/option_table.hpp"

namespace quelvandor {

struct CompletionsOptions {
    TypedText shell;
};

inline constexpr std::array<Option<CompletionsOptions>, 1> completions_options{{
    // TRANSLATORS: the name of the shell argument in the help.
    {{N_("shell"), ValueKind::shell, N_("bash, zsh or fish")}, &CompletionsOptions::shell},
}};

extern const CommandEntry completions_command;

enum class Shell { bash, zsh, fish };

struct CompletionsRequest {
    Shell shell;
};

CompletionsRequest read_completions(const CompletionsOptions& options, const CommandContext&);

// The script the shell sources.
std::string completion_script(Shell shell);

std::string print(const CompletionsRequest& request, const CommandContext& context);

}  // namespace quelvandor
