// The conversion of a date to its solar day and its day of the 260-day count, under the three
// named year-start rules and custom ones.
#include "calendar/solar_year.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "calendar/day_place.hpp"
#include "fixed_year_steps.hpp"

namespace quelvandor {
namespace {

// Labels a failing case. Month and day are not padded, so February 1 reads 1997-2-1.
std::string name_of(int offset, int year, int month, int day) {
    std::ostringstream name;
    name << "offset " << offset << ", " << year << "-" << month << "-" << day;
    return name.str();
}

// The offset is the number of days in a common year before the new year's day, so 32 starts the
// solar year on February 2, day 33. Every stage is checked separately, so a failure shows the
// first step that went wrong.
TEST(Conversion, GivesTheKnownResultsOfTheNamedRules) {
    struct Case {
        int offset, year, month, day;
        int day_of_year, solar_day, year_count, cycle_year, number, sign;
        int solar_month, solar_month_day;  // 0, 0 for the uncounted day
    };
    // With offset 32, 1997-2-1 is day 32, still in the solar year begun on 1996-2-2: 366 - 32 + 32
    // gives solar day 366. Its year count is 1996 - 11 = 1985, and 1985 modulo 52 is cycle year 9.
    // With offset 59 the uncounted day 1996-2-29 already has the count 1985 of the year starting
    // the next day, while 1996-2-28 still has 1984.
    const Case cases[] = {
        {32, 1987, 2, 2, 33, 1, 1976, 0, 1, 13, 1, 1},
        {32, 1987, 2, 1, 32, 365, 1975, 51, 13, 12, 19, 5},
        {32, 1940, 1, 1, 1, 334, 1928, 4, 13, 6, 17, 14},
        {32, 1996, 2, 29, 60, 28, 1985, 9, 11, 5, 2, 8},
        {32, 1997, 1, 31, 31, 365, 1985, 9, 10, 2, 19, 5},
        {32, 1997, 2, 1, 32, 366, 1985, 9, 11, 3, 0, 0},
        {32, 1997, 2, 2, 33, 1, 1986, 10, 11, 3, 1, 1},
        {32, 2099, 12, 31, 365, 333, 2088, 8, 3, 5, 17, 13},
        {59, 1996, 2, 28, 59, 365, 1984, 8, 9, 17, 19, 5},
        {59, 1996, 2, 29, 60, 366, 1985, 9, 11, 3, 0, 0},
        {59, 1996, 3, 1, 61, 1, 1985, 9, 10, 18, 1, 1},
        {59, 1997, 1, 1, 1, 307, 1985, 9, 4, 4, 16, 7},
        {59, 1997, 3, 1, 60, 1, 1986, 10, 11, 3, 1, 1},
        {42, 1997, 2, 11, 42, 366, 1985, 9, 11, 3, 0, 0},
        {42, 1997, 2, 12, 43, 1, 1986, 10, 11, 3, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(name_of(c.offset, c.year, c.month, c.day));
        const testing::FixedYearSteps s = testing::fixed_year_steps(c.year, c.month, c.day, c.offset);
        EXPECT_EQ(s.leap_year, is_leap_year(c.year));
        EXPECT_EQ(s.day_of_year, c.day_of_year);
        EXPECT_EQ(s.solar_day, c.solar_day);
        EXPECT_EQ(s.year_count, c.year_count);
        EXPECT_EQ(s.cycle_year, c.cycle_year);
        EXPECT_EQ(s.count.number.value(), c.number);
        EXPECT_EQ(s.count.sign.value(), c.sign);
        // The uncounted day has zeros in the table, so its month is not compared here; the
        // SolarMonth test below covers it.
        if (c.solar_month != 0) {
            EXPECT_EQ(solar_month(s.solar_day).value(), c.solar_month);
            EXPECT_EQ(solar_month_day(s.solar_day), c.solar_month_day);
        }
    }
}

TEST(Conversion, PutsTheUncountedDayWhereEachRuleDoes) {
    struct Case {
        int offset, year, month, day;
        const char* rule;
    };
    // The uncounted day ends the solar year that contains February 29. For offsets 1 to 58 that
    // year ends in the year after the leap year, on the day numbered by the offset. From 59 on it
    // ends within the leap year, on day offset + 1: 364 gives day 365, December 30. Offset 0 gives
    // December 31 of the leap year.
    const Case cases[] = {
        {32, 1997, 2, 1, "standard: February 1 after a leap year"},
        {32, 2097, 2, 1, "standard, last one of the range"},
        {42, 1941, 2, 11, "Vaillant: February 11 after a leap year"},
        {59, 1996, 2, 29, "Duran: February 29 itself"},
        {0, 1996, 12, 31, "new year on January 1: December 31 of the leap year"},
        {1, 1997, 1, 1, "new year on January 2: January 1 after a leap year"},
        {58, 1997, 2, 27, "new year on February 28: February 27 after a leap year"},
        {60, 1996, 3, 1, "new year on March 2: March 1 of the leap year"},
        {364, 1996, 12, 30, "new year on December 31: December 30 of the leap year"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        const testing::FixedYearSteps s = testing::fixed_year_steps(c.year, c.month, c.day, c.offset);
        EXPECT_EQ(s.solar_day, uncounted_solar_day);
        // The sign moves on five places from one year to the next, so it repeats after four years.
        // Leap years in the supported range are four years apart, which brings the uncounted day
        // back to sign 3 each time.
        EXPECT_EQ(s.count.sign, DaySign{3}) << "the uncounted day is always a calli";
    }
}

TEST(Conversion, PlacesTheNemontemiOfTheStandardRule) {
    struct Case {
        int year, month, day;
        int solar_day;
    };
    // The same dates in two years show the shift: the solar year ending in early 1997 has 366
    // days, so February 1 is its day 366, while in 1998 it is day 365 and each nemontemi day falls
    // one date later.
    const Case cases[] = {
        {1997, 1, 26, 360}, {1997, 1, 27, 361}, {1997, 1, 31, 365}, {1997, 2, 1, 366},
        {1998, 1, 27, 360}, {1998, 1, 28, 361}, {1998, 2, 1, 365},  {1998, 2, 2, 1},
    };
    for (const Case& c : cases) {
        const testing::FixedYearSteps s = testing::fixed_year_steps(c.year, c.month, c.day, standard_year_start_offset);
        EXPECT_EQ(s.solar_day, c.solar_day) << name_of(32, c.year, c.month, c.day);
        // Days 360 and 1 lie just outside the nemontemi and are checked for their solar day only.
        if (c.solar_day >= 361 && c.solar_day <= 365) {
            EXPECT_EQ(solar_month(s.solar_day), nemontemi) << name_of(32, c.year, c.month, c.day);
        }
    }
}

// The screens place a day with place_of_day, which under a fixed new year's day gives what the
// steps give, one after another, for a date whose month and day have passed their checks.
TEST(Conversion, PlaceOfDayGivesWhatTheStepsGive) {
    EXPECT_EQ(check_month(13), refused_entry);
    const int month = check_month(3);
    const int day = check_day(31, month, is_leap_year(1996));
    // The steps below build on this day, so a refused entry must end the test here.
    ASSERT_EQ(day, 31);
    // month_start gives the days before the month, 60 for March in a leap year, so March 31 is day
    // 91. New year's day, March 1, is day 61, which makes this solar day 31.
    const int day_of_the_year = month_start(month, is_leap_year(1996)) + day;
    const int solar_day = solar_day_of(1996, day_of_the_year, 59);
    EXPECT_EQ(solar_day, 31);
    // The cycle year has to be known first: both the day's count and the year bearer are worked
    // out from it.
    const int cycle_year = cycle_year_of(year_count_of(1996, day_of_the_year, 59));
    const DayPlace place = place_of_day({1996, month, day}, FixedNewYear{59});
    EXPECT_EQ(place.solar_day, solar_day);
    EXPECT_EQ(place.count, day_of_count(cycle_year, solar_day));
    EXPECT_EQ(place.year_bearer, year_bearer(cycle_year));
    EXPECT_EQ(place.solar_month, solar_month(solar_day));
    EXPECT_EQ(place.solar_month_day, solar_month_day(solar_day));
    // Ties the helper the other tests use to place_of_day, so that their results hold for what the
    // screens show.
    const testing::FixedYearSteps steps = testing::fixed_year_steps(1996, 3, 31, 59);
    EXPECT_EQ(steps.day_of_year, day_of_the_year);
    EXPECT_EQ(steps.count, place.count);
}

// Putting month and day together again must give back the solar day: 361 is month 19, day 1, and
// 20 * 18 + 1 = 361. The upper limit keeps a day from running past its month, five for the
// nemontemi and twenty for the others.
TEST(SolarMonth, SplitsTheSolarYearIntoTwentyDayMonthsAndTheNemontemi) {
    for (int solar_day = 1; solar_day <= 365; ++solar_day) {
        const int month = solar_month(solar_day).value();
        const int day = solar_month_day(solar_day);
        EXPECT_EQ(20 * (month - 1) + day, solar_day) << "solar day " << solar_day;
        EXPECT_LE(day, month == nemontemi.value() ? 5 : 20) << "solar day " << solar_day;
    }
    // Day 366 is kept out of the loop because it counts as a sixth day of the nemontemi, which the
    // limit of five would refuse.
    EXPECT_EQ(solar_month(uncounted_solar_day), nemontemi);
    EXPECT_EQ(solar_month_day(uncounted_solar_day), 6);
}

}  // namespace
}  // namespace quelvandor
