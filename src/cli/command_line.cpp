// The subcommands and their options, parsed with CLI11; the help, the version and every
// refusal of the command line as one line on standard error.
#include "cli/command_line.hpp"

#include <CLI/CLI.hpp>

#include <cctype>
#include <utility>

#include "cli/usage_error.hpp"
#include "console/printable.hpp"

namespace quelvandor {
namespace {

constexpr std::string_view overview =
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
    "  compare [DATE]      one date under every correlation, side by side\n"
    "                        quelvandor compare 2026-12-24\n"
    "DATE is YYYY-MM-DD. day, month, find and ics take --rule sahagun (the default,\n"
    "new year's day February 2), duran (March 1), vaillant (February 12), a\n"
    "new year's day of your own as MM-DD, or caso: Caso's correlation, a count\n"
    "unbroken by leap days with a 365-day year that drifts. compare shows them all,\n"
    "and a custom --rule MM-DD too. 'quelvandor SUBCOMMAND --help' tells more.\n"
    "Refused arguments end with status 2, a search that finds nothing with 1.\n"
    "\n"
    "  --help     show this text and exit\n"
    "  --version  show the version and exit\n";

constexpr std::string_view rule_help =
    "correlation: sahagun (default, Feb 2), duran (Mar 1), vaillant (Feb 12), MM-DD or caso";
constexpr std::string_view try_help = " (try 'quelvandor --help')";

// A refusal as one line, control bytes shown as '?'.
std::string refusal_line(std::string_view message) {
    return "quelvandor: " + printable_ascii(message, 200);
}

// CLI11's sentence, begun in small letters as the program's own messages are.
std::string in_small_letters(std::string sentence) {
    if (!sentence.empty()) {
        sentence[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(sentence[0])));
    }
    return sentence;
}

CommandOutcome refused(std::string_view message, std::string_view hint = {}) {
    return {2, {}, refusal_line(message) + std::string(hint) + "\n"};
}

}  // namespace

// The app and the values its options fill, which every reading starts again from empty.
struct CommandLine::Parser {
    CLI::App app{"The calendar of the Aztecs of Mexico", "quelvandor"};
    TypedArguments typed_;
    std::vector<std::pair<CLI::App*, Subcommand>> subcommands;

    explicit Parser(const std::string& version) {
        app.set_version_flag("--version", "quelvandor " + version);
        app.require_subcommand(0, 1);

        CLI::App* day = app.add_subcommand("day", "The day analysis of a date, as the screen shows it");
        day->add_option("date", typed_.date, "YYYY-MM-DD from 1940-01-01 to 2099-12-31 (default: today)");
        day->footer("Example: quelvandor day 2024-06-15 --rule duran");

        CLI::App* month = app.add_subcommand("month", "The month calendar, as the screen shows it");
        month->add_option("month", typed_.month, "YYYY-MM from 1940-01 to 2099-12 (default: this month)");
        month->footer("Example: quelvandor month 2024-06 > june.txt");

        CLI::App* find = app.add_subcommand(
            "find", "The next dates that carry every field given (strictly after --from)");
        find->add_option("--number", typed_.number, "1 to 13 or its name (ce ... matlactlihuanyei)");
        find->add_option("--sign", typed_.sign, "1 to 20, its name (acatl) or its meaning (reed)");
        find->add_option("--month", typed_.solar_month, "the twenty-day month: 1 to 19 or its name "
                                                       "(Toxcatl; Nemontemi is 19)");
        find->add_option("--month-day", typed_.month_day, "day of the twenty-day month: 1 to 20 (1 to "
                                                         "5 in the Nemontemi)");
        find->add_flag("--ceremony", typed_.ceremony, "a day of a moveable ceremony");
        find->add_option("--same-as", typed_.same_as, "the number and sign of this date (YYYY-MM-DD)");
        find->add_option("--from", typed_.from, "search from this date, YYYY-MM-DD (default: today)");
        find->add_flag("--previous", typed_.previous, "the dates before --from, nearest first");
        find->add_option("--count", typed_.count, "how many dates (default: 1)");
        find->footer("Example: quelvandor find --number 1 --sign acatl --count 3");

        CLI::App* hours = app.add_subcommand(
            "hours", "The hours of the day and night and their rulers, from the sunrise and sunset "
                     "given or worked out for a place");
        hours->add_option("--sunrise", typed_.sunrise, "HH:MM from 00:00 to 11:59");
        hours->add_option("--sunset", typed_.sunset, "HH:MM from 12:00 to 23:59");
        hours->add_option("--next-sunrise", typed_.next_sunrise,
                          "HH:MM from 00:00 to 11:59 (default: --sunrise)");
        hours->add_option("--at", typed_.at, "a place as LAT,LON in degrees, north and east positive: "
                                            "the times are worked out for it");
        hours->add_option("--date", typed_.date, "with --at: the local date, YYYY-MM-DD (default: "
                                                "today)");
        hours->add_option("--tz", typed_.zone, "with --at: the time zone, as America/Mexico_City "
                                              "(default: TZ, else the system's)");
        hours->footer("Examples: quelvandor hours --sunrise 05:59 --sunset 19:17\n"
                      "          quelvandor hours --at 19.4326,-99.1332 --tz America/Mexico_City");

        CLI::App* ics = app.add_subcommand(
            "ics", "An iCalendar file of the count: an all-day event for every day");
        ics->add_option("--from", typed_.from, "the first day, YYYY-MM-DD (default: January 1 of the "
                                              "year of --to, else of this year)");
        ics->add_option("--to", typed_.to, "the last day, YYYY-MM-DD (default: December 31 of the "
                                          "year of --from, else of this year)");
        ics->footer("Example: quelvandor ics --from 2025-01-01 --to 2026-12-31 > aztec.ics");

        CLI::App* compare = app.add_subcommand(
            "compare", "One date under every correlation: sahagun, duran, vaillant and caso");
        compare->add_option("date", typed_.date,
                            "YYYY-MM-DD from 1940-01-01 to 2099-12-31 (default: today)");
        compare->add_option("--rule", typed_.rule, "a custom new year's day as MM-DD, shown too");
        compare->footer("Example: quelvandor compare 2026-12-24 --rule 05-01");

        for (CLI::App* command : {day, month, find, ics}) {
            command->add_option("--rule", typed_.rule, std::string(rule_help));
        }
        for (CLI::App* command : {day, month, find, hours, compare}) {
            command->add_flag("--json", typed_.json, "one JSON document instead of text");
        }

        subcommands = {{day, Subcommand::day},     {month, Subcommand::month},
                       {find, Subcommand::find},   {hours, Subcommand::hours},
                       {ics, Subcommand::ics},     {compare, Subcommand::compare}};
    }
};

CommandLine::CommandLine(const std::string& version) : parser_(std::make_unique<Parser>(version)) {}

CommandLine::~CommandLine() = default;

std::variant<Request, CommandOutcome> CommandLine::read(const std::vector<std::string>& arguments,
                                                        const CommandContext& context) {
    // --help and --version stand alone; the first argument beyond them is the one refused.
    const bool alone = arguments.front() == "--help" || arguments.front() == "--version";
    if (alone && arguments.size() > 1) {
        return refused("unexpected argument '" + arguments[1] + "'", try_help);
    }
    CLI::App& app = parser_->app;
    TypedArguments& typed = parser_->typed_;
    typed = {};
    try {
        std::vector<const char*> argv{"quelvandor"};
        for (const std::string& argument : arguments) argv.push_back(argument.c_str());
        app.parse(static_cast<int>(argv.size()), argv.data());
        for (const auto& [command, subcommand] : parser_->subcommands) {
            if (app.got_subcommand(command)) typed.subcommand = subcommand;
        }
        return read_request(typed, context);
    } catch (const CLI::CallForHelp&) {
        return CommandOutcome{0, app.get_subcommands().empty() ? std::string(overview) : app.help(),
                              {}};
    } catch (const CLI::CallForVersion& version) {
        return CommandOutcome{0, std::string(version.what()) + "\n", {}};
    } catch (const CLI::ExtrasError&) {
        // CLI11 lists the extras last to first; the first one is the one to name.
        const std::vector<std::string> extras = app.remaining(true);
        return refused("unexpected argument '" + (extras.empty() ? "" : extras.front()) + "'",
                       try_help);
    } catch (const CLI::ParseError& error) {
        return refused(in_small_letters(error.what()), try_help);
    } catch (const UsageError& error) {
        return refused(error.what());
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
        carry_out(std::get<Request>(read), context, out);
        return {};
    } catch (const NothingFound& nothing) {
        return {1, {}, refusal_line(nothing.message) + "\n"};
    } catch (const UsageError& error) {
        return refused(error.what());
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
