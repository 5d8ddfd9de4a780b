// Day numbers, Julian and Gregorian dates and the dates historians write, from 3000 BCE to
// 3000 CE, against the tests' own count of days (support/historical_oracle.hpp), which is first
// held against the astronomers' formulas.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "calendar/civil_date.hpp"
#include "calendar/date_span.hpp"
#include "calendar/day_numbers.hpp"
#include "calendar/julian.hpp"
#include "support/fault_collector.hpp"
#include "support/historical_oracle.hpp"

namespace quelvandor {
namespace {

using test_dates::historical_count;
using test_dates::LeapRule;
using test_dates::WrittenDate;

GregorianDate gregorian(WrittenDate d) { return {d.year, d.month, d.day}; }
JulianDate julian(WrittenDate d) { return {d.year, d.month, d.day}; }

long long gregorian_rata_die(WrittenDate d) {
    return historical_count().rata_die(LeapRule::gregorian, d);
}
long long julian_rata_die(WrittenDate d) { return historical_count().rata_die(LeapRule::julian, d); }

// Stretches, most a century long, every day of which is checked: the span's two ends, the turn
// of the eras, the third century (when the two calendars name every day alike), the reform,
// 1700 and 1900 (leap years in one calendar only) and 2000 (a leap year in both).
struct Stretch {
    long long first;
    long long last;
};

const Stretch stretches[] = {
    {julian_rata_die({-2999, 1, 1}), julian_rata_die({-2900, 12, 31})},
    {julian_rata_die({-1000, 1, 1}), julian_rata_die({-901, 12, 31})},
    {julian_rata_die({-50, 1, 1}), julian_rata_die({50, 12, 31})},
    {julian_rata_die({200, 1, 1}), julian_rata_die({300, 12, 31})},
    {julian_rata_die({1500, 1, 1}), gregorian_rata_die({1600, 12, 31})},
    {gregorian_rata_die({1699, 1, 1}), gregorian_rata_die({1701, 12, 31})},
    {gregorian_rata_die({1899, 1, 1}), gregorian_rata_die({2001, 12, 31})},
    {gregorian_rata_die({2901, 1, 1}), gregorian_rata_die({3000, 12, 31})},
};

// The oracle's three counts agree on every day of the span: the year-by-year count, the
// calendar turned a day at a time, and the closed formulas; its weekdays come round every
// seven days of the Julian Day (JD 0 was a Monday).
TEST(HistoricalOracle, TheCountTheCalendarsTurnedAndTheFormulasAgree) {
    const auto& count = historical_count();
    EXPECT_EQ(count.julian_day_of_rata_die_0(), 1'721'425);
    EXPECT_EQ(count.rata_die(LeapRule::gregorian, {1, 1, 1}), 1);
    EXPECT_EQ(count.date(LeapRule::julian, 1), (WrittenDate{1, 1, 3}));
    EXPECT_EQ(count.julian_day(julian_rata_die({-4712, 1, 1})), 0);

    testing::FaultCollector faults;
    WrittenDate g = count.date(LeapRule::gregorian, test_dates::first_historical_day());
    WrittenDate j{-2999, 1, 1};
    for (long long rd = test_dates::first_historical_day(); rd <= test_dates::last_historical_day();
         ++rd) {
        faults.check(count.date(LeapRule::gregorian, rd) == g, "Gregorian ", g);
        faults.check(count.date(LeapRule::julian, rd) == j, "Julian ", j);
        faults.check(count.rata_die(LeapRule::gregorian, g) == rd, "RD of ", g);
        faults.check(test_dates::fliegel_van_flandern_day(g) == count.julian_day(rd), "JD of ",
                     g);
        faults.check(test_dates::julian_formula_day(j) == count.julian_day(rd), "JD of Julian ",
                     j);
        faults.check(count.weekday(rd) == test_dates::floored_mod(count.julian_day(rd), 7),
                     "weekday of ", g);
        g = test_dates::following(LeapRule::gregorian, g);
        j = test_dates::following(LeapRule::julian, j);
    }
    EXPECT_EQ(faults.count(), 0) << "first fault: " << faults.first();
    EXPECT_EQ(g, (WrittenDate{3001, 1, 1}));
}

TEST(HistoricalSpan, RunsFrom1January3000BceJulianTo31December3000) {
    const auto& count = historical_count();
    EXPECT_EQ(continuous_count_span.first,
              gregorian(count.date(LeapRule::gregorian, test_dates::first_historical_day())));
    EXPECT_EQ(continuous_count_span.last, (GregorianDate{3000, 12, 31}));
    EXPECT_EQ(rata_die_of(continuous_count_span.first).value, test_dates::first_historical_day());
}

// Every day of the stretches: both day numbers, both calendars each way, the weekday, the
// date as each way of writing writes it, and that written date named back.
TEST(HistoricalDates, EveryDayOfTheStretchesAgainstTheOracle) {
    const auto& count = historical_count();
    const long long reform = gregorian_rata_die({1582, 10, 15});
    testing::FaultCollector faults;
    for (const Stretch& stretch : stretches) {
        for (long long rd = stretch.first; rd <= stretch.last; ++rd) {
            const WrittenDate g = count.date(LeapRule::gregorian, rd);
            const WrittenDate j = count.date(LeapRule::julian, rd);
            const GregorianDate date = gregorian(g);
            const RataDie day{static_cast<int>(rd)};
            const JulianDayNumber jd{static_cast<int>(count.julian_day(rd))};
            faults.check(rata_die_of(date) == day, "rata_die_of", " on ", g);
            faults.check(date_of(day) == date, "date_of(RataDie)", " on ", g);
            faults.check(julian_day_number_of(date) == jd, "julian_day_number_of", " on ", g);
            faults.check(date_of(jd) == date, "date_of(JulianDayNumber)", " on ", g);
            faults.check(rata_die_of(julian(j)) == day, "rata_die_of(JulianDate)", " on ", g);
            faults.check(julian_date_of(day) == julian(j), "julian_date_of(RataDie)", " on ", g);
            faults.check(julian_date_of(date) == julian(j), "julian_date_of(GregorianDate)", " on ", g);
            faults.check(gregorian_date_of(julian(j)) == date, "gregorian_date_of", " on ", g);
            faults.check(weekday_of(date) == count.weekday(rd), "weekday_of", " on ", g);

            const CivilDate as_gregorian{CivilCalendar::gregorian, g.year, g.month, g.day};
            const CivilDate as_julian{CivilCalendar::julian, j.year, j.month, j.day};
            const CivilDate as_historians = rd < reform ? as_julian : as_gregorian;
            faults.check(civil_date_of(date, DateCalendar::gregorian) == as_gregorian,
                         "civil_date_of, gregorian", " on ", g);
            faults.check(civil_date_of(date, DateCalendar::julian) == as_julian,
                         "civil_date_of, julian", " on ", g);
            faults.check(civil_date_of(date, DateCalendar::automatic) == as_historians,
                         "civil_date_of, automatic", " on ", g);
            faults.check(date_named(g.year, g.month, g.day, DateCalendar::gregorian) == date,
                         "date_named, gregorian", " on ", g);
            faults.check(date_named(j.year, j.month, j.day, DateCalendar::julian) == date,
                         "date_named, julian", " on ", g);
            faults.check(date_named(as_historians.year, as_historians.month, as_historians.day,
                                    DateCalendar::automatic) == date,
                         "date_named, automatic", " on ", g);
        }
    }
    EXPECT_EQ(faults.count(), 0) << "first fault: " << faults.first();
}

// What a year, month and day name in each way of writing: the day the oracle counts, or
// nothing where that calendar has no such date, the ten days of October 1582 included under
// the historians' way.
std::optional<long long> named_by_oracle(WrittenDate d, DateCalendar calendar) {
    const auto in = [&d](LeapRule rule) -> std::optional<long long> {
        if (!test_dates::exists(rule, d)) return std::nullopt;
        return historical_count().rata_die(rule, d);
    };
    switch (calendar) {
        case DateCalendar::gregorian: return in(LeapRule::gregorian);
        case DateCalendar::julian: return in(LeapRule::julian);
        case DateCalendar::automatic: break;
    }
    if (d < WrittenDate{1582, 10, 5}) return in(LeapRule::julian);
    if (d < WrittenDate{1582, 10, 15}) return std::nullopt;
    return in(LeapRule::gregorian);
}

TEST(HistoricalDates, DateNamedTakesExactlyTheDatesEachCalendarHas) {
    const auto& count = historical_count();
    testing::FaultCollector faults;
    for (const Stretch& stretch : stretches) {
        const int first_year = count.date(LeapRule::gregorian, stretch.first).year;
        const int last_year = count.date(LeapRule::gregorian, stretch.last).year;
        for (int year = first_year; year <= last_year; ++year) {
            for (int month = 0; month <= 13; ++month) {
                for (int day = 0; day <= 32; ++day) {
                    for (const DateCalendar calendar :
                         {DateCalendar::automatic, DateCalendar::gregorian, DateCalendar::julian}) {
                        const std::optional<long long> rd =
                            named_by_oracle({year, month, day}, calendar);
                        const std::optional<GregorianDate> named =
                            date_named(year, month, day, calendar);
                        faults.check(named.has_value() == rd.has_value() &&
                                         (!rd || rata_die_of(*named).value == *rd),
                                     "date_named(", year, ", ", month, ", ", day, ", ",
                                     static_cast<int>(calendar), ")");
                    }
                }
            }
        }
    }
    EXPECT_EQ(faults.count(), 0) << "first fault: " << faults.first();
}

// The reform: Thursday 4 October 1582 (Julian) and Friday 15 October 1582 are consecutive
// days; the ten days between have no date as historians write, and every date in one
// calendar throughout.
TEST(GregorianReform, TheTenDaysBetweenExistOnlyInOneCalendarThroughout) {
    const std::optional<GregorianDate> last_julian = date_named(1582, 10, 4, DateCalendar::automatic);
    const std::optional<GregorianDate> first_gregorian =
        date_named(1582, 10, 15, DateCalendar::automatic);
    ASSERT_TRUE(last_julian && first_gregorian);
    EXPECT_EQ(rata_die_of(*first_gregorian).value, rata_die_of(*last_julian).value + 1);
    EXPECT_EQ(*first_gregorian, gregorian_reform);
    EXPECT_EQ(weekday_of(*last_julian), 3);      // Thursday
    EXPECT_EQ(weekday_of(*first_gregorian), 4);  // Friday
    EXPECT_EQ(civil_date_of(*last_julian, DateCalendar::automatic),
              (CivilDate{CivilCalendar::julian, 1582, 10, 4}));
    EXPECT_EQ(civil_date_of(*first_gregorian, DateCalendar::automatic),
              (CivilDate{CivilCalendar::gregorian, 1582, 10, 15}));

    for (int day = 5; day <= 14; ++day) {
        SCOPED_TRACE(day);
        EXPECT_FALSE(date_named(1582, 10, day, DateCalendar::automatic));
        EXPECT_EQ(date_named(1582, 10, day, DateCalendar::gregorian),
                  (GregorianDate{1582, 10, day}));
        EXPECT_EQ(date_named(1582, 10, day, DateCalendar::julian),
                  (GregorianDate{1582, 10, day + 10}));
    }
    // One calendar throughout names every day of October 1582, each the day after the one before.
    for (const DateCalendar calendar : {DateCalendar::gregorian, DateCalendar::julian}) {
        for (int day = 1; day < 31; ++day) {
            const auto today = date_named(1582, 10, day, calendar);
            const auto tomorrow = date_named(1582, 10, day + 1, calendar);
            ASSERT_TRUE(today && tomorrow) << day;
            EXPECT_EQ(rata_die_of(*tomorrow).value, rata_die_of(*today).value + 1) << day;
        }
    }
}

// Day numbers back and forth: the first and last thousand days of the span and a sample of
// days from all of it, drawn with a fixed seed.
TEST(DayNumbers, RoundTripsAtTheSpansEndsAndOnASampleOfDays) {
    const auto& count = historical_count();
    const long long first = test_dates::first_historical_day();
    const long long last = test_dates::last_historical_day();
    std::vector<long long> days;
    for (long long n = 0; n < 1000; ++n) {
        days.push_back(first + n);
        days.push_back(last - n);
    }
    std::mt19937 random(15821015);
    const auto length = static_cast<std::uint32_t>(last - first + 1);
    for (int n = 0; n < 20000; ++n) days.push_back(first + static_cast<long long>(random() % length));

    testing::FaultCollector faults;
    for (const long long rd : days) {
        const RataDie day{static_cast<int>(rd)};
        const JulianDayNumber jd{static_cast<int>(count.julian_day(rd))};
        faults.check(rata_die_of(date_of(day)) == day, "RD round trip", " on RD ", rd);
        faults.check(julian_day_number_of(date_of(jd)) == jd, "JD round trip", " on RD ", rd);
        faults.check(rata_die_of(julian_date_of(day)) == day, "Julian round trip", " on RD ", rd);
        faults.check(date_of(jd) == date_of(day), "JD and RD", " on RD ", rd);
        faults.check(date_of(day) == gregorian(count.date(LeapRule::gregorian, rd)), "date_of",
                     " on RD ", rd);
        faults.check(julian_date_of(day) == julian(count.date(LeapRule::julian, rd)),
                     "julian_date_of", " on RD ", rd);
    }
    EXPECT_EQ(faults.count(), 0) << "first fault: " << faults.first();
}

}  // namespace
}  // namespace quelvandor
