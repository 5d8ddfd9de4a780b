/*
 * Holds the one table of subcommands and the lookups by typed name, linear scans that compare
 * exact text and give null when nothing matches.
 */
#include "cli/commands/command_list.hpp"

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

// The count of 9 also stands in the header, so a new command changes both. A count above the
// entries listed would leave null pointers, which the loops over the list dereference.
const std::array<const CommandEntry*, 9> command_list{
    &day_command,   &month_command, &find_command,    &hours_command,      &ics_command,
    &table_command, &print_command, &compare_command, &completions_command};

const CommandEntry* command_named(std::string_view name) {
    for (const CommandEntry* command : command_list) {
        if (command->name == name) return command;
    }
    return nullptr;
}

const OptionShape* CommandEntry::option_named(std::string_view wanted) const {
    for (const OptionShape& option : options) {
        if (option.positional()) continue;
        // "-o,--output" names one option twice.
        for (std::size_t start = 0; start < option.form.size();) {
            // For "-o,--output" the first pass has comma 2 and compares "-o"; the second finds no
            // comma, takes the size 11 and compares "--output", and start 12 ends the loop.
            const std::size_t comma = std::min(option.form.find(',', start), option.form.size());
            if (option.form.substr(start, comma - start) == wanted) return &option;
            start = comma + 1;
        }
    }
    return nullptr;
}

}  // namespace quelvandor
