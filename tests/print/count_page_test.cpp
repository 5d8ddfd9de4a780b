// The page of the whole 260-day count, last in a year's PDF: every cell read back from the
// layout log, its frame telling it from the others, against the tests' own calendars; the
// weeks' lords against a table typed here; and the page's layout in every year.
#include <gtest/gtest.h>

#include <cairo.h>

#include <array>
#include <chrono>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <tuple>
#include <vector>

#include "calendar/continuous_count.hpp"
#include "calendar/rule.hpp"
#include "calendar_names.hpp"
#include "layout_faults.hpp"
#include "page_alone.hpp"
#include "print/count_page.hpp"
#include "print/printed_calendar.hpp"
#include "support/chrono_calendar.hpp"
#include "support/chrono_caso.hpp"
#include "support/pdf_tools.hpp"
#include "support/spanish_messages.hpp"

namespace quelvandor {
namespace {

using namespace quelvandor::testing;

// The page's place in a year's PDF, counted from 0 as the log counts.
constexpr int count_page_index = 13;

// Indexed by month minus 1. The dates read from the page are looked up here, so a spelling that
// differs by one letter makes a date count as some other text.
const std::array<std::string, 12> english_months{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const std::array<std::string, 12> spanish_months{"ene", "feb", "mar", "abr", "may", "jun",
                                                 "jul", "ago", "sep", "oct", "nov", "dic"};

// The month runs from 1 to 12; a 0 would wrap round to a huge index. February 1 gives "Feb 1" in
// English and "1 feb" in Spanish.
std::string short_date(int month, int day, Language language) {
    const std::size_t m = static_cast<std::size_t>(month - 1);
    return language == Language::english ? english_months[m] + " " + std::to_string(day)
                                         : std::to_string(day) + " " + spanish_months[m];
}

// The month and day a cell's text names; none for any other text.
std::optional<std::pair<int, int>> date_in(const std::string& text, Language language) {
    // Static, so each pattern is compiled once and not again for every text of every page.
    static const std::regex english{"([A-Z][a-z]{2}) ([0-9]{1,2})"};
    static const std::regex spanish{"([0-9]{1,2}) ([a-z]{3})"};
    std::smatch match;
    const auto& months = language == Language::english ? english_months : spanish_months;
    // The whole text must match, so a sentence that only begins with a date, as the legend does,
    // is not taken for one.
    if (!std::regex_match(text, match, language == Language::english ? english : spanish)) {
        return std::nullopt;
    }
    // The two patterns capture month and day in opposite order, so the group to read depends on
    // the language.
    const std::string name = match[language == Language::english ? 1 : 2].str();
    const int day = std::stoi(match[language == Language::english ? 2 : 1].str());
    // Three letters of the right shape may still be no month; such a text falls through to no
    // date.
    for (std::size_t m = 0; m < months.size(); ++m) {
        if (months[m] == name) return std::pair{static_cast<int>(m) + 1, day};
    }
    return std::nullopt;
}

// A day of the Gregorian year by the tests' own calendars: its number and sign, or none for
// the uncounted day.
using Oracle = std::optional<int>;  // the new year's day's offset; none for Caso's count

// An empty count marks the uncounted day, which must stand in no cell.
struct ExpectedDay {
    int month;
    int day;
    std::optional<std::pair<int, int>> count;  // number 1..13, sign 1..20
};

// Steps through the real days of the Gregorian year, both ends included, so a leap year gives 366
// entries. The oracle chooses which of the tests' calendars places each day.
std::vector<ExpectedDay> expected_year(int year, Oracle oracle) {
    using namespace std::chrono;
    std::vector<ExpectedDay> days;
    for (sys_days d = test_dates::sys_days_of(year, 1, 1); d <= test_dates::sys_days_of(year, 12, 31);
         d += std::chrono::days{1}) {
        const year_month_day ymd{d};
        const int month = static_cast<int>(unsigned{ymd.month()});
        const int day = static_cast<int>(unsigned{ymd.day()});
        if (!oracle) {
            const auto place = test_dates::caso_chrono_place(d);
            days.push_back({month, day, std::pair{place.number, place.sign}});
            continue;
        }
        const auto place = test_dates::chrono_place(d, *oracle);
        // Place 366 is the uncounted day, and it can fall in the year after the leap day. With
        // offset 32, the year that opens on February 2, 2024 holds February 29 and so ends on an
        // uncounted February 1, 2025.
        days.push_back({month, day,
                        place.solar_day == 366 ? std::nullopt
                                               : std::optional{std::pair{place.number, place.sign}}});
    }
    return days;
}

// Compares start and length along one axis, with a little room for rounding in the layout's
// arithmetic. Both must agree, so frames that share only an edge do not match.
bool same_span(double a, double a_length, double b, double b_length) {
    return std::abs(a - b) < 0.01 && std::abs(a_length - b_length) < 0.01;
}

// The page's cells found by their frames: a column by the frame of its number's digits, a
// row by the frame of its sign's name; what was drawn inside each, by cell.
struct ReadCell {
    // A list because the year is longer than the count: 365 counted days over 260 cells leave 105
    // cells with a second date.
    std::vector<std::pair<int, int>> dates;  // month, day
    // Whatever does not read as a date, such as a lord's name, so a misspelt date turns up here
    // too.
    std::vector<std::string> other_texts;
    std::vector<PlacedMark> marks;
};

// A cell gets an entry only once a text or a mark is found in it, so 260 entries mean that
// something was drawn in each.
struct ReadPage {
    std::map<std::pair<int, int>, ReadCell> cells;  // by number, sign
    std::map<int, std::vector<PlacedMark>> sign_head_marks;  // by sign
    std::vector<std::string> texts_outside_cells;
    int columns_found = 0;
    int rows_found = 0;
};

// Works in two passes. The first finds the frames of the column and row heads by their texts; the
// second sorts each text and mark by those frames, so the heads must all be known before it
// starts.
ReadPage read_page(const LayoutLog& log, int page, Language language) {
    std::map<int, Rect> columns;  // by number
    std::map<int, Rect> rows;     // by sign
    for (const PlacedText& text : log.texts) {
        if (text.page != page) continue;
        for (int n = 1; n <= 13; ++n) {
            // Only a text that is the bare number counts, so "Jan 1" is no head. emplace keeps the
            // first frame found, and a later text that reads the same does not move the column.
            if (text.text == std::to_string(n)) columns.emplace(n, text.frame);
        }
        for (std::size_t s = 0; s < sign_names.size(); ++s) {
            if (text.text == sign_names[s]) rows.emplace(static_cast<int>(s) + 1, text.frame);
        }
    }
    ReadPage read;
    read.columns_found = static_cast<int>(columns.size());
    read.rows_found = static_cast<int>(rows.size());
    // A cell shares its horizontal span with a column's head and its vertical span with a row's
    // head, and the pair of matches gives its number and sign. A frame that matches on one axis
    // only is in no cell.
    const auto cell_of = [&](const Rect& frame) -> std::optional<std::pair<int, int>> {
        for (const auto& [n, column] : columns) {
            if (!same_span(frame.x, frame.width, column.x, column.width)) continue;
            for (const auto& [s, row] : rows) {
                if (same_span(frame.y, frame.height, row.y, row.height)) return std::pair{n, s};
            }
        }
        return std::nullopt;
    };
    // A mark belongs to a row's head only when all four measures agree, since the cells of that
    // row share its height.
    const auto sign_head_of = [&](const Rect& frame) -> std::optional<int> {
        for (const auto& [s, row] : rows) {
            if (same_span(frame.x, frame.width, row.x, row.width) &&
                same_span(frame.y, frame.height, row.y, row.height)) {
                return s;
            }
        }
        return std::nullopt;
    };
    for (const PlacedText& text : log.texts) {
        if (text.page != page) continue;
        if (const auto cell = cell_of(text.frame)) {
            ReadCell& read_cell = read.cells[*cell];
            if (const auto date = date_in(text.text, language)) {
                read_cell.dates.push_back(*date);
            } else {
                read_cell.other_texts.push_back(text.text);
            }
        } else {
            read.texts_outside_cells.push_back(text.text);
        }
    }
    for (const PlacedMark& mark : log.marks) {
        if (mark.page != page) continue;
        if (const auto cell = cell_of(mark.frame)) read.cells[*cell].marks.push_back(mark);
        if (const auto sign = sign_head_of(mark.frame)) read.sign_head_marks[*sign].push_back(mark);
    }
    return read;
}

// Every date of the year once, in the cell of its number and sign; the uncounted day in none,
// and named outside the cells; every cell holding one date or two.
void check_cells(const ReadPage& read, int year, Oracle oracle, Language language,
                 const std::string& where) {
    // Without every head the frames cannot be matched, and each later check would fail for a
    // misleading reason. A failed ASSERT returns from this function only, so the caller goes on to
    // its next case.
    ASSERT_EQ(read.columns_found, 13) << where;
    ASSERT_EQ(read.rows_found, 20) << where;
    ASSERT_EQ(read.cells.size(), 260u) << where;
    // Turns the page round, from cells holding dates to dates holding cells. Each date is taken
    // out once it is matched, so what remains at the end belongs to no day of the year.
    std::map<std::pair<int, int>, std::vector<std::pair<int, int>>> found;  // date -> cells
    for (const auto& [cell, contents] : read.cells) {
        const std::string at = where + " cell " + std::to_string(cell.first) + " " +
                               sign_names[static_cast<std::size_t>(cell.second - 1)];
        EXPECT_GE(contents.dates.size(), 1u) << at;
        EXPECT_LE(contents.dates.size(), 2u) << at;
        for (const auto& date : contents.dates) found[date].push_back(cell);
    }
    std::optional<ExpectedDay> uncounted;
    for (const ExpectedDay& day : expected_year(year, oracle)) {
        const std::string date = short_date(day.month, day.day, language);
        const auto cells = found.find({day.month, day.day});
        if (!day.count) {
            uncounted = day;
            EXPECT_EQ(cells, found.end()) << where << ": the uncounted day " << date << " in a cell";
            continue;
        }
        // These two stop the check before the iterator is read, since it may point past the end or
        // at a list of several cells.
        ASSERT_NE(cells, found.end()) << where << ": " << date << " in no cell";
        ASSERT_EQ(cells->second.size(), 1u) << where << ": " << date << " in more than one cell";
        EXPECT_EQ(cells->second.front(), *day.count)
            << where << ": " << date << " should be " << day.count->first << " "
            << sign_names[static_cast<std::size_t>(day.count->second - 1)];
        found.erase(cells);
    }
    // A February 29 printed in 2025 would be left over here.
    EXPECT_TRUE(found.empty()) << where << ": " << found.size() << " dates of no day of " << year;
    // The legend names the uncounted day, and only a year that has one.
    const std::string legend = language == Language::english ? " is the uncounted leap day"
                                                             : " es el día bisiesto sin cuenta";
    std::optional<std::string> named;
    for (const std::string& text : read.texts_outside_cells) {
        // What stands before the legend's wording is the date it names: "Feb 1 is the uncounted
        // leap day" leaves "Feb 1".
        if (text.find(legend) != std::string::npos) named = text.substr(0, text.find(legend));
    }
    // Both directions matter: a year with an uncounted day must name that very date, and a year
    // without one must not show the legend at all.
    if (uncounted) {
        EXPECT_EQ(named, short_date(uncounted->month, uncounted->day, language)) << where;
    } else {
        EXPECT_EQ(named, std::nullopt) << where;
    }
}

// This type and the table below share their names with those in calendar_names.hpp. The using
// directive makes those visible as if they stood in the enclosing namespace, so the ones declared
// here are found first.
struct RuleCase {
    PrintedRule rule;
    Oracle oracle;
};

// The offset is given twice, once for the page to draw by and once for the tests' calendars to
// count by, and the two must stay equal.
const RuleCase rule_cases[] = {
    {{"Sahagun", FixedNewYear{32}}, 32},   // February 2: the uncounted day the next Feb 1
    {{"Duran", FixedNewYear{59}}, 59},     // March 1: February 29 itself
    {{"Vaillant", FixedNewYear{42}}, 42},  // February 12
    {{"Caso", caso_count}, std::nullopt},  // no uncounted day
    {{"Custom", FixedNewYear{0}}, 0},      // January 1: December 31 of a leap year
    {{"Custom", FixedNewYear{364}}, 364},  // December 31: December 30 of a leap year
};

// The first and last years, leap years and the years after them, and this one.
constexpr int years[] = {1940, 1941, 1996, 1997, 2024, 2025, 2026, 2099};

TEST(CountPage, EveryDateOfTheYearStandsOnceInTheCellOfItsNumberAndSign) {
    for (const RuleCase& c : rule_cases) {
        for (const Paper paper : {Paper::a4, Paper::letter}) {
            for (const int year : years) {
                const LayoutLog log = laid_out_calendar(
                    {.year = year, .month = std::nullopt, .rule = c.rule, .paper = paper});
                // One page ahead of the months, twelve months and the count make 14, which puts
                // the count at index 13.
                ASSERT_EQ(log.page, 14);
                // Two rules are both called Custom, so the offset is added to tell their failures
                // apart.
                const std::string where = std::string{c.rule.name} + " " +
                                          (c.oracle ? std::to_string(*c.oracle) : "caso") + " " +
                                          std::to_string(year) +
                                          (paper == Paper::a4 ? " A4" : " Letter");
                check_cells(read_page(log, count_page_index, Language::english), year, c.oracle,
                            Language::english, where);
            }
        }
    }
}

TEST(CountPage, InSpanishTheDatesReadDayFirstAndStillFillTheirCells) {
    // Must stand before the calendars are laid out, and stay in scope while they are.
    SpanishMessages spanish;
    // One rule with an uncounted day and one without. For Sahagun the years differ as well: 1997
    // opens in the year that held February 29, 1996, so it has an uncounted February 1, while 2024
    // has none.
    for (const RuleCase& c : {rule_cases[0], rule_cases[3]}) {
        for (const int year : {1997, 2024}) {
            const LayoutLog log = laid_out_calendar(
                {.year = year, .month = std::nullopt, .rule = c.rule, .paper = Paper::letter});
            check_cells(read_page(log, count_page_index, Language::spanish), year, c.oracle,
                        Language::spanish, std::string{c.rule.name} + " " + std::to_string(year));
        }
    }
}

// Each week's lord in the cell of its first day, numbered 1, whole; no other cell names one.
void check_lords(const ReadPage& read, const std::array<std::string, 20>& lords,
                 const std::string& where) {
    for (const auto& [cell, contents] : read.cells) {
        const auto [number, sign] = cell;
        const std::string at = where + " cell " + std::to_string(number) + " " +
                               sign_names[static_cast<std::size_t>(sign - 1)];
        if (number == 1) {
            // The whole list is compared, so a name split over two texts fails just as a wrong one
            // does.
            EXPECT_EQ(contents.other_texts,
                      std::vector<std::string>{lords[static_cast<std::size_t>(sign - 1)]})
                << at;
        } else {
            // The message is built only when the expectation fails, and then the list has a first
            // text to show.
            EXPECT_TRUE(contents.other_texts.empty()) << at << ": " << contents.other_texts.front();
        }
    }
}

TEST(CountPage, EachThirteenDayWeekNamesItsLordInTheCellOfItsFirstDay) {
    const LayoutLog log = laid_out_calendar(
        {.year = 2026, .month = std::nullopt, .rule = {"Sahagun", FixedNewYear{32}}});
    const ReadPage read = read_page(log, count_page_index, Language::english);
    ASSERT_EQ(read.cells.size(), 260u);
    check_lords(read, week_lords, "English");

    // Made only after the English page has been laid out and read; the second layout below is the
    // Spanish one.
    SpanishMessages spanish;
    std::array<std::string, 20> spanish_lords = week_lords;
    // Index 7 is the week that opens on the eighth sign, tochtli. Its lord is a pair joined by a
    // word, and that word is all that changes between the languages.
    spanish_lords[7] = "Xiuhtecutli y Itzli";
    const LayoutLog spanish_log = laid_out_calendar(
        {.year = 2026, .month = std::nullopt, .rule = {"Sahagun", FixedNewYear{32}}});
    const ReadPage spanish_read = read_page(spanish_log, count_page_index, Language::spanish);
    ASSERT_EQ(spanish_read.cells.size(), 260u);
    check_lords(spanish_read, spanish_lords, "Spanish");
}

// Each row's head: the sign's picture at 8 mm or more, its name and its meaning.
TEST(CountPage, EachSignsRowOpensWithItsPictureNameAndMeaning) {
    // In the order of sign_names, since both are read with the same index further down.
    const std::array<std::string, 20> meanings{
        "water-monster", "wind",   "house",  "lizard",  "snake",    "death",       "deer",
        "rabbit",        "water",  "dog",    "monkey",  "grass",    "reed",        "jaguar",
        "eagle",         "vulture", "movement", "flint knife", "rain", "flower"};
    for (const Paper paper : {Paper::a4, Paper::letter}) {
        const LayoutLog log = laid_out_calendar(
            {.year = 2026, .month = std::nullopt, .rule = {"Caso", caso_count}, .paper = paper});
        const ReadPage read = read_page(log, count_page_index, Language::english);
        ASSERT_EQ(read.rows_found, 20);
        for (int s = 1; s <= 20; ++s) {
            const auto heads = read.sign_head_marks.find(s);
            ASSERT_NE(heads, read.sign_head_marks.end()) << s;
            ASSERT_EQ(heads->second.size(), 1u) << s;
            // 8 mm is 8 / 25.4 * 72 = 22.677 points, cut to 22.67 so that a picture of exactly 8
            // mm passes.
            EXPECT_GE(heads->second.front().extents.width, 22.67) << s;
            EXPECT_GE(heads->second.front().extents.height, 22.67) << s;
        }
        // The meanings are drawn in their heads' frames, under their names.
        std::map<std::string, Rect> frames;
        for (const PlacedText& text : log.texts) {
            if (text.page == count_page_index) frames.emplace(text.text, text.frame);
        }
        for (std::size_t s = 0; s < 20; ++s) {
            ASSERT_TRUE(frames.contains(meanings[s])) << meanings[s];
            // at() throws for a missing name, but the 20 rows found above already show that every
            // sign's name is on the page.
            const Rect name = frames.at(sign_names[s]);
            const Rect meaning = frames.at(meanings[s]);
            EXPECT_TRUE(same_span(name.x, name.width, meaning.x, meaning.width) &&
                        same_span(name.y, name.height, meaning.y, meaning.height))
                << meanings[s];
        }
    }
}

TEST(CountPage, TheCountIsTheLastPageOfAYearAndNoPageOfAMonth) {
    ScratchFolder folder;
    const std::string pdf = folder.file("year.pdf");
    write_bytes(pdf, printed_calendar({.year = 2026,
                                       .month = std::nullopt,
                                       .rule = {"Sahagun", FixedNewYear{32}},
                                       .paper = Paper::letter}));
    // Pages of the PDF are counted from 1 here, unlike in the log, so the count is page 14 and not
    // 13.
    EXPECT_EQ(page_lines(pdf, 2).at(0), "January 2026");
    EXPECT_EQ(page_lines(pdf, 13).at(0), "December 2026");
    const std::vector<std::string> count = page_lines(pdf, 14);
    ASSERT_GE(count.size(), 2u);
    EXPECT_EQ(count[0], "The 260-day count in 2026");
    EXPECT_EQ(count[1], "Sahagun rule: new year's day on February 2");

    // With a month given, the calendar is that month's page alone.
    const LayoutLog month = laid_out_calendar(
        {.year = 2026, .month = 2, .rule = {"Sahagun", FixedNewYear{32}}});
    EXPECT_EQ(month.page, 1);
}

TEST(CountPage, AYearWithItsCountIsTheSameBytesTwiceAndUnderAMegabyte) {
    const PrintJob job{.year = 2024, .month = std::nullopt, .rule = {"Duran", FixedNewYear{59}}};
    const std::string first = printed_calendar(job);
    // The second call lays the whole year out again, so a value that changes from run to run, such
    // as a time of creation written into the file, could show up as a difference.
    EXPECT_EQ(first, printed_calendar(job));
    EXPECT_LT(first.size(), 1'000'000u);
}

// The count page alone, drawn onto a recording surface with a log of its own.
LayoutLog laid_out_count_page(int year, const PrintedRule& rule, Paper paper) {
    // Drawing this page without the other thirteen keeps the run over all supported years short.
    return laid_out_alone(paper, [&](cairo_t* cr, PageSize page) {
        draw_count_page(cr, page, year, rule);
    });
}

using LayoutCase = std::tuple<Paper, Language, std::size_t>;  // the rule's place in named_rules

class CountPageLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(CountPageLayout, NoTextIsCutShrunkOrCoveredInAnyYear) {
    const auto [paper, language, rule_index] = GetParam();
    // An optional, so that the Spanish messages are set up only for a Spanish case and yet last to
    // the end of the test. They must be in place before the rule's name is translated below.
    std::optional<SpanishMessages> spanish;
    if (language == Language::spanish) spanish.emplace();
    const NamedRule& named = named_rules[rule_index];
    const Correlation correlation = Rule::named(named.id).correlation();
    const std::string rule_name{translated_name(named.display_name)};
    std::size_t shown = 0;
    for (int year = first_supported_year; year <= last_supported_year; ++year) {
        const LayoutLog log = laid_out_count_page(year, {rule_name, correlation}, paper);
        // A page with nothing on it would have no faults to report, so this floor of 293 texts
        // keeps it from passing.
        EXPECT_GT(log.texts.size(), 260u + 20u + 13u) << year;
        for (const std::string& fault : layout_faults(log)) {
            // Every fault is counted; the first few are shown whole.
            if (++shown <= 12) ADD_FAILURE() << year << " " << rule_name << ": " << fault;
        }
    }
    EXPECT_EQ(shown, 0u) << "faults in all";
}

// GoogleTest takes only letters, digits and underscores in these names and needs each to be
// unique, so the name is made from the rule's key and not from its translated name.
std::string case_name(const ::testing::TestParamInfo<LayoutCase>& tested) {
    return layout_case_name(std::get<0>(tested.param), std::get<1>(tested.param),
                            named_rules[std::get<2>(tested.param)].key);
}

// Every paper is paired with every language and every named rule, and a rule added to named_rules
// joins in by itself.
INSTANTIATE_TEST_SUITE_P(
    EveryYear, CountPageLayout,
    ::testing::Combine(::testing::Values(Paper::a4, Paper::letter),
                       ::testing::Values(Language::english, Language::spanish),
                       ::testing::Range<std::size_t>(0, named_rules.size())),
    case_name);

}  // namespace
}  // namespace quelvandor
