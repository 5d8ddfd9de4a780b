// find against a scan of its own: every supported date and its place worked out with <chrono>,
// each tested by a predicate written here, for each field alone and together, both ways, with
// counts and at the ends of the range.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "calendar/ceremonies.hpp"
#include "command_runner.hpp"
#include "support/chrono_calendar.hpp"

namespace quelvandor {
namespace {

using testing::lines_of;
using testing::run_cli;

// One query as plain numbers. An empty optional, or ceremony left false, sets no condition, so a
// default Wanted matches each counted day.
struct Wanted {
    std::optional<int> number = {};
    std::optional<int> sign = {};
    std::optional<int> month = {};
    std::optional<int> month_day = {};
    bool ceremony = false;
};

// Works out month and day of month from the place in the year: solar day 87 gives 86 / 20 + 1 = 5
// and 86 % 20 + 1 = 7, the 7th of month 5. Day 366 has to be turned away first, since the same
// division would make it day 6 of month 19 and a query for that month would match it.
bool wanted_day(const Wanted& w, const test_dates::ChronoPlace& s) {
    if (s.solar_day == 366) return false;
    const int month = (s.solar_day - 1) / 20 + 1;
    const int month_day = (s.solar_day - 1) % 20 + 1;
    // An unset field passes at once, so the conditions combine as "and". The ceremony is the one
    // condition put to the calendar code itself; a result of 0 there means the day has none.
    return (!w.number || *w.number == s.number) && (!w.sign || *w.sign == s.sign) &&
           (!w.month || *w.month == month) && (!w.month_day || *w.month_day == month_day) &&
           (!w.ceremony || moveable_ceremony(DayNumber{s.number}, DaySign{s.sign}) != 0);
}

// The zero padding matters beyond looks: with four-digit years, comparing two of these strings as
// text also compares the dates, and scanned relies on that.
std::string iso(const test_dates::SupportedDate& d) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, d.day);
    return text;
}

// The dates the scan finds after (or before) `from`, at most `count`.
std::vector<std::string> scanned(const Wanted& w, int offset, const std::string& from,
                                 bool previous, int count) {
    // The two lists run in parallel: places[i] is the place of dates[i] in a year that starts by
    // the given offset.
    const auto& dates = test_dates::supported_dates();
    const std::vector<test_dates::ChronoPlace> places = test_dates::chrono_places(offset);
    std::vector<std::string> found;
    // Once count dates are held, take adds nothing more. The loops below still run to their end,
    // which changes only the time taken.
    const auto take = [&](std::size_t i) {
        if (static_cast<int>(found.size()) < count && wanted_day(w, places[i])) {
            found.push_back(iso(dates[i]));
        }
    };
    // Going back walks the dates from last to first, so the nearest match comes first, as in the
    // forward search. The index is unsigned: i-- > 0 tests before it decrements, so the body sees
    // size - 1 down to 0 and an empty list is never entered. The comparison is strict, so the
    // start date itself is no match.
    if (previous) {
        for (std::size_t i = dates.size(); i-- > 0;) if (iso(dates[i]) < from) take(i);
    } else {
        for (std::size_t i = 0; i < dates.size(); ++i) if (iso(dates[i]) > from) take(i);
    }
    return found;
}

// Relies on the date being the first ten characters of a line, which holds for years of four
// digits without a sign.
std::vector<std::string> found_dates(const CommandOutcome& outcome) {
    std::vector<std::string> dates;
    for (const std::string& line : lines_of(outcome.out)) dates.push_back(line.substr(0, 10));
    return dates;
}

// The same query twice: fields as it is typed on the command line, wanted as numbers for the scan.
// The two must be changed together.
struct Case {
    std::vector<std::string> fields;
    Wanted wanted;
};

// The numbers on the right are written by hand, so the table also tests how names are read:
// "acatl" and "reed" must both come out as sign 13, "ce" as number 1. Designated initializers have
// to follow the order of the members in Wanted.
const Case cases[] = {
    {{"--number", "1"}, {.number = 1}},
    {{"--number", "matlactlihuanyei"}, {.number = 13}},
    {{"--sign", "acatl"}, {.sign = 13}},
    {{"--sign", "Flint Knife"}, {.sign = 18}},
    {{"--sign", "20"}, {.sign = 20}},
    {{"--month", "toxcatl"}, {.month = 5}},
    {{"--month", "Nemontemi"}, {.month = 19}},
    {{"--month-day", "20"}, {.month_day = 20}},
    {{"--ceremony"}, {.ceremony = true}},
    {{"--number", "ce", "--sign", "reed"}, {.number = 1, .sign = 13}},
    {{"--month", "uei tocoztli", "--month-day", "7"}, {.month = 4, .month_day = 7}},
    {{"--month", "19", "--month-day", "5"}, {.month = 19, .month_day = 5}},
    {{"--sign", "xochitl", "--month", "2"}, {.sign = 20, .month = 2}},
    {{"--number", "4", "--ceremony"}, {.number = 4, .ceremony = true}},
    {{"--number", "2", "--sign", "8", "--month-day", "3"}, {.number = 2, .sign = 8, .month_day = 3}},
};

struct Rule {
    const char* argument;
    int offset;
};
// The offset counts days from January 1 to the new year's day: 32 for sahagun is February 2, and 0
// is January 1 itself.
const Rule rules[] = {{"sahagun", 32}, {"duran", 59}, {"vaillant", 42}, {"01-01", 0}};

// Runs 4 rules, 15 queries, 2 directions and 3 start dates, 360 searches in all.
TEST(Find, EveryFieldAndCombinationBothWaysAgainstAScan) {
    for (const Rule& rule : rules) {
        for (const Case& c : cases) {
            for (const bool previous : {false, true}) {
                // One start lies well inside the range and two lie near its ends, so that yearly
                // queries run short. Under sahagun, 7 Uei Tocoztli falls in April: from 2098-11-30
                // onwards only the one in 2099 is left, and before 1941-03-01 only the one in
                // 1940.
                for (const char* from : {"2024-06-15", "1941-03-01", "2098-11-30"}) {
                    std::vector<std::string> arguments = {"find", "--from", from, "--count", "4",
                                                          "--rule", rule.argument};
                    arguments.insert(arguments.end(), c.fields.begin(), c.fields.end());
                    if (previous) arguments.push_back("--previous");
                    const auto expected = scanned(c.wanted, rule.offset, from, previous, 4);
                    const CommandOutcome outcome = run_cli(arguments);
                    std::string shown;
                    for (const auto& a : arguments) shown += a + " ";
                    EXPECT_EQ(found_dates(outcome), expected) << shown;
                    // Status 1 means nothing was found; a short list still gives 0.
                    EXPECT_EQ(status_of(outcome), expected.empty() ? 1 : 0) << shown;
                    // Fewer than four found, but some: the note of the dates running out.
                    const std::string note =
                        "quelvandor: only " + std::to_string(expected.size()) + " of 4: the dates " +
                        (previous ? "begin with 1940-01-01" : "end with 2099-12-31") + "\n";
                    // With no match at all the program prints another message, which names the
                    // query. The tests further down check it.
                    if (!expected.empty()) {
                        EXPECT_EQ(outcome.err, expected.size() == 4 ? "" : note) << shown;
                    }
                }
            }
        }
    }
}

TEST(Find, FromTodayByDefaultAndAsManyAsAsked) {
    const CommandOutcome outcome = run_cli({"find", "--sign", "acatl", "--count", "30"});
    // With neither --from nor --rule given, the search must start at 2024-06-15, the day run_cli
    // takes as today, and use the sahagun offset. Thirty days of one sign span 29 * 20 = 580 days
    // and so pass the uncounted February 1, 2025.
    EXPECT_EQ(found_dates(outcome), scanned({.sign = 13}, 32, "2024-06-15", false, 30));
}

TEST(Find, TheLineNamesTheCountTheDayOfTheMonthAndTheCeremony) {
    const std::vector<std::string> lines =
        lines_of(run_cli({"find", "--number", "4", "--sign", "acatl", "--from", "2024-06-01"}).out);
    ASSERT_EQ(lines.size(), 1u);
    // June 16, 2024 is 135 days after February 2, so solar day 136: 135 / 20 + 1 = 7 and 135 % 20
    // + 1 = 16.
    EXPECT_EQ(lines[0], "2024-06-16  4 acatl           16 Tecuilhuitontli    ceremony of Xiuhtecutli");
    EXPECT_EQ(run_cli({"find", "--month", "19", "--month-day", "3", "--from", "2024-01-01"}).out,
              "2024-01-30  9 cuauhtli        3 Nemontemi\n");
}

TEST(Find, SameAsTakesTheNumberAndSignOfADate) {
    // 260 days on, one later for the uncounted day of February 1, 2025.
    EXPECT_EQ(found_dates(run_cli({"find", "--same-as", "2024-06-15", "--from", "2024-06-15"})),
              (std::vector<std::string>{"2025-03-03"}));
    // Backwards from the default day it is exactly 260 days, as no uncounted day lies between.
    EXPECT_EQ(found_dates(run_cli({"find", "--same-as", "2024-06-15", "--previous"})),
              (std::vector<std::string>{"2023-09-29"}));
}

TEST(Find, TheEndOfTheRangeIsToldApartFromACombinationThatNeverOccurs) {
    // Only eleven dates follow December 20, 2099, too few to be sure of a combination that returns
    // every 260 counted days.
    const CommandOutcome late = run_cli({"find", "--number", "1", "--sign", "1", "--from", "2099-12-20"});
    EXPECT_EQ(status_of(late), 1);
    EXPECT_EQ(late.out, "");
    EXPECT_EQ(late.err,
              "quelvandor: no day after 2099-12-20 is 1 cipactli under the sahagun rule: the dates "
              "end with 2099-12-31\n");
    const CommandOutcome early =
        run_cli({"find", "--sign", "acatl", "--from", "1940-01-02", "--previous", "--rule", "duran"});
    EXPECT_EQ(status_of(early), 1);
    EXPECT_NE(early.err.find("no day before 1940-01-02 is acatl under the duran rule: the dates "
                             "begin with 1940-01-01"),
              std::string::npos) << early.err;

    // A year of 365 counted days moves the sign on by 5, so a given day of the year meets only
    // four of the twenty signs. Solar day 136 was sign 13 in 2024, so 7 Toxcatl, day 87 and 49
    // days earlier, was sign 4; it can be 4, 9, 14 or 19, never 13.
    const CommandOutcome never = run_cli({"find", "--number", "3", "--sign", "acatl", "--month",
                                          "Toxcatl", "--month-day", "7"});
    EXPECT_EQ(status_of(never), 1);
    EXPECT_EQ(never.out, "");
    EXPECT_EQ(never.err,
              "quelvandor: no day from 1940-01-01 to 2099-12-31 is 3 acatl on 7 Toxcatl under the "
              "sahagun rule\n");
}

// Fewer dates than asked are still a result: status 0, the dates found, and a note on standard
// error; the JSON says how many were asked and whether the dates ran out.
TEST(Find, FewerThanAskedSaysSoAndStillSucceeds) {
    const std::vector<std::string> late = {"find", "--number", "1", "--sign", "acatl", "--from",
                                           "2099-01-01", "--count", "5"};
    const std::vector<std::string> expected = scanned({.number = 1, .sign = 13}, 32, "2099-01-01",
                                                      false, 5);
    // The messages below spell out "1 of 5", so the scan must first confirm that one date is left.
    ASSERT_EQ(expected.size(), 1u);
    const CommandOutcome text = run_cli(late);
    EXPECT_EQ(status_of(text), 0);
    EXPECT_EQ(found_dates(text), expected);
    EXPECT_EQ(text.err, "quelvandor: only 1 of 5: the dates end with 2099-12-31\n");

    std::vector<std::string> as_json = late;
    as_json.push_back("--json");
    const CommandOutcome json = run_cli(as_json);
    EXPECT_EQ(status_of(json), 0);
    // The note stays on standard error with --json too, which keeps standard output a single JSON
    // document.
    EXPECT_EQ(json.err, text.err);
    const auto document = nlohmann::ordered_json::parse(json.out);
    // The count is the number asked for, not the number found.
    EXPECT_EQ(document["count"], 5);
    EXPECT_EQ(document["ran_out"], true);
    ASSERT_EQ(document["dates"].size(), 1u);
    EXPECT_EQ(document["dates"][0]["date"], expected[0]);

    const CommandOutcome all = run_cli({"find", "--sign", "1", "--count", "3", "--json"});
    EXPECT_EQ(all.err, "");
    const auto full = nlohmann::ordered_json::parse(all.out);
    EXPECT_EQ(full["count"], 3);
    EXPECT_EQ(full["ran_out"], false);
    EXPECT_EQ(full["dates"].size(), 3u);
}

TEST(Find, TheUncountedDayMatchesNothing) {
    // Under January 1 the uncounted days are the December 31sts of leap years: day 6 of the
    // Nemontemi, which no query names.
    for (const std::vector<std::string>& field :
         {std::vector<std::string>{"--ceremony"}, std::vector<std::string>{"--month", "19"}}) {
        // The search begins the day before the uncounted 2000-12-31, so that day is the first
        // candidate and a wrong match would show up as the first result.
        std::vector<std::string> arguments = {"find", "--from", "2000-12-30", "--rule", "01-01"};
        arguments.insert(arguments.end(), field.begin(), field.end());
        const std::vector<std::string> dates = found_dates(run_cli(arguments));
        ASSERT_EQ(dates.size(), 1u) << field[0];
        EXPECT_NE(dates[0], "2000-12-31") << field[0];
    }
}

}  // namespace
}  // namespace quelvandor
