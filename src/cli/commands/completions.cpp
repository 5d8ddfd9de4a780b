// The scripts are made from the commands' tables, in English: the installed copies are the
// same bytes whatever the locale they were made in.
#include "cli/commands/completions.hpp"

#include <string_view>

#include "calendar/failure.hpp"
#include "calendar/rule.hpp"
#include "cli/commands/command_list.hpp"
#include "cli/commands/parsed_command.hpp"
#include "formats/name_lookup.hpp"
#include "i18n/message_format.hpp"
#include "i18n/printable.hpp"
#include "i18n/translate.hpp"

namespace quelvandor {
namespace {

// The rows without their link to CompletionsOptions: a CommandEntry is one type for all commands,
// so it works with plain OptionShape rows.
constexpr auto completions_shapes = shapes_of(completions_options);

// The option tables have no row for -h and --help, so the three generators add the pair by hand;
// zsh and fish show this text beside it.
constexpr std::string_view help_option_help = "Print this help message and exit";

// The values a completion offers for a kind of value, as words; none for the kinds typed.
std::string offered_words(ValueKind kind) {
    // The words are joined by single spaces, which the callers rely on: bash and fish split the
    // list there, and zsh takes it between parentheses. An empty result means there is nothing to
    // offer, and callers test for it.
    switch (kind) {
        case ValueKind::rule: {
            std::string words;
            for (const NamedRule& rule : named_rules) {
                // The space goes in before each word but the first, so the list has none at either
                // end.
                if (!words.empty()) words += ' ';
                words += rule.key;
            }
            return words;
        }
        case ValueKind::calendar: return "auto gregorian julian";
        case ValueKind::paper: return "a4 letter";
        case ValueKind::shell: return "bash zsh fish";
        default: return {};
    }
}

// The names in the order of command_list, as "day month find ...". The bash script uses them
// twice, as a word list and, through alternatives, as a case pattern.
std::string subcommand_words() {
    std::string words;
    for (const CommandEntry* command : command_list) {
        if (!words.empty()) words += ' ';
        words += command->name;
    }
    return words;
}

// The option's forms as words: "-o --output" for "-o,--output".
std::string form_words(std::string_view form) {
    // Works on a copy, since the form is a view into the command's table.
    std::string words(form);
    for (char& c : words) {
        if (c == ',') c = ' ';
    }
    return words;
}

// Words as the alternatives of a case pattern: "day|month".
std::string alternatives(std::string words) {
    // Changes each space, so the words must be parted by single ones; a double space would make an
    // empty alternative, which matches an empty word.
    for (char& c : words) {
        if (c == ' ') c = '|';
    }
    return words;
}

// Builds one shell function in three steps: find the subcommand among the words before the cursor,
// offer the values of the option just typed, and otherwise offer the subcommand's own words. The
// parts are joined as plain text, so a name or value holding a space or a quote would break the
// script.
std::string bash_script() {
    std::string script =
        "# bash completion for quelvandor\n"
        "_quelvandor() {\n"
        "    local cur=\"${COMP_WORDS[COMP_CWORD]}\" prev=\"${COMP_WORDS[COMP_CWORD-1]}\"\n"
        "    local subcommand=\"\" i\n"
        "    for ((i = 1; i < COMP_CWORD; i++)); do\n"
        "        case \"${COMP_WORDS[i]}\" in\n"
        "            " + alternatives(subcommand_words());
    // The loop in the script stops before COMP_CWORD, so a subcommand still being typed is not
    // taken as chosen. With none found, the subcommand names and the two global options are
    // offered.
    script +=
        ") subcommand=\"${COMP_WORDS[i]}\"; break ;;\n"
        "        esac\n"
        "    done\n"
        "    if [[ -z $subcommand ]]; then\n"
        "        COMPREPLY=($(compgen -W \"" + subcommand_words() + " --help --version\" -- \"$cur\"))\n"
        "        return\n"
        "    fi\n"
        "    local words=\"\"\n"
        "    case \"$subcommand\" in\n";
    // Each command gets one branch, gathered in three strings: the options offered, the inner
    // branches for options that take a value, and the words of the positional argument.
    for (const CommandEntry* command : command_list) {
        std::string options = "-h --help";
        std::string values;
        std::string positional;
        for (const OptionShape& option : command->options) {
            if (option.positional()) {
                // Assigned rather than appended, so the words of one positional argument are kept;
                // a date offers none and leaves this empty.
                positional = offered_words(option.kind);
                continue;
            }
            options += ' ' + form_words(option.form);
            // A flag gets no inner branch: the word after it is completed like any other, from the
            // subcommand's full list.
            if (!option.takes_value()) continue;
            // Both names of an option share one branch: "-o,--output" becomes "-o --output" and
            // then the pattern "-o|--output)".
            values += "                " + alternatives(form_words(option.form)) + ")\n";
            if (option.kind == ValueKind::file) {
                values += "                    COMPREPLY=($(compgen -f -- \"$cur\")); return ;;\n";
            } else {
                // For a value that is typed freely the word list is empty, so nothing is offered;
                // the return still matters, as it keeps the option names from being offered where
                // a value belongs.
                values += "                    COMPREPLY=($(compgen -W \"" +
                          offered_words(option.kind) + "\" -- \"$cur\")); return ;;\n";
            }
        }
        script += "        " + std::string(command->name) + ")\n";
        // A command whose options take no values, as completions itself, needs no look at the word
        // before the cursor.
        if (!values.empty()) {
            script += "            case \"$prev\" in\n" + values + "            esac\n";
        }
        // For completions this gives words="-h --help bash zsh fish", so options and positional
        // words are offered together.
        script += "            words=\"" + options +
                  (positional.empty() ? "" : " " + positional) + "\" ;;\n";
    }
    // Reached when no inner branch returned; compgen narrows the words to those that begin with
    // the text at the cursor.
    script +=
        "    esac\n"
        "    COMPREPLY=($(compgen -W \"$words\" -- \"$cur\"))\n"
        "}\n"
        "complete -F _quelvandor quelvandor\n";
    return script;
}

// A text within single quotes of a shell.
std::string single_quoted(std::string_view text) {
    std::string quoted = "'";
    for (const char c : text) {
        if (c == '\'') {
            // A single-quoted string cannot hold its own quote, so the string is closed, an
            // escaped quote added and the string opened again: day's becomes 'day'\''s'.
            quoted += "'\\''";
        } else {
            quoted += c;
        }
    }
    return quoted + "'";
}

// A help as zsh's _arguments shows it in brackets, and its colon-separated parts take it.
std::string zsh_description(std::string_view help) {
    std::string text;
    for (const char c : help) {
        // Without the backslash a colon would end the field and a bracket the description: "HH:MM"
        // becomes "HH\:MM". The backslash is escaped too, so that one in the help stays itself.
        if (c == '[' || c == ']' || c == ':' || c == '\\') text += '\\';
        text += c;
    }
    return text;
}

std::string zsh_action(ValueKind kind) {
    // Files have no word list, so they must be told apart before offered_words, which gives
    // nothing for them.
    if (kind == ValueKind::file) return "_files";
    const std::string words = offered_words(kind);
    // Paper sizes become "(a4 letter)", a fixed list for _arguments. The single space stands for
    // an argument that is expected but has nothing to complete, so zsh shows its label alone.
    return words.empty() ? " " : "(" + words + ")";
}

std::string zsh_script() {
    std::string script =
        "#compdef quelvandor\n"
        "# zsh completion for quelvandor\n"
        "_quelvandor() {\n"
        "    local -a subcommands\n"
        "    subcommands=(\n";
    for (const CommandEntry* command : command_list) {
        // _describe splits each entry at its first bare colon into name and description, so the
        // colon between them stays unescaped while those inside the help are escaped.
        script += "        " + single_quoted(std::string(command->name) + ":" +
                                            zsh_description(command->about)) +
                  "\n";
    }
    script +=
        "    )\n"
        "    if (( CURRENT == 2 )); then\n"
        "        _describe subcommand subcommands\n"
        "        _arguments '--help[show this text and exit]' "
        "'--version[show the version and exit]'\n"
        "        return\n"
        "    fi\n"
        "    case ${words[2]} in\n";
    for (const CommandEntry* command : command_list) {
        script += "        " + std::string(command->name) + ")\n";
        script += "            _arguments \\\n";
        script += "                " +
                  single_quoted("(-h --help)" "{-h,--help}" "[" +
                                zsh_description(help_option_help) + "]") +
                  " \\\n";
        int position = 0;
        for (const OptionShape& option : command->options) {
            std::string described;
            if (option.positional()) {
                described = std::to_string(++position) + ":" + std::string(option.form) + ":" +
                       zsh_action(option.kind);
            } else {
                const std::string forms = form_words(option.form);
                // form_words has turned the comma into a space, so a space here means the option
                // has a short and a long name.
                const bool two = forms.find(' ') != std::string::npos;
                // The list in parentheses tells zsh which options to stop offering once this one
                // is typed, so that -o is not offered after --output.
                const std::string names =
                    two ? "(" + forms + ")" + "{" + std::string(option.form) + "}"
                        : std::string(option.form);
                described = names + "[" + zsh_description(option.help) + "]";
                if (option.takes_value()) {
                    // The label of the value is what follows the last hyphen of the form:
                    // "-o,--output" gives "output".
                    described += ":" + std::string(option.form.substr(option.form.rfind('-') + 1)) +
                            ":" + zsh_action(option.kind);
                }
            }
            // The braces of two names are zsh's to expand, outside the quotes.
            const std::size_t close = described.find('}');
            // The opening parenthesis marks an option of two names. Looking for braces alone would
            // not do, because a help text may hold them, as that of day's --format does.
            if (described.starts_with('(') && close != std::string::npos) {
                const std::size_t open = described.find('{');
                // The result reads '(-o --output)'{-o,--output}'[help]', which zsh expands into
                // two arguments, one for each name.
                script += "                " + single_quoted(described.substr(0, open)) +
                          described.substr(open, close - open + 1) +
                          single_quoted(described.substr(close + 1)) + " \\\n";
            } else {
                script += "                " + single_quoted(described) + " \\\n";
            }
        }
        // Takes off the last space, backslash and newline, three characters, since a continuation
        // after the last argument would join the closing ";;" to it. The help line written first
        // makes sure that there is such an ending to remove.
        script.erase(script.size() - 3);
        script += "\n            ;;\n";
    }
    script +=
        "    esac\n"
        "}\n"
        "_quelvandor \"$@\"\n";
    return script;
}

std::string fish_script() {
    // The first complete line turns file names off for the whole command, so an option that wants
    // a file has to turn them on again.
    std::string script =
        "# fish completion for quelvandor\n"
        "complete -c quelvandor -f\n"
        "complete -c quelvandor -n __fish_use_subcommand -l help -d 'show this text and exit'\n"
        "complete -c quelvandor -n __fish_use_subcommand -l version -d 'show the version and "
        "exit'\n";
    // The subcommands are offered while none has been typed, which is what __fish_use_subcommand
    // tests.
    for (const CommandEntry* command : command_list) {
        script += "complete -c quelvandor -n __fish_use_subcommand -a " +
                  std::string(command->name) + " -d " + single_quoted(command->about) + "\n";
    }
    for (const CommandEntry* command : command_list) {
        // The condition that limits a line to one subcommand; it is in quotes because it is a
        // command with an argument and -n takes a single word.
        const std::string when =
            "complete -c quelvandor -n '__fish_seen_subcommand_from " +
            std::string(command->name) + "'";
        script += when + " -s h -l help -d " + single_quoted(help_option_help) + "\n";
        for (const OptionShape& option : command->options) {
            const std::string words = offered_words(option.kind);
            if (option.positional()) {
                // A positional argument with no words to offer, such as a date, gets no line at
                // all.
                if (!words.empty()) script += when + " -a " + single_quoted(words) + "\n";
                continue;
            }
            std::string line = when;
            for (std::size_t start = 0; start < option.form.size();) {
                const std::size_t comma =
                    std::min(option.form.find(',', start), option.form.size());
                const std::string_view one = option.form.substr(start, comma - start);
                // The hyphens are cut off because fish adds its own: "-o,--output" gives " -s o -l
                // output".
                line += one.starts_with("--") ? " -l " + std::string(one.substr(2))
                                              : " -s " + std::string(one.substr(1));
                start = comma + 1;
            }
            if (option.kind == ValueKind::file) {
                // -r requires a value and -F allows file names, against the -f at the head of the
                // script.
                line += " -r -F";
            } else if (option.takes_value()) {
                // -x requires a value and keeps file names out. A flag comes to neither branch, so
                // fish expects no value after it.
                line += " -x";
                if (!words.empty()) line += " -a " + single_quoted(words);
            }
            script += line + " -d " + single_quoted(option.help) + "\n";
        }
    }
    return script;
}

}  // namespace

const CommandEntry completions_command{
    "completions", N_("The shell's completions of the subcommands and their options"),
    N_("Example: quelvandor completions bash > /etc/bash_completion.d/quelvandor"),
    completions_shapes, &run_with<CompletionsOptions, completions_options, read_completions>};

// The shell has no default: leaving it out is refused before the text is used. The names are
// compared in the form folded_name gives, while the refusal quotes the word as it was typed.
CompletionsRequest read_completions(const CompletionsOptions& options, const CommandContext&) {
    if (!options.shell) throw Failure::refusal(_("completions needs a shell: bash, zsh or fish"));
    const std::string shell = folded_name(*options.shell);
    if (shell == "bash") return {Shell::bash};
    if (shell == "zsh") return {Shell::zsh};
    if (shell == "fish") return {Shell::fish};
    // TRANSLATORS: %s the shell as typed, in quotes.
    throw Failure::refusal(format_message(_("unknown shell %s: it is bash, zsh or fish"),
                                          {quoted_printable(*options.shell, 40)}));
}

std::string completion_script(Shell shell) {
    switch (shell) {
        case Shell::bash: return bash_script();
        case Shell::zsh: return zsh_script();
        case Shell::fish: break;
    }
    // fish leaves the switch to return here, so that the function ends in a return; a shell added
    // to the enum but not to the switch would get fish's script too.
    return fish_script();
}

std::string print(const CompletionsRequest& request, const CommandContext&) {
    return completion_script(request.shell);
}

}  // namespace quelvandor
