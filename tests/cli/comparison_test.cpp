// compare: one date under every correlation. The table of a known date as literal text, every
// supported date's rows read back column by column against the <chrono> calendars of the tests
// (the fixed years and Caso's), and the JSON beside each rule's own day.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "calendar/ceremonies.hpp"
#include "calendar/name_tables.hpp"
#include "formats/comparison.hpp"
#include "command_runner.hpp"
#include "support/chrono_calendar.hpp"
#include "support/chrono_caso.hpp"

namespace quelvandor {
namespace {

using json = nlohmann::ordered_json;
using testing::lines_of;
using testing::run_cli;

TEST(Compare, ADateUnderEveryCorrelation) {
    // Sahagun's 1 acatl against Caso's 11 cozcaquahtli on the same day.
    const CommandOutcome outcome = run_cli({"compare", "2026-12-24"});
    // For the fixed rules the month follows from the days since the new year. December 24 is 325
    // days after February 2: 16 whole twenties and 5 over, so day 6 of month 17, Tititl. The count
    // moves on by the same 325 from the bearer 1 tochtli: 325 is 25 thirteens, so the number is 1
    // again, and 5 signs past tochtli is acatl.
    EXPECT_EQ(status_of(outcome), 0) << outcome.err;
    EXPECT_EQ(outcome.out,
              "2026-12-24\n"
              "rule     count           twenty-day month     year bearer ceremony\n"
              "sahagun  1 acatl         6 Tititl             1 tochtli   Quetzalcoatl\n"
              "duran    13 miquiztli    19 Panquetzalitzli   1 tochtli\n"
              "vaillant 4 calli         16 Atemozli          1 tochtli\n"
              "caso     11 cozcaquahtli 3 Uei Tocoztli       2 acatl\n"
              "Fixed new year's day, leap day passed over; caso: unbroken count, drifting year\n");
}

// 1 xochitl under Vaillant's rule: a moveable ceremony whose deity the table does not record.
TEST(Compare, ACeremonyWithoutAKnownDeity) {
    const std::vector<std::string> lines = lines_of(run_cli({"compare", "2030-07-14"}).out);
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[4], "vaillant 1 xochitl       13 Uei Tecuilhuitl   5 tochtli   moveable ceremony");
    for (const std::string& line : lines) EXPECT_EQ(line.find("unknown"), std::string::npos) << line;
}

TEST(Compare, TheUncountedDayTheNemontemiAndACustomRule) {
    const std::vector<std::string> lines =
        lines_of(run_cli({"compare", "1997-02-01", "--rule", "05-01"}).out);
    ASSERT_EQ(lines.size(), 8u);
    // February 1, 1997 is the 366th day of the year that began on February 2, 1996, so it has
    // neither a count nor a bearer.
    EXPECT_EQ(lines[2], "sahagun  -               uncounted leap day   -");
    EXPECT_EQ(lines[6], "custom   13 ocelotl      17 Quecholli         10 tecpatl");
    const std::vector<std::string> nemontemi = lines_of(run_cli({"compare", "2026-09-28"}).out);
    ASSERT_EQ(nemontemi.size(), 7u);
    // In Caso's Nemontemi the count goes on and only the bearer is missing, unlike the uncounted
    // day above.
    EXPECT_EQ(nemontemi[5], "caso     2 atl           1 Nemontemi          -");
    // Today's date when none is given.
    EXPECT_EQ(lines_of(run_cli({"compare"}).out).front(), "2024-06-15");
}

// The text of a column: from where it begins to where the next begins, blanks closed.
std::string column(const std::string& line, std::size_t from, std::size_t to) {
    // Rows are not padded at the end, so one without a ceremony stops before that column. It reads
    // as empty here, where substr would throw for a start beyond the end.
    if (line.size() <= from) return "";
    std::string text = line.substr(from, to - from);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

std::string count_words(int number, int sign) {
    return std::to_string(number) + " " + std::string(NameTables::sign_names[DaySign{sign}]);
}

// The day comes first, as it is printed: 15 and 7 give "15 Tecuilhuitontli". Both are plain ints,
// so the compiler does not notice them swapped.
std::string month_words(int month_day, int month) {
    return std::to_string(month_day) + " " +
           std::string(NameTables::solar_month_names[SolarMonth{month}]);
}

std::string ceremony_words(int number, int sign) {
    const int ceremony = moveable_ceremony(DayNumber{number}, DaySign{sign});
    // Zero means no ceremony and must return before it is used as an index into the patrons.
    if (ceremony == 0) return "";
    const std::string_view deity = NameTables::ceremony_patrons[CeremonyIndex{ceremony}];
    // The table's "(unknown)" is the screens' text, not a deity's name.
    return deity == "(unknown)" ? "moveable ceremony" : std::string(deity);
}

// The defaulted comparison covers all five texts, and != follows from it.
struct Row {
    std::string rule, count, solar, bearer, ceremony;
    friend bool operator==(const Row&, const Row&) = default;
};

std::ostream& operator<<(std::ostream& out, const Row& r) {
    return out << "[" << r.rule << "|" << r.count << "|" << r.solar << "|" << r.bearer << "|"
               << r.ceremony << "]";
}

// A fixed year's row from the <chrono> calendar: the bearer is the count of its new year's day.
Row fixed_row(const char* name, const test_dates::SupportedDate& d, int offset) {
    const test_dates::ChronoPlace p = test_dates::chrono_place(d.days, offset);
    // The uncounted day has no number, sign or month to look up, so its row is made before the
    // name tables are reached.
    if (p.solar_day == 366) return {name, "-", "uncounted leap day", "-", ""};
    // The bearer belongs to the solar year and not to the calendar year: a January date under
    // Sahagun's rule takes the new year's day of the February before. That day is placed in its
    // own year to read its number and sign.
    const auto new_years_day = test_dates::new_years_day(p.solar_year, offset);
    const test_dates::ChronoPlace bearer =
        test_dates::place_in(new_years_day, p.solar_year, new_years_day);
    return {name, count_words(p.number, p.sign),
            month_words(test_dates::day_in_twenty_day_month(p.solar_day),
                        test_dates::twenty_day_month(p.solar_day)),
            count_words(bearer.number, bearer.sign), ceremony_words(p.number, p.sign)};
}

Row caso_row(const test_dates::SupportedDate& d) {
    const test_dates::CasoChronoPlace p = test_dates::caso_chrono_place(d.days);
    // The bearer is empty in the Nemontemi, which the table shows as a dash.
    return {"caso", count_words(p.number, p.sign), month_words(p.month_day, p.month),
            p.bearer ? count_words((*p.bearer)[0], (*p.bearer)[1]) : "-",
            ceremony_words(p.number, p.sign)};
}

// Every supported date: within 80 columns, and each column holding what the oracles give, so no
// text ever runs into the next column.
TEST(Compare, EverySupportedDateColumnByColumnAgainstTheOracles) {
    // December 31 as a custom rule puts the new year at the far end of the calendar year, offset
    // 364.
    const std::vector<Rule> rules = compared_rules(parse_rule("12-31"));
    // Faults are counted and only the first is described, so that a wrong column does not print a
    // message for every date.
    int faults = 0;
    std::string first_fault;
    for (const test_dates::SupportedDate& d : test_dates::supported_dates()) {
        const std::vector<std::string> lines =
            lines_of(comparison_text({d.year, d.month, d.day}, rules));
        // In the order of the printed rows. The offsets are days after January 1 in a common year:
        // 32 is February 2, 59 is March 1 and 42 is February 12.
        const std::vector<Row> expected = {fixed_row("sahagun", d, 32), fixed_row("duran", d, 59),
                                           fixed_row("vaillant", d, 42), caso_row(d),
                                           fixed_row("custom", d, 364)};
        bool holds = lines.size() == 8;
        for (const std::string& line : lines) holds = holds && line.size() <= 80;
        for (std::size_t i = 0; holds && i < expected.size(); ++i) {
            const std::string& line = lines[i + 2];
            // The bounds are where the heading's words begin. A text too long for its column would
            // push the rest of the row to the right, and the next column would no longer match.
            // The count has 16 places, and "11 cozcaquahtli" takes 15 of them.
            const Row shown{column(line, 0, 9), column(line, 9, 25), column(line, 25, 46),
                            column(line, 46, 58), column(line, 58, 80)};
            if (shown != expected[i]) {
                holds = false;
                if (first_fault.empty()) {
                    std::ostringstream text;
                    text << d.year << "-" << d.month << "-" << d.day << ": " << shown << " for "
                         << expected[i];
                    first_fault = text.str();
                }
            }
        }
        if (!holds) {
            ++faults;
            // Still empty here only if the number of lines or their width was wrong; the first
            // line then tells the date.
            if (first_fault.empty()) first_fault = lines.empty() ? "no lines" : lines.front();
        }
    }
    EXPECT_EQ(faults, 0) << "first: " << first_fault;
}

TEST(Compare, TheJsonHoldsEachRulesDay) {
    const CommandOutcome outcome = run_cli({"compare", "2026-10-01", "--rule", "05-01", "--json"});
    ASSERT_EQ(status_of(outcome), 0) << outcome.err;
    const json comparison = json::parse(outcome.out);
    std::vector<std::string> keys;
    for (const auto& item : comparison.items()) keys.push_back(item.key());
    // The ordered json keeps the keys as they were written, so this checks their order too.
    EXPECT_EQ(keys, (std::vector<std::string>{"date", "calendar", "jd", "rd", "weekday",
                                              "correlations", "not_counting"}));
    EXPECT_EQ(comparison["date"], "2026-10-01");
    EXPECT_EQ(comparison["not_counting"], json::array());
    const json& correlations = comparison["correlations"];
    ASSERT_EQ(correlations.size(), 5u);
    const char* const rules[] = {"sahagun", "duran", "vaillant", "caso", "05-01"};
    for (std::size_t i = 0; i < 5; ++i) {
        // Each correlation must be what day prints under that rule, less the fields that do not
        // depend on the rule. Those stand once at the top, so they are compared there and erased
        // before the rest is compared whole.
        json day = json::parse(run_cli({"day", "2026-10-01", "--rule", rules[i], "--json"}).out);
        for (const char* key : {"date", "calendar", "jd", "rd", "weekday"}) {
            EXPECT_EQ(comparison[key], day[key]) << key;
            day.erase(key);
        }
        EXPECT_EQ(correlations[i], day) << rules[i];
        EXPECT_EQ(correlations[i].begin().key(), "rule") << rules[i];
    }
    EXPECT_EQ(correlations[4]["rule"], json::parse(R"({"name": "custom", "new_year": "05-01"})"));
    // Caso's Nemontemi 4: no named year.
    EXPECT_EQ(correlations[3]["solar_month"], 19);
    EXPECT_EQ(correlations[3]["solar_month_day"], 4);
    // Eighteen months of twenty days come before the Nemontemi: 360 and 4 make 364.
    EXPECT_EQ(correlations[3]["solar_day"], 364);
    EXPECT_TRUE(correlations[3]["year_bearer"].is_null());
}

TEST(Compare, RefusesANamedRuleAndADateOutOfRange) {
    const CommandOutcome named = run_cli({"compare", "--rule", "duran"});
    EXPECT_EQ(status_of(named), 2);
    EXPECT_EQ(named.err,
              "quelvandor: compare shows duran already; --rule adds a custom new year's day as "
              "MM-DD\n");
    const CommandOutcome early = run_cli({"compare", "-3000-12-07"});
    // The leading minus belongs to the year and is not read as an option: the refusal has to speak
    // of the range.
    EXPECT_EQ(status_of(early), 2);
    EXPECT_NE(early.err.find("out of range"), std::string::npos) << early.err;
}

// Before 1940 the fixed new years count no days: only Caso's row, and a line that says so.
TEST(Compare, ADateBefore1940ShowsTheRulesThatCountIt) {
    const CommandOutcome outcome = run_cli({"compare", "1521-08-13", "--json"});
    ASSERT_EQ(status_of(outcome), 0) << outcome.err;
    const json comparison = json::parse(outcome.out);
    EXPECT_EQ(comparison["calendar"], "julian");
    // The date is read in the Julian calendar; the same figures read as Gregorian would be ten
    // days earlier, 555393.
    EXPECT_EQ(comparison["rd"], 555403);
    ASSERT_EQ(comparison["correlations"].size(), 1u);
    EXPECT_EQ(comparison["correlations"][0]["rule"]["name"], "caso");
    EXPECT_EQ(comparison["correlations"][0]["number"], 1);
    EXPECT_EQ(comparison["correlations"][0]["sign_name"], "coatl");
    // The three fixed rules, listed by name so that a reader of the JSON can tell a rule that does
    // not count the date from one that was never asked for.
    ASSERT_EQ(comparison["not_counting"].size(), 3u);
    EXPECT_EQ(comparison["not_counting"][0]["name"], "sahagun");
    const CommandOutcome text = run_cli({"compare", "1521-08-13"});
    // The closing line changes with the rows: it gives the years the fixed rules count in place of
    // their note on the leap day.
    EXPECT_EQ(text.out,
              "1521-08-13\n"
              "rule     count           twenty-day month     year bearer ceremony\n"
              "caso     1 coatl         2 Xocotl Uetzi       3 calli\n"
              "The fixed new year's days count 1940-2099 only and are not shown; caso: unbroken "
              "count\n");
}

}  // namespace
}  // namespace quelvandor
