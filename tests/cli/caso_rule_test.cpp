// The command line under --rule caso, against Caso's correlation worked out with <chrono>: the
// JSON of a day and a month, the search both ways, the day analysis's text and the calendar
// file's events.
#include <gtest/gtest.h>

#include <libical/ical.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "calendar/ceremonies.hpp"
#include "calendar/name_tables.hpp"
#include "command_runner.hpp"
#include "support/chrono_calendar.hpp"
#include "support/chrono_caso.hpp"

namespace quelvandor {
namespace {

using json = nlohmann::ordered_json;
using test_dates::caso_chrono_place;
using test_dates::CasoChronoPlace;
using testing::lines_of;
using testing::run_cli;

// The zeros in front of short months and days matter to `scanned`, which compares such dates as
// text.
std::string iso(int year, int month, int day) { return iso_date({year, month, day}); }

// A failed run is reported with its error text first; if its output is then no JSON, parse throws
// and the test ends there.
json parsed(const CommandOutcome& outcome) {
    EXPECT_EQ(status_of(outcome), 0) << outcome.err;
    return json::parse(outcome.out);
}

// The place of a day in the JSON against the oracle; the texts from the name tables.
void expect_caso_day(const json& day, const CasoChronoPlace& p) {
    // new_year is null because Caso's year has no fixed date in the Gregorian year: 1 Izcalli
    // moves back through it.
    EXPECT_EQ(day["rule"], json::parse(R"({"name": "caso", "new_year": null})"));
    EXPECT_EQ(day["uncounted"], false);
    EXPECT_EQ(day["number"], p.number);
    EXPECT_EQ(day["sign"], p.sign);
    EXPECT_EQ(day["sign_name"], NameTables::sign_names[DaySign{p.sign}]);
    EXPECT_EQ(day["solar_month"], p.month);
    EXPECT_EQ(day["solar_month_name"], NameTables::solar_month_names[SolarMonth{p.month}]);
    EXPECT_EQ(day["solar_month_day"], p.month_day);
    EXPECT_EQ(day["solar_day"], p.vague_day);
    // Where the oracle has no year bearer, the JSON must give null for the bearer and for the
    // place in the round, not zeros.
    if (p.bearer) {
        const int number = (*p.bearer)[0], sign = (*p.bearer)[1];
        EXPECT_EQ(day["year_bearer"], (json{{"number", number},
                                            {"sign", sign},
                                            {"sign_name", NameTables::sign_names[DaySign{sign}]}}));
        // The round's place: its number from the remainder by 13, its sign from the remainder
        // by 4 (acatl, tecpatl, calli, tochtli), found by trying every place.
        int place = 0;
        // 13 and 4 have no common factor, so a number and a sign fix one place from 0 to 51. For 2
        // acatl the place must leave 1 by 13 and 0 by 4, which is 40. The loop ends because the
        // bearer's sign is one of these four; another sign would match no place.
        const int bearer_signs[4] = {13, 18, 3, 8};
        while (place % 13 + 1 != number || bearer_signs[place % 4] != sign) ++place;
        EXPECT_EQ(day["cycle_year"], place);
    } else {
        EXPECT_TRUE(day["year_bearer"].is_null());
        EXPECT_TRUE(day["cycle_year"].is_null());
    }
    const int ceremony = moveable_ceremony(DayNumber{p.number}, DaySign{p.sign});
    EXPECT_EQ(day["moveable_ceremony"], ceremony != 0);
    // "ceremony" is null both on a day without one and on a day whose patron is unknown;
    // moveable_ceremony, checked above, tells the two apart.
    EXPECT_EQ(day["ceremony"].is_null(),
              ceremony == 0 || NameTables::ceremony_patrons[CeremonyIndex{ceremony}] == "(unknown)");
}

TEST(CasoRule, TheDayJsonOfTheKnownDays) {
    const json day = parsed(run_cli({"day", "2026-12-24", "--rule", "caso", "--json"}));
    // The whole object is written out, so a field added, dropped or moved fails here, as
    // ordered_json compares its keys in order. The numbers hang together: day 3 of month 4 is 4 *
    // 20 + 3 = 83, since Izcalli comes before month 1, and number 11 with sign 16 lies ten days
    // after the week's first day, sign 6.
    EXPECT_EQ(day, json::parse(R"({
        "date": "2026-12-24", "calendar": "gregorian", "jd": 2461399, "rd": 739974,
        "weekday": "Thursday", "rule": {"name": "caso", "new_year": null}, "uncounted": false,
        "number": 11, "number_name": "matlactlihuance", "sign": 16,
        "sign_name": "cozcaquahtli", "sign_meaning": "vulture",
        "solar_month": 4, "solar_month_name": "Uei Tocoztli", "solar_month_day": 3,
        "solar_day": 83, "year_bearer": {"number": 2, "sign": 13, "sign_name": "acatl"},
        "cycle_year": 40, "honoring": "Cinteotl & Chicomecoatl", "day_ruler": "Itzpapalotl",
        "week": {"sign": 6, "sign_name": "miquiztli", "ruler": "Tecciztecatl"},
        "ceremony": null, "moveable_ceremony": false})"));
    // The rule is typed in capitals here, while the JSON must still name it in lower case. 30
    // September 2026 is one of the Nemontemi.
    for (const auto& [date, y, m, d] : {std::tuple{"2020-06-20", 2020, 6, 20},
                                        std::tuple{"1987-02-02", 1987, 2, 2},
                                        std::tuple{"2026-09-30", 2026, 9, 30}}) {
        SCOPED_TRACE(date);
        expect_caso_day(parsed(run_cli({"day", date, "--rule", "CASO", "--json"})),
                        caso_chrono_place(y, m, d));
    }
}

// October 2026 holds the last two Nemontemi and 1 Izcalli; March 2028 runs on over the leap
// day before it.
TEST(CasoRule, EachDayOfAMonthInTheJson) {
    for (const auto& [month, year, number] :
         {std::tuple{"2026-10", 2026, 10}, std::tuple{"2028-03", 2028, 3},
          std::tuple{"2028-02", 2028, 2}}) {
        // The month's JSON has the rule once for the whole and again in each day, where
        // expect_caso_day checks it.
        const json calendar = parsed(run_cli({"month", month, "--rule", "caso", "--json"}));
        EXPECT_EQ(calendar["rule"], json::parse(R"({"name": "caso", "new_year": null})"));
        const json& days = calendar["days"];
        // February 2028 must come out with 29 days. The ASSERT also keeps a wrong length from
        // being compared day by day.
        ASSERT_EQ(days.size(), std::size_t(days_in_month(number, is_leap_year(year))));
        for (std::size_t i = 0; i < days.size(); ++i) {
            const int d = int(i) + 1;
            SCOPED_TRACE(iso(year, number, d));
            EXPECT_EQ(days[i]["date"], iso(year, number, d));
            expect_caso_day(days[i], caso_chrono_place(year, number, d));
        }
    }
}

// The dates a scan of the oracle finds after (or before) `from`: Caso's count runs on past
// 1940-2099, so the scan reaches well beyond the searches' starting dates.
std::vector<std::string> scanned(bool (*wanted)(const CasoChronoPlace&), const std::string& from,
                                 bool previous, int count) {
    using namespace std::chrono;
    std::vector<std::string> found;
    // Keeps a day if it lies strictly beyond `from`, so the starting date itself is not found, and
    // if fewer than `count` are held. Comparing dates as text is sound here because every year
    // scanned has four digits.
    const auto take = [&](sys_days d) {
        const year_month_day ymd{d};
        const std::string date = iso(int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day())));
        if (int(found.size()) < count && (previous ? date < from : date > from) &&
            wanted(caso_chrono_place(d))) {
            found.push_back(date);
        }
    };
    const sys_days first = test_dates::sys_days_of(1850, 1, 1);
    const sys_days last = test_dates::sys_days_of(2199, 12, 31);
    // A search backwards scans from the end, so that the nearest match before `from` is taken
    // first, in the order the command prints them.
    if (previous) {
        for (sys_days d = last; d >= first; d -= days{1}) take(d);
    } else {
        for (sys_days d = first; d <= last; d += days{1}) take(d);
    }
    return found;
}

TEST(CasoRule, FindBothWaysAgainstAScanOfTheOracle) {
    struct Case {
        std::vector<std::string> fields;
        bool (*wanted)(const CasoChronoPlace&);
    };
    // Each lambda states in terms of the oracle what the options beside it ask for. --same-as
    // compares number and sign, not the solar month. Day 2 of Xocotl Uetzi with number 1 returns
    // once in 13 years, as 365 leaves 1 by 13; three of them from 2098 run far past 2099.
    const Case cases[] = {
        {{"--number", "1", "--sign", "coatl"},
         [](const CasoChronoPlace& p) { return p.number == 1 && p.sign == 5; }},
        {{"--month", "Izcalli", "--month-day", "1"},
         [](const CasoChronoPlace& p) { return p.month == 18 && p.month_day == 1; }},
        {{"--month", "Nemontemi", "--month-day", "5"},
         [](const CasoChronoPlace& p) { return p.month == 19 && p.month_day == 5; }},
        {{"--month", "Xocotl Uetzi", "--month-day", "2", "--number", "1"},
         [](const CasoChronoPlace& p) { return p.month == 10 && p.month_day == 2 && p.number == 1; }},
        {{"--same-as", "2026-12-24"},
         [](const CasoChronoPlace& p) { return p.number == 11 && p.sign == 16; }},
        {{"--ceremony", "--month", "Tititl"},
         [](const CasoChronoPlace& p) {
             return p.month == 17 && moveable_ceremony(DayNumber{p.number}, DaySign{p.sign}) != 0;
         }},
    };
    for (const Case& c : cases) {
        for (const bool previous : {false, true}) {
            // One start lies in the middle of 1940-2099 and one near each end, so matches are also
            // wanted outside those years, in both directions.
            for (const char* from : {"2026-12-24", "1941-03-01", "2098-11-30"}) {
                std::vector<std::string> arguments = {"find", "--rule", "caso", "--from", from,
                                                      "--count", "3"};
                arguments.insert(arguments.end(), c.fields.begin(), c.fields.end());
                if (previous) arguments.push_back("--previous");
                // The command as typed, shown with a failure, since all these searches run through
                // the same two checks.
                std::string shown;
                for (const auto& a : arguments) shown += a + " ";
                const CommandOutcome outcome = run_cli(arguments);
                std::vector<std::string> dates;
                // A line begins with its date, which takes up ten characters.
                for (const std::string& line : lines_of(outcome.out)) dates.push_back(line.substr(0, 10));
                const std::vector<std::string> expected = scanned(c.wanted, from, previous, 3);
                EXPECT_EQ(dates, expected) << shown;
                // A search that finds nothing is to end with status 1, and one that finds at least
                // one day with 0.
                EXPECT_EQ(status_of(outcome), expected.empty() ? 1 : 0) << shown;
            }
        }
    }
    // 1 Izcalli falls a day earlier every four years; the line names the day as the others do.
    EXPECT_EQ(run_cli({"find", "--rule", "caso", "--month", "18", "--month-day", "1", "--from",
                       "2026-01-01", "--count", "3"})
                  .out,
              "2026-10-03  7 ocelotl         1 Izcalli\n"
              "2027-10-03  8 quiahuitl       1 Izcalli\n"
              "2028-10-02  9 quetzpalin      1 Izcalli\n");
    // These fields can never meet. The sign of a given month day moves by 5 a year and so takes
    // four values; 1 Izcalli has 4, 9, 14 or 19, and day 7 of a month, six days on by twenties,
    // has 5, 10, 15 or 20, but not 1.
    const CommandOutcome none =
        run_cli({"find", "--rule", "caso", "--number", "3", "--sign", "1", "--month-day", "7",
                 "--month", "Toxcatl", "--from", "2099-12-01"});
    EXPECT_EQ(status_of(none), 1);
    EXPECT_NE(none.err.find("under the caso rule"), std::string::npos) << none.err;
}

TEST(CasoRule, TheDayAnalysisShowsTheNemontemiAndTheMonthsAsForEveryRule) {
    const std::vector<std::string> rows =
        lines_of(run_cli({"day", "2026-12-24", "--rule", "caso"}).out);
    // Asserted before the rows are indexed, as a failed run would give too few of them.
    ASSERT_GE(rows.size(), 5u);
    EXPECT_EQ(rows[0], "date:  Dec 24  2026");
    EXPECT_EQ(rows[1], " matlactlihuance      cozcaquahtli");
    EXPECT_EQ(rows[2], " 11                   vulture #16");
    EXPECT_EQ(rows[3], "day 3 in the month of Uei Tocoztli");
    const std::vector<std::string> nemontemi =
        lines_of(run_cli({"day", "2026-09-28", "--rule", "caso"}).out);
    ASSERT_GE(nemontemi.size(), 4u);
    // The row names the five days as a group, although 28 September 2026 is the first of them and
    // the calendar file does number it.
    EXPECT_EQ(nemontemi[3], "the Nemontemi - the five useless days");
    // A Gregorian leap day has its own count.
    const std::vector<std::string> leap = lines_of(run_cli({"day", "2024-02-29", "--rule", "caso"}).out);
    ASSERT_GE(leap.size(), 4u);
    // 29 February shows a number and a sign like any other day; under the other rules it can push
    // a year's last day out of the count.
    EXPECT_EQ(leap[1], " chicunahui           mazatl");
}

TEST(CasoRule, TheCalendarFileNamesTheRuleInEveryUidAndSummarisesEachDay) {
    // These eight days cross the end of the vague year: the last day before the Nemontemi, the
    // five Nemontemi from 28 September to 2 October, then 1 and 2 Izcalli.
    const CommandOutcome outcome = run_cli({"ics", "--rule", "caso", "--from", "2026-09-27",
                                            "--to", "2026-10-04"});
    ASSERT_EQ(status_of(outcome), 0) << outcome.err;
    // No new year's date follows the rule's name, so this name has no comma to escape.
    EXPECT_NE(outcome.out.find("X-WR-CALNAME:Aztec count (caso)\r\n"), std::string::npos);
    icalcomponent* calendar = icalparser_parse_string(outcome.out.c_str());
    ASSERT_NE(calendar, nullptr);
    std::vector<std::string> uids, summaries;
    for (icalcomponent* e = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); e;
         e = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
        // Copied into strings at once, because the component that owns the texts is freed after
        // the loop.
        uids.push_back(icalcomponent_get_uid(e));
        summaries.push_back(icalcomponent_get_summary(e));
    }
    icalcomponent_free(calendar);
    // Makes the fixed indexes below valid; the last used is 7.
    ASSERT_EQ(uids.size(), 8u);
    for (int d = 27; d <= 30; ++d) EXPECT_EQ(uids[std::size_t(d - 27)], iso(2026, 9, d) + "-caso@quelvandor");
    EXPECT_EQ(uids[7], "2026-10-04-caso@quelvandor");
    for (std::size_t i = 0; i < summaries.size(); ++i) {
        // Event i is i days after 27 September, so the order of the events is checked along with
        // their texts.
        const auto day = std::chrono::sys_days{std::chrono::year{2026} / 9 / 27} + std::chrono::days{i};
        const CasoChronoPlace p = caso_chrono_place(day);
        std::string expected = std::to_string(p.number) + " " +
                               std::string(NameTables::sign_names[DaySign{p.sign}]) + ", " +
                               std::to_string(p.month_day) + " " +
                               std::string(NameTables::solar_month_names[SolarMonth{p.month}]);
        const int ceremony = moveable_ceremony(DayNumber{p.number}, DaySign{p.sign});
        // A ceremony of 0 stands for none and leaves the summary ending with the month.
        if (ceremony != 0) {
            expected += ", ceremony of " +
                        std::string(NameTables::ceremony_patrons[CeremonyIndex{ceremony}]);
        }
        EXPECT_EQ(summaries[i], expected) << i;
    }
    // Two summaries are written out by hand, so that a mistake shared by the oracle and the
    // program would still show. They lie five days apart: 2 to 7 in the numbers, and atl 9 to
    // ocelotl 14 in the signs.
    EXPECT_EQ(summaries[1], "2 atl, 1 Nemontemi");
    EXPECT_EQ(summaries[6], "7 ocelotl, 1 Izcalli");
}

}  // namespace
}  // namespace quelvandor
