// Sessions through the date prompts below the menu: defaults, refusals and their messages.
#include <gtest/gtest.h>

#include <string>

#include "app/date_entry.hpp"
#include "calendar/day_place.hpp"
#include "calendar/gregorian.hpp"
#include "support/session.hpp"

namespace quelvandor {
namespace {

using testing::Session;

// Day of the year of the date the dialogue gave.
int entered_day_of_year(const Session& s) {
    // value() throws when no date was given, so a session that stops before the day is accepted
    // fails here instead of comparing a stale number.
    const GregorianDate date = s.app.date.value();
    return day_of_year(date.month, date.day, is_leap_year(date.year));
}

const std::string too_early = "This software is not valid for dates before January 1940";
const std::string too_late = "This software is not valid for dates beyond December 2099";

// The first two lines answer the start prompt and pick choice 2 of the menu; the lines after them
// go to the year, month and day prompts in that order.
TEST(DateEntry, EnterThreeTimesTakesTheCurrentDate) {
    Session s{"03-07-2001"};
    s.keys.type_lines({"", "2", "", ""});  // the script ends at the day prompt
    s.run();
    EXPECT_EQ(s.row(8), "choice? 2");
    EXPECT_EQ(s.row(9), "");
    EXPECT_EQ(s.row(10), "use enter for current computer calendar values");
    for (int r : {11, 12, 13}) EXPECT_EQ(s.row(r), "") << "row " << r;
    EXPECT_EQ(s.row(14), "year?");
    EXPECT_EQ(s.row(15), "month?");
    EXPECT_EQ(s.row(16), "day?");
    EXPECT_EQ(s.colour_at(16, 1), Colour::brown);

    // A second session is needed because an accepted day replaces the prompts with the analysis,
    // whose row 1 shows the date.
    Session done{"03-07-2001"};
    done.keys.type_lines({"", "2", "", "", ""});
    done.run();
    EXPECT_EQ(done.row(1), "date:  Mar  7  2001");
    // 31 + 28 + 7 = 66, as 2001 is no leap year.
    EXPECT_EQ(entered_day_of_year(done), 66);
}

TEST(DateEntry, AYearBefore1940IsRefusedEachTimeItIsOffered) {
    Session s;
    s.keys.type_lines({"", "2", "1939", ""});
    s.run();
    EXPECT_EQ(s.row(14), "year? 1939");
    EXPECT_EQ(s.row(15), "");
    EXPECT_EQ(s.row(16), too_early);
    EXPECT_EQ(s.colour_at(16, 1), Colour::yellow);
    // Columns count from 1, so the text's length is the column of its last character; both ends
    // are checked for the colour.
    EXPECT_EQ(s.colour_at(16, int(too_early.size())), Colour::yellow);
    EXPECT_EQ(s.row(17), "");
    // Enter keeps 1939, which is refused again.
    EXPECT_EQ(s.row(18), "year?");
    EXPECT_EQ(s.colour_at(18, 1), Colour::brown);
    // A refusal moves the next prompt down four rows, with the message two rows below the refused
    // prompt: prompts on 14, 18 and 22, messages on 16 and 20.
    EXPECT_EQ(s.row(20), too_early);
    EXPECT_EQ(s.row(22), "year?");
    EXPECT_EQ(s.screen().cursor_row(), 22);
}

TEST(DateEntry, ACurrentDateAfter2099IsRefusedUntilAYearOfTheRangeIsTyped) {
    Session s{"06-15-2100"};
    s.keys.type_lines({"", "2", "", "2099", ""});
    s.run();
    EXPECT_EQ(s.row(14), "year?");
    EXPECT_EQ(s.row(16), too_late);
    EXPECT_EQ(s.colour_at(16, 1), Colour::yellow);
    EXPECT_EQ(s.row(18), "year? 2099");
    EXPECT_EQ(s.row(19), "month?");
    EXPECT_EQ(s.row(20), "day?");
    EXPECT_EQ(s.app.date, std::nullopt) << "no date before the day is answered";
    Session done{"06-15-2100"};
    done.keys.type_lines({"", "2", "", "2099", "", ""});
    done.run();
    // Only the year was typed: the month and day offered still come from the current date, though
    // its year was refused.
    EXPECT_EQ(done.app.date, (GregorianDate{2099, 6, 15}));
}

TEST(DateEntry, RefusedMonthsAndDaysAreAskedAgainWithoutAMessage) {
    Session s{"01-31-2023"};
    s.keys.type_lines({"", "2", "", "13", "", "12"});
    s.run();
    EXPECT_EQ(s.row(15), "month? 13");
    EXPECT_EQ(s.row(16), "month?");  // Enter keeps the refused month, so it is asked again
    EXPECT_EQ(s.row(17), "month? 12");
    EXPECT_EQ(s.row(18), "day?");
    Session done{"01-31-2023"};
    done.keys.type_lines({"", "2", "", "13", "", "12", ""});
    done.run();
    // The day offered is still the current date's 31, which December has.
    EXPECT_EQ(done.app.date, (GregorianDate{2023, 12, 31}));

    // April has no 31st: the refusal stands until 30 is typed, and the day of the year is
    // that of April 30 as if 30 had been typed at once.
    Session asking{"01-31-2023"};
    // The Enter after 31 offers 31 again, so it is refused a second time and a third prompt
    // appears.
    asking.keys.type_lines({"", "2", "", "4", "31", ""});
    asking.run();
    EXPECT_EQ(asking.row(16), "day? 31");
    EXPECT_EQ(asking.row(17), "day?");
    EXPECT_EQ(asking.row(18), "day?");
    Session april{"01-31-2023"};
    april.keys.type_lines({"", "2", "", "4", "31", "", "30"});
    april.run();
    EXPECT_EQ(april.row(1), "date:  Apr  30  2023");
    // 31 + 28 + 31 + 30 = 120.
    EXPECT_EQ(entered_day_of_year(april), 120);
}

TEST(DateEntry, FebruaryTheTwentyNinth) {
    struct Case {
        int year;
        bool accepted;
    };
    for (const Case c : {Case{1996, true}, Case{1997, false}, Case{2000, true}}) {
        Session s;
        // For 1997 the script runs out at the repeated day prompt, which leaves rows 16 and 17 to
        // be read.
        s.keys.type_lines({"", "2", std::to_string(c.year), "2", "29"});
        s.run();
        if (c.accepted) {
            EXPECT_EQ(s.row(1), "date:  Feb  29  " + std::to_string(c.year)) << c.year;
            // 31 + 29 = 60.
            EXPECT_EQ(entered_day_of_year(s), 60) << c.year;
        } else {
            EXPECT_EQ(s.row(16), "day? 29") << c.year;
            EXPECT_EQ(s.row(17), "day?") << c.year;
        }
    }
}

// -0.5 is both negative and a fraction. It has to count as negative first, since a fraction would
// be asked again and the script would end without a date.
TEST(DateEntry, NegativeAnswersKeepTheValueOffered) {
    Session s{"06-15-2024"};
    s.keys.type_lines({"", "2", "-1999", "-3", "-0.5"});
    s.run();
    EXPECT_EQ(s.row(1), "date:  June 15  2024");
}

// Unlike a refused whole month such as 13, a refused fraction does not become the value Enter
// keeps: after 1996.5 the year is still 2024, after 2.5 the month is still 6.
TEST(DateEntry, FractionsAreAskedAgainAtTheSamePrompt) {
    Session s{"06-15-2024"};
    s.keys.type_lines({"", "2", "1996.5", "", "2.5", "", "0.5", "14.25"});
    s.run();
    EXPECT_EQ(s.row(14), "year? 1996.5");
    EXPECT_EQ(s.row(15), "year?");  // no message; Enter keeps the year offered
    EXPECT_EQ(s.row(16), "month? 2.5");
    EXPECT_EQ(s.row(17), "month?");
    EXPECT_EQ(s.row(18), "day? 0.5");
    EXPECT_EQ(s.row(19), "day? 14.25");
    EXPECT_EQ(s.row(20), "day?");
    Session done{"06-15-2024"};
    done.keys.type_lines({"", "2", "1996.5", "", "2.5", "", "0.5", "14.25", ""});
    done.run();
    EXPECT_EQ(done.app.date, (GregorianDate{2024, 6, 15})) << "a refused fraction offers no value";
}

TEST(DateEntry, HugeAnswersAreRefusedLikeAnyOutOfRangeValue) {
    Session s;
    // 4294967297 is 2^32 + 1, which cut to 32 bits would be 1, a valid day; the result of January
    // 2 shows it was refused. The twenty nines exceed 64 bits as well.
    s.keys.type_lines(
        {"", "2", "99999999999999999999", "2000", "99999999999999999999", "1", "4294967297", "2"});
    s.run();
    EXPECT_EQ(s.row(1), "date:  Jan  2  2000");
}

TEST(DateEntry, TheDayPromptAloneForAMonthAlreadyChosen) {
    struct Case {
        std::string answer;
        int day, day_of_year;
    };
    // With nothing typed, or a negative answer, the day is 1, whatever the current date: April 1
    // is 31 + 28 + 31 + 1 = 91.
    for (const Case& c : {Case{"", 1, 91}, Case{"30", 30, 120}, Case{"-4", 1, 91}}) {
        Session s;
        // The prompt is written where the cursor stands, so the row is set here, with no menu run
        // before it.
        s.console.locate(23, 1);
        s.keys.type_line(c.answer);
        const GregorianDate date = enter_day(s.console, 2023, 4);
        EXPECT_EQ(s.row(23), c.answer.empty() ? "day?" : "day? " + c.answer) << c.answer;
        EXPECT_EQ(date, (GregorianDate{2023, 4, c.day})) << c.answer;
        // The 0 stands for a common year, as 2023 is.
        EXPECT_EQ(day_of_year(date.month, date.day, 0), c.day_of_year) << c.answer;
        // With February 2, day 33 of the year, as solar day 1, the solar day is 32 less: 91 gives
        // 59 and 120 gives 88.
        EXPECT_EQ(place_of_day(date, FixedNewYear{standard_year_start_offset}).solar_day,
                  c.day_of_year - 32)
            << c.answer;
    }
}

}  // namespace
}  // namespace quelvandor
