// Every day of the month pages, read back from the PDF with pdftotext, against the tests'
// std::chrono calendars of a fixed new year and of Caso's correlation: its Gregorian day, its place in the twenty-day month, its number and
// sign, the name of a twenty-day month on the month's first day, and no count on the
// uncounted day.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <array>
#include <cctype>
#include <chrono>
#include <optional>
#include <regex>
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
using test_dates::chrono_place;
using test_dates::sys_days_of;

int days_in(int year, int month) {
    const std::chrono::year_month_day_last last{std::chrono::year{year} /
                                                std::chrono::month{static_cast<unsigned>(month)} /
                                                std::chrono::last};
    return static_cast<int>(unsigned{last.day()});
}

// A day as its cell should show it, by the tests' own calendars.
struct ExpectedDay {
    bool uncounted;
    int month;      // 1..19 by the fixed year's numbers, 19 the Nemontemi
    int month_day;  // 1..20
    int number;
    int sign;
};

// The correlation a page is checked against: a fixed new year's day, or Caso's count.
using Oracle = std::optional<int>;  // the new year's day's offset; none for Caso's
constexpr Oracle caso_oracle = std::nullopt;

ExpectedDay expected_day(int year, int month, int day, Oracle oracle) {
    if (!oracle) {
        const auto place = test_dates::caso_chrono_place(year, month, day);
        return {false, place.month, place.month_day, place.number, place.sign};
    }
    const auto place = chrono_place(sys_days_of(year, month, day), *oracle);
    return {place.solar_day == 366, test_dates::twenty_day_month(place.solar_day),
            test_dates::day_in_twenty_day_month(place.solar_day), place.number, place.sign};
}

// A word of the page and its box, as pdftotext -bbox gives them.
struct PlacedWord {
    std::string text;
    double x_min, y_min, x_max, y_max;
};

std::vector<PlacedWord> placed_words(const std::string& pdf, int page) {
    const std::string p = std::to_string(page);
    const std::string xhtml =
        tool_output("pdftotext -bbox -f " + p + " -l " + p + " '" + pdf + "' -");
    const std::regex word(R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" )re"
                          R"re(xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
    std::vector<PlacedWord> words;
    for (auto it = std::sregex_iterator(xhtml.begin(), xhtml.end(), word);
         it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        std::string text = m[5].str();
        for (std::size_t at = text.find("&amp;"); at != std::string::npos; at = text.find("&amp;")) {
            text.replace(at, 5, "&");
        }
        words.push_back({text, std::stod(m[1].str()), std::stod(m[2].str()),
                         std::stod(m[3].str()), std::stod(m[4].str())});
    }
    return words;
}

// The words of each day's cell, in reading order: the cells' boxes come from the page's layout,
// the words from the PDF, so what is read is what was printed.
std::vector<std::string> cell_texts(const std::vector<PlacedWord>& words, const LayoutLog& log,
                                    int page_index) {
    std::vector<Rect> cells;
    for (const PlacedText& text : log.texts) {
        const Rect& f = text.frame;
        if (text.page != page_index || f.height < 45 || f.width > 130) continue;
        const bool known = std::any_of(cells.begin(), cells.end(), [&](const Rect& c) {
            return c.x == f.x && c.y == f.y;
        });
        if (!known) cells.push_back(f);
    }
    std::sort(cells.begin(), cells.end(), [](const Rect& a, const Rect& b) {
        return a.y != b.y ? a.y < b.y : a.x < b.x;
    });
    std::vector<std::string> texts;
    for (const Rect& cell : cells) {
        std::vector<PlacedWord> in;
        for (const PlacedWord& w : words) {
            const double x = (w.x_min + w.x_max) / 2;
            const double y = (w.y_min + w.y_max) / 2;
            if (cell.x <= x && x <= cell.x + cell.width && cell.y <= y && y <= cell.y + cell.height) {
                in.push_back(w);
            }
        }
        // Lines from the top; a word belongs to the line its middle stands in.
        std::sort(in.begin(), in.end(),
                  [](const PlacedWord& a, const PlacedWord& b) { return a.y_min < b.y_min; });
        std::vector<std::vector<PlacedWord>> lines;
        for (const PlacedWord& w : in) {
            const double middle = (w.y_min + w.y_max) / 2;
            if (!lines.empty() && lines.back().front().y_min <= middle &&
                middle <= lines.back().front().y_max) {
                lines.back().push_back(w);
            } else {
                lines.push_back({w});
            }
        }
        std::string text;
        for (auto& line : lines) {
            std::sort(line.begin(), line.end(),
                      [](const PlacedWord& a, const PlacedWord& b) { return a.x_min < b.x_min; });
            for (const PlacedWord& w : line) text += (text.empty() ? "" : " ") + w.text;
        }
        texts.push_back(text);
    }
    return texts;
}

// Every day's cell as printed, from its top: the day and the count's number, the place in the
// twenty-day month, then the sign; the uncounted day's cell says "leap day" and names no sign.
void check_month_page(const std::string& pdf, int page, const LayoutLog& log, int year,
                      int month, Oracle oracle, const std::string& where) {
    const std::vector<std::string> lines = page_lines(pdf, page);
    const std::string title =
        gregorian_months[static_cast<std::size_t>(month - 1)] + " " + std::to_string(year);
    EXPECT_NE(std::find(lines.begin(), lines.end(), title), lines.end()) << where;
    const std::vector<std::string> cells = cell_texts(placed_words(pdf, page), log, page - 1);
    const int length = days_in(year, month);
    ASSERT_EQ(cells.size(), static_cast<std::size_t>(length)) << where;
    for (int day = 1; day <= length; ++day) {
        const ExpectedDay expected = expected_day(year, month, day, oracle);
        const std::string& cell = cells[static_cast<std::size_t>(day - 1)];
        const std::string of_day = where + " day " + std::to_string(day) + ": " + cell;
        if (expected.uncounted) {
            EXPECT_EQ(cell.rfind(std::to_string(day) + " leap day", 0), 0u) << of_day;
            for (const std::string& sign : sign_names) {
                EXPECT_EQ((cell + " ").find(" " + sign + " "), std::string::npos) << of_day;
            }
            continue;
        }
        const std::string opening =
            std::to_string(day) + " " + std::to_string(expected.number) + " " +
            twenty_day_months[static_cast<std::size_t>(expected.month - 1)] + " " +
            std::to_string(expected.month_day) + " " +
            sign_names[static_cast<std::size_t>(expected.sign - 1)] + " ";
        EXPECT_EQ(cell.rfind(opening, 0), 0u) << of_day << " does not open with " << opening;
        if (expected.number == 1) {
            const std::string lord =
                "week lord: " + week_lords[static_cast<std::size_t>(expected.sign - 1)];
            EXPECT_NE(cell.find(lord), std::string::npos) << of_day << ": no " << lord;
        }
    }
}

struct YearCase {
    int year;
    Paper paper;
};

// Leap years and the years after them, where the uncounted day falls, the first and last
// years, and a year on Letter paper, whose narrower cells set the texts smaller.
const YearCase years[] = {{1940, Paper::a4},     {1996, Paper::a4}, {1997, Paper::a4},
                          {2024, Paper::letter}, {2025, Paper::a4}, {2099, Paper::letter}};

TEST(MonthPages, EveryDayCarriesItsDayNumberAndSignUnderEveryRule) {
    ScratchFolder folder;
    for (const RuleCase& rule : rule_cases) {
        for (const YearCase& y : years) {
            const PrintJob job{.year = y.year,
                               .month = std::nullopt,
                               .rule = {rule.printed, FixedNewYear{rule.offset}},
                               .paper = y.paper};
            const std::string pdf = folder.file("year.pdf");
            write_bytes(pdf, printed_calendar(job));
            const LayoutLog log = laid_out_calendar(job);
            for (int month = 1; month <= 12; ++month) {
                const std::string where =
                    rule.argument + " " + std::to_string(y.year) + "-" + std::to_string(month);
                check_month_page(pdf, month + 1, log, y.year, month, rule.offset, where);
            }
        }
    }
}

// Caso's count runs over February 29 like any day; its Nemontemi fall in September or October,
// a day earlier every four years.
TEST(MonthPages, EveryDayCarriesItsDayNumberAndSignUnderCasosCorrelation) {
    ScratchFolder folder;
    for (const YearCase& y : years) {
        const PrintJob job{.year = y.year,
                           .month = std::nullopt,
                           .rule = {"Caso", caso_count},
                           .paper = y.paper};
        const std::string pdf = folder.file("year.pdf");
        write_bytes(pdf, printed_calendar(job));
        const LayoutLog log = laid_out_calendar(job);
        for (int month = 1; month <= 12; ++month) {
            const std::string where = "caso " + std::to_string(y.year) + "-" + std::to_string(month);
            check_month_page(pdf, month + 1, log, y.year, month, caso_oracle, where);
        }
    }
}

TEST(MonthPages, AMonthAloneIsTheSamePageAsInItsYear) {
    ScratchFolder folder;
    const RuleCase& rule = rule_cases[1];
    const std::string month_pdf = folder.file("month.pdf");
    const std::string year_pdf = folder.file("year.pdf");
    const PrintedRule printed{rule.printed, FixedNewYear{rule.offset}};
    const PrintJob month_job{.year = 2024, .month = 2, .rule = printed};
    write_bytes(month_pdf, printed_calendar(month_job));
    write_bytes(year_pdf,
                printed_calendar({.year = 2024, .month = std::nullopt, .rule = printed}));
    EXPECT_EQ(page_lines(month_pdf, 1), page_lines(year_pdf, 3));
    check_month_page(month_pdf, 1, laid_out_calendar(month_job), 2024, 2, rule.offset,
                     "duran 2024-02 alone");
}

// The heading names the rule with its new year's day (Caso's correlation has none), and the
// twenty-day months the month's counted days fall in.
TEST(MonthPages, HeadingNamesTheRuleAndTheTwentyDayMonthsRunningThrough) {
    struct Case {
        int year;
        int month;
        PrintedRule rule;
        std::string rule_line;
        std::string running;
        std::string years;  // the bearers of the years the month's days lie in
    };
    const Case cases[] = {
        // January 2025: Tititl to the 6th, Izcalli from the 7th, the Nemontemi from the 27th,
        // all in the year begun on 2024-02-02.
        {2025, 1, {"Sahagun", FixedNewYear{32}},
         "Sahagun rule: new year's day on February 2", "Tititl \u00B7 Izcalli \u00B7 Nemontemi",
         "The year 12 tecpatl"},
        // February 2026: 13 calli ends on the 1st, 1 tochtli begins on new year's day.
        {2026, 2, {"Sahagun", FixedNewYear{32}},
         "Sahagun rule: new year's day on February 2",
         "Nemontemi \u00B7 Atlcoualco \u00B7 Tlacaxipeualitzli",
         "13 calli to February 1 \u00B7 1 tochtli from February 2"},
        // February 1997: its 1st is the uncounted day, in no year and in no twenty-day month.
        {1997, 2, {"Sahagun", FixedNewYear{32}},
         "Sahagun rule: new year's day on February 2", "Atlcoualco \u00B7 Tlacaxipeualitzli",
         "11 calli from February 2"},
        // October 2026 under Caso: the Nemontemi to the 2nd, in no year; 1 Izcalli on the 3rd,
        // 1 Atlcoualco on the 23rd.
        {2026, 10, {"Caso", caso_count},
         "Caso's correlation: a count unbroken by leap days",
         "Nemontemi \u00B7 Izcalli \u00B7 Atlcoualco", "2 acatl from October 3"},
    };
    ScratchFolder folder;
    const std::string pdf = folder.file("month.pdf");
    for (const Case& c : cases) {
        write_bytes(pdf, printed_calendar({.year = c.year, .month = c.month, .rule = c.rule}));
        const std::vector<std::string> lines = page_lines(pdf, 1);
        // Lines side by side may come out of the PDF as one line.
        std::string text;
        for (const std::string& line : lines) text += line + "\n";
        const auto has = [&](const std::string& phrase) {
            return text.find(phrase) != std::string::npos;
        };
        EXPECT_TRUE(has(c.rule_line)) << c.rule_line;
        EXPECT_TRUE(has(c.years)) << c.year << "-" << c.month << ": " << c.years;
        EXPECT_TRUE(has(c.running)) << c.running;
    }
}

// June 2024 under a new year on May 1 holds 1 xochitl's ceremony, whose deity the name table
// does not record: the page says a moveable ceremony falls there, and names no "(unknown)".
TEST(MonthPages, ACeremonyWithoutAKnownDeityIsAMoveableCeremony) {
    ScratchFolder folder;
    const std::string pdf = folder.file("month.pdf");
    const PrintedRule rule{"05-01", FixedNewYear{120}};
    write_bytes(pdf, printed_calendar({.year = 2024, .month = 6, .rule = rule}));
    std::string text;
    for (const std::string& line : page_lines(pdf, 1)) text += line + "\n";
    EXPECT_EQ(text.find("unknown"), std::string::npos) << text;
    EXPECT_NE(text.find("moveable"), std::string::npos) << text;
    EXPECT_NE(text.find("ceremony for"), std::string::npos) << text;
}

// Each Gregorian day stands under the name of its weekday (by std::chrono), the weeks in rows
// from top to bottom.
TEST(MonthPages, EachDayStandsUnderItsWeekdayInItsWeeksRow) {
    ScratchFolder folder;
    const std::string pdf = folder.file("year.pdf");
    write_bytes(pdf, printed_calendar({.year = 2026,
                                       .month = std::nullopt,
                                       .rule = {"Sahagun", FixedNewYear{32}},
                                       .paper = Paper::letter}));
    const std::array<std::string, 7> weekdays{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                              "Thursday", "Friday", "Saturday"};
    for (int month = 1; month <= 12; ++month) {
        const std::vector<PlacedWord> words = placed_words(pdf, month + 1);
        std::array<double, 7> centres{};
        for (const PlacedWord& w : words) {
            const auto found = std::find(weekdays.begin(), weekdays.end(), w.text);
            if (found != weekdays.end())
                centres[static_cast<std::size_t>(found - weekdays.begin())] =
                    (w.x_min + w.x_max) / 2;
        }
        const double column_width = centres[1] - centres[0];
        ASSERT_GT(column_width, 50) << "month " << month;
        // The Gregorian days are the tallest words of the grid, with the count's numbers, but
        // stand at their cells' left; each day once.
        double tallest = 0;
        for (const PlacedWord& w : words) {
            if (w.y_min > 90 && std::all_of(w.text.begin(), w.text.end(), ::isdigit)) {
                tallest = std::max(tallest, w.y_max - w.y_min);
            }
        }
        const double grid_left = centres[0] - column_width / 2;
        std::vector<PlacedWord> days;
        for (const PlacedWord& w : words) {
            const double into_cell = std::fmod(w.x_min - grid_left, column_width);
            if (w.y_max - w.y_min > 0.95 * tallest && w.y_min > 90 && into_cell < 12 &&
                std::all_of(w.text.begin(), w.text.end(), ::isdigit)) {
                days.push_back(w);
            }
        }
        ASSERT_EQ(days.size(), static_cast<std::size_t>(days_in(2026, month))) << "month " << month;
        std::sort(days.begin(), days.end(), [](const PlacedWord& a, const PlacedWord& b) {
            return std::stoi(a.text) < std::stoi(b.text);
        });
        const auto first =
            std::chrono::weekday{sys_days_of(2026, month, 1)}.c_encoding();  // 0 Sunday
        for (std::size_t i = 0; i < days.size(); ++i) {
            const int day = static_cast<int>(i) + 1;
            EXPECT_EQ(days[i].text, std::to_string(day)) << "month " << month;
            const int weekday =
                static_cast<int>(std::chrono::weekday{sys_days_of(2026, month, day)}.c_encoding());
            const double left_edge = centres[0] - column_width / 2;
            const int column = static_cast<int>((days[i].x_min - left_edge) / column_width);
            EXPECT_EQ(column, weekday) << "2026-" << month << "-" << day;
            const int week_row = (static_cast<int>(first) + day - 1) / 7;
            const double row_height =
                (days.back().y_min - days.front().y_min) /
                ((static_cast<int>(first) + static_cast<int>(days.size()) - 1) / 7);
            // A week's first day stands a little lower, under its bar.
            EXPECT_NEAR(days[i].y_min, days.front().y_min + week_row * row_height, 2.0)
                << "2026-" << month << "-" << day;
        }
    }
}

}  // namespace
}  // namespace quelvandor
