// The JSON of day, month and find: every field of a day against the <chrono> calendar and the
// name tables, the weekday against <chrono>, and the worked example as literal values.
#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>

#include "calendar/ceremonies.hpp"
#include "calendar/name_tables.hpp"
#include "command_runner.hpp"
#include "support/chrono_calendar.hpp"

namespace quelvandor {
namespace {

using json = nlohmann::ordered_json;
using testing::run_cli;

json parsed(const CommandOutcome& outcome) {
    EXPECT_EQ(status_of(outcome), 0) << outcome.err;
    EXPECT_EQ(outcome.err, "");
    return json::parse(outcome.out);
}

const char* weekday_name(int year, int month, int day) {
    using namespace std::chrono;
    static const char* const names[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                        "Thursday", "Friday", "Saturday"};
    const weekday w{sys_days{std::chrono::year{year} / month / day}};
    return names[w.c_encoding()];
}

// Every key of a day, in order, and its values against the conversion of the date.
void expect_day(const json& day, int year, int month, int d, int offset, const char* rule_name,
                const char* new_year) {
    char date[16];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", year, month, d);
    SCOPED_TRACE(std::string(date) + " " + rule_name);
    EXPECT_EQ(day["date"], date);
    EXPECT_EQ(day["calendar"], "gregorian");
    // Days counted by <chrono>: RD 719163 is 1970-01-01, and a JD is its RD plus 1721425.
    const int rd = static_cast<int>(test_dates::sys_days_of(year, month, d).time_since_epoch().count()) + 719163;
    EXPECT_EQ(day["rd"], rd);
    EXPECT_EQ(day["jd"], rd + 1721425);
    EXPECT_EQ(day["weekday"], weekday_name(year, month, d));
    EXPECT_EQ(day["rule"], (json{{"name", rule_name}, {"new_year", new_year}}));
    // The place from the <chrono> calendar, the texts from the name tables.
    const test_dates::ChronoPlace state =
        test_dates::chrono_place(test_dates::sys_days_of(year, month, d), offset);
    const bool uncounted = state.solar_day == 366;
    EXPECT_EQ(day["uncounted"], uncounted);
    if (uncounted) {
        EXPECT_EQ(day.size(), 7u) << day.dump();
        return;
    }
    std::vector<std::string> keys;
    for (const auto& item : day.items()) keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{
                        "date", "calendar", "jd", "rd", "weekday", "rule", "uncounted", "number",
                        "number_name", "sign",
                        "sign_name", "sign_meaning", "solar_month", "solar_month_name",
                        "solar_month_day", "solar_day", "year_bearer", "cycle_year", "honoring",
                        "day_ruler", "week", "ceremony", "moveable_ceremony"}));
    const DayNumber number{state.number};
    const DaySign sign{state.sign};
    const SolarMonth solar{test_dates::twenty_day_month(state.solar_day)};
    EXPECT_EQ(day["number"], state.number);
    EXPECT_EQ(day["number_name"], NameTables::number_names[number]);
    EXPECT_EQ(day["sign"], state.sign);
    EXPECT_EQ(day["sign_name"], NameTables::sign_names[sign]);
    EXPECT_EQ(day["sign_meaning"], NameTables::sign_translations[sign]);
    EXPECT_EQ(day["solar_month"], solar.value());
    EXPECT_EQ(day["solar_month_name"], NameTables::solar_month_names[solar]);
    EXPECT_EQ(day["solar_month_day"], test_dates::day_in_twenty_day_month(state.solar_day));
    EXPECT_EQ(day["solar_day"], state.solar_day);
    // The bearer is the count of the solar year's own new year's day; the round starts again
    // with 1 acatl every 52 years from 1987.
    const std::chrono::sys_days new_years_day =
        test_dates::new_years_day(state.solar_year, offset);
    const test_dates::ChronoPlace bearer =
        test_dates::place_in(new_years_day, state.solar_year, new_years_day);
    const DaySign bearer_sign{bearer.sign};
    EXPECT_EQ(day["year_bearer"], (json{{"number", bearer.number},
                                        {"sign", bearer.sign},
                                        {"sign_name", NameTables::sign_names[bearer_sign]}}));
    EXPECT_EQ(day["cycle_year"], ((state.solar_year - 1987) % 52 + 52) % 52);
    if (solar == nemontemi) {
        EXPECT_TRUE(day["honoring"].is_null());
    } else {
        EXPECT_EQ(day["honoring"], NameTables::month_patrons[solar]);
    }
    EXPECT_EQ(day["day_ruler"], NameTables::day_rulers[sign]);
    const DaySign week = week_first_sign(number, sign);
    EXPECT_EQ(day["week"], (json{{"sign", week.value()},
                                 {"sign_name", NameTables::sign_names[week]},
                                 {"ruler", NameTables::week_rulers[week]}}));
    const int ceremony = moveable_ceremony(number, sign);
    EXPECT_EQ(day["moveable_ceremony"], ceremony != 0);
    // The deity where the table names one; the screens' "(unknown)" is no name.
    const std::string_view deity =
        ceremony == 0 ? "" : NameTables::ceremony_patrons[CeremonyIndex{ceremony}];
    if (deity.empty() || deity == "(unknown)") {
        EXPECT_TRUE(day["ceremony"].is_null()) << day.dump();
    } else {
        EXPECT_EQ(day["ceremony"], deity);
    }
}

TEST(DayJson, TheWorkedExampleAsLiteralValues) {
    const json day = parsed(run_cli({"day", "2024-06-15", "--json"}));
    EXPECT_EQ(day, json::parse(R"({
        "date": "2024-06-15", "calendar": "gregorian", "jd": 2460477, "rd": 739052,
        "weekday": "Saturday", "rule": {"name": "sahagun", "new_year": "02-02"}, "uncounted": false,
        "number": 3, "number_name": "yei", "sign": 12, "sign_name": "malinalli",
        "sign_meaning": "grass", "solar_month": 7, "solar_month_name": "Tecuilhuitontli",
        "solar_month_day": 15, "solar_day": 135,
        "year_bearer": {"number": 12, "sign": 18, "sign_name": "tecpatl"}, "cycle_year": 37,
        "honoring": "Uixtocihuatl", "day_ruler": "Patecatl",
        "week": {"sign": 10, "sign_name": "itzcuintli", "ruler": "Xipe Totec"},
        "ceremony": null, "moveable_ceremony": false})"));
}

// 1 xochitl's ceremony, whose deity the name table does not record: a ceremony, without a name.
TEST(DayJson, AMoveableCeremonyWithoutAKnownDeity) {
    const json day = parsed(run_cli({"day", "2030-01-13", "--rule", "05-01", "--json"}));
    EXPECT_EQ(day["number"], 1);
    EXPECT_EQ(day["sign_name"], "xochitl");
    EXPECT_TRUE(day["ceremony"].is_null());
    EXPECT_EQ(day["moveable_ceremony"], true);
    EXPECT_EQ(day.dump().find("(unknown)"), std::string::npos) << day.dump();
}

TEST(DayJson, EveryFieldUnderEveryKindOfRule) {
    struct Case {
        int year, month, day;
        const char* rule;
        int offset;
        const char* name;
        const char* new_year;
    };
    const Case cases[] = {
        {1997, 2, 1, "Sahagun", 32, "sahagun", "02-02"},     // uncounted
        {2024, 1, 30, "sahagun", 32, "sahagun", "02-02"},    // Nemontemi
        {2024, 6, 16, "sahagun", 32, "sahagun", "02-02"},    // a ceremony
        {1996, 2, 29, "duran", 59, "duran", "03-01"},        // uncounted
        {1999, 2, 28, "Duran", 59, "duran", "03-01"},        // Nemontemi, day 365
        {2024, 2, 12, "VAILLANT", 42, "vaillant", "02-12"},  // new year's day
        {2000, 12, 31, "01-01", 0, "custom", "01-01"},       // uncounted
        {2023, 12, 31, "12-31", 364, "custom", "12-31"},     // new year's day
        {2050, 7, 4, "07-04", 184, "custom", "07-04"},
        {2030, 1, 13, "05-01", 120, "custom", "05-01"},      // 1 xochitl: no deity recorded
    };
    for (const Case& c : cases) {
        char date[16];
        std::snprintf(date, sizeof date, "%04d-%02d-%02d", c.year, c.month, c.day);
        expect_day(parsed(run_cli({"day", date, "--rule", c.rule, "--json"})), c.year, c.month,
                   c.day, c.offset, c.name, c.new_year);
    }
}

TEST(DayJson, AMonthHoldsEachOfItsDays) {
    const json month = parsed(run_cli({"month", "1996-02", "--json", "--rule", "duran"}));
    EXPECT_EQ(month["year"], 1996);
    EXPECT_EQ(month["month"], 2);
    EXPECT_EQ(month["rule"], (json{{"name", "duran"}, {"new_year", "03-01"}}));
    ASSERT_EQ(month["days"].size(), 29u);
    for (int d = 1; d <= 29; ++d) {
        expect_day(month["days"][std::size_t(d - 1)], 1996, 2, d, 59, "duran", "03-01");
    }
}

TEST(DayJson, FindListsItsDatesUnderItsRule) {
    const json found =
        parsed(run_cli({"find", "--sign", "reed", "--count", "3", "--json", "--rule", "02-12"}));
    EXPECT_EQ(found["rule"], (json{{"name", "vaillant"}, {"new_year", "02-12"}}));
    ASSERT_EQ(found["dates"].size(), 3u);
    // Ten days later than under Sahagun's February 2, where June 16 is 4 acatl.
    EXPECT_EQ(found["dates"][0]["date"], "2024-06-26");
    for (const json& day : found["dates"]) EXPECT_EQ(day["sign_name"], "acatl");
}

// solar_month_day is the value --month-day takes: the last day of the Nemontemi is 5.
TEST(DayJson, TheDayOfTheTwentyDayMonthIsWhatFindTakes) {
    const json found = parsed(run_cli(
        {"find", "--month", "Nemontemi", "--month-day", "5", "--count", "2", "--json"}));
    ASSERT_EQ(found["dates"].size(), 2u);
    EXPECT_EQ(found["dates"][0]["date"], "2025-01-31");  // February 1 is uncounted
    for (const json& day : found["dates"]) {
        EXPECT_EQ(day["solar_month"], 19);
        EXPECT_EQ(day["solar_month_day"], 5);
        EXPECT_EQ(day["solar_day"], 365);
    }
}

TEST(DayJson, HoursGiveTheirTimesOnATwentyFourHourClock) {
    const json hours = parsed(
        run_cli({"hours", "--sunrise", "05:47", "--sunset", "19:13", "--next-sunrise", "05:48",
                 "--json"}));
    EXPECT_EQ(hours["sunrise"], "05:47");
    EXPECT_EQ(hours["sunset"], "19:13");
    EXPECT_EQ(hours["next_sunrise"], "05:48");
    ASSERT_EQ(hours["day_hours"].size(), 13u);
    ASSERT_EQ(hours["night_hours"].size(), 9u);
    // 806 minutes of daylight: day hours of exactly 62 minutes.
    EXPECT_EQ(hours["day_hours"][0], (json{{"hour", 1}, {"start", "05:47"}, {"ruler", "Xiuhtecuhtli"}}));
    EXPECT_EQ(hours["day_hours"][6]["start"], "11:59");
    EXPECT_EQ(hours["day_hours"][12], (json{{"hour", 13}, {"start", "18:11"}, {"ruler", "Ilamatecuhtli"}}));
    // 635 minutes of night from 19:13: hours of 70 5/9 minutes.
    EXPECT_EQ(hours["night_hours"][0]["start"], "19:13");
    EXPECT_EQ(hours["night_hours"][8], (json{{"hour", 9}, {"start", "04:37"}, {"ruler", "Tlaloc"}}));
}

}  // namespace
}  // namespace quelvandor
