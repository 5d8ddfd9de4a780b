// The subcommands and their options, parsed with CLI11; the help, the version and every
// refusal of the command line as one line on standard error.
#include "cli/command_line.hpp"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <deque>
#include <optional>
#include <utility>

#include "calendar/usage_error.hpp"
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
    "  print [YEAR | YYYY-MM] -o FILE [--paper a4|letter]\n"
    "                      a calendar to print: the year's title page and\n"
    "                      twelve month pages (.pdf), or one month (.pdf,\n"
    "                      .svg, .png); -o - writes a PDF to standard output\n"
    "                        quelvandor print 2025 -o aztec-2025.pdf\n"
    "  compare [DATE]      one date under every correlation, side by side\n"
    "                        quelvandor compare 2026-12-24\n"
    "DATE is YYYY-MM-DD. day, month, find, ics and print take --rule sahagun (the\n"
    "default, new year's day February 2), duran (March 1), vaillant (February 12),\n"
    "a new year's day of your own as MM-DD, or caso: Caso's correlation, a count\n"
    "unbroken by leap days with a 365-day year that drifts. compare shows them all,\n"
    "and a custom --rule MM-DD too. 'quelvandor SUBCOMMAND --help' tells more, as\n"
    "'quelvandor --help SUBCOMMAND' does. Refused arguments end with status 2, a\n"
    "search that finds nothing or a file that cannot be written with 1; a search\n"
    "that finds fewer dates than --count lists them with 0 and says so on standard\n"
    "error.\n"
    "\n"
    "  --help     show this text and exit\n"
    "  --version  show the version and exit\n");
}


// What the terminal may be sent, by the locale the output is written in.
ShownCharacters shown_characters(const CommandContext& context) {
    return context.glyphs == Glyphs::utf8 ? ShownCharacters::utf8 : ShownCharacters::ascii;
}

// The longest message shown whole: what the user typed is already cut short inside it, and the
// longest of the program's own (a table that cannot be drawn, in Spanish) runs to some 250.
constexpr std::size_t longest_message = 400;

// A message as one line: the characters of what the user typed as they were typed where the
// locale can show them, '?' for the rest and for every control byte.
std::string message_line(std::string_view message, const CommandContext& context) {
    return "quelvandor: " + printable_text(message, longest_message, shown_characters(context));
}

CommandOutcome refused(std::string_view message, const CommandContext& context,
                       std::string_view hint = {}) {
    return {2, {}, message_line(message, context) + std::string(hint) + "\n"};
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

// An option of a subcommand as the refusals name it: whether it takes a value.
struct OptionShape {
    std::string name;  // "--rule"
    bool takes_value;
};

}  // namespace

// The app and the values its options fill, which every reading starts again from empty.
struct CommandLine::Parser {
    CLI::App app{_("The calendar of the Aztecs of Mexico"), "quelvandor"};
    TypedArguments typed_;
    struct Command {
        CLI::App* app;
        Subcommand subcommand;
        std::vector<OptionShape> options;

        bool takes(std::string_view name) const {
            return std::any_of(options.begin(), options.end(),
                               [name](const OptionShape& o) { return o.name == name; });
        }
    };
    std::deque<Command> commands;  // kept in place as more are added

    // An option whose text is kept as typed, empty or not; given, it is read and checked.
    CLI::Option* text_option(Command& command, const std::string& name, TypedText& text,
                             const std::string& help) {
        // "-o,--output" names one option twice; a positional argument has no dash.
        for (std::size_t start = 0; start < name.size();) {
            const std::size_t comma = std::min(name.find(',', start), name.size());
            const std::string one = name.substr(start, comma - start);
            if (one.starts_with('-')) command.options.push_back({one, true});
            start = comma + 1;
        }
        return command.app->add_option_function<std::string>(
            name, [&text](const std::string& value) { text = value; }, help);
    }

    // A flag takes no value: --json=maybe is refused, not read as a truth value.
    CLI::Option* flag(Command& command, const std::string& name, bool& given,
                      const std::string& help) {
        command.options.push_back({name, false});
        return command.app->add_flag(name, given, help)->disable_flag_override();
    }

    Command& subcommand(const std::string& name, Subcommand which, const std::string& about) {
        return commands.emplace_back(Command{app.add_subcommand(name, about), which, {}});
    }

    explicit Parser(const std::string& version) {
        app.set_version_flag("--version", "quelvandor " + version);
        app.require_subcommand(0, 1);
        // The help's own words; the subcommands take the options' group and the help flag from
        // here.
        app.option_defaults()->group(_("Options"));
        app.set_help_flag("-h,--help", _("Print this help message and exit"));
        const auto formatter = app.get_formatter();
        formatter->label("Usage", _("Usage"));
        formatter->label("OPTIONS", _("OPTIONS"));
        formatter->label("Options", _("Options"));
        formatter->label("Positionals", _("Positionals"));
        TypedArguments& t = typed_;

        Command& day = subcommand("day", Subcommand::day,
                                  _("The day analysis of a date, as the screen shows it"));
        // TRANSLATORS: the name of the date argument in the help.
        text_option(day, _("date"), t.date,
                    _("YYYY-MM-DD from 1940-01-01 to 2099-12-31 (default: today)"));
        day.app->footer(_("Example: quelvandor day 2024-06-15 --rule duran"));

        Command& month = subcommand("month", Subcommand::month,
                                    _("The month calendar, as the screen shows it"));
        // TRANSLATORS: the name of the month argument in the help.
        text_option(month, _("month"), t.month,
                    _("YYYY-MM from 1940-01 to 2099-12 (default: this month)"));
        month.app->footer(_("Example: quelvandor month 2024-06 > june.txt"));

        Command& find = subcommand(
            "find", Subcommand::find,
            _("The next dates that carry every field given (strictly after --from)"));
        text_option(find, "--number", t.number, _("1 to 13 or its name (ce ... matlactlihuanyei)"));
        text_option(find, "--sign", t.sign, _("1 to 20, its name (acatl) or its meaning (reed)"));
        text_option(find, "--month", t.solar_month,
                    _("the twenty-day month: 1 to 19 or its name (Toxcatl; Nemontemi is 19)"));
        text_option(find, "--month-day", t.month_day,
                    _("day of the twenty-day month: 1 to 20 (1 to 5 in the Nemontemi)"));
        flag(find, "--ceremony", t.ceremony, _("a day of a moveable ceremony"));
        text_option(find, "--same-as", t.same_as,
                    _("the number and sign of this date (YYYY-MM-DD)"));
        text_option(find, "--from", t.from,
                    _("search from this date, YYYY-MM-DD (default: today)"));
        flag(find, "--previous", t.previous, _("the dates before --from, nearest first"));
        text_option(find, "--count", t.count,
                    _("how many dates (default: 1); fewer found are listed, with a note on "
                      "standard error"));
        find.app->footer(_("Example: quelvandor find --number 1 --sign acatl --count 3"));

        Command& hours = subcommand(
            "hours", Subcommand::hours,
            _("The hours of the day and night and their rulers, from the sunrise and sunset "
              "given or worked out for a place"));
        text_option(hours, "--sunrise", t.sunrise, _("HH:MM from 00:00 to 11:59"));
        text_option(hours, "--sunset", t.sunset, _("HH:MM from 12:00 to 23:59"));
        text_option(hours, "--next-sunrise", t.next_sunrise,
                    _("HH:MM from 00:00 to 11:59 (default: --sunrise)"));
        text_option(hours, "--at", t.at, _("a place as LAT,LON in degrees, north and east "
                                           "positive: the times are worked out for it"));
        text_option(hours, "--date", t.date,
                    _("with --at: the local date, YYYY-MM-DD (default: today)"));
        text_option(hours, "--tz", t.zone, _("with --at: the time zone, as America/Mexico_City "
                                             "(default: TZ, else the system's)"));
        hours.app->footer(_("Examples: quelvandor hours --sunrise 05:59 --sunset 19:17\n"
                            "          quelvandor hours --at 19.4326,-99.1332 --tz "
                            "America/Mexico_City"));

        Command& ics = subcommand("ics", Subcommand::ics,
                                  _("An iCalendar file of the count: an all-day event for every day"));
        text_option(ics, "--from", t.from,
                    _("the first day, YYYY-MM-DD (default: January 1 of the year of --to, else "
                      "of this year)"));
        text_option(ics, "--to", t.to,
                    _("the last day, YYYY-MM-DD (default: December 31 of the year of --from, "
                      "else of this year)"));
        ics.app->footer(_("Example: quelvandor ics --from 2025-01-01 --to 2026-12-31 > aztec.ics"));

        Command& print = subcommand(
            "print", Subcommand::print,
            _("A calendar to print: a year's title page and twelve month pages as a PDF, "
              "or one month's page as a PDF, SVG or PNG"));
        // TRANSLATORS: the name of the year or month argument in the help.
        text_option(print, _("period"), t.year_or_month,
                    _("YYYY, the year from 1940 to 2099 (default: this year), or YYYY-MM, one "
                      "month"));
        text_option(print, "-o,--output", t.output,
                    _("the file, whose ending chooses the format: .pdf, .svg or .png (a month "
                      "only); - for a PDF on standard output, when it is not a terminal"));
        text_option(print, "--paper", t.paper, _("a4 (default) or letter, in landscape"));
        print.app->footer(_("Example: quelvandor print 2025 -o aztec-2025.pdf\n"
                            "         quelvandor print 2024-02 --rule duran -o february.png\n"
                            "         quelvandor print 2026-10 --rule caso -o october.svg"));

        Command& compare = subcommand(
            "compare", Subcommand::compare,
            _("One date under every correlation: sahagun, duran, vaillant and caso"));
        text_option(compare, _("date"), t.date,
                    _("YYYY-MM-DD from 1940-01-01 to 2099-12-31 (default: today)"));
        text_option(compare, "--rule", t.rule, _("a custom new year's day as MM-DD, shown too"));
        compare.app->footer(_("Example: quelvandor compare 2026-12-24 --rule 05-01"));

        for (Command* command : {&day, &month, &find, &ics, &print}) {
            text_option(*command, "--rule", t.rule,
                        _("correlation: sahagun (default, Feb 2), duran (Mar 1), vaillant "
                          "(Feb 12), MM-DD or caso"));
        }
        for (Command* command : {&day, &month, &find, &hours, &compare}) {
            flag(*command, "--json", t.json, _("one JSON document instead of text"));
        }
        // The type of every value, as the help names it; the help flag, which a subcommand takes
        // before its options' group, in that group.
        for (const Command& command : commands) {
            command.app->get_help_ptr()->group(_("Options"));
            for (CLI::Option* option : command.app->get_options()) {
                if (!option->get_type_name().empty()) option->type_name(_("TEXT"));
            }
        }
    }

    const Command* command_named(std::string_view name) const {
        for (const Command& command : commands) {
            if (command.app->get_name() == name) return &command;
        }
        return nullptr;
    }

    // An option used against its shape, in the program's words: a flag given a value (even
    // one CLI11 would read as a truth value), an option given twice or without its value, a
    // short option other than -h (or a cluster of them). CLI11 would refuse most of these in
    // its own words; the rest it would read in ways nobody means.
    std::optional<std::string> misuse_of(const std::vector<std::string>& arguments) const {
        // The subcommand is the first argument that names one: the program itself takes no
        // value that could hide it.
        const Command* command = nullptr;
        std::vector<std::string> seen;
        for (std::size_t i = 0; i < arguments.size(); ++i) {
            const std::string& argument = arguments[i];
            // No argument of the program begins with '-', so "--" would mark nothing, and
            // CLI11 would still read some of what follows it as options.
            if (argument == "--") return unexpected(argument);
            if (command == nullptr && (command = command_named(argument)) != nullptr) continue;
            if (argument.size() > 1 && argument[0] == '-' && argument[1] != '-' && argument != "-h" &&
                !(command != nullptr && command->takes(argument))) {
                return unexpected(argument);
            }
            const std::size_t equals = argument.find('=');
            const std::string name = argument.substr(0, equals);
            if (name == "--help" || name == "--version") {
                if (equals != std::string::npos) return takes_no_value(name);
                continue;
            }
            if (command == nullptr) continue;
            const auto shape = std::find_if(command->options.begin(), command->options.end(),
                                            [&name](const OptionShape& o) { return o.name == name; });
            if (shape == command->options.end()) continue;
            if (!shape->takes_value) {
                if (equals != std::string::npos) return takes_no_value(name);
                continue;
            }
            if (std::find(seen.begin(), seen.end(), name) != seen.end()) {
                // TRANSLATORS: %s an option.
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
};

CommandLine::CommandLine(const std::string& version) : parser_(std::make_unique<Parser>(version)) {}

CommandLine::~CommandLine() = default;

std::variant<Request, CommandOutcome> CommandLine::read(const std::vector<std::string>& arguments,
                                                        const CommandContext& context) {
    const bool help = arguments.front() == "--help" || arguments.front() == "-h";
    // "--help day" asks what "day --help" does.
    if (help && arguments.size() == 2 && parser_->command_named(arguments[1])) {
        return read({arguments[1], "--help"}, context);
    }
    // --help and --version stand alone; the first argument beyond them is the one refused.
    const bool alone = help || arguments.front() == "--version";
    if (alone && arguments.size() > 1) {
        return refused(unexpected(arguments[1]), context, try_help());
    }
    const bool known = parser_->command_named(arguments.front()) != nullptr;
    const std::string more_help = try_help(known ? arguments.front() : std::string_view{});
    // CLI11 would refuse most of these itself, but in its own words.
    if (const auto misuse = parser_->misuse_of(arguments)) {
        return refused(*misuse, context, more_help);
    }
    CLI::App& app = parser_->app;
    TypedArguments& typed = parser_->typed_;
    typed = {};
    try {
        std::vector<const char*> argv{"quelvandor"};
        for (const std::string& argument : arguments) argv.push_back(argument.c_str());
        app.parse(static_cast<int>(argv.size()), argv.data());
        for (const Parser::Command& command : parser_->commands) {
            if (app.got_subcommand(command.app)) typed.subcommand = command.subcommand;
        }
        return read_request(typed, context);
    } catch (const CLI::CallForHelp&) {
        return CommandOutcome{
            0, text_for(app.get_subcommands().empty() ? overview() : app.help(), context.glyphs),
            {}};
    } catch (const CLI::CallForVersion& version) {
        return CommandOutcome{0, std::string(version.what()) + "\n", {}};
    } catch (const CLI::ExtrasError&) {
        // CLI11 lists the extras last to first; the first one is the one to name.
        const std::vector<std::string> extras = app.remaining(true);
        return refused(unexpected(extras.empty() ? "" : extras.front()), context, try_help());
    } catch (const CLI::ParseError&) {
        // Anything else CLI11 refuses, without its sentence, which is not the program's.
        return refused(_("cannot read these arguments"), context, more_help);
    } catch (const UsageError& error) {
        return refused(error.what(), context);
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
        return {0, {}, note.empty() ? std::string() : message_line(note, context) + "\n"};
    } catch (const NothingFound& nothing) {
        return {1, {}, message_line(nothing.message, context) + "\n"};
    } catch (const OutputFailed& failed) {
        return {1, {}, message_line(failed.message, context) + "\n"};
    } catch (const UsageError& error) {
        return refused(error.what(), context);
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
