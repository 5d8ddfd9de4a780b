// The subcommands and their options, parsed with CLI11 for the one subcommand that runs; the
// help, the version and every refusal of the command line as one line on standard error.
#include "cli/command_line.hpp"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <optional>
#include <utility>

#include "calendar/failure.hpp"
#include "cli/commands/command_list.hpp"
#include "cli/commands/parsed_command.hpp"
#include "console/cell_view.hpp"
#include "i18n/printable.hpp"
#include "i18n/message_format.hpp"
#include "i18n/translate.hpp"

namespace quelvandor {
namespace {

std::string overview() {
    return _(
    // TRANSLATORS: the whole of --help; its lines keep within 80 columns, and the subcommands
    // and options stay as they are.
    "Usage: quelvandor [SUBCOMMAND [OPTIONS]]\n"
    "The calendar of the Aztecs of Mexico, for any date from 1940 to 2099:\n"
    "each day's number and sign of the 260-day count and its place in the\n"
    "365-day solar year, under the year-start rule you pick.\n"
    "\n"
    "Without a subcommand it runs full screen in a terminal of at least 80 x 25\n"
    "and is worked from the keyboard. Each prompt takes a line ended by Enter.\n"
    "The main menu has no exit of its own; the screens of its choices are left\n"
    "with these keys:\n"
    "  1. calendar                     M menu, X exit\n"
    "  2. day analysis                 M menu, R restart, X exit\n"
    "  3. numbers, signs, and weeks    M menu\n"
    "  4. hours of the day and night   M menu, X exit\n"
    "A typed line can be edited with Left, Right, Home, End, Delete, Backspace,\n"
    "Ctrl-U, Ctrl-W and Ctrl-K. Left and Right (and Page Up and Page Down) step\n"
    "the day analysis, the calendar and the weeks as P and N do.\n"
    "Ctrl-C leaves at any time, with the terminal restored. Ctrl-L draws the\n"
    "screen again. With NO_COLOR set and not empty, the screen has no colours.\n"
    "\n"
    "Subcommands print to standard output, as text or with --json as JSON:\n"
    "  day [DATE]          the day analysis of a date (default: today)\n"
    "                        quelvandor day 2024-06-15\n"
    "  month [YYYY-MM]     the month calendar, the count in every day's cell\n"
    "                        quelvandor month 2024-06 > june.txt\n"
    "  find FIELD...       the next dates with a number, sign, day of a\n"
    "                      twenty-day month or ceremony\n"
    "                        quelvandor find --number 1 --sign acatl\n"
    "  hours --sunrise HH:MM --sunset HH:MM [--next-sunrise HH:MM]\n"
    "                      the hours of the day and night and their rulers\n"
    "                        quelvandor hours --sunrise 06:40 --sunset 18:48\n"
    "  hours --at LAT,LON [--date DATE] [--tz ZONE]\n"
    "                      the same with the sun's times worked out for a place\n"
    "                        quelvandor hours --at 19.4326,-99.1332\n"
    "  ics [--from DATE] [--to DATE]\n"
    "                      an iCalendar file of the count, a day an event\n"
    "                        quelvandor ics > aztec.ics\n"
    "  table --from DATE --to DATE [--json | --csv]\n"
    "                      the days of a range, a line each, as text, JSON\n"
    "                      lines or CSV\n"
    "                        quelvandor table --from 2026-01-01 --to 2026-12-31\n"
    "  print [YEAR | YYYY-MM] -o FILE [--paper a4|letter]\n"
    "                      a calendar to print: the year's title page, twelve\n"
    "                      month pages and the 260-day count (.pdf), or one\n"
    "                      month (.pdf, .svg, .png); -o - writes a PDF to\n"
    "                      standard output\n"
    "                        quelvandor print 2025 -o aztec-2025.pdf\n"
    "  compare [DATE]      one date under every correlation, side by side\n"
    "                        quelvandor compare 2026-12-24\n"
    "  completions bash|zsh|fish\n"
    "                      the shell's completions of the subcommands and options\n"
    "                        quelvandor completions bash > quelvandor.bash\n"
    "DATE is YYYY-MM-DD. day, month, find, ics, table and print take --rule sahagun\n"
    "(the default, new year's day February 2), duran (March 1), vaillant (February\n"
    "12), a new year's day of your own as MM-DD, or caso: Caso's correlation, a\n"
    "count unbroken by leap days with a 365-day year that drifts. compare shows them\n"
    "all, and a custom --rule MM-DD too. 'quelvandor SUBCOMMAND --help' tells more,\n"
    "as 'quelvandor --help SUBCOMMAND' does. Refused arguments end with status 2, a\n"
    "search that finds nothing or a file that cannot be written with 1; a search\n"
    "that finds fewer dates than --count lists them with 0 and says so on standard\n"
    "error.\n"
    "\n"
    "  --help     show this text and exit\n"
    "  --version  show the version and exit\n");
}


// The longest message shown whole: what the user typed is already cut short inside it, and the
// longest of the program's own (an unknown field of --format with the names it takes, in
// Spanish) runs to some 420.
constexpr std::size_t longest_message = 500;

// A message as one line: the characters of what the user typed as they were typed where the
// locale is UTF-8 and can show them, '?' for the rest and for every control byte. Elsewhere
// the letters of the catalogue, and of the system's reasons, in the locale's characters:
// Latin-1's own bytes, or without their accents in ASCII.
std::string message_line(std::string_view message, const CommandContext& context) {
    return "quelvandor: " +
           (context.glyphs == Glyphs::utf8
                ? printable_text(message, longest_message, ShownCharacters::utf8)
                : printable_text(message, longest_message, context.glyphs));
}

CommandOutcome refused(std::string_view message, const CommandContext& context,
                       std::string_view hint = {}) {
    return {FailureKind::refused, {}, message_line(message, context) + std::string(hint) + "\n"};
}

// Where to read more about a subcommand, or about them all.
std::string try_help(std::string_view subcommand = {}) {
    if (subcommand.empty()) return _(" (try 'quelvandor --help')");
    // TRANSLATORS: %s the subcommand whose help to read.
    return format_message(_(" (try 'quelvandor %s --help')"), {subcommand});
}

// "unexpected argument 'x'"
std::string unexpected(std::string_view argument) {
    // TRANSLATORS: %s the argument as typed, in quotes.
    return format_message(_("unexpected argument %s"), {quoted_printable(argument, 40)});
}

std::string takes_no_value(std::string_view option) {
    // TRANSLATORS: %s an option.
    return format_message(_("%s takes no value"), {option});
}

std::string needs_a_value(std::string_view option) {
    // TRANSLATORS: %s an option.
    return format_message(_("%s needs a value"), {option});
}

// A value that begins with a minus: a date of a year before 1 (-0586-07-24), a day number
// (jd:-5 begins otherwise) or a negative number; no option of the program begins with "-" and
// a digit.
bool is_negative_value(std::string_view argument) {
    return argument.size() > 1 && argument[0] == '-' && argument[1] >= '0' && argument[1] <= '9';
}

// The arguments as CLI11 reads them whole: an option's value that begins with a minus joined
// to it (--from=-0586-01-01), and such a positional value after "--", where CLI11 takes it
// for a positional rather than a short option.
std::vector<std::string> with_negative_values_marked(const std::vector<std::string>& arguments,
                                                     const CommandEntry* command) {
    std::vector<std::string> marked;
    std::vector<std::string> positional;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const OptionShape* shape = command != nullptr ? command->option_named(argument) : nullptr;
        if (shape != nullptr && shape->takes_value() && i + 1 < arguments.size() &&
            is_negative_value(arguments[i + 1])) {
            marked.push_back(argument + "=" + arguments[++i]);
        } else if (is_negative_value(argument)) {
            positional.push_back(argument);
        } else {
            marked.push_back(argument);
        }
    }
    if (!positional.empty()) {
        marked.emplace_back("--");
        marked.insert(marked.end(), positional.begin(), positional.end());
    }
    return marked;
}

// An option used against its shape, in the program's words: a flag given a value (even
// one CLI11 would read as a truth value), an option given twice or without its value, a
// short option other than -h (or a cluster of them). CLI11 would refuse most of these in
// its own words; the rest it would read in ways nobody means.
std::optional<std::string> misuse_of(const std::vector<std::string>& arguments) {
    // The subcommand is the first argument that names one: the program itself takes no
    // value that could hide it.
    const CommandEntry* command = nullptr;
    std::vector<std::string> seen;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // No argument of the program begins with '-', so "--" would mark nothing, and
        // CLI11 would still read some of what follows it as options.
        if (argument == "--") return unexpected(argument);
        if (command == nullptr && (command = command_named(argument)) != nullptr) continue;
        if (is_negative_value(argument)) continue;
        if (argument.size() > 1 && argument[0] == '-' && argument[1] != '-' && argument != "-h" &&
            !(command != nullptr && command->option_named(argument) != nullptr)) {
            return unexpected(argument);
        }
        const std::size_t equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        if (name == "--help" || name == "--version") {
            if (equals != std::string::npos) return takes_no_value(name);
            continue;
        }
        if (command == nullptr) continue;
        const OptionShape* shape = command->option_named(name);
        if (shape == nullptr) continue;
        if (!shape->takes_value()) {
            if (equals != std::string::npos) return takes_no_value(name);
            continue;
        }
        // TRANSLATORS: %s an option.
        if (std::find(seen.begin(), seen.end(), name) != seen.end()) {
            return format_message(_("%s is given more than once"), {name});
        }
        seen.push_back(name);
        if (equals == std::string::npos) {
            if (i + 1 == arguments.size()) return needs_a_value(name);
            ++i;  // its value, whatever it looks like
        } else if (equals + 1 == argument.size()) {
            return needs_a_value(name);
        }
    }
    return std::nullopt;
}

// The first argument that names a subcommand: the one that runs.
const CommandEntry* subcommand_of(const std::vector<std::string>& arguments) {
    for (const std::string& argument : arguments) {
        if (const CommandEntry* command = command_named(argument)) return command;
    }
    return nullptr;
}

// The program's app with the one subcommand that runs. The help's words are looked up only
// when the help is asked for: nothing else shows them.
class Parser final : public ParsedCommand {
public:
    Parser(const std::string& version, const CommandEntry* command,
           const std::vector<std::string>& arguments, const CommandContext& context, bool help)
        : arguments_(with_negative_values_marked(arguments, command)),
          app_(help ? _("The calendar of the Aztecs of Mexico") : "", "quelvandor"),
          context_(context),
          help_(help) {
        argv_.push_back("quelvandor");
        for (const std::string& argument : arguments_) argv_.push_back(argument.c_str());
        app_.set_version_flag("--version", "quelvandor " + version);
        app_.require_subcommand(0, 1);
        if (help_) {
            // The subcommand takes the options' group and the help flag from here.
            app_.option_defaults()->group(_("Options"));
            app_.set_help_flag("-h,--help", _("Print this help message and exit"));
            const auto formatter = app_.get_formatter();
            formatter->label("Usage", _("Usage"));
            formatter->label("OPTIONS", _("OPTIONS"));
            formatter->label("Options", _("Options"));
            formatter->label("Positionals", _("Positionals"));
        }
        if (command != nullptr) {
            sub_ = app_.add_subcommand(std::string(command->name),
                                       help_ ? _(command->about) : "");
            if (help_) {
                sub_->footer(_(command->footer));
                sub_->get_help_ptr()->group(_("Options"));
            }
        }
    }

    CLI::App& app() { return app_; }

    void declare_text(const OptionShape& shape, TypedText& text) override {
        const std::string name(shape.positional() && help_ ? _(shape.form.data()) : shape.form);
        CLI::Option* option = sub_->add_option_function<std::string>(
            name, [&text](const std::string& value) { text = value; },
            help_ ? _(shape.help) : "");
        // The type of every value, as the help names it.
        if (help_ && !option->get_type_name().empty()) option->type_name(_("TEXT"));
    }

    void declare_flag(const OptionShape& shape, bool& given) override {
        // A flag takes no value: --json=maybe is refused, not read as a truth value.
        sub_->add_flag(std::string(shape.form), given, help_ ? _(shape.help) : "")
            ->disable_flag_override();
    }

    void parse() override { app_.parse(static_cast<int>(argv_.size()), argv_.data()); }

    const CommandContext& context() const override { return context_; }

private:
    std::vector<std::string> arguments_;
    CLI::App app_;
    CLI::App* sub_ = nullptr;
    std::vector<const char*> argv_;
    const CommandContext& context_;
    bool help_;
};

}  // namespace

CommandLine::CommandLine(std::string version) : version_(std::move(version)) {}

std::variant<Request, CommandOutcome> CommandLine::read(const std::vector<std::string>& arguments,
                                                        const CommandContext& context) {
    const bool help = arguments.front() == "--help" || arguments.front() == "-h";
    // "--help day" asks what "day --help" does.
    if (help && arguments.size() == 2 && command_named(arguments[1])) {
        return read({arguments[1], "--help"}, context);
    }
    // --help and --version stand alone; the first argument beyond them is the one refused.
    const bool alone = help || arguments.front() == "--version";
    if (alone && arguments.size() > 1) {
        return refused(unexpected(arguments[1]), context, try_help());
    }
    // Alone, they need no parser.
    if (help) return CommandOutcome{{}, text_for(overview(), context.glyphs), {}};
    if (alone) return CommandOutcome{{}, "quelvandor " + version_ + "\n", {}};
    const bool known = command_named(arguments.front()) != nullptr;
    const std::string more_help = try_help(known ? arguments.front() : std::string_view{});
    // CLI11 would refuse most of these itself, but in its own words.
    if (const auto misuse = misuse_of(arguments)) {
        return refused(*misuse, context, more_help);
    }
    const CommandEntry* command = subcommand_of(arguments);
    const bool help_asked = std::any_of(arguments.begin(), arguments.end(), [](const auto& a) {
        return a == "--help" || a == "-h";
    });
    Parser parser(version_, command, arguments, context, help_asked);
    CLI::App& app = parser.app();
    try {
        if (command == nullptr) {
            parser.parse();
        } else {
            command->run(parser);
        }
        // Read without a subcommand, the arguments ask for the day.
        if (!parser.request) return Request(read_day(DayOptions{}, context));
        return std::move(*parser.request);
    } catch (const CLI::CallForHelp&) {
        return CommandOutcome{
            {}, text_for(app.get_subcommands().empty() ? overview() : app.help(), context.glyphs),
            {}};
    } catch (const CLI::CallForVersion& version) {
        return CommandOutcome{{}, std::string(version.what()) + "\n", {}};
    } catch (const CLI::ExtrasError&) {
        // CLI11 lists the extras last to first; the first one is the one to name.
        const std::vector<std::string> extras = app.remaining(true);
        return refused(unexpected(extras.empty() ? "" : extras.front()), context, try_help());
    } catch (const CLI::ParseError&) {
        // Anything else CLI11 refuses, without its sentence, which is not the program's.
        return refused(_("cannot read these arguments"), context, more_help);
    } catch (const Failure& failure) {
        return CommandOutcome{failure.kind(), {}, message_line(failure.message(), context) + "\n"};
    }
}

CommandOutcome run_command_line(const std::vector<std::string>& arguments,
                                const CommandContext& context, const Output& out) {
    CommandLine command_line(context.version);
    auto read = command_line.read(arguments, context);
    if (auto* answer = std::get_if<CommandOutcome>(&read)) {
        if (!answer->out.empty()) out(std::exchange(answer->out, {}));
        return std::move(*answer);
    }
    try {
        const std::string note = carry_out(std::get<Request>(read), context, out);
        return {{}, {}, note.empty() ? std::string() : message_line(note, context) + "\n"};
    } catch (const Failure& failure) {
        return {failure.kind(), {}, message_line(failure.message(), context) + "\n"};
    }
}

CommandOutcome run_command_line(const std::vector<std::string>& arguments,
                                const CommandContext& context) {
    std::string text;
    CommandOutcome outcome =
        run_command_line(arguments, context, [&text](std::string_view piece) { text += piece; });
    outcome.out = std::move(text);
    return outcome;
}

}  // namespace quelvandor
