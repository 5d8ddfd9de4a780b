// The title page read back, from its layout and from the PDF with pdftotext, against the
// tests' own calendars of a fixed new year's day and of Caso's correlation: the rows of its
// table run unbroken over the Gregorian year, each with its twenty-day month, its dates and
// the year it belongs to, and the page names each solar year by its bearer and says when it
// runs. Its layout keeps every text whole, readable and inside its box in every year.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cctype>
#include <array>
#include <chrono>
#include <map>
#include <optional>
#include <sstream>
#include <tuple>
#include <string>
#include <vector>

#include "calendar/rule.hpp"
#include "calendar_names.hpp"
#include "layout_faults.hpp"
#include "page_alone.hpp"
#include "print/printed_calendar.hpp"
#include "print/solar_year_table.hpp"
#include "print/title_page.hpp"
#include "support/chrono_calendar.hpp"
#include "support/chrono_caso.hpp"
#include "support/pdf_tools.hpp"
#include "support/spanish_messages.hpp"

namespace quelvandor {
namespace {

using namespace quelvandor::testing;
using std::chrono::days;
using std::chrono::sys_days;

// A rule the title page is checked under: a fixed new year's day, or Caso's count.
struct TitleRule {
    std::string key;
    std::string printed;     // as the pages name it
    std::optional<int> offset;  // none for Caso's

    PrintedRule rule() const {
        return {printed, offset ? Correlation{FixedNewYear{*offset}} : Correlation{caso_count}};
    }
};

const std::vector<TitleRule>& title_rules() {
    static const std::vector<TitleRule> rules = [] {
        std::vector<TitleRule> all;
        for (const RuleCase& rule : rule_cases) {
            all.push_back({rule.argument, rule.printed, rule.offset});
        }
        all.push_back({"caso", "Caso", std::nullopt});
        return all;
    }();
    return rules;
}

// ---- The tests' own rows of a year ----

using Bearer = std::array<int, 2>;  // number, sign

struct ExpectedRow {
    int month;  // 1..18, 19 the Nemontemi, 0 the uncounted day
    int place;  // in the order its year runs through; 0 for the uncounted day
    sys_days first;
    sys_days last;
    std::optional<Bearer> bearer;  // none for the days of no year
};

sys_days january_1(int year) { return test_dates::sys_days_of(year, 1, 1); }
sys_days december_31(int year) { return test_dates::sys_days_of(year, 12, 31); }

std::vector<ExpectedRow> overlapping(const std::vector<ExpectedRow>& rows, int year) {
    std::vector<ExpectedRow> kept;
    for (const ExpectedRow& row : rows) {
        if (row.last >= january_1(year) && row.first <= december_31(year)) kept.push_back(row);
    }
    return kept;
}

// The solar years begun in the year before and in the year itself, laid out from their new
// year's days: eighteen months of twenty days, the five Nemontemi, and the uncounted day where
// the next new year's day is 366 days on.
std::vector<ExpectedRow> fixed_year_rows(int year, int offset) {
    std::vector<ExpectedRow> rows;
    for (int solar_year = year - 1; solar_year <= year; ++solar_year) {
        const sys_days start = test_dates::new_years_day(solar_year, offset);
        const sys_days next = test_dates::new_years_day(solar_year + 1, offset);
        const auto place = test_dates::chrono_place(start, offset);
        const Bearer bearer{place.number, place.sign};
        for (int m = 1; m <= 19; ++m) {
            const sys_days first = start + days{20 * (m - 1)};
            rows.push_back({m, m, first, first + days{m == 19 ? 4 : 19}, bearer});
        }
        if ((next - start).count() == 366) {
            rows.push_back({0, 0, start + days{365}, start + days{365}, std::nullopt});
        }
    }
    return overlapping(rows, year);
}

// Caso's vague years of 365 days from the 1 Izcalli on or before January 1; the Nemontemi of
// no year.
std::vector<ExpectedRow> vague_year_rows(int year) {
    sys_days start = january_1(year);
    while (test_dates::caso_chrono_place(start).vague_day != 1) start -= days{1};
    std::vector<ExpectedRow> rows;
    for (; start <= december_31(year); start += days{365}) {
        const std::optional<Bearer> bearer = test_dates::caso_chrono_place(start).bearer;
        for (int i = 0; i < 19; ++i) {
            const int month = test_dates::vague_year_months[static_cast<std::size_t>(i)];
            const sys_days first = start + days{20 * i};
            rows.push_back({month, i + 1, first, first + days{month == 19 ? 4 : 19},
                            month == 19 ? std::nullopt : bearer});
        }
    }
    return overlapping(rows, year);
}

std::vector<ExpectedRow> expected_rows(int year, const TitleRule& rule) {
    return rule.offset ? fixed_year_rows(year, *rule.offset) : vague_year_rows(year);
}

// ---- Texts as the page should write them ----

std::string day_text(sys_days day) {
    const std::chrono::year_month_day date{day};
    return gregorian_months[unsigned{date.month()} - 1] + " " +
           std::to_string(unsigned{date.day()});
}

// Within the year without it; outside it with its year.
std::string table_date_text(sys_days day, int year) {
    const int its_year = static_cast<int>(std::chrono::year_month_day{day}.year());
    return its_year == year ? day_text(day) : day_text(day) + ", " + std::to_string(its_year);
}

std::string month_text(const ExpectedRow& row) {
    if (row.month == 0) return "Uncounted leap day";
    return std::to_string(row.place) + " " +
           twenty_day_months[static_cast<std::size_t>(row.month - 1)];
}

std::string bearer_text(const Bearer& bearer) {
    return std::to_string(bearer[0]) + " " + sign_names[static_cast<std::size_t>(bearer[1] - 1)];
}

// Runs of blanks as one, as pdftotext gives them.
std::string single_spaced(const std::string& text) {
    std::istringstream words(text);
    std::string result;
    for (std::string word; words >> word;) result += (result.empty() ? "" : " ") + word;
    return result;
}

bool starts_with(const std::string& text, const std::string& start) {
    return text.rfind(start, 0) == 0;
}

// ---- The page's own rows, from its layout ----

LayoutLog laid_out_title_page(int year, const PrintedRule& rule, Paper paper) {
    return laid_out_alone(paper, [&](cairo_t* cr, PageSize page) {
        draw_title_page(cr, page, year, rule);
    });
}

// A line of the table: the heading of a year's rows, or a row's texts by column.
struct TableLine {
    std::optional<std::string> year;
    std::string month;
    std::string from;
    std::string to;
    std::string patron;
};

struct ReadPage {
    std::vector<std::string> facts;  // left of the table, in the order drawn
    std::vector<TableLine> lines;    // below the table's heading, in order down the page
};

// The texts of each line of the table share their cells' top; its columns are those of the
// heading's four texts.
ReadPage read_page(const LayoutLog& log) {
    ReadPage page;
    const auto heading = std::find_if(log.texts.begin(), log.texts.end(), [](const PlacedText& t) {
        return t.text == "Twenty-day month";
    });
    if (heading == log.texts.end() || log.texts.end() - heading < 4) {
        ADD_FAILURE() << "no table heading";
        return page;
    }
    const std::array<double, 4> columns{heading[0].frame.x, heading[1].frame.x,
                                        heading[2].frame.x, heading[3].frame.x};
    EXPECT_EQ(heading[1].text, "From");
    EXPECT_EQ(heading[2].text, "To");
    EXPECT_EQ(heading[3].text, "Patron");
    std::map<double, std::vector<const PlacedText*>> by_line;
    for (const PlacedText& text : log.texts) {
        if (text.frame.x < columns[0]) {
            page.facts.push_back(text.text);
        } else if (text.frame.y > heading->frame.y) {
            by_line[text.frame.y].push_back(&text);
        }
    }
    for (const auto& [top, texts] : by_line) {
        TableLine line;
        for (const PlacedText* text : texts) {
            // A year's heading runs across the columns.
            if (text->frame.width > columns[1] - columns[0]) {
                line.year = text->text;
                continue;
            }
            const auto column = std::find(columns.begin(), columns.end(), text->frame.x);
            EXPECT_NE(column, columns.end()) << text->text << " in no column";
            std::string* cells[] = {&line.month, &line.from, &line.to, &line.patron};
            if (column != columns.end()) *cells[column - columns.begin()] = text->text;
        }
        page.lines.push_back(line);
    }
    return page;
}

// "February 2" in the year, "December 19, 2025" in another.
std::optional<sys_days> date_of(const std::string& text, int year) {
    for (std::size_t m = 0; m < gregorian_months.size(); ++m) {
        if (!starts_with(text, gregorian_months[m] + " ")) continue;
        std::istringstream rest(text.substr(gregorian_months[m].size() + 1));
        unsigned day = 0;
        if (!(rest >> day)) return std::nullopt;
        char comma = 0;
        int its_year = year;
        if (rest >> comma && !(comma == ',' && rest >> its_year)) return std::nullopt;
        const std::chrono::year_month_day date{std::chrono::year{its_year},
                                               std::chrono::month{static_cast<unsigned>(m + 1)},
                                               std::chrono::day{day}};
        if (!date.ok()) return std::nullopt;
        return sys_days{date};
    }
    return std::nullopt;
}

// ---- Every year under every rule ----

class TitlePageRows : public ::testing::TestWithParam<std::size_t> {};

// The rows read back run without gap or overlap over the whole year and match the tests' own
// rows in month, dates and year; each year's heading names its bearer.
TEST_P(TitlePageRows, EveryYearsRowsAndYearsAgainstTheTestsOwnCalendar) {
    const TitleRule& rule = title_rules()[GetParam()];
    for (int year = first_supported_year; year <= last_supported_year; ++year) {
        const std::string where = rule.key + " " + std::to_string(year);
        const ReadPage page = read_page(laid_out_title_page(year, rule.rule(), Paper::a4));
        const std::vector<ExpectedRow> expected = expected_rows(year, rule);

        std::vector<TableLine> rows;
        std::vector<std::string> year_headings;
        for (const TableLine& line : page.lines) {
            if (line.year) {
                year_headings.push_back(*line.year);
            } else {
                rows.push_back(line);
            }
        }
        ASSERT_EQ(rows.size(), expected.size()) << where;

        // Unbroken over the year, by the dates the page writes.
        std::optional<sys_days> last_before;
        for (const TableLine& row : rows) {
            const auto first = date_of(row.from, year);
            const auto last = row.to.empty() ? first : date_of(row.to, year);
            ASSERT_TRUE(first && last) << where << ": " << row.from << " / " << row.to;
            EXPECT_LE(*first, *last) << where << ": " << row.month;
            if (last_before) {
                EXPECT_EQ(*first, *last_before + days{1}) << where << ": " << row.month;
            } else {
                EXPECT_LE(*first, january_1(year)) << where;
            }
            last_before = *last;
        }
        EXPECT_GE(*last_before, december_31(year)) << where;

        std::vector<std::string> expected_headings;
        std::optional<Bearer> bearer_before;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const ExpectedRow& row = expected[i];
            const std::string row_where = where + " row " + std::to_string(i + 1);
            EXPECT_EQ(single_spaced(rows[i].month), month_text(row)) << row_where;
            EXPECT_EQ(rows[i].from, table_date_text(row.first, year)) << row_where;
            EXPECT_EQ(rows[i].to, row.month == 0 ? "" : table_date_text(row.last, year))
                << row_where;
            if (row.bearer && row.bearer != bearer_before) {
                expected_headings.push_back("The year " + bearer_text(*row.bearer) + " (");
            }
            bearer_before = row.bearer;
        }
        ASSERT_EQ(year_headings.size(), expected_headings.size()) << where;
        for (std::size_t i = 0; i < year_headings.size(); ++i) {
            EXPECT_TRUE(starts_with(year_headings[i], expected_headings[i]))
                << where << ": " << year_headings[i];
        }
        // A year's heading comes right before its first row.
        for (std::size_t i = 0; i + 1 < page.lines.size(); ++i) {
            if (page.lines[i].year) {
                EXPECT_FALSE(page.lines[i + 1].year) << where;
            }
        }
    }
}

// The facts beside the table: each solar year's bearer and when it runs within the year, and
// the days of no year between, in the order of the days.
TEST_P(TitlePageRows, EveryYearsBearersAndWhenTheyRun) {
    const TitleRule& rule = title_rules()[GetParam()];
    for (int year = first_supported_year; year <= last_supported_year; ++year) {
        const std::string where = rule.key + " " + std::to_string(year);
        const ReadPage page = read_page(laid_out_title_page(year, rule.rule(), Paper::a4));
        ASSERT_FALSE(page.facts.empty()) << where;
        EXPECT_EQ(page.facts[0], std::to_string(year)) << where;

        // The stretches of the year, from the tests' own rows.
        std::vector<std::string> expected;
        const std::vector<ExpectedRow> rows = expected_rows(year, rule);
        for (std::size_t i = 0; i < rows.size();) {
            const sys_days first = std::max(rows[i].first, january_1(year));
            if (!rows[i].bearer) {
                const sys_days last = std::min(rows[i].last, december_31(year));
                expected.push_back(rows[i].month == 0
                                       ? day_text(first) + ": the uncounted leap day, of no year"
                                       : day_text(first) + " to " + day_text(last) +
                                             ": the Nemontemi, of no year");
                ++i;
                continue;
            }
            std::size_t end = i;
            while (end < rows.size() && rows[end].bearer == rows[i].bearer) ++end;
            const sys_days last = std::min(rows[end - 1].last, december_31(year));
            if (first != january_1(year)) {
                expected.push_back("Year bearer from " + day_text(first));
            } else if (last != december_31(year)) {
                expected.push_back("Year bearer until " + day_text(last));
            } else {
                expected.push_back("Year bearer");
            }
            expected.push_back(bearer_text(*rows[i].bearer) + " (");
            i = end;
        }
        // Each bearer's heading, the bearer under it up to its meaning, and the days of no year.
        std::vector<std::string> read;
        for (std::size_t i = 0; i < page.facts.size(); ++i) {
            const std::string& text = page.facts[i];
            if (text.find(", of no year") != std::string::npos) read.push_back(text);
            if (!starts_with(text, "Year bearer") || i + 1 == page.facts.size()) continue;
            read.push_back(text);
            const std::string& bearer = page.facts[++i];
            read.push_back(bearer.substr(0, bearer.find('(') + 1));
        }
        EXPECT_EQ(read, expected) << where;
    }
}

std::string rule_case_name(const ::testing::TestParamInfo<std::size_t>& tested) {
    std::string name;
    for (const char c : title_rules()[tested.param].key) {
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    }
    return std::isdigit(static_cast<unsigned char>(name[0])) ? "Custom" + name : name;
}

INSTANTIATE_TEST_SUITE_P(EveryRule, TitlePageRows,
                         ::testing::Range<std::size_t>(0, title_rules().size()), rule_case_name);

// ---- Named cases, from the PDF ----

// The page's text as pdftotext gives it, its lines joined by blanks: a text that wraps reads
// as one.
std::string title_page_text(const ScratchFolder& folder, int year, const PrintedRule& rule) {
    const std::string pdf = folder.file("year.pdf");
    write_bytes(pdf, printed_calendar({.year = year, .month = std::nullopt, .rule = rule}));
    std::string text;
    for (const std::string& line : page_lines(pdf, 1)) text += line + " ";
    return text;
}

// Whether the texts stand in the page's text in this order.
::testing::AssertionResult in_order(const std::string& text,
                                    const std::vector<std::string>& wanted) {
    std::size_t at = 0;
    for (const std::string& each : wanted) {
        const std::size_t found = text.find(each, at);
        if (found == std::string::npos) {
            return ::testing::AssertionFailure() << "no '" << each << "' after '"
                                                 << text.substr(0, at) << "'";
        }
        at = found + 1;
    }
    return ::testing::AssertionSuccess();
}

TEST(TitlePage, NamedYearsAsThePdfWritesThem) {
    struct Case {
        std::string what;
        int year;
        std::string printed;        // the rule as the pages name it
        std::optional<int> offset;  // none for Caso's
        std::vector<std::string> lines;  // in this order on the page
    };
    const Case cases[] = {
        {"Sahagun 2026: 13 calli to February 1, 1 tochtli from February 2",
         2026,
         "Sahagun",
         standard_year_start_offset,
         {"2026", "Year bearer until February 1 13 calli (house)",
          "Year bearer from February 2 1 tochtli (rabbit)", "The year 13 calli (house)",
          "17 Tititl December 19, 2025 January 7 Ilamatecutli (Tonantzin)",
          "18 Izcalli January 8 January 27 Xiuhtecutli", "19 Nemontemi January 28 February 1",
          "The year 1 tochtli (rabbit)",
          "1 Atlcoualco February 2 February 21 Tlaloc & Chalchihuitlicue",
          "17 Tititl December 19 January 7, 2027 Ilamatecutli (Tonantzin)"}},
        {"New year's day on December 31 in 2099: the last rows reach into 2100",
         2099,
         "Custom",
         364,
         {"2099", "Custom rule: new year's day on",
          "Year bearer until December 30 8 tochtli (rabbit)",
          "Year bearer from December 31 9 acatl (reed)",
          "1 Atlcoualco December 31, 2098 January 19", "19 Nemontemi December 26 December 30",
          "The year 9 acatl (reed)",
          "1 Atlcoualco December 31 January 19, 2100 Tlaloc & Chalchihuitlicue"}},
        {"Sahagun 1997, after a leap year: the uncounted day between two years",
         1997,
         "Sahagun",
         standard_year_start_offset,
         {"Year bearer until January 31 10 tecpatl (flint knife)",
          "February 1: the uncounted leap day, of no year",
          "Year bearer from February 2 11 calli (house)", "19 Nemontemi January 27 January 31",
          "Uncounted leap day February 1", "The year 11 calli (house)",
          "1 Atlcoualco February 2 February 21"}},
        {"Duran 2024: February 29 itself uncounted",
         2024,
         "Duran",
         59,
         {"Year bearer until February 28", "February 29: the uncounted leap day, of no year",
          "Year bearer from March 1", "19 Nemontemi February 24 February 28",
          "Uncounted leap day February 29",
          "1 Atlcoualco March 1 March 20"}},
        {"Caso 2026: 1 tochtli to September 27, the Nemontemi of no year, 2 acatl from October 3",
         2026,
         "Caso",
         std::nullopt,
         {"2026", "Caso's correlation", "Year bearer until September 27 1 tochtli (rabbit)",
          "September 28 to October 2: the Nemontemi, of no year",
          "Year bearer from October 3 2 acatl (reed)", "The year 1 tochtli (rabbit)",
          "5 Uei Tocoztli December 22, 2025 January 10 Cinteotl & Chicomecoatl",
          "18 Tititl September 8 September 27", "19 Nemontemi September 28 October 2",
          "The year 2 acatl (reed)", "1 Izcalli October 3 October 22 Xiuhtecutli",
          "5 Uei Tocoztli December 22 January 10, 2027"}},
    };
    ScratchFolder folder;
    for (const Case& c : cases) {
        const PrintedRule rule{c.printed, c.offset ? Correlation{FixedNewYear{*c.offset}}
                                                   : Correlation{caso_count}};
        EXPECT_TRUE(in_order(title_page_text(folder, c.year, rule), c.lines)) << c.what;
    }
}

// The rows of the PDF's own text, under every rule in a few years: the year first, then the
// rows in order.
TEST(TitlePage, ThePdfsRowsUnderEveryRule) {
    ScratchFolder folder;
    for (const TitleRule& rule : title_rules()) {
        for (const int year : {1940, 1995, 1996, 2023, 2099}) {
            const std::string where = rule.key + " " + std::to_string(year);
            const std::string text = title_page_text(folder, year, rule.rule());
            EXPECT_TRUE(starts_with(text, std::to_string(year) + " ")) << where;
            std::vector<std::string> rows;
            for (const ExpectedRow& row : expected_rows(year, rule)) {
                std::string wanted = month_text(row) + " " + table_date_text(row.first, year);
                if (row.month != 0) wanted += " " + table_date_text(row.last, year);
                rows.push_back(" " + wanted + " ");
            }
            EXPECT_TRUE(in_order(text, rows)) << where;
        }
    }
}

// Under any new year's day and Caso's, no year has more rows and years' headings than the
// page makes room for.
TEST(TitlePage, RoomForTheMostRowsAnyYearNeeds) {
    std::size_t most = 0;
    const auto count = [&most](const std::vector<ExpectedRow>& rows) {
        std::size_t years = 0;
        std::optional<Bearer> before;
        for (const ExpectedRow& row : rows) {
            if (row.bearer && row.bearer != before) ++years;
            before = row.bearer;
        }
        most = std::max(most, rows.size() + years);
    };
    for (int year = first_supported_year; year <= last_supported_year; ++year) {
        for (int offset = 0; offset <= 364; ++offset) count(fixed_year_rows(year, offset));
        count(vague_year_rows(year));
    }
    EXPECT_LE(most, most_rows_and_years);
}

// ---- The layout of the page alone ----

using LayoutCase = std::tuple<Paper, Language, std::size_t>;  // the rule's place in title_rules

class TitlePageLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(TitlePageLayout, NoTextIsCutShrunkOrCoveredInAnyYear) {
    const auto [paper, language, rule_index] = GetParam();
    std::optional<SpanishMessages> spanish;
    if (language == Language::spanish) spanish.emplace();
    const TitleRule& rule = title_rules()[rule_index];
    std::size_t shown = 0;
    for (int year = first_supported_year; year <= last_supported_year; ++year) {
        const LayoutLog log = laid_out_title_page(year, rule.rule(), paper);
        EXPECT_EQ(log.page, 0) << year;
        for (const std::string& fault : layout_faults(log)) {
            // Every fault is counted; the first few are shown whole.
            if (++shown <= 12) ADD_FAILURE() << year << " " << rule.key << ": " << fault;
        }
    }
    EXPECT_EQ(shown, 0u) << "faults in all";
}

std::string layout_case_name(const ::testing::TestParamInfo<LayoutCase>& tested) {
    return quelvandor::testing::layout_case_name(std::get<0>(tested.param), std::get<1>(tested.param),
                                                 rule_case_name({std::get<2>(tested.param), 0}));
}

INSTANTIATE_TEST_SUITE_P(EveryYear, TitlePageLayout,
                         ::testing::Combine(::testing::Values(Paper::a4, Paper::letter),
                                            ::testing::Values(Language::english,
                                                              Language::spanish),
                                            ::testing::Range<std::size_t>(0, title_rules().size())),
                         layout_case_name);

// The title page within the whole year's layout is the one drawn alone, and the only one
// of the first page.
TEST(TitlePage, TheYearsFirstPageIsTheTitlePage) {
    const PrintedRule rule = title_rules().front().rule();
    const LayoutLog alone = laid_out_title_page(2026, rule, Paper::letter);
    const LayoutLog year = laid_out_calendar(
        {.year = 2026, .month = std::nullopt, .rule = rule, .paper = Paper::letter});
    std::vector<std::string> first_page;
    for (const PlacedText& text : year.texts) {
        if (text.page == 0) first_page.push_back(text.text);
    }
    std::vector<std::string> drawn_alone;
    for (const PlacedText& text : alone.texts) drawn_alone.push_back(text.text);
    EXPECT_EQ(first_page, drawn_alone);
}

}  // namespace
}  // namespace quelvandor
