// The month calendar across the continuous count's span: Julian months with their own lengths
// and weekdays, the month of the reform with its 21 days in a row, a year before 1, each cell
// read off the printed grid against a calendar and a count of the tests' own; the JSON's days;
// and the months refused.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <string>
#include <vector>

#include "calendar/name_tables.hpp"
#include "command_runner.hpp"
#include "support/chrono_caso.hpp"
#include "support/chrono_julian.hpp"

namespace quelvandor {
namespace {

using testing::lines_of;
using testing::run_cli;
using test_dates::Reckoning;

// Names the same count as --rule caso, so cells printed with this anchor can be checked against
// caso_chrono_place.
constexpr const char* caso_anchor_text = "1521-08-13 = 1 coatl, 2 Xocotl Uetzi";

// The count text a cell shows: the number, one or two blanks, the sign's first five letters.
std::string count_text(const test_dates::CasoChronoPlace& place) {
    // The second blank after a one-digit number puts the sign in the same column either way: "1
    // coatl" beside "13 cuauh". With two digits the text is eight characters, the full width of a
    // cell.
    return std::to_string(place.number) + (place.number < 10 ? "  " : " ") +
           std::string(NameTables::sign_names[DaySign{place.sign}].substr(0, 5));
}

// The month is given twice, in arguments for the program and as year, month and reckoning for the
// tests' own calendar, and both must mean the same month. The title is the expected first line,
// blanks included.
struct GridCase {
    const char* what;
    std::vector<std::string> arguments;
    int year, month;
    Reckoning reckoning;
    const char* title;
    const char* note;  // the line below the grid, empty for none
};

const std::vector<GridCase>& grid_cases() {
    // Built at the first call and kept, so the returned reference stays valid. Years are
    // astronomical, with a year 0: -586 is printed as 1 + 586 = 587 BCE, and 0 as 1 BCE. The month
    // of the reform has no "(Julian)" in its title, although its first four days are Julian.
    static const std::vector<GridCase> cases = {
        {"a Julian leap February", {"month", "1500-02", "--rule", "caso"}, 1500, 2,
         Reckoning::historians, "Feb  1500 (Julian)", ""},
        {"the month of the reform", {"month", "1582-10", "--rule", "caso"}, 1582, 10,
         Reckoning::historians, "Oct  1582",
         "1582-10-04 (Julian) is followed by 1582-10-15 (Gregorian): the reform passed over "
         "the days between"},
        {"October 1582 of the Gregorian calendar",
         {"month", "1582-10", "--rule", "caso", "--calendar", "gregorian"}, 1582, 10,
         Reckoning::gregorian, "Oct  1582", ""},
        {"the Gregorian February of 1500",
         {"month", "1500-02", "--rule", "caso", "--calendar", "gregorian"}, 1500, 2,
         Reckoning::gregorian, "Feb  1500", ""},
        {"a year before 1", {"month", "-0586-07", "--rule", "caso"}, -586, 7,
         Reckoning::historians, "July 587 BCE (Julian)", ""},
        {"1 BCE", {"month", "0000-02", "--rule", "caso"}, 0, 2, Reckoning::historians,
         "Feb  1 BCE (Julian)", ""},
        {"a month of today in the Julian calendar",
         {"month", "2024-06", "--rule", "caso", "--calendar", "julian"}, 2024, 6,
         Reckoning::julian, "June 2024 (Julian)", ""},
        {"Caso's anchor given as an anchor",
         {"month", "1521-08", "--anchor", caso_anchor_text}, 1521, 8, Reckoning::historians,
         "Aug  1521 (Julian)", ""},
    };
    return cases;
}

// Each day's number and count where its cell stands: the grid starts on Sunday, the days
// follow one another cell by cell, three text rows a week and nine columns a cell.
TEST(HistoricalMonth, EachCellHoldsItsDayAndItsCount) {
    using namespace std::chrono;
    for (const GridCase& c : grid_cases()) {
        // Plain ASCII output makes one byte one column, which the substr positions below depend
        // on.
        const CommandOutcome printed = run_cli(c.arguments, Glyphs::ascii);
        ASSERT_EQ(status_of(printed), 0) << c.what << ": " << printed.err;
        const std::vector<std::string> lines = lines_of(printed.out);
        ASSERT_GE(lines.size(), 18u) << c.what;  // the title, the heading and five week rows
        EXPECT_EQ(lines[0], c.title) << c.what;
        const std::vector<test_dates::NamedDay> days =
            test_dates::month_days(c.year, c.month, c.reckoning);
        // The weekday comes from the continuous day count, so it is right for a Julian date as
        // well. c_encoding gives 0 for Sunday to 6 for Saturday, which is the column.
        const int first_column = static_cast<int>(weekday{days.front().day}.c_encoding());
        for (std::size_t i = 0; i < days.size(); ++i) {
            // The place follows the position in the list, not the number of the day, so dates that
            // were passed over leave no gap. October 1582 starts on a Monday, place 1; the 4th
            // stands at place 4 and the 15th, next in the list, at place 5.
            const int place = first_column + static_cast<int>(i);
            const std::size_t week = static_cast<std::size_t>(place / 7);
            const std::size_t column = static_cast<std::size_t>(place % 7);
            const std::string& date_line = lines[3 * week + 3];
            const std::string& count_line = lines[3 * week + 4];
            const std::string number = std::to_string(days[i].number);
            // A shorter line would make substr throw instead of failing with the name of the case.
            ASSERT_GE(date_line.size(), 20 + 9 * column) << c.what;
            // The number is set to the right, against the border that closes its cell. In column 0
            // the border is at 20, so a "15" is read from 18 as "15" and the border; each further
            // column adds 9.
            EXPECT_EQ(date_line.substr(20 + 9 * column - number.size(), number.size() + 1),
                      number + "|")
                << c.what << ": day " << number;
            const std::string count = count_text(test_dates::caso_chrono_place(days[i].day));
            // The count is set to the left, right after the border that opens the cell: column 0
            // has that border at 11 and its text from 12.
            EXPECT_EQ(count_line.substr(12 + 9 * column, count.size()), count)
                << c.what << ": day " << number;
        }
        // Nothing stands in the cells after the last day's within the five week rows (the
        // ceremonies' legend may take the rows of a sixth).
        const int after_last = first_column + static_cast<int>(days.size());
        // A multiple of 7 means the last week is full and has no blank cell to look at. For
        // October 1582, 1 + 21 = 22 gives week 3, column 1, read from 11 + 9 = 20: the border and
        // eight blanks.
        if (after_last % 7 != 0 && after_last < 35) {
            const std::size_t week = static_cast<std::size_t>(after_last / 7);
            const std::size_t column = static_cast<std::size_t>(after_last % 7);
            EXPECT_EQ(lines[3 * week + 3].substr(11 + 9 * column, 9), "|        ") << c.what;
        }
        const bool has_note = *c.note != '\0';
        // One comparison serves both kinds of case: with a note, the last line must be that note;
        // with none, the last line must not be empty.
        EXPECT_EQ(lines.back() == c.note, has_note) << c.what << ": " << lines.back();
    }
}

// Each entry of the month must equal the whole object that the day command prints for the same
// date, so the two outputs cannot drift apart in any field.
TEST(HistoricalMonth, TheJsonHoldsEachDayAsTheDayGivesIt) {
    using namespace std::chrono;
    struct Case {
        std::vector<std::string> arguments;
        int year, month;
        Reckoning reckoning;
        // The count and calendar of the month command, repeated for day. Without the same
        // --calendar, a date from the Julian month could be read or described differently.
        std::vector<std::string> day_options;
    };
    const Case cases[] = {
        {{"month", "1582-10", "--rule", "caso", "--json"}, 1582, 10, Reckoning::historians,
         {"--rule", "caso"}},
        {{"month", "-0586-07", "--rule", "caso", "--json"}, -586, 7, Reckoning::historians,
         {"--rule", "caso"}},
        {{"month", "1500-02", "--anchor", caso_anchor_text, "--calendar", "julian", "--json"},
         1500, 2, Reckoning::julian, {"--anchor", caso_anchor_text, "--calendar", "julian"}},
    };
    for (const Case& c : cases) {
        const CommandOutcome printed = run_cli(c.arguments);
        ASSERT_EQ(status_of(printed), 0) << c.arguments[1] << ": " << printed.err;
        const nlohmann::ordered_json month = nlohmann::ordered_json::parse(printed.out);
        EXPECT_EQ(month.at("year"), c.year);
        EXPECT_EQ(month.at("month"), c.month);
        const std::vector<test_dates::NamedDay> days =
            test_dates::month_days(c.year, c.month, c.reckoning);
        // Has to stop the test on a mismatch, as the loop uses one index for both lists.
        ASSERT_EQ(month.at("days").size(), days.size()) << c.arguments[1];
        for (std::size_t i = 0; i < days.size(); ++i) {
            const auto& shown = month.at("days")[i];
            const std::string date = shown.at("date");
            // Its Rata Die: 1970-01-01 is RD 719163.
            EXPECT_EQ(shown.at("rd"), days[i].day.time_since_epoch().count() + 719163) << date;
            // Taken from the end because a year before 1 begins with a minus, which moves the
            // other positions by one. stoi reads base 10, so "08" is 8.
            const int day_of_month = std::stoi(date.substr(date.size() - 2));
            EXPECT_EQ(day_of_month, days[i].number) << date;
            std::vector<std::string> day = {"day", date, "--json"};
            day.insert(day.end(), c.day_options.begin(), c.day_options.end());
            EXPECT_EQ(shown, nlohmann::ordered_json::parse(run_cli(day).out)) << date;
        }
    }
}

TEST(HistoricalMonth, MonthsOutsideTheirRulesDatesAreRefused) {
    struct Case {
        std::vector<std::string> arguments;
        const char* message;
    };
    // A fixed new year's day is pointed to --rule caso only where that would help: 1500-02 and
    // 2100-01 lie in its span, 3001-01 does not. In the Julian case the span's last day,
    // 3000-12-31 Gregorian, is only December 10, so November is the last whole month.
    const Case cases[] = {
        {{"month", "1500-02"},
         "month '1500-02' is out of range: a fixed new year's day counts months from 1940-01 to "
         "2099-12; --rule caso counts from -2999-01 to 3000-12"},
        {{"month", "2100-01", "--rule", "duran"},
         "month '2100-01' is out of range: a fixed new year's day counts months from 1940-01 to "
         "2099-12; --rule caso counts from -2999-01 to 3000-12"},
        {{"month", "3001-01"}, "month '3001-01' is out of range: months go from 1940-01 to 2099-12"},
        {{"month", "3001-01", "--rule", "caso"},
         "month '3001-01' is out of range: months go from -2999-01 to 3000-12"},
        {{"month", "-3000-12", "--anchor", caso_anchor_text},
         "month '-3000-12' is out of range: months go from -2999-01 to 3000-12"},
        // In one calendar throughout, the span's first or last month is not whole.
        {{"month", "3000-12", "--rule", "caso", "--calendar", "julian"},
         "month '3000-12' is out of range: months go from -2999-01 to 3000-11"},
        {{"month", "-3000-12", "--rule", "caso", "--calendar", "gregorian"},
         "month '-3000-12' is out of range: months go from -2999-01 to 3000-12"},
        {{"month", "1500-02", "--rule", "caso", "--anchor", caso_anchor_text},
         "--rule and --anchor each name the count: give one of them"},
    };
    for (const Case& c : cases) {
        const CommandOutcome refused = run_cli(c.arguments);
        // Status 2 marks a refused command, as against 1 for a search that finds nothing.
        EXPECT_EQ(status_of(refused), 2) << c.arguments[1];
        EXPECT_EQ(refused.out, "") << c.arguments[1];
        EXPECT_EQ(refused.err, "quelvandor: " + std::string(c.message) + "\n") << c.arguments[1];
    }
    const CommandOutcome calendar = run_cli({"month", "1500-02", "--rule", "caso", "--calendar", "coptic"});
    EXPECT_EQ(status_of(calendar), 2);
    // Only the part that names the bad value is looked for, so the rest of the message may change
    // freely.
    EXPECT_NE(calendar.err.find("unknown calendar 'coptic'"), std::string::npos) << calendar.err;
}

}  // namespace
}  // namespace quelvandor
