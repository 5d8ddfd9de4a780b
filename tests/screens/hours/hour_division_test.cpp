// The division of the day into 13 hours and of the night into 9: the worked examples, the
// hour 12 at each end, and every whole sunrise, sunset and next sunrise.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/hours/clock_time.hpp"
#include "time/hour_division.hpp"

namespace quelvandor {
namespace {

// The ClockTime hour runs from 0 to 11 with a separate afternoon flag, and clock_time_text prints
// hour 0 as 12. Comparing printed text therefore checks the division, the half of the day and the
// formatting together; ClockTimeText below checks the formatting alone.
std::string text(const ClockTime& t) {
    return clock_time_text(t.hour, t.minutes, t.afternoon ? "PM" : "AM");
}

// N is deduced from the array, so one helper serves the 13 day hours and the 9 night hours.
template <std::size_t N>
std::vector<std::string> texts(const std::array<ClockTime, N>& times) {
    std::vector<std::string> result;
    for (const ClockTime& t : times) result.push_back(text(t));
    return result;
}

TEST(ClockTimeText, ElevenCharactersWithTwoDigitMinutes) {
    struct Case {
        int hour, minutes;
        const char* half;
        const char* expected;
    };
    // The hour is right-aligned in three columns and the minutes are padded with a zero, so the
    // text is 3 + 3 + 2 + 3 = 11 characters whether the hour has one digit or two. The table
    // columns of the hours screen rely on that fixed width.
    const Case cases[] = {
        {6, 5, "AM", "  6 : 05 AM"},  {0, 30, "PM", " 12 : 30 PM"}, {0, 0, "AM", " 12 : 00 AM"},
        {11, 59, "PM", " 11 : 59 PM"}, {10, 0, "AM", " 10 : 00 AM"}, {1, 10, "PM", "  1 : 10 PM"},
        {9, 9, "AM", "  9 : 09 AM"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(clock_time_text(c.hour, c.minutes, c.half), c.expected)
            << c.hour << ':' << c.minutes << ' ' << c.half;
    }
}

TEST(DivideHours, TwelveEqualHoursOfDaylightFromSixToSix) {
    // The six values are sunrise hour and minutes, sunset hour and minutes, then next sunrise hour
    // and minutes. No half of the day is given: sunrises count as AM and the sunset as PM.
    const HourTable table = divide_hours({6, 0, 6, 0, 6, 0});
    // An hour lasts 720 / 13 = 55.38 minutes, and each start is rounded down from the whole
    // product. The eighth is 7 x 720 / 13 = 387 minutes after 6:00, or 12:27 PM; adding a rounded
    // 55 seven times would give 12:25.
    EXPECT_EQ(texts(table.day_hours),
              (std::vector<std::string>{"  6 : 00 AM", "  6 : 55 AM", "  7 : 50 AM", "  8 : 46 AM",
                                        "  9 : 41 AM", " 10 : 36 AM", " 11 : 32 AM", " 12 : 27 PM",
                                        "  1 : 23 PM", "  2 : 18 PM", "  3 : 13 PM", "  4 : 09 PM",
                                        "  5 : 04 PM"}));
    // The night divides evenly, 720 / 9 = 80 minutes, so no start here depends on rounding.
    EXPECT_EQ(texts(table.night_hours),
              (std::vector<std::string>{"  6 : 00 PM", "  7 : 20 PM", "  8 : 40 PM", " 10 : 00 PM",
                                        " 11 : 20 PM", " 12 : 40 AM", "  2 : 00 AM", "  3 : 20 AM",
                                        "  4 : 40 AM"}));
}

// From 5:47 AM, minute 347, to 7:13 PM, minute 1153, is 806 minutes, and 806 / 13 = 62. With whole
// quotients, a start that comes out one minute early points to lost precision before the rounding
// down.
TEST(DivideHours, DaylightOf806MinutesGivesHoursOfExactly62) {
    const HourTable table = divide_hours({5, 47, 7, 13, 5, 47});
    EXPECT_EQ(texts(table.day_hours),
              (std::vector<std::string>{"  5 : 47 AM", "  6 : 49 AM", "  7 : 51 AM", "  8 : 53 AM",
                                        "  9 : 55 AM", " 10 : 57 AM", " 11 : 59 AM", "  1 : 01 PM",
                                        "  2 : 03 PM", "  3 : 05 PM", "  4 : 07 PM", "  5 : 09 PM",
                                        "  6 : 11 PM"}));
}

TEST(DivideHours, TwelveIsMidnightForASunriseAndNoonForASunset) {
    struct Case {
        SunTimes times;
        const char* day_first;
        const char* night_first;
        const char* what;
    };
    // A typed 12 counts as hour 0 of its half: sunrise 12:30 is minute 30 and sunset 12:30 is
    // minute 720 + 30 = 750. Taking the 12 as twelve hours would move either time by half a day.
    const Case cases[] = {
        {{12, 30, 6, 0, 6, 0}, " 12 : 30 AM", "  6 : 00 PM", "sunrise half past midnight"},
        {{6, 0, 12, 30, 6, 0}, "  6 : 00 AM", " 12 : 30 PM", "sunset half past noon"},
        {{12, 0, 12, 0, 12, 0}, " 12 : 00 AM", " 12 : 00 PM", "midnight to noon to midnight"},
    };
    for (const Case& c : cases) {
        const HourTable table = divide_hours(c.times);
        EXPECT_EQ(text(table.day_hours[0]), c.day_first) << c.what;
        EXPECT_EQ(text(table.night_hours[0]), c.night_first) << c.what;
    }
    // From midnight to noon the day hours are 720 / 13 minutes long.
    const HourTable midnight = divide_hours({12, 0, 12, 0, 12, 0});
    // The second start is 720 / 13 = 55 minutes after midnight and the thirteenth 12 x 720 / 13 =
    // 664, which is 11:04 AM. Both stay in the morning, since noon itself begins the night.
    EXPECT_EQ(text(midnight.day_hours[1]), " 12 : 55 AM");
    EXPECT_EQ(text(midnight.day_hours[12]), " 11 : 04 AM");
    // A short day from sunrise 6:00 AM to sunset 12:30 PM: 390 / 13 = 30 minutes an hour.
    EXPECT_EQ(text(divide_hours({6, 0, 12, 30, 6, 0}).day_hours[12]), " 12 : 00 PM");
    // The night from noon to midnight: 80-minute hours, the last from 10:40 PM.
    EXPECT_EQ(text(midnight.night_hours[8]), " 10 : 40 PM");
}

TEST(DivideHours, ANightHourJustAfterMidnightShowsTwelveAm) {
    // Sunset 10:30 PM, next sunrise 6:00 AM: 450 minutes, hours of 50; the third from 12:10 AM.
    const HourTable table = divide_hours({6, 0, 10, 30, 6, 0});
    EXPECT_EQ(text(table.night_hours[1]), " 11 : 20 PM");
    // Sunset is minute 1350, so this hour starts at 1350 + 100 = 1450. Taking off a day of 1440
    // leaves minute 10, and the half must turn from PM back to AM.
    EXPECT_EQ(text(table.night_hours[2]), " 12 : 10 AM");
    EXPECT_EQ(text(table.night_hours[3]), "  1 : 00 AM");
    // The latest whole sunset, 11:59 PM, and a sunrise at 12:08 AM: nine one-minute hours.
    const HourTable late = divide_hours({6, 0, 11, 59, 12, 8});
    EXPECT_EQ(text(late.night_hours[0]), " 11 : 59 PM");
    EXPECT_EQ(text(late.night_hours[1]), " 12 : 00 AM");  // 9 minutes of night, one each
}

// Hours are expected as 0 to 11. An hour of 12 marked AM would give 720, the same as noon, so this
// number alone cannot tell a wrong form from a right one; exact_starts tests the hour's range as
// well.
int minute_of(const ClockTime& t) { return (t.hour + (t.afternoon ? 12 : 0)) * 60 + t.minutes; }

// Every whole start, against whole-number arithmetic: hour k of a span of `length` minutes
// from `start` begins in minute start + floor((k - 1) * length / parts), counted on a 24-hour
// clock. Checks that the first start is the span's start, that the starts never fall and stay
// inside the span, and that none is a minute early or late.
template <std::size_t N>
::testing::AssertionResult exact_starts(const std::array<ClockTime, N>& starts, int start,
                                        int length) {
    const int parts = static_cast<int>(N);
    // Without this, an empty span would fail at its first hour with a message about a wrong
    // minute, although the fault lies in the span.
    if (length <= 0) return ::testing::AssertionFailure() << "a span of " << length;
    int previous = start;
    for (int k = 1; k <= parts; ++k) {
        // The product is formed before the division: for hour 8 of 720 minutes, 7 * 720 / 13 is
        // 387, while 7 * (720 / 13) would be 385. The operands are not negative, so integer
        // division rounds down.
        const int exact = start + (k - 1) * length / parts;
        const ClockTime& shown = starts[static_cast<std::size_t>(k - 1)];
        // The shown time is compared on the 24-hour clock, but order and end are tested on the
        // unwrapped minute, because a night passes 1440 and its clock time drops back to 0. Equal
        // neighbouring starts are allowed: a span shorter than its number of parts has several
        // hours beginning in the same minute.
        if (minute_of(shown) != exact % minutes_per_day || shown.hour > 11 ||
            exact < previous || exact >= start + length) {
            return ::testing::AssertionFailure()
                   << "hour " << k << " shows " << text(shown) << ", minute " << minute_of(shown)
                   << " instead of " << exact % minutes_per_day;
        }
        previous = exact;
    }
    return ::testing::AssertionSuccess();
}

// Computes the expected minute from the typed numbers without using the code under test. Hour 12
// becomes 0 before the afternoon is added, so 12:30 is minute 30 in the morning and 750 in the
// afternoon.
int typed_minutes(int hour, int minutes, bool afternoon) {
    return ((hour == 12 ? 0 : hour) + (afternoon ? 12 : 0)) * 60 + minutes;
}

TEST(DivideHours, EveryWholeSunriseAndSunset) {
    for (int rise_hour = 1; rise_hour <= 12; ++rise_hour) {
        for (int rise_minutes = 0; rise_minutes < 60; ++rise_minutes) {
            for (int set_hour = 1; set_hour <= 12; ++set_hour) {
                for (int set_minutes = 0; set_minutes < 60; ++set_minutes) {
                    const SunTimes t{double(rise_hour), double(rise_minutes), double(set_hour),
                                     double(set_minutes), 6, 0};
                    const int sunrise = typed_minutes(rise_hour, rise_minutes, false);
                    const int sunset = typed_minutes(set_hour, set_minutes, true);
                    // The latest whole sunrise, 11:59 AM, is minute 719 and the earliest sunset,
                    // noon, is 720, so at least one minute of daylight remains. ASSERT stops at
                    // the first failure; EXPECT could print one for each of 518,400 combinations.
                    ASSERT_GT(daylight_minutes(t), 0);
                    ASSERT_TRUE(exact_starts(divide_hours(t).day_hours, sunrise, sunset - sunrise))
                        << "sunrise " << rise_hour << ':' << rise_minutes << ", sunset "
                        << set_hour << ':' << set_minutes;
                }
            }
        }
    }
}

TEST(DivideHours, EveryWholeSunsetAndNextSunrise) {
    for (int set_hour = 1; set_hour <= 12; ++set_hour) {
        for (int set_minutes = 0; set_minutes < 60; ++set_minutes) {
            for (int rise_hour = 1; rise_hour <= 12; ++rise_hour) {
                for (int rise_minutes = 0; rise_minutes < 60; ++rise_minutes) {
                    const SunTimes t{6, 0, double(set_hour), double(set_minutes),
                                     double(rise_hour), double(rise_minutes)};
                    const int sunset = typed_minutes(set_hour, set_minutes, true);
                    const int next_sunrise = typed_minutes(rise_hour, rise_minutes, false);
                    ASSERT_GT(night_minutes(t), 0);
                    // The night's length is what is left of the day after sunset plus the minutes
                    // up to the next sunrise. It runs from 1 minute, 11:59 PM to midnight, to
                    // 1439, noon to 11:59 AM.
                    ASSERT_TRUE(exact_starts(divide_hours(t).night_hours, sunset,
                                             minutes_per_day - sunset + next_sunrise))
                        << "sunset " << set_hour << ':' << set_minutes << ", next sunrise "
                        << rise_hour << ':' << rise_minutes;
                }
            }
        }
    }
}

TEST(DivideHours, FractionalEntriesGoThroughTheSameArithmetic) {
    // 6.1 hours is 6:06, though 6.1 has no exact binary form.
    EXPECT_EQ(text(divide_hours({6.1, 0, 6, 0, 6, 0}).day_hours[0]), "  6 : 06 AM");
    // The half minute is dropped, not rounded up: 6.5 hours and 0.5 minutes is 6:30.5 and shows as
    // 6:30.
    EXPECT_EQ(text(divide_hours({6.5, 0.5, 6, 0, 6, 0}).day_hours[0]), "  6 : 30 AM");
    EXPECT_EQ(text(divide_hours({6, 0, 6.25, 0, 6, 0}).night_hours[0]), "  6 : 15 PM");
    // A sunset of 11.99 hours and 59 minutes falls past midnight; its starts still read as
    // clock times.
    const HourTable past_midnight = divide_hours({6, 0, 11.99, 59, 6, 0});
    // 11.99 hours are 719.4 minutes; with the 59 that makes 778.4 after noon, or 58.4 past
    // midnight.
    EXPECT_EQ(text(past_midnight.night_hours[0]), " 12 : 58 AM");
    EXPECT_EQ(text(past_midnight.day_hours[12]), " 11 : 30 PM");  // 12 x 1138.4 / 13 after 6:00

    struct Case {
        SunTimes times;
        bool day_positive, night_positive;
        const char* what;
    };
    // The edge is a length of exactly zero, which counts as not positive: 11.5 hours and 30
    // minutes after noon is midnight, the same moment as a next sunrise at 12:00. One minute more
    // makes a night. At the other edge, a sunrise 0.006 minutes before noon still leaves daylight.
    const Case cases[] = {
        {{11.99, 59, 12, 0, 6, 0}, false, true, "sunrise after the sunset at noon"},
        {{12, 0, 12, 0, 6, 0}, true, true, "midnight sunrise, noon sunset"},
        {{11, 60.0 * 0.9999, 12, 0, 6, 0}, true, true, "sunrise a moment before noon"},
        {{6, 0, 11.99, 59, 12, 0}, true, false, "sunset past the next midnight's sunrise"},
        {{6, 0, 11.5, 30, 12, 0}, true, false, "sunset at the next sunrise"},
        {{6, 0, 11.5, 30, 12, 1}, true, true, "a night of one minute"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(daylight_minutes(c.times) > 0, c.day_positive) << c.what;
        EXPECT_EQ(night_minutes(c.times) > 0, c.night_positive) << c.what;
        // The division is run even where the daylight is negative, as in the first case with 720 -
        // 778.4 = -58.4 minutes. The day starts must still have an hour of 0 to 11 and minutes of
        // 0 to 59.
        const HourTable table = divide_hours(c.times);
        for (const ClockTime& start : table.day_hours) {
            EXPECT_TRUE(0 <= start.hour && start.hour <= 11 && 0 <= start.minutes &&
                        start.minutes <= 59)
                << c.what;
        }
    }
}

TEST(ClockTimeOfTypedTime, WholeEntriesAsTypedAndFractionsAsTheTimeTheyStandFor) {
    struct Case {
        double hour, minutes;
        bool afternoon;
        const char* expected;
    };
    // Minutes are cut to whole ones, so 30.9 shows as 30, and a time that runs past its half of
    // the day changes the half: 11.99 hours and 59 minutes PM reads 12:58 AM.
    const Case cases[] = {
        {5, 47, false, "  5 : 47 AM"},   {12, 0, false, " 12 : 00 AM"},
        {12, 30, true, " 12 : 30 PM"},   {11, 59, true, " 11 : 59 PM"},
        {6.5, 0, false, "  6 : 30 AM"},  {6, 30.9, false, "  6 : 30 AM"},
        {11.99, 59, true, " 12 : 58 AM"},  {1, 0, true, "  1 : 00 PM"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(text(clock_time_of(c.hour, c.minutes, c.afternoon)), c.expected)
            << c.hour << ':' << c.minutes << (c.afternoon ? " PM" : " AM");
    }
}

}  // namespace
}  // namespace quelvandor
