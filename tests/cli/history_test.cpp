// The command line across the continuous count's span: dates as historians write them, day
// numbers, the calendar of one's choice and an anchor of one's own, against the tests' own
// day counts.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "command_runner.hpp"
#include "formats/typed_values.hpp"
#include "support/historical_oracle.hpp"

namespace quelvandor {
namespace {

using json = nlohmann::ordered_json;
using test_dates::historical_count;
using test_dates::LeapRule;
using testing::run_cli;

// Runs the day command with --json and returns what it printed. The arguments come by value
// because they are extended here. A failure is recorded with EXPECT, since ASSERT cannot be used
// in a function that returns a value, and empty output gives a null JSON value instead of a parse
// exception.
json day_of(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "day");
    arguments.push_back("--json");
    const CommandOutcome outcome = run_cli(arguments);
    EXPECT_EQ(status_of(outcome), 0) << outcome.err;
    return outcome.out.empty() ? json() : json::parse(outcome.out);
}

TEST(History, TheFallOfTenochtitlanInEveryForm) {
    // The two day numbers differ by a constant: 2276828 - 555403 = 1721425, the same difference
    // the random days are tested with further down.
    const json julian = day_of({"1521-08-13", "--rule", "caso"});
    EXPECT_EQ(julian["calendar"], "julian");
    EXPECT_EQ(julian["jd"], 2276828);
    EXPECT_EQ(julian["rd"], 555403);
    EXPECT_EQ(julian["number"], 1);
    EXPECT_EQ(julian["sign_name"], "coatl");
    EXPECT_EQ(julian["solar_month_name"], "Xocotl Uetzi");
    EXPECT_EQ(julian["solar_month_day"], 2);
    EXPECT_EQ(julian["year_bearer"], json::parse(R"({"number": 3, "sign": 3, "sign_name": "calli"})"));
    // The same day given otherwise, and written otherwise.
    for (const std::vector<std::string>& same :
         {std::vector<std::string>{"1521-08-23", "--calendar", "gregorian"},
          {"jd:2276828"}, {"rd:555403"}, {"1521-08-13", "--calendar", "julian"}}) {
        // The loop variable is const, so the rule is added to a copy. August 23 in the Gregorian
        // calendar is the Julian August 13, ten days being the difference in that century.
        std::vector<std::string> arguments = same;
        arguments.insert(arguments.end(), {"--rule", "caso"});
        const json day = day_of(arguments);
        EXPECT_EQ(day["rd"], 555403) << same[0];
        EXPECT_EQ(day["sign_name"], "coatl") << same[0];
    }
    // With a day number there is no date to read, so here --calendar decides only how the date is
    // written.
    EXPECT_EQ(day_of({"rd:555403", "--rule", "caso", "--calendar", "gregorian"})["date"],
              "1521-08-23");
}

TEST(History, TheReformIsOneDayAndItsTenDatesAreNone) {
    const json before = day_of({"1582-10-04", "--rule", "caso"});
    const json after = day_of({"1582-10-15", "--rule", "caso"});
    // October 4 is day 577735 and October 15 is day 577736. The weekdays run on in the same way,
    // from Thursday to Friday.
    EXPECT_EQ(after["rd"].get<int>() - before["rd"].get<int>(), 1);
    EXPECT_EQ(before["weekday"], "Thursday");
    EXPECT_EQ(after["weekday"], "Friday");
    EXPECT_EQ(before["calendar"], "julian");
    EXPECT_EQ(after["calendar"], "gregorian");
    // The first and last of the ten dates passed over. They are refused by default but exist when
    // the Gregorian calendar is used throughout.
    for (const char* none : {"1582-10-05", "1582-10-14"}) {
        EXPECT_EQ(status_of(run_cli({"day", none, "--rule", "caso"})), 2) << none;
        EXPECT_EQ(status_of(run_cli({"day", none, "--rule", "caso", "--calendar", "gregorian"})), 0);
    }
}

// The text says the era and the calendar; the JSON keeps the ISO 8601 year.
TEST(History, AYearBeforeTheYear1) {
    const json day = day_of({"-0586-07-24", "--rule", "caso"});
    EXPECT_EQ(day["date"], "-0586-07-24");
    EXPECT_EQ(day["calendar"], "julian");
    EXPECT_EQ(day["rd"], historical_count().rata_die(LeapRule::julian, {-586, 7, 24}));
    const std::string text = run_cli({"day", "-0586-07-24", "--rule", "caso"}).out;
    // Only the first line of the text is compared. Year -586 counts a year 0, hence 1 + 586 = 587
    // BCE.
    EXPECT_EQ(text.substr(0, text.find('\n')), "date:  July 24  587 BCE (Julian)");
    // Here the date comes after the options, and the year is 0, which must keep its four digits.
    EXPECT_EQ(day_of({"--rule", "caso", "0000-01-01"})["date"], "0000-01-01");
    // A date option takes the minus as well.
    const CommandOutcome found = run_cli({"find", "--rule", "caso", "--sign", "acatl", "--from",
                                          "-0586-07-24"});
    ASSERT_EQ(status_of(found), 0) << found.err;
    // A sign returns within 20 counted days, so the first acatl after July 24 still falls in the
    // same year.
    EXPECT_EQ(found.out.substr(0, 5), "-0586");
}

// Random days of the whole span (a fixed seed) in all three forms, against the oracle's counts.
TEST(History, DayNumbersAndDatesAgreeWithTheOracle) {
    // Unsigned arithmetic wraps modulo 2 to the 32nd by definition, so each run and each platform
    // tests the same 60 days.
    std::uint32_t seed = 2026;
    const long long first = test_dates::first_historical_day();
    const long long last = test_dates::last_historical_day();
    for (int i = 0; i < 60; ++i) {
        seed = seed * 1664525u + 1013904223u;
        // The remainder lies between 0 and last - first, so rd can be either end of the span but
        // never leaves it. The sum is made in long long, as the first days have negative numbers.
        const long long rd = first + seed % static_cast<std::uint32_t>(last - first + 1);
        const json by_rd = day_of({"rd:" + std::to_string(rd), "--rule", "caso"});
        ASSERT_EQ(by_rd["rd"], rd);
        EXPECT_EQ(by_rd["jd"], rd + 1721425);
        // The printed date is fed back in and must give the same object, which tests reading and
        // writing against each other before the oracle is asked.
        const json by_date = day_of({by_rd["date"].get<std::string>(), "--rule", "caso"});
        EXPECT_EQ(by_date, by_rd) << rd;
        const test_dates::CountPlace place =
            test_dates::count_place(test_dates::caso_by_definition(), rd);
        // The oracle knows the two calendars separately and has to be told which one applies:
        // Julian before the day of 1582-10-15, Gregorian from that day on.
        const LeapRule rule = rd < historical_count().rata_die(LeapRule::gregorian, {1582, 10, 15})
                                  ? LeapRule::julian
                                  : LeapRule::gregorian;
        const test_dates::WrittenDate written = historical_count().date(rule, rd);
        EXPECT_EQ(by_rd["date"], iso_date(written.year, written.month, written.day)) << rd;
        EXPECT_EQ(by_rd["number"], place.number) << rd;
        EXPECT_EQ(by_rd["sign"], place.sign) << rd;
        EXPECT_EQ(by_rd["solar_day"], place.vague_day) << rd;
    }
}

TEST(History, CasosOwnAnchorCountsAsCasoDoes) {
    EXPECT_EQ(parse_anchor("1521-08-13 = 1 coatl, 2 Xocotl Uetzi", DateCalendar::automatic),
              caso_anchor);
    // Every spelling the names take elsewhere, blanks around the parts, the day as a number.
    EXPECT_EQ(parse_anchor(" jd:2276828 =ce Snake ,  2   xocotl-uetzi ", DateCalendar::automatic),
              caso_anchor);
    // Sign and month may be given as numbers, here 5 for coatl and 10 for Xocotl Uetzi. The date
    // is the Gregorian form of the same day, so it needs the Gregorian calendar to be equal.
    EXPECT_EQ(parse_anchor("1521-08-23 = 1 5, 2 10", DateCalendar::gregorian), caso_anchor);
    const std::string anchor = "1521-08-13 = 1 coatl, 2 Xocotl Uetzi";
    // Both ends of the span, days on either side of the anchor and the first day after the reform,
    // so that counting backwards from the anchor is tested as well as forwards.
    for (const char* date : {"-2999-01-01", "-0586-07-24", "1519-03-01", "1582-10-15", "2026-12-24",
                             "3000-12-31"}) {
        json caso = day_of({date, "--rule", "caso"});
        json own = day_of({date, "--anchor", anchor});
        EXPECT_EQ(own["rule"],
                  json::parse(R"({"name": "anchor", "anchor": "1521-08-13 = 1 coatl, 2 Xocotl Uetzi",
                                  "new_year": null})"));
        // The rule is the one field that should differ, as it names the anchor. It is checked
        // above and then removed, so that the rest can be compared whole.
        caso.erase("rule");
        own.erase("rule");
        EXPECT_EQ(own, caso) << date;
    }
}

// A table across the reform: one line a day, the day numbers unbroken, the dates changing
// calendar on 15 October 1582.
TEST(History, ATableAcrossTheReform) {
    const CommandOutcome outcome = run_cli(
        {"table", "--from", "1582-10-03", "--to", "1582-10-16", "--rule", "caso", "--json"});
    ASSERT_EQ(status_of(outcome), 0) << outcome.err;
    const std::vector<std::string> lines = testing::lines_of(outcome.out);
    // From the 3rd to the 16th are fourteen dates, less the ten passed over.
    ASSERT_EQ(lines.size(), 4u);
    const std::vector<std::string> dates = {"1582-10-03", "1582-10-04", "1582-10-15", "1582-10-16"};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const json day = json::parse(lines[i]);
        EXPECT_EQ(day["date"], dates[i]);
        EXPECT_EQ(day["calendar"], i < 2 ? "julian" : "gregorian");
        // The day number goes up by one per line, across the change of calendar too: 577734 to
        // 577737.
        EXPECT_EQ(day["rd"], 577734 + static_cast<int>(i));
        EXPECT_EQ(day, day_of({dates[i], "--rule", "caso"}));
    }
    // In a format, a dot reaches into a nested object: {rule.anchor} prints the anchor as it was
    // given.
    const CommandOutcome line = run_cli({"day", "1521-08-13", "--anchor",
                                         "1521-08-13 = 1 coatl, 2 Xocotl Uetzi", "--format",
                                         "{number} {sign_name} | {rule.anchor} | {jd}"});
    EXPECT_EQ(line.out, "1 coatl | 1521-08-13 = 1 coatl, 2 Xocotl Uetzi | 2276828\n");
}

TEST(History, TheFixedNewYearsKeepTheirDates) {
    // One day before the fixed rules begin. The refusal must point to the rule that does cover the
    // date.
    const CommandOutcome early = run_cli({"day", "1939-12-31"});
    EXPECT_EQ(status_of(early), 2);
    EXPECT_NE(early.err.find("--rule caso"), std::string::npos) << early.err;
    // A start date outside the range is a refused command, status 2, and not a search without
    // result.
    EXPECT_EQ(status_of(run_cli({"find", "--sign", "1", "--from", "1521-08-13"})), 2);
    // Day numbers within 1940-2099 are dates like any other.
    EXPECT_EQ(day_of({"jd:2429630"})["date"], "1940-01-01");
}

}  // namespace
}  // namespace quelvandor
