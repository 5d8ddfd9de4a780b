// The subcommands' tables against what is made from them: the manual pages' synopses, the
// shells' completions, and the zone of the run that every subcommand reads today's date in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "cli/commands/command_list.hpp"
#include "cli/commands/completions.hpp"
#include "command_runner.hpp"

namespace quelvandor {
namespace {

// The options each subcommand's synopsis names (\-\-rule, \-o), by subcommand: the blocks
// from .SY to .YS whose first word is a subcommand.
std::map<std::string, std::set<std::string>> synopsis_options(const std::string& path) {
    // The page is read as a small state machine: a .SH heading turns the synopsis on or off, .SY
    // opens a block, and the first bold word in the block names the subcommand that the lines
    // after it belong to. A page that cannot be opened fails the expectation and gives an empty
    // map, in which the caller then finds no subcommand.
    std::ifstream page(path);
    EXPECT_TRUE(page) << path;
    std::map<std::string, std::set<std::string>> options;
    bool in_synopsis = false;
    std::string subcommand;
    for (std::string line; std::getline(page, line);) {
        // NOPSIS is the ending that SYNOPSIS and the Spanish SINOPSIS share, so one test serves
        // both pages; a heading without it ends the section.
        if (line.starts_with(".SH")) in_synopsis = line.find("NOPSIS") != std::string::npos;
        if (!in_synopsis) continue;
        if (line.starts_with(".SY")) {
            subcommand.clear();
            continue;
        }
        // Bold text that begins with a backslash is an option, so it is not taken for the block's
        // subcommand.
        if (subcommand.empty() && line.starts_with(".B ") && line[3] != '\\') {
            subcommand = line.substr(3);
            // The bare lookup creates an empty set, so that a subcommand without options still has
            // its entry in the map.
            options[subcommand];
            continue;
        }
        if (subcommand.empty()) continue;
        // An option stands first after .B or .RB's bracket, written \-\-name.
        std::size_t at = line.starts_with(".B \\-")      ? 3
                         : line.starts_with(".RB [ \\-") ? 6
                                                         : std::string::npos;
        // Position 3 is just past ".B " and 6 just past ".RB [ ", where the option's first hyphen
        // is written.
        if (at == std::string::npos) continue;
        std::string option;
        // An escaped hyphen becomes a plain one, letters and digits pass as they are, and anything
        // else ends the name: \-\-month\-day gives --month-day.
        while (at < line.size() && (line.compare(at, 2, "\\-") == 0 ||
                                    std::isalnum(static_cast<unsigned char>(line[at])))) {
            if (line[at] == '\\') {
                option += '-';
                at += 2;
            } else {
                option += line[at++];
            }
        }
        options[subcommand].insert(option);
    }
    return options;
}

// Each option of the table by the name the synopsis would give it: its first form.
std::set<std::string> table_options(const CommandEntry& command) {
    std::set<std::string> options;
    for (const OptionShape& option : command.options) {
        if (option.positional()) continue;
        // A form such as -o,--name is cut to -o; without a comma, find gives npos and substr keeps
        // the whole form.
        options.insert(std::string(option.form.substr(0, option.form.find(','))));
    }
    return options;
}

TEST(CommandTable, EachSynopsisNamesExactlyTheOptionsOfItsSubcommand) {
    for (const char* page : {"man/quelvandor.1.in", "man/es/quelvandor.1.in"}) {
        const auto synopsis = synopsis_options(std::string(QUELVANDOR_SOURCE_DIR) + "/" + page);
        for (const CommandEntry* command : command_list) {
            const auto found = synopsis.find(std::string(command->name));
            // Has to stop the test, since the next line reads through the iterator.
            ASSERT_NE(found, synopsis.end()) << page << ": no synopsis of " << command->name;
            EXPECT_EQ(found->second, table_options(*command)) << page << ": " << command->name;
        }
        // Every subcommand was found above, so equal sizes mean that the page has no synopsis of
        // anything else.
        EXPECT_EQ(synopsis.size(), command_list.size()) << page;
    }
}

TEST(CommandTable, EveryCompletionOffersEverySubcommandOptionAndRule) {
    for (const Shell shell : {Shell::bash, Shell::zsh, Shell::fish}) {
        const std::string script = completion_script(shell);
        for (const CommandEntry* command : command_list) {
            EXPECT_NE(script.find(command->name), std::string::npos) << command->name;
            for (const OptionShape& option : command->options) {
                if (option.positional()) continue;
                // Only what follows the last hyphen is looked for, because fish's complete takes a
                // long option's name without its dashes. A form that ends in --month-day is
                // searched for as day.
                const std::string form(option.form.substr(option.form.rfind('-') + 1));
                EXPECT_NE(script.find(form), std::string::npos) << command->name << " " << form;
            }
        }
        for (const NamedRule& rule : named_rules) {
            EXPECT_NE(script.find(rule.key), std::string::npos) << rule.key;
        }
    }
}

TEST(CommandTable, TheBashCompletionIsReadByBash) {
    const std::string path = ::testing::TempDir() + "quelvandor.bash";
    // The temporary stream is closed at the end of this statement, so the script is wholly written
    // before bash opens it.
    std::ofstream(path) << completion_script(Shell::bash);
    // bash -n only parses the script. The second command runs it: it sets the words and the index
    // of the one being completed, as bash does at a Tab, and expects --r at index 2 to complete to
    // --rule alone. The bracket test comes last, so its result is the exit status.
    EXPECT_EQ(std::system(("bash -n " + path).c_str()), 0);
    EXPECT_EQ(std::system(("bash -c 'source " + path +
                           "; COMP_WORDS=(quelvandor day --r); COMP_CWORD=2; _quelvandor; "
                           "[ \"${COMPREPLY[*]}\" = --rule ]'")
                              .c_str()),
              0);
}

TEST(CommandTable, CompletionsTakesAShellAndNothingElse) {
    const CommandOutcome bash = testing::run_cli({"completions", "bash"});
    EXPECT_EQ(status_of(bash), 0);
    EXPECT_EQ(bash.out, completion_script(Shell::bash));
    const CommandOutcome none = testing::run_cli({"completions"});
    EXPECT_EQ(status_of(none), 2);
    EXPECT_EQ(none.err, "quelvandor: completions needs a shell: bash, zsh or fish\n");
    const CommandOutcome ksh = testing::run_cli({"completions", "ksh"});
    EXPECT_EQ(status_of(ksh), 2);
    EXPECT_EQ(ksh.err, "quelvandor: unknown shell 'ksh': it is bash, zsh or fish\n");
}

// A TZ that names no zone is refused by every subcommand that needs today's date or the
// zone, and by none that is given its date.
TEST(CommandTable, AnUnknownZoneOfTheRunIsRefusedWhereTodayIsNeeded) {
    // Keeps the Failure that the misspelt zone throws, a small c in city, so that its message can
    // be compared with what the subcommands print. The last return only gives the lambda a value
    // once the test has already failed.
    const Failure refusal = [] {
        try {
            LocalZone::from_tz_variable("America/Mexico_city");
        } catch (const Failure& failure) {
            return failure;
        }
        ADD_FAILURE() << "a misspelt zone is read";
        return Failure::refusal("");
    }();
    EXPECT_EQ(refusal.kind(), FailureKind::refused);
    // The context carries the failure where a zone would be. Today's date is set as well, yet the
    // runs without a date must still be refused.
    const CommandContext context{.today = testing::fixed_today, .zone = refusal};
    for (const std::vector<std::string>& arguments :
         std::vector<std::vector<std::string>>{{"day"}, {"month"}, {"find", "--sign", "1"},
                                               {"compare"}, {"ics"}, {"print", "-o", "x.pdf"},
                                               {"hours", "--at", "19.4,-99.1"}}) {
        const CommandOutcome outcome = run_command_line(arguments, context);
        EXPECT_EQ(status_of(outcome), 2) << arguments.front();
        EXPECT_EQ(outcome.out, "") << arguments.front();
        EXPECT_EQ(outcome.err, "quelvandor: " + refusal.message() + "\n") << arguments.front();
    }
    // The same context with the date given, and for hours with the zone named by --tz: the stored
    // failure must not come up.
    EXPECT_EQ(status_of(run_command_line({"day", "2024-06-15"}, context)), 0);
    EXPECT_EQ(status_of(run_command_line(
                  {"hours", "--at", "19.4,-99.1", "--tz", "America/Mexico_City"}, context)),
              0);
    // An empty TZ is UTC, and a POSIX rule a rule.
    EXPECT_EQ(LocalZone::from_tz_variable("").name(), "Etc/UTC");
    EXPECT_EQ(LocalZone::from_tz_variable("CST6").name(), "CST6");
}

}  // namespace
}  // namespace quelvandor
