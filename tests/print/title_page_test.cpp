// The title page read back with pdftotext: the year's bearer and the dates of its twenty-day
// months, against new year's days worked out with std::chrono and Caso's vague year.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <string>
#include <vector>

#include "calendar_names.hpp"
#include "support/pdf_tools.hpp"
#include "print/printed_calendar.hpp"
#include "support/chrono_calendar.hpp"
#include "support/chrono_caso.hpp"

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
                                               .rule = {rule.printed,
                                                        FixedNewYear{rule.offset}}}));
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

std::string bearer_text(const std::array<int, 2>& bearer) {
    return std::to_string(bearer[0]) + " " + sign_names[static_cast<std::size_t>(bearer[1] - 1)];
}

// Caso's vague year that begins in the Gregorian year, from 1 Izcalli, each row numbered by its
// place in that year, and the year the Gregorian year opens in, to the last day of its Tititl.
TEST(TitlePage, CasosVagueYearFromIzcalliAndTheYearBeforeIt) {
    using std::chrono::days;
    ScratchFolder folder;
    const std::string pdf = folder.file("year.pdf");
    for (const int year : {1940, 1943, 2024, 2026, 2099}) {
        write_bytes(pdf, printed_calendar(
                             {.year = year, .month = std::nullopt, .rule = {"Caso", caso_count}}));
        const std::vector<std::string> lines = page_lines(pdf, 1);
        const std::string where = "caso " + std::to_string(year);
        ASSERT_FALSE(lines.empty()) << where;
        EXPECT_EQ(lines[0], std::to_string(year)) << where;
        std::string text;
        for (const std::string& line : lines) text += line + " ";

        std::chrono::sys_days izcalli = test_dates::sys_days_of(year, 1, 1);
        while (test_dates::caso_chrono_place(izcalli).vague_day != 1) izcalli += days{1};
        ASSERT_EQ(static_cast<int>(std::chrono::year_month_day{izcalli}.year()), year) << where;
        EXPECT_NE(text.find("Caso's correlation"), std::string::npos) << where;
        EXPECT_NE(text.find("The vague year from 1 Izcalli, " + date_text(izcalli) + ":"),
                  std::string::npos)
            << where;
        const auto bearer = test_dates::caso_chrono_place(izcalli).bearer;
        ASSERT_TRUE(bearer.has_value()) << where;
        EXPECT_TRUE(has_line_starting(lines, "Year bearer: " + bearer_text(*bearer))) << where;

        const std::chrono::sys_days last_of_tititl = izcalli - days{6};
        const auto before = test_dates::caso_chrono_place(last_of_tititl);
        ASSERT_TRUE(before.bearer.has_value() && before.month == 17 && before.month_day == 20)
            << where;
        EXPECT_NE(text.find("Until " + date_text(last_of_tititl) + ", the year " +
                            bearer_text(*before.bearer)),
                  std::string::npos)
            << where << ": " << text;

        for (int r = 1; r <= 19; ++r) {
            const auto first = izcalli + days{20 * (r - 1)};
            const auto last = first + days{r == 19 ? 4 : 19};
            const int month = test_dates::vague_year_months[static_cast<std::size_t>(r - 1)];
            const std::string row = std::to_string(r) + " " +
                                    twenty_day_months[static_cast<std::size_t>(month - 1)] + " " +
                                    date_text(first) + " " + date_text(last);
            EXPECT_TRUE(has_line_starting(lines, row)) << where << ": no row " << row;
        }
        EXPECT_FALSE(has_line_starting(lines, "Uncounted leap day")) << where;
    }
}

}  // namespace
}  // namespace quelvandor
