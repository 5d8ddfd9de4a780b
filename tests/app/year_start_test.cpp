// The choice of the year-start rule: the named rules, a custom new year's day and refusals.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "app/year_start.hpp"
#include "calendar/rule.hpp"
#include "support/session.hpp"

namespace quelvandor {
namespace {

using testing::Session;

const std::string start_prompt = "Press enter for standard start date (Sahagun) or 1 for choices";

const std::string menu_lines[] = {
    "year start date: 0=Sahagun (Feb 2)",
    "                 1=Duran (Mar 1)",
    "                 2=Vaillant (Feb 12)",
    "                 3=Custom",
    "                 4=Caso",
};
constexpr int menu_line_count = 5;

// The year-start dialogue alone, from the top of a cleared screen, before any date was entered.
struct YearStart : Session {
    explicit YearStart(std::initializer_list<std::string_view> answers) {
        keys.type_lines(answers);
        rule = choose_year_start(console, 0);
    }
    Rule rule = Rule::standard();
};

TEST(YearStartChoice, FromTheStartPromptBelowIt) {
    Session s;
    s.keys.type_lines({"1", "2"});
    s.run();  // ends at the main menu
    EXPECT_EQ(s.app.rule, Rule::named(RuleId::vaillant));
    EXPECT_EQ(s.row(1), "options:");

    // The five lines and the prompt below the start prompt on row 19 scroll the screen by one.
    Session at_prompt;
    at_prompt.keys.type_line("1");
    at_prompt.run();
    EXPECT_EQ(at_prompt.text_at(18, 8), start_prompt + " 1");
    for (int i = 0; i < menu_line_count; ++i) EXPECT_EQ(at_prompt.row(19 + i), menu_lines[i]) << i;
    EXPECT_EQ(at_prompt.row(24), "choice?");
    EXPECT_EQ(at_prompt.colour_at(23, 18), Colour::brown);
    EXPECT_EQ(at_prompt.colour_at(20, 1), Colour::brown);
}

TEST(YearStartChoice, EachNamedRuleSetsItsOffset) {
    struct Case {
        std::string answer;
        std::optional<int> offset;
        RuleId rule;
    };
    const Case cases[] = {{"0", 32, RuleId::sahagun},
                          {"", 32, RuleId::sahagun},
                          {"1", 59, RuleId::duran},
                          {"2", 42, RuleId::vaillant},
                          {"4", std::nullopt, RuleId::caso}};
    for (const Case& c : cases) {
        YearStart s{c.answer};
        EXPECT_EQ(s.rule.year_start_offset(), c.offset) << c.answer;
        EXPECT_EQ(s.rule, Rule::named(c.rule)) << c.answer;
        EXPECT_EQ(s.row(6), c.answer.empty() ? "choice?" : "choice? " + c.answer) << c.answer;
        EXPECT_EQ(s.row(7), "") << c.answer;
    }
}

TEST(YearStartChoice, CasoIsTheFifthChoiceAndCountsUnderItsCorrelation) {
    YearStart s{"4"};
    for (int i = 0; i < menu_line_count; ++i) EXPECT_EQ(s.row(1 + i), menu_lines[i]) << i;
    EXPECT_EQ(s.text(5, 1, 23), std::string(17, ' ') + "4=Caso");
    EXPECT_EQ(s.rule.correlation(), Correlation{caso_count});
    EXPECT_EQ(s.rule.key(), "caso");
}

// Each named rule, chosen through the start prompt, opens the solar year on its day: the day
// analysis shows new year's day as the first of Atlcoualco and the day before it as the end of
// the year before.
TEST(YearStartChoice, EachNamedRuleOpensTheSolarYearOnItsDay) {
    struct Case {
        std::string answer;
        int year, month, day;  // new year's day
        int row;               // where the day before says what it is
        std::string day_before;
    };
    const std::string uncounted = "leap year day - uncounted";
    const Case cases[] = {
        {"0", 1997, 2, 2, 2, uncounted},  // Sahagun: February 1 after a leap year
        {"", 1997, 2, 2, 2, uncounted},
        {"1", 1997, 3, 1, 4, "the Nemontemi - the five useless days"},  // Duran
        {"1", 1996, 3, 1, 2, uncounted},  // February 29 itself
        {"2", 1997, 2, 12, 2, uncounted},  // Vaillant: February 11 after a leap year
    };
    for (const Case& c : cases) {
        const std::string name = "'" + c.answer + "', " + std::to_string(c.year);
        for (const bool day_before : {false, true}) {
            Session s;
            s.keys.type_lines({"1", c.answer, "2", std::to_string(c.year),
                               std::to_string(c.month), std::to_string(c.day)});
            if (day_before) s.keys.type("p");
            s.run();
            if (day_before) {
                EXPECT_EQ(s.row(c.row), c.day_before) << name;
            } else {
                EXPECT_EQ(s.row(4), "day 1 in the month of Atlcoualco") << name;
            }
        }
    }
}

TEST(YearStartChoice, AnyOtherAnswerIsInvalidAndShowsTheMenuAgain) {
    YearStart s{"5", "1.5", "-1", "2"};
    EXPECT_EQ(s.rule.year_start_offset(), 42);
    std::vector<std::string> written;
    for (const char* answer : {"5", "1.5", "-1"}) {
        written.insert(written.end(), std::begin(menu_lines), std::end(menu_lines));
        written.push_back(std::string("choice? ") + answer);
        written.push_back("invalid");
    }
    written.insert(written.end(), std::begin(menu_lines), std::end(menu_lines));
    written.push_back("choice? 2");
    // 27 lines and the cursor's row: the first four have scrolled off the top.
    const int scrolled = static_cast<int>(written.size()) + 1 - 24;
    ASSERT_EQ(s.screen().scroll_count(), static_cast<std::uint64_t>(scrolled));
    for (std::size_t i = static_cast<std::size_t>(scrolled); i < written.size(); ++i) {
        EXPECT_EQ(s.row(static_cast<int>(i) + 1 - scrolled), written[i]) << i;
    }
    EXPECT_EQ(s.row(24), "");
}

TEST(YearStartChoice, ARestartPutsTheStandardRuleBack) {
    for (const RuleId before : {RuleId::duran, RuleId::caso}) {
        Session s;
        s.app.rule = Rule::named(before);
        s.keys.type_lines({"1", "0"});
        EXPECT_EQ(restart_program(s.app), Place::main_menu);
        EXPECT_EQ(s.app.rule, Rule::standard());
    }
    // From the day analysis under Caso's correlation, the menu names the standard rule again.
    Session s;
    s.keys.type_lines({"1", "4", "2", "2026", "12", "24"});
    s.keys.type("r");
    s.keys.type_line("");
    s.run();
    EXPECT_EQ(s.row(25), "new year's day: Feb 2 (Sahagun)");
    EXPECT_EQ(s.app.date, (GregorianDate{2026, 12, 24}));
}

TEST(CustomNewYear, TheOffsetIsTheCommonYearDayLessOne) {
    struct Case {
        std::string month, day;
        int offset;
        std::string confirmation;
    };
    const Case cases[] = {
        {"3", "1", 59, "new year's day = Mar  1  1997"},
        {"1", "1", 0, "new year's day = Jan  1  1997"},
        {"12", "31", 364, "new year's day = Dec 31  1997"},
        {"2", "28", 58, "new year's day = Feb  28  1997"},
    };
    for (const Case& c : cases) {
        Session s;
        s.keys.type_lines({"3", c.month, c.day});
        const Rule rule = choose_year_start(s.console, 1997);
        EXPECT_EQ(rule.year_start_offset(), c.offset) << c.confirmation;
        EXPECT_EQ(s.row(7), "(custom) first day of the year:") << c.confirmation;
        EXPECT_EQ(s.row(8), "month? " + c.month) << c.confirmation;
        EXPECT_EQ(s.row(9), "day? " + c.day) << c.confirmation;
        EXPECT_EQ(s.row(10), c.confirmation);
        EXPECT_EQ(s.screen().cursor_row(), 11) << c.confirmation;
    }
}

TEST(CustomNewYear, AtTheFirstStartTheConfirmationEndsInAZeroYear) {
    YearStart s{"3", "3", "1"};
    // "Mar ", the day 1 in number form, then the working year 0 in number form.
    EXPECT_EQ(s.row(10), "new year's day = Mar  1  0");
    EXPECT_EQ(s.screen().cell(10, 27).character, ' ');
    EXPECT_EQ(s.screen().cursor_row(), 11);
    EXPECT_EQ(s.rule.year_start_offset(), 59);
}

TEST(CustomNewYear, RefusedMonthsAndDaysAreAskedAgain) {
    YearStart s{"3", "", "13", "-2", "2.5", "2", "", "29", "0.5", "-1", "28"};
    const char* const prompts[] = {"month?",   "month? 13", "month? -2", "month? 2.5",
                                   "month? 2", "day?",      "day? 29",   "day? 0.5",
                                   "day? -1",  "day? 28"};
    int row = 8;
    for (const char* prompt : prompts) EXPECT_EQ(s.row(row++), prompt);
    EXPECT_EQ(s.row(row), "new year's day = Feb  28  0");
    EXPECT_EQ(s.rule.year_start_offset(), 58);
}

}  // namespace
}  // namespace quelvandor
