// A calendar value out of its range stops the program rather than being shown.
#include <gtest/gtest.h>

#include "calendar/ceremonies.hpp"
#include "calendar/name_tables.hpp"
#include "calendar/solar_year.hpp"

namespace quelvandor {
namespace {

TEST(RangeChecksDeathTest, StopAtAValueOutsideItsCycle) {
    EXPECT_DEATH(DayNumber{14}, "");
    EXPECT_DEATH(DaySign{0}, "");
    EXPECT_DEATH(SolarMonth{20}, "");
    EXPECT_DEATH(month_abbreviation(13), "");
    EXPECT_DEATH(CeremonyIndex{0}, "");
}

TEST(RangeChecksDeathTest, StopAtADateTheConversionDoesNotCover) {
    EXPECT_DEATH(converted_date(1939, 12, 31, 32), "");
    EXPECT_DEATH(converted_date(1997, 2, 29, 32), "");
    EXPECT_DEATH(converted_date(1997, 1, 1, 365), "");
    EXPECT_DEATH(weekday_of(2100, 1, 1), "");
}

TEST(RangeChecksDeathTest, StopAtAStaleLeapYearFlag) {
    CalendarState s = converted_date(1996, 3, 1, 32);
    s.leap_year = 0;
    EXPECT_DEATH(place_in_solar_year(s), "");
}

}  // namespace
}  // namespace quelvandor
