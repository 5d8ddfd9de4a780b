// The days a month holds in each calendar, against a Julian calendar and a reform of the
// tests' own: their numbers, their dates and the weekday the grid starts on.
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "reports/month_days.hpp"
#include "reports/month_layout.hpp"
#include "support/chrono_julian.hpp"
#include "support/fault_collector.hpp"

namespace quelvandor {
namespace {

using test_dates::Reckoning;

Reckoning reckoning_of(DateCalendar calendar) {
    switch (calendar) {
        case DateCalendar::julian: return Reckoning::julian;
        case DateCalendar::gregorian: return Reckoning::gregorian;
        case DateCalendar::automatic: break;
    }
    return Reckoning::historians;
}

std::vector<int> numbers_of(const MonthDays& days) {
    std::vector<int> numbers;
    for (int d = 1; d <= days.count; ++d) numbers.push_back(days.day(d).number);
    return numbers;
}

std::vector<int> numbers_from(int first, int last) {
    std::vector<int> numbers;
    for (int n = first; n <= last; ++n) numbers.push_back(n);
    return numbers;
}

TEST(MonthDays, TheMonthsThatDifferFromCalendarToCalendar) {
    struct Case {
        const char* name;
        int year, month;
        DateCalendar calendar;
        std::vector<int> numbers;
        int first_column;  // 0 Sunday .. 6 Saturday
        bool julian_title;
        int first_after_gap;
    };
    std::vector<int> reform = numbers_from(1, 4);
    for (const int n : numbers_from(15, 31)) reform.push_back(n);
    const Case cases[] = {
        // Thursday 4 October 1582 (Julian) was followed by Friday 15 October (Gregorian).
        {"October 1582, historians'", 1582, 10, DateCalendar::automatic, reform, 1, false, 5},
        {"October 1582, Gregorian", 1582, 10, DateCalendar::gregorian, numbers_from(1, 31), 5,
         false, 0},
        {"October 1582, Julian", 1582, 10, DateCalendar::julian, numbers_from(1, 31), 1, true, 0},
        // 1500 is a leap year of the Julian calendar and a common one of the Gregorian.
        {"February 1500, historians'", 1500, 2, DateCalendar::automatic, numbers_from(1, 29), 6,
         true, 0},
        {"February 1500, Gregorian", 1500, 2, DateCalendar::gregorian, numbers_from(1, 28), 4,
         false, 0},
        // 587 BCE; -588 is a Julian leap year, -586 not.
        {"July 587 BCE", -586, 7, DateCalendar::automatic, numbers_from(1, 31), 6, true, 0},
        {"February 589 BCE", -588, 2, DateCalendar::automatic, numbers_from(1, 29), 0, true, 0},
        {"June 2024, Julian", 2024, 6, DateCalendar::julian, numbers_from(1, 30), 5, true, 0},
        {"June 2024", 2024, 6, DateCalendar::automatic, numbers_from(1, 30), 6, false, 0},
    };
    for (const Case& c : cases) {
        const MonthDays days = days_of_month(c.year, c.month, c.calendar);
        EXPECT_EQ(numbers_of(days), c.numbers) << c.name;
        EXPECT_EQ(lay_out_days(days.count, weekday_of(days.first_date())).first_column,
                  c.first_column)
            << c.name;
        EXPECT_EQ(days.wholly_julian(), c.julian_title) << c.name;
        EXPECT_EQ(days.first_after_gap(), c.first_after_gap) << c.name;
    }
}

// Every month of the continuous count's span in every calendar: each day the one after the
// one before it, numbered and dated as the tests' own calendars have it, and the grid's first
// column its weekday.
TEST(MonthDays, EveryMonthOfTheCountInEachCalendarAgreesWithTheOracle) {
    using namespace std::chrono;
    testing::FaultCollector faults;
    for (const DateCalendar calendar :
         {DateCalendar::automatic, DateCalendar::gregorian, DateCalendar::julian}) {
        for (int year = -2999; year <= 3000; ++year) {
            for (int month = 1; month <= 12; ++month) {
                const MonthDays days = days_of_month(year, month, calendar);
                const std::vector<test_dates::NamedDay> expected =
                    test_dates::month_days(year, month, reckoning_of(calendar));
                const bool same_length = days.count == static_cast<int>(expected.size());
                faults.check(same_length, year, "-", month, ": ", days.count, " days");
                if (!same_length) continue;
                for (int d = 1; d <= days.count; ++d) {
                    const auto& want = expected[static_cast<std::size_t>(d - 1)];
                    faults.check(days.day(d).number == want.number &&
                                     to_sys_days(days.day(d).date) == want.day,
                                 year, "-", month, ": day at ", d);
                }
                const MonthLayout layout = lay_out_days(days.count, weekday_of(days.first_date()));
                faults.check(layout.first_column ==
                                 static_cast<int>(weekday{expected.front().day}.c_encoding()),
                             year, "-", month, ": first column");
            }
        }
    }
    EXPECT_EQ(faults.count(), 0) << "first: " << faults.first();
}

}  // namespace
}  // namespace quelvandor
