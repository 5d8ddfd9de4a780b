// The web page's calls against the command line: the same values typed give the same JSON as
// --json prints, and the same refusal as the program writes to standard error.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/command_runner.hpp"
#include "web/page_calls.hpp"

namespace quelvandor {
namespace {

using json = nlohmann::ordered_json;
using testing::run_cli;

// Makes each page call with the values its paired command line is given and compares the two
// results, so neither side needs an expected text written here. A Case keeps the page's side as a
// function, which runs only when a test's loop calls it. The two sides of a Case are written out
// separately, so a value changed in one must be changed in the other. Answers are compared as
// parsed JSON and refusals as text, while stepping a day and listing the rules are checked against
// values written in their tests.
struct Case {
    std::vector<std::string> arguments;    // the command line's, without --json
    std::function<std::string()> page;     // the page's call with the same values
};

// An option left out of the command is an empty string in the page's call, or false for a flag.
// Each find names its --from, so the start of the search is the same on both sides.
std::vector<Case> answered_cases() {
    using namespace page;
    return {
        {{"day", "2024-06-15"}, [] { return day("2024-06-15", ""); }},
        {{"day", "2024-02-29", "--rule", "duran"}, [] { return day("2024-02-29", "duran"); }},
        {{"day", "2024-06-15", "--rule", "05-01"}, [] { return day("2024-06-15", "05-01"); }},
        {{"day", "1521-08-13", "--rule", "caso"}, [] { return day("1521-08-13", "caso"); }},
        {{"day", "-0100-03-01", "--rule", "caso"}, [] { return day("-0100-03-01", "caso"); }},
        {{"month", "2024-06"}, [] { return month("2024-06", ""); }},
        {{"month", "2024-02", "--rule", "duran"}, [] { return month("2024-02", "duran"); }},
        {{"month", "1582-10", "--rule", "caso"}, [] { return month("1582-10", "caso"); }},
        {{"compare", "2024-06-15"}, [] { return compare("2024-06-15", ""); }},
        {{"compare", "1900-01-01", "--rule", "05-01"}, [] { return compare("1900-01-01", "05-01"); }},
        {{"find", "--number", "1", "--sign", "acatl", "--count", "3", "--from", "2024-01-01"},
         [] { return find("1", "acatl", "", "", false, "2024-01-01", false, "3", ""); }},
        {{"find", "--ceremony", "--previous", "--count", "4", "--from", "2030-05-05", "--rule",
          "vaillant"},
         [] { return find("", "", "", "", true, "2030-05-05", true, "4", "vaillant"); }},
        {{"find", "--month", "Toxcatl", "--month-day", "20", "--count", "2", "--from",
          "1600-01-01", "--rule", "caso"},
         [] { return find("", "", "Toxcatl", "20", false, "1600-01-01", false, "2", "caso"); }},
        // Fewer than asked: the search reaches the last of the rule's dates.
        {{"find", "--number", "1", "--sign", "acatl", "--count", "5", "--from", "2099-01-01"},
         [] { return find("1", "acatl", "", "", false, "2099-01-01", false, "5", ""); }},
    };
}

TEST(PageCalls, AnswerTheJsonOfTheCommandLine) {
    for (const Case& c : answered_cases()) {
        std::vector<std::string> arguments = c.arguments;
        // Added to a copy, since the table's arguments are const and do without it.
        arguments.push_back("--json");
        const CommandOutcome outcome = run_cli(arguments);
        ASSERT_FALSE(outcome.failure) << c.arguments.front() << ": " << outcome.err;
        json page_answer = json::parse(c.page());
        // find's note goes to standard error on the command line, beside the JSON.
        if (c.arguments.front() == "find") {
            // With a note, standard error "quelvandor: X\n" loses its 12-character prefix and must
            // equal the page's "X" plus a newline. Without one, the page must still have "note",
            // as an empty string: a missing key would make get throw.
            EXPECT_EQ(page_answer["note"].get<std::string>() + (outcome.err.empty() ? "" : "\n"),
                      outcome.err.empty() ? "" : outcome.err.substr(std::string("quelvandor: ").size()));
            // The command's JSON has no such key, so it has to go before the whole objects are
            // compared.
            page_answer.erase("note");
        }
        // Parsing drops differences of spacing, but ordered_json compares objects in order, so the
        // keys must come in the same order too.
        EXPECT_EQ(page_answer, json::parse(outcome.out)) << c.arguments[1];
    }
}

TEST(PageCalls, RefuseAsTheCommandLineDoes) {
    using namespace page;
    const std::vector<Case> refused = {
        {{"day", "2024-13-01"}, [] { return day("2024-13-01", ""); }},
        {{"day", "1900-01-01"}, [] { return day("1900-01-01", ""); }},
        {{"day", "2024-06-15", "--rule", "02-30"}, [] { return day("2024-06-15", "02-30"); }},
        {{"month", "2024-6"}, [] { return month("2024-6", ""); }},
        {{"month", "1500-01"}, [] { return month("1500-01", ""); }},
        {{"compare", "2024-06-15", "--rule", "02-02"}, [] { return compare("2024-06-15", "02-02"); }},
        {{"find", "--sign", "xyz", "--from", "2024-01-01"},
         [] { return find("", "xyz", "", "", false, "2024-01-01", false, "", ""); }},
        {{"find", "--number", "1", "--count", "0", "--from", "2024-01-01"},
         [] { return find("1", "", "", "", false, "2024-01-01", false, "0", ""); }},
        {{"find", "--from", "2024-01-01"},
         [] { return find("", "", "", "", false, "2024-01-01", false, "", ""); }},
    };
    for (const Case& c : refused) {
        const CommandOutcome outcome = run_cli(c.arguments);
        ASSERT_TRUE(outcome.failure) << c.arguments[1];
        const json page_answer = json::parse(c.page());
        // Checked before the key is read below, because operator[] on a const object needs the key
        // to be there.
        ASSERT_TRUE(page_answer.contains("failure")) << c.arguments[1] << ": " << page_answer;
        // The page gives the bare message; the prefix and the newline are the command line's.
        // Comparing all of standard error also shows that nothing else was written there.
        EXPECT_EQ("quelvandor: " + page_answer["failure"].get<std::string>() + "\n", outcome.err);
    }
}

TEST(PageCalls, StepOneDayAcrossTheReformAndTheYearZero) {
    struct Step {
        const char* from;
        int by;
        const char* rule;
        const char* to;
    };
    // Thursday 4 October 1582 (Julian) was followed by Friday 15 October (Gregorian).
    const Step steps[] = {
        {"2024-02-28", 1, "", "2024-02-29"},
        {"2024-03-01", -1, "", "2024-02-29"},
        {"1582-10-04", 1, "caso", "1582-10-15"},
        {"1582-10-15", -1, "caso", "1582-10-04"},
        {"0001-01-01", -1, "caso", "0000-12-31"},
        {"2099-12-31", -1, "", "2099-12-30"},
    };
    for (const Step& s : steps) {
        const json answer = json::parse(page::step(s.from, s.by, s.rule));
        // An answer without "date" is replaced by its whole text, so a refused step fails with its
        // reason shown.
        EXPECT_EQ(answer.value("date", answer.dump()), s.to) << s.from << " " << s.by;
    }
}

TEST(PageCalls, ListTheNamedRules) {
    const json rules = json::parse(page::rules());
    // Stops the test on another count, as the lines below index up to 3 in a const array.
    ASSERT_EQ(rules.size(), 4u);
    EXPECT_EQ(rules[0], (json{{"key", "sahagun"}, {"name", "Sahagun"}, {"new_year", "02-02"}}));
    EXPECT_EQ(rules[3]["key"], "caso");
    // Caso's correlation has no new year's day: its key is there, with null for a value.
    EXPECT_TRUE(rules[3]["new_year"].is_null());
}

}  // namespace
}  // namespace quelvandor
