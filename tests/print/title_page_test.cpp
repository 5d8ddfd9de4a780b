// The title page read back with pdftotext: the year's bearer and the dates of its twenty-day
// months, against new year's days worked out with std::chrono.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "calendar_names.hpp"
#include "support/pdf_tools.hpp"
#include "print/printed_calendar.hpp"
#include "support/chrono_calendar.hpp"

namespace quelvandor {
namespace {

using namespace quelvandor::testing;

std::string date_text(std::chrono::sys_days day) {
    const std::chrono::year_month_day date{day};
    return gregorian_months[unsigned{date.month()} - 1] + " " +
           std::to_string(unsigned{date.day()}) + ", " +
           std::to_string(static_cast<int>(date.year()));
}

bool has_line_starting(const std::vector<std::string>& lines, const std::string& start) {
    return std::any_of(lines.begin(), lines.end(),
                       [&start](const std::string& line) { return line.rfind(start, 0) == 0; });
}

TEST(TitlePage, TheYearsBearerAndEachTwentyDayMonthsDatesUnderEveryRule) {
    using std::chrono::days;
    ScratchFolder folder;
    const std::string pdf = folder.file("year.pdf");
    for (const RuleCase& rule : rule_cases) {
        for (const int year : {1940, 1995, 1996, 2023, 2099}) {
            write_bytes(pdf, printed_calendar({.year = year,
                                               .month = std::nullopt,
                                               .rule = {rule.printed, rule.offset}}));
            const std::vector<std::string> lines = page_lines(pdf, 1);
            const std::string where = rule.argument + " " + std::to_string(year);
            ASSERT_FALSE(lines.empty()) << where;
            EXPECT_EQ(lines[0], std::to_string(year)) << where;

            const std::chrono::sys_days new_year = test_dates::new_years_day(year, rule.offset);
            const auto bearer = test_dates::chrono_place(new_year, rule.offset);
            EXPECT_TRUE(has_line_starting(
                lines, "Year bearer: " + std::to_string(bearer.number) + " " +
                           sign_names[static_cast<std::size_t>(bearer.sign - 1)]))
                << where;
            for (int m = 1; m <= 19; ++m) {
                const auto first = new_year + days{20 * (m - 1)};
                const auto last = first + days{m == 19 ? 4 : 19};
                const std::string row = std::to_string(m) + " " +
                                        twenty_day_months[static_cast<std::size_t>(m - 1)] + " " +
                                        date_text(first) + " " + date_text(last);
                EXPECT_TRUE(has_line_starting(lines, row)) << where << ": no row " << row;
            }
            // The uncounted day follows the Nemontemi when the next new year's day is 366
            // days on.
            const auto next_year = test_dates::new_years_day(year + 1, rule.offset);
            const std::string uncounted =
                "Uncounted leap day " + date_text(new_year + days{365});
            EXPECT_EQ(has_line_starting(lines, uncounted), (next_year - new_year).count() == 366)
                << where;
        }
    }
}

}  // namespace
}  // namespace quelvandor
