// Every refusal of the command line: status 2, nothing on standard output, one line on
// standard error that names what was wrong and what is accepted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_runner.hpp"

namespace quelvandor {
namespace {

using testing::run_cli;

// Runs the whole command line in process with argument lists and checks the status, standard
// output and standard error that come back. The bulk is a table pairing arguments with a fragment
// of the expected error, and one loop holds each row to the same shape of answer. The later tests
// cover what a table of fragments cannot: inputs that must be accepted, the same input under two
// character sets, and a clock set by hand. They share no state, so rows and tests can be added or
// reordered freely.
struct Case {
    std::vector<std::string> arguments;
    // Searched for anywhere in the error, so a row may give the full sentence or just its telling
    // words. Two rows can pin two parts of one message, as the 1939-12-31 rows do with the range
    // and with the opening words.
    std::string message;  // a part of the line
};

// Ranges depend on the other arguments, which is why near-identical dates recur. 1939-12-31 falls
// outside a fixed new year's day but inside Caso's range. The Julian upper limit is 3000-12-10
// because that calendar is then 21 days behind, making it the same day as Gregorian 3000-12-31.
// 1500-02-29 has no Gregorian day, since 1500 divides by 100 and not by 400. Month day 6 is
// refused with month 19 alone, the Nemontemi, while other months go up to 20.
const Case cases[] = {
    {{"day", "2024-02-30"}, "bad date '2024-02-30': there is no such day"},
    {{"day", "2023-02-29"}, "no such day"},
    {{"day", "15/06/2024"}, "bad date '15/06/2024': a date is YYYY-MM-DD (-YYYY before the year 1), jd:N or rd:N, from 1940-01-01 to 2099-12-31"},
    {{"day", "1939-12-31"}, "a fixed new year's day counts from 1940-01-01 to 2099-12-31; --rule caso counts from -2999-01-01 to 3000-12-31"},
    {{"day", "-3000-12-07", "--rule", "caso"}, "date '-3000-12-07' is out of range: dates go from -2999-01-01 to 3000-12-31"},
    {{"day", "3001-01-01", "--rule", "caso", "--calendar", "julian"}, "dates go from -2999-01-01 to 3000-12-10"},
    {{"day", "1582-10-10", "--rule", "caso"}, "the Julian calendar ended on 1582-10-04 and the Gregorian began on 1582-10-15"},
    {{"day", "1500-02-29", "--rule", "caso", "--calendar", "gregorian"}, "no such day"},
    {{"day", "jd:x"}, "bad date 'jd:x': a date is"},
    {{"day", "rd:123456789"}, "bad date 'rd:123456789'"},
    {{"day", "rd:1"}, "date 'rd:1' is out of range"},
    {{"day", "--calendar", "mayan"}, "unknown calendar 'mayan'; a calendar is auto"},
    {{"day", "--rule", "caso", "--anchor", "1521-08-13 = 1 coatl, 2 Xocotl Uetzi"}, "--rule and --anchor each name the count"},
    {{"day", "--anchor", "1521-08-13 = 1 coatl"}, "bad --anchor '1521-08-13 = 1 coatl': an anchor is"},
    {{"day", "--anchor", "1521-08-13 = 1 coatl, 6 Nemontemi"}, "the Nemontemi have five days"},
    {{"day", "--anchor", "1521-08-13 = 1 coatl, 21 Toxcatl"}, "day '21' is out of range: it is 1 to 20"},
    {{"day", "--anchor", "1521-08-13 = 14 coatl, 2 Toxcatl"}, "number '14' is out of range"},
    {{"day", "--anchor", "1521-08-13 = 1 coatle, 2 Toxcatl"}, "did you mean 'coatl'?"},
    {{"day", "--anchor", "4000-01-01 = 1 coatl, 2 Toxcatl"}, "--anchor '4000-01-01' is out of range"},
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
    {{"hours", "--sunrise", "6:0", "--sunset", "18:00"}, "bad --sunrise '6:0'"},
    {{"hours", "--sunrise", "006:00", "--sunset", "18:00"}, "bad --sunrise '006:00'"},
    {{"hours", "--sunrise", "06:60", "--sunset", "18:00"}, "bad --sunrise '06:60'"},
    {{"hours", "--sunrise", "06:00", "--sunset", "18:00", "--next-sunrise", "24:00"}, "bad --next-sunrise"},
    {{"hours", "--sunset", "18:00"}, "hours needs --sunrise and --sunset, or --at LAT,LON"},
    {{"today"}, "unexpected argument 'today'"},
    {{"day", "2024-06-15", "a", "b"}, "unexpected argument 'a'"},
    {{"ics", "--from", "2024-06-02", "--to", "2024-06-01"}, "--from 2024-06-02 comes after --to 2024-06-01"},
    {{"ics", "--to", "2100-01-01"}, "out of range"},
    {{"table"}, "table needs --from and --to, the first and the last day"},
    {{"table", "--from", "2024-01-01"}, "table needs --from and --to"},
    {{"table", "--to", "2024-01-01"}, "table needs --from and --to"},
    {{"table", "--from", "2024-06-02", "--to", "2024-06-01"}, "--from 2024-06-02 comes after --to 2024-06-01: the range runs from --from to --to"},
    {{"table", "--from", "2024-01-01", "--to", "2024-01-02", "--json", "--csv"}, "--json and --csv are two forms of the table; give one"},
    {{"table", "--from", "1939-12-31", "--to", "2024-01-02"}, "--from '1939-12-31' is out of range"},
    {{"table", "--from", "2024-01-01", "--to", "2024-02-30"}, "bad --to '2024-02-30'"},
    {{"table", "--from", "", "--to", "2024-01-02"}, "bad --from ''"},
    {{"table", "--from", "2024-01-01", "--to", "2024-01-02", "--rule", "azteca"}, "unknown rule 'azteca'"},
    {{"table", "--from", "2024-01-01", "--to", "2024-01-02", "--csv=yes"}, "--csv takes no value"},
    {{"day", "--format", "{number}", "--json"}, "--format prints its own line; it cannot go with --json"},
    {{"day", "--json", "--format", "{number}"}, "it cannot go with --json"},
    {{"day", "--format", "{nombre}"}, "--format: no field is named 'nombre'; the fields are date, calendar, jd, rd, weekday, rule.name,"},
    {{"day", "--format", ""}, "--format is empty"},
    {{"day", "--format", "{number"}, "--format has a { that opens no field"},
    {{"day", "--format", "a\nb"}, "--format holds a control character"},
    {{"day", "--format", "{number}", "--format", "{sign}"}, "--format is given more than once"},
    {{"--colour"}, "--colour"},
    {{"day", "--colour"}, "--colour"},
    {{"day", "2024-06-15", "2024-06-16"}, "2024-06-16"},
    {{"--help", "day", "2024-06-15"}, "unexpected argument 'day'"},
    {{"--help", "today"}, "unexpected argument 'today'"},
    {{"day", "\x1b[2J"}, "bad date '?[2J'"},
    // An empty argument is read like any other, not taken for one left out.
    {{"day", ""}, "bad date '': a date is YYYY-MM-DD"},
    {{"month", ""}, "bad month '': a month is YYYY-MM"},
    {{"day", "--rule", ""}, "unknown rule ''; a rule is sahagun"},
    {{"find", "--number", ""}, "unknown number ''"},
    {{"find", "--sign", ""}, "unknown sign ''"},
    {{"find", "--month", ""}, "unknown month ''"},
    {{"find", "--month-day", ""}, "bad --month-day ''"},
    {{"find", "--same-as", ""}, "bad --same-as date ''"},
    {{"find", "--sign", "1", "--count", ""}, "bad --count '': it is a number from 1 to 58440"},
    {{"find", "--sign", "1", "--from", ""}, "bad --from ''"},
    {{"ics", "--from", ""}, "bad --from ''"},
    {{"ics", "--to", ""}, "bad --to ''"},
    {{"hours", "--sunrise", "", "--sunset", "18:00"}, "bad --sunrise ''"},
    {{"hours", "--sunrise", "06:00", "--sunset", "18:00", "--next-sunrise", ""}, "bad --next-sunrise ''"},
    {{"hours", "--at", ""}, "''"},
    {{"hours", "--at", "19.43,-99.13", "--date", ""}, "bad --date ''"},
    {{"hours", "--at", "19.43,-99.13", "--tz", ""}, "''"},
    // What the parser refuses, in the program's words.
    {{"day", "--rule", "duran", "--rule", "vaillant"}, "--rule is given more than once (try 'quelvandor day --help')"},
    {{"find", "--sign", "1", "--count=2", "--count", "3"}, "--count is given more than once"},
    {{"find", "--sign", "1", "--count"}, "--count needs a value (try 'quelvandor find --help')"},
    {{"day", "--rule="}, "--rule needs a value"},
    {{"hours", "--at"}, "--at needs a value"},
    {{"day", "--json=maybe"}, "--json takes no value (try 'quelvandor day --help')"},
    {{"day", "--json=true"}, "--json takes no value"},
    {{"find", "--sign", "1", "--previous=no"}, "--previous takes no value"},
    {{"find", "--ceremony=1"}, "--ceremony takes no value"},
    {{"--version=1"}, "--version takes no value"},
    {{"day", "--help=day"}, "--help takes no value"},
    {{"day", "-hx"}, "unexpected argument '-hx'"},
    {{"find", "-n", "1"}, "unexpected argument '-n'"},
    {{"day", "--", "2024-06-15"}, "unexpected argument '--'"},
    {{"", "day", "--rule", "a", "--rule", "b"}, "--rule is given more than once"},
};

// Every check is an EXPECT, so one bad row is reported and the loop still goes on to the rest.
TEST(Refusals, EachNamesWhatWasWrongOnOneLine) {
    for (const Case& c : cases) {
        std::string shown;
        // Labels a failure with the arguments that caused it. An empty argument leaves just its
        // space, so it shows as a doubled or leading blank.
        for (const std::string& a : c.arguments) shown += a + " ";
        const CommandOutcome outcome = run_cli(c.arguments);
        EXPECT_EQ(status_of(outcome), 2) << shown;
        EXPECT_EQ(outcome.out, "") << shown;
        EXPECT_TRUE(outcome.err.starts_with("quelvandor: ")) << shown << outcome.err;
        // The first line break must also be the last character, which allows exactly one line: for
        // "ab\n" both sides are 2. With no text at all both sides would be npos, because size() -
        // 1 wraps round, so it is the prefix check above that catches an empty error.
        EXPECT_EQ(outcome.err.find('\n'), outcome.err.size() - 1) << shown << outcome.err;
        // A raw escape would let a typed argument drive the terminal. The row that passes
        // "\x1b[2J" is the one that puts this to work, and it expects '?[2J' in the message.
        EXPECT_EQ(outcome.err.find('\x1b'), std::string::npos) << shown;
        EXPECT_NE(outcome.err.find(c.message), std::string::npos) << shown << "\n" << outcome.err;
        // Nothing of the parser library's own sentences.
        for (const char* words : {"required", "onvert", "At Most", "TEXT", "Expected", "argument to"}) {
            // The search is case sensitive: "onvert" catches the word with either a capital or a
            // small c, while "Expected" leaves the program's own "unexpected argument" alone. A
            // new message of the program that uses one of these words fails here too and has to be
            // phrased differently.
            EXPECT_EQ(outcome.err.find(words), std::string::npos) << shown << outcome.err;
        }
    }
}

// Blanks around a number, a date or a time are passed over, as around a name.
TEST(Refusals, BlanksAroundANumberAreTakenAsAroundAName) {
    // Each row is one command written twice, first with blanks and then without. The order
    // matters, since the loop below names the two by position. Between them the rows put blanks
    // before, after and on both sides of a value.
    const std::vector<std::string> pairs[][2] = {
        {{"find", "--sign", " 13 ", "--count", " 3"}, {"find", "--sign", "13", "--count", "3"}},
        {{"find", "--number", "4 ", "--month", " 19", "--month-day", " 2 "},
         {"find", "--number", "4", "--month", "19", "--month-day", "2"}},
        {{"find", "--sign", " acatl "}, {"find", "--sign", "acatl"}},
        {{"day", " 2024-06-16 ", "--rule", " 03-01"}, {"day", "2024-06-16", "--rule", "03-01"}},
        {{"month", "2024-06 "}, {"month", "2024-06"}},
        {{"hours", "--sunrise", " 06:10", "--sunset", "18:40 "},
         {"hours", "--sunrise", "06:10", "--sunset", "18:40"}},
    };
    for (const auto& [blanks, bare] : pairs) {
        const CommandOutcome with_blanks = run_cli(blanks);
        // Needed before the outputs are compared: two refusals both print nothing on standard
        // output and would pass as equal.
        EXPECT_EQ(status_of(with_blanks), 0) << bare[0] << with_blanks.err;
        EXPECT_EQ(with_blanks.out, run_cli(bare).out) << bare[0];
    }
    // Blanks inside a number are no number.
    EXPECT_EQ(status_of(run_cli({"find", "--sign", "1", "--count", "1 2"})), 2);
    // A value of nothing but blanks has no number left once they are passed over, so it is refused
    // as an empty one is.
    EXPECT_EQ(status_of(run_cli({"find", "--sign", "1", "--count", "   "})), 2);
}

// What the user typed is shown as typed where the locale can show it: UTF-8 characters as
// themselves, '?' for each in an ASCII locale, and no control character ever, not even one of
// the C1 controls that UTF-8 can spell.
TEST(Refusals, ATypedCharacterIsShownAsItselfWhereTheLocaleCanShowIt) {
    // The expected texts include the quotation marks, so a stray character next to either quote
    // breaks the match.
    struct Shown {
        std::string argument;
        std::string in_utf8, in_ascii;
    };
    const Shown shown_cases[] = {
        {"café", "'café'", "'caf?'"},
        {"día-€", "'día-€'", "'d?a-?'"},
        {"\x1b[2J", "'?[2J'", "'?[2J'"},
        {"a\xc2\x9b" "2J", "'a?2J'", "'a?2J'"},         // U+009B, the C1 CSI
        {"ab\xe2\x80\xae" "cd", "'ab?cd'", "'ab?cd'"},  // U+202E turns the text around
        {"caf\xc3", "'caf?'", "'caf?'"},                  // a character cut short
        {"\xc0\xaf", "'?\?'", "'?\?'"},                  // an overlong slash
        {"\xed\xa0\x80", "'?\?\?'", "'?\?\?'"},           // a surrogate
    };
    for (const Shown& c : shown_cases) {
        const CommandOutcome utf8 = run_cli({"day", c.argument}, Glyphs::utf8);
        const CommandOutcome ascii = run_cli({"day", c.argument}, Glyphs::ascii);
        // The words before and the colon after tie down the whole quoted name, so one '?' too many
        // or too few fails.
        EXPECT_NE(utf8.err.find("bad date " + c.in_utf8 + ":"), std::string::npos) << utf8.err;
        EXPECT_NE(ascii.err.find("bad date " + c.in_ascii + ":"), std::string::npos) << ascii.err;
        // The cast matters where char is signed: a byte such as 0xC3 would be negative there and
        // slip under 0x80.
        for (const char byte : ascii.err) EXPECT_LT(static_cast<unsigned char>(byte), 0x80) << ascii.err;
    }
    // Cut after forty characters, not forty bytes, and never inside one.
    std::string long_name;
    // Each é is two bytes in UTF-8, so the name is 50 characters and 100 bytes. A cut counted in
    // bytes would keep only 20 of them.
    for (int i = 0; i < 50; ++i) long_name += "é";
    const CommandOutcome cut = run_cli({"find", "--sign", long_name});
    std::string forty;
    for (int i = 0; i < 40; ++i) forty += "é";
    // The opening quote before and the dots right after leave room for exactly forty characters;
    // 39 or 41 would not match.
    EXPECT_NE(cut.err.find("'" + forty + "...'"), std::string::npos) << cut.err;
}

// The help asked for after the command is the reference, and both spellings placed before it must
// print the same text. This holds for a lone command name: the table above has --help refused when
// a date follows the command or when the name is unknown.
TEST(Refusals, HelpBeforeASubcommandIsThatSubcommandsHelp) {
    for (const char* command : {"day", "month", "find", "hours", "ics"}) {
        const CommandOutcome after = run_cli({command, "--help"});
        for (const char* help : {"--help", "-h"}) {
            const CommandOutcome before = run_cli({help, command});
            EXPECT_EQ(status_of(before), 0) << command;
            EXPECT_EQ(before.out, after.out) << command;
            EXPECT_EQ(before.err, "");
        }
    }
}

// Calls run_command_line directly to set the clock to 2100-03-01, past the last supported day,
// 2099-12-31. The commands get no date, so they have to fall back on that clock.
TEST(Refusals, AClockOutsideTheSupportedDatesAsksForADate) {
    for (const char* command : {"day", "month", "ics"}) {
        const CommandOutcome outcome =
            run_command_line({command}, {.today = {2100, 3, 1}, .version = "1.2.3"});
        EXPECT_EQ(status_of(outcome), 2) << command;
        EXPECT_EQ(outcome.out, "");
        EXPECT_NE(outcome.err.find("today, 2100-03-01, is outside the supported dates"),
                  std::string::npos) << outcome.err;
    }
    // With a date given, the same clock must do no harm. Checking today before knowing that it is
    // needed would break this.
    const CommandOutcome given =
        run_command_line({"day", "2099-12-31"}, {.today = {2100, 3, 1}, .version = "1.2.3"});
    EXPECT_EQ(status_of(given), 0) << given.err;
}

TEST(Refusals, HelpAndVersionAnswerOnStandardOutput) {
    const CommandOutcome help = run_cli({"--help"});
    EXPECT_EQ(status_of(help), 0);
    // The two leading blanks belong to the match: they find a command's indented entry in the list
    // rather than its name in a sentence.
    for (const char* line : {"Usage: quelvandor", "  day [DATE]", "  month [YYYY-MM]", "  find FIELD",
                             "  hours --sunrise HH:MM", "quelvandor find --number 1 --sign acatl"}) {
        EXPECT_NE(help.out.find(line), std::string::npos) << line;
    }
    for (const char* command : {"day", "month", "find", "hours", "ics"}) {
        const CommandOutcome sub = run_cli({command, "--help"});
        EXPECT_EQ(status_of(sub), 0) << command;
        EXPECT_TRUE(sub.out.find(std::string("Usage: quelvandor ") + command) != std::string::npos)
            << sub.out;
        // The blank after the name asks for the command with something following it on the line,
        // not the bare name at a line's end.
        EXPECT_NE(sub.out.find("quelvandor " + std::string(command) + " "), std::string::npos)
            << sub.out;
    }
    // Compared whole, line break included, so anything printed around the version fails.
    EXPECT_EQ(run_cli({"--version"}).out, "quelvandor 1.2.3\n");
}

}  // namespace
}  // namespace quelvandor
