// Every refusal of the command line: status 2, nothing on standard output, one line on
// standard error that names what was wrong and what is accepted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_runner.hpp"

namespace quelvandor {
namespace {

using testing::run_cli;

struct Case {
    std::vector<std::string> arguments;
    std::string message;  // a part of the line
};

const Case cases[] = {
    {{"day", "2024-02-30"}, "bad date '2024-02-30': there is no such day"},
    {{"day", "2023-02-29"}, "no such day"},
    {{"day", "15/06/2024"}, "bad date '15/06/2024': a date is YYYY-MM-DD, from 1940-01-01 to 2099-12-31"},
    {{"day", "2024-6-15"}, "a date is YYYY-MM-DD"},
    {{"day", "1939-12-31"}, "date '1939-12-31' is out of range"},
    {{"day", "2100-01-01"}, "out of range"},
    {{"day", "--rule", "aztec"}, "unknown rule 'aztec'; a rule is sahagun, duran, vaillant, caso or a custom"},
    {{"day", "--rule", "vailant"}, "did you mean 'vaillant'?"},
    {{"day", "--rule", "02-29"}, "February 29 has none"},
    {{"day", "--rule", "13-01"}, "bad new year's day '13-01'"},
    {{"month", "2024-13"}, "bad month '2024-13': a month is YYYY-MM"},
    {{"month", "1939-12"}, "month '1939-12' is out of range"},
    {{"month", "2024-06-01"}, "a month is YYYY-MM"},
    {{"find"}, "find needs at least one of --number, --sign, --month, --month-day, --ceremony"},
    {{"find", "--sign", "acatle"}, "unknown sign 'acatle'; did you mean 'acatl'?"},
    {{"find", "--sign", "21"}, "sign '21' is out of range: it is 1 to 20"},
    {{"find", "--number", "0"}, "number '0' is out of range: it is 1 to 13"},
    {{"find", "--number", "2.5"}, "unknown number '2.5'"},
    {{"find", "--number", "omee"}, "did you mean 'ome'?"},
    {{"find", "--month", "toxcat"}, "did you mean 'Toxcatl'?"},
    {{"find", "--month", "20"}, "month '20' is out of range: it is 1 to 19"},
    {{"find", "--month", "19", "--month-day", "6"}, "--month-day of the Nemontemi '6' is out of range: it is 1 to 5"},
    {{"find", "--month-day", "21"}, "--month-day '21' is out of range: it is 1 to 20"},
    {{"find", "--sign", "1", "--count", "0"}, "--count '0' is out of range"},
    {{"find", "--sign", "1", "--from", "2024-13-01"}, "bad --from '2024-13-01'"},
    {{"find", "--same-as", "1997-02-01"}, "uncounted leap day"},
    {{"find", "--same-as", "2024-06-15", "--sign", "1"}, "cannot go with --number or --sign"},
    {{"hours", "--sunrise", "12:00", "--sunset", "18:00"}, "bad --sunrise '12:00': it is HH:MM from 00:00 to 11:59"},
    {{"hours", "--sunrise", "06:00", "--sunset", "11:59"}, "bad --sunset '11:59': it is HH:MM from 12:00 to 23:59"},
    {{"hours", "--sunrise", "6:00", "--sunset", "18:00"}, "bad --sunrise '6:00'"},
    {{"hours", "--sunrise", "06:60", "--sunset", "18:00"}, "bad --sunrise '06:60'"},
    {{"hours", "--sunrise", "06:00", "--sunset", "18:00", "--next-sunrise", "24:00"}, "bad --next-sunrise"},
    {{"hours", "--sunset", "18:00"}, "hours needs --sunrise and --sunset, or --at LAT,LON"},
    {{"today"}, "unexpected argument 'today'"},
    {{"day", "2024-06-15", "a", "b"}, "unexpected argument 'a'"},
    {{"ics", "--from", "2024-06-02", "--to", "2024-06-01"}, "--from 2024-06-02 comes after --to 2024-06-01"},
    {{"ics", "--to", "2100-01-01"}, "out of range"},
    {{"--colour"}, "--colour"},
    {{"day", "--colour"}, "--colour"},
    {{"day", "2024-06-15", "2024-06-16"}, "2024-06-16"},
    {{"--help", "day"}, "unexpected argument 'day'"},
    {{"day", "\x1b[2J"}, "bad date '?[2J'"},
};

TEST(Refusals, EachNamesWhatWasWrongOnOneLine) {
    for (const Case& c : cases) {
        std::string shown;
        for (const std::string& a : c.arguments) shown += a + " ";
        const CommandOutcome outcome = run_cli(c.arguments);
        EXPECT_EQ(outcome.status, 2) << shown;
        EXPECT_EQ(outcome.out, "") << shown;
        EXPECT_TRUE(outcome.err.starts_with("quelvandor: ")) << shown << outcome.err;
        EXPECT_EQ(outcome.err.find('\n'), outcome.err.size() - 1) << shown << outcome.err;
        EXPECT_EQ(outcome.err.find('\x1b'), std::string::npos) << shown;
        EXPECT_NE(outcome.err.find(c.message), std::string::npos) << shown << "\n" << outcome.err;
    }
}

TEST(Refusals, AClockOutsideTheSupportedDatesAsksForADate) {
    for (const char* command : {"day", "month", "ics"}) {
        const CommandOutcome outcome =
            run_command_line({command}, {.today = {2100, 3, 1}, .version = "1.2.3"});
        EXPECT_EQ(outcome.status, 2) << command;
        EXPECT_EQ(outcome.out, "");
        EXPECT_NE(outcome.err.find("today, 2100-03-01, is outside the supported dates"),
                  std::string::npos) << outcome.err;
    }
    const CommandOutcome given =
        run_command_line({"day", "2099-12-31"}, {.today = {2100, 3, 1}, .version = "1.2.3"});
    EXPECT_EQ(given.status, 0) << given.err;
}

TEST(Refusals, HelpAndVersionAnswerOnStandardOutput) {
    const CommandOutcome help = run_cli({"--help"});
    EXPECT_EQ(help.status, 0);
    for (const char* line : {"Usage: quelvandor", "  day [DATE]", "  month [YYYY-MM]", "  find FIELD",
                             "  hours --sunrise HH:MM", "quelvandor find --number 1 --sign acatl"}) {
        EXPECT_NE(help.out.find(line), std::string::npos) << line;
    }
    for (const char* command : {"day", "month", "find", "hours", "ics"}) {
        const CommandOutcome sub = run_cli({command, "--help"});
        EXPECT_EQ(sub.status, 0) << command;
        EXPECT_TRUE(sub.out.find(std::string("Usage: quelvandor ") + command) != std::string::npos)
            << sub.out;
        EXPECT_NE(sub.out.find("quelvandor " + std::string(command) + " "), std::string::npos)
            << sub.out;
    }
    EXPECT_EQ(run_cli({"--version"}).out, "quelvandor 1.2.3\n");
}

}  // namespace
}  // namespace quelvandor
