// A calendar value out of its range stops the program rather than being shown.
#include <gtest/gtest.h>

#include "calendar/ceremonies.hpp"
#include "calendar/day_place.hpp"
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
    EXPECT_DEATH(solar_day_of(1939, 365, 32), "");
    EXPECT_DEATH(year_count_of(1939, 365, 32), "");
    EXPECT_DEATH(place_of_day({1939, 12, 31}, FixedNewYear{32}), "");
    EXPECT_DEATH(day_of_year(2, 29, is_leap_year(1997)), "");
    EXPECT_DEATH(solar_day_of(1997, 1, 365), "");
    EXPECT_DEATH(weekday_of(2100, 1, 1), "");
}

// A day of the year counted with the wrong leap-year flag: the 366th of a common year.
TEST(RangeChecksDeathTest, StopAtADayOfTheYearItsYearDoesNotHave) {
    EXPECT_DEATH(solar_day_of(1997, day_of_year(12, 31, 1), 32), "");
}

}  // namespace
}  // namespace quelvandor
