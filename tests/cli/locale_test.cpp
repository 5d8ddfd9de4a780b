// The command line under its users' locales, taken up as the program takes them up: Turkish,
// whose capital I folds to a dotless small letter, and German, whose numbers have a decimal
// comma. Neither changes what a name matches or how a number is written.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>
#include <vector>

#include "command_runner.hpp"
#include "console/number_form.hpp"
#include "console/terminal/terminal_backend.hpp"
#include "user_locale.hpp"

namespace quelvandor {
namespace {

using testing::run_cli;
using testing::UserLocale;

std::vector<std::vector<std::string>> commands_with_numbers() {
    return {{"hours", "--at", "19.4326,-99.1332", "--tz", "America/Mexico_City", "--date",
             "2024-06-20"},
            {"hours", "--at", "19.4326,-99.1332", "--tz", "America/Mexico_City", "--date",
             "2024-06-20", "--json"},
            {"hours", "--sunrise", "06:40", "--sunset", "18:48", "--json"},
            {"day", "2024-06-15", "--json"},
            {"month", "2024-06"},
            {"find", "--sign", "acatl", "--count", "3"}};
}

// What each command prints in the C locale, before any other is taken up.
std::vector<CommandOutcome> outcomes_in_c_locale() {
    std::vector<CommandOutcome> outcomes;
    for (const auto& command : commands_with_numbers()) outcomes.push_back(run_cli(command));
    return outcomes;
}

TEST(Locales, NamesAreMatchedInAnyCaseUnderTurkish) {
    const std::vector<std::string> pairs[][2] = {
        {{"find", "--sign", "QUIAHUITL"}, {"find", "--sign", "quiahuitl"}},
        {{"find", "--month", "IZCALLI"}, {"find", "--month", "izcalli"}},
        {{"find", "--number", "MATLACTLIHUANYEI"}, {"find", "--number", "matlactlihuanyei"}},
        {{"find", "--sign", "FLINT KNIFE"}, {"find", "--sign", "flint knife"}},
        {{"day", "2024-06-15", "--rule", "VAILLANT"}, {"day", "2024-06-15", "--rule", "vaillant"}},
        {{"day", "2024-06-15", "--rule", "DURAN"}, {"day", "2024-06-15", "--rule", "duran"}},
    };
    std::vector<std::string> in_c_locale;
    for (const auto& [upper, lower] : pairs) in_c_locale.push_back(run_cli(lower).out);

    const UserLocale turkish("tr_TR.UTF-8");
    if (!turkish.available()) GTEST_SKIP() << "no tr_TR.UTF-8 locale";
    for (std::size_t i = 0; i < std::size(pairs); ++i) {
        const CommandOutcome upper = run_cli(pairs[i][0]);
        EXPECT_EQ(status_of(upper), 0) << pairs[i][0][2] << ": " << upper.err;
        EXPECT_EQ(upper.out, in_c_locale[i]) << pairs[i][0][2];
    }
    // A name with the Turkish capital dotted I is no name of the tables.
    EXPECT_EQ(status_of(run_cli({"find", "--sign", "QU\xC4\xB0" "AHUITL"})), 2);
}

TEST(Locales, NumbersKeepTheirDecimalPointUnderGerman) {
    const std::vector<CommandOutcome> expected = outcomes_in_c_locale();
    const UserLocale german("de_DE.UTF-8");
    if (!german.available()) GTEST_SKIP() << "no de_DE.UTF-8 locale";
    const auto commands = commands_with_numbers();
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const CommandOutcome outcome = run_cli(commands[i]);
        EXPECT_EQ(status_of(outcome), status_of(expected[i])) << commands[i][0] << outcome.err;
        EXPECT_EQ(outcome.out, expected[i].out) << commands[i][0];
    }
    EXPECT_NE(run_cli(commands[0]).out.find("19.4326 N, 99.1332 W"), std::string::npos);
    // The full-screen program writes its numbers with a point as well.
    EXPECT_EQ(format_number(1.5), " 1.5");
}

}  // namespace
}  // namespace quelvandor
