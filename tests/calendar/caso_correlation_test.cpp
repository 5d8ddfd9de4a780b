// Caso's correlation: the oracle of the tests' own at the days the correlation is known by
// (the fall of Tenochtitlan among them, far outside the supported dates), and every supported
// date placed by the calendar core against that oracle.
#include <gtest/gtest.h>

#include <optional>

#include "calendar/day_place.hpp"
#include "support/chrono_calendar.hpp"
#include "support/chrono_caso.hpp"
#include "support/fault_collector.hpp"

namespace quelvandor {
namespace {

using test_dates::caso_chrono_place;
using test_dates::CasoChronoPlace;

// Days the correlation is known by: the count, the day of the twenty-day month (by the other
// rules' numbers, 19 the Nemontemi), the day of the vague year and the year's bearer.
struct KnownDay {
    GregorianDate date;
    int number, sign;
    int month, month_day;
    int vague_day;
    std::optional<std::array<int, 2>> bearer;
};

const KnownDay known_days[] = {
    {{2020, 6, 20}, 12, 18, 12, 20, 260, std::array{8, 18}},   // 12 tecpatl, 20 Teotl Eco
    {{2026, 12, 24}, 11, 16, 4, 3, 83, std::array{2, 13}},     // 11 cozcaquahtli, 3 Uei Tocoztli
    {{1987, 2, 2}, 1, 6, 5, 13, 113, std::array{1, 13}},       // 1 miquiztli, 13 Toxcatl
    {{2026, 10, 3}, 7, 14, 18, 1, 1, std::array{2, 13}},       // 1 Izcalli opens 2 acatl
    {{2027, 10, 3}, 8, 19, 18, 1, 1, std::array{3, 18}},       // and a year later 3 tecpatl
    {{2026, 9, 28}, 2, 9, 19, 1, 361, std::nullopt},           // the first Nemontemi
    {{2026, 10, 2}, 6, 13, 19, 5, 365, std::nullopt},          // the last
    {{2024, 2, 29}, 9, 7, 7, 9, 149, std::array{12, 18}},      // a leap day is counted
};

TEST(CasoOracle, TheFallOfTenochtitlanIs1CoatlOn2XocotlUetziInTheYear3Calli) {
    const CasoChronoPlace fall = caso_chrono_place(1521, 8, 23);
    EXPECT_EQ(fall.number, 1);
    EXPECT_EQ(fall.sign, 5);
    EXPECT_EQ(fall.month, 10);
    EXPECT_EQ(fall.month_day, 2);
    EXPECT_EQ(fall.vague_day, 202);
    EXPECT_EQ(fall.bearer, (std::array{3, 3}));
}

TEST(CasoCorrelation, KnownDaysInTheOracleAndInTheCore) {
    for (const KnownDay& k : known_days) {
        SCOPED_TRACE(::testing::Message() << k.date.year << "-" << k.date.month << "-" << k.date.day);
        const CasoChronoPlace oracle = caso_chrono_place(k.date.year, k.date.month, k.date.day);
        EXPECT_EQ(oracle.number, k.number);
        EXPECT_EQ(oracle.sign, k.sign);
        EXPECT_EQ(oracle.month, k.month);
        EXPECT_EQ(oracle.month_day, k.month_day);
        EXPECT_EQ(oracle.vague_day, k.vague_day);
        EXPECT_EQ(oracle.bearer, k.bearer);

        const DayPlace place = place_of_day(k.date, caso_count);
        EXPECT_FALSE(place.uncounted);
        EXPECT_EQ(place.count, (DayOfCount{DayNumber{k.number}, DaySign{k.sign}}));
        EXPECT_EQ(place.solar_month, SolarMonth{k.month});
        EXPECT_EQ(place.solar_month_day, k.month_day);
        EXPECT_EQ(place.solar_day, k.vague_day);
        ASSERT_EQ(place.year_bearer.has_value(), k.bearer.has_value());
        if (k.bearer) {
            EXPECT_EQ(*place.year_bearer,
                      (DayOfCount{DayNumber{(*k.bearer)[0]}, DaySign{(*k.bearer)[1]}}));
        }
    }
}

// Every supported date against the oracle, and the run of the days from one to the next: the
// count advances by one every day with no day passed over, the vague year's day by one and
// back to 1 after 365, and a year keeps one bearer from 1 Izcalli to the end of Tititl.
TEST(CasoCorrelation, EverySupportedDateAgainstTheOracle) {
    testing::FaultCollector faults;
    std::optional<DayPlace> before;
    for (const test_dates::SupportedDate& d : test_dates::supported_dates()) {
        const CasoChronoPlace oracle = caso_chrono_place(d.days);
        const DayPlace place = place_of_day({d.year, d.month, d.day}, caso_count);
        const auto where = [&d](const char* what) {
            return std::string(what) + " on " + std::to_string(d.year) + "-" +
                   std::to_string(d.month) + "-" + std::to_string(d.day);
        };
        faults.check(!place.uncounted, where("an uncounted day"));
        faults.check(place.count == DayOfCount{DayNumber{oracle.number}, DaySign{oracle.sign}},
                     where("the count"));
        faults.check(place.solar_month == SolarMonth{oracle.month}, where("the twenty-day month"));
        faults.check(place.solar_month_day == oracle.month_day, where("the day of the month"));
        faults.check(place.solar_day == oracle.vague_day, where("the day of the vague year"));
        faults.check(place.year_bearer.has_value() == oracle.bearer.has_value() &&
                         (!oracle.bearer ||
                          *place.year_bearer == DayOfCount{DayNumber{(*oracle.bearer)[0]},
                                                           DaySign{(*oracle.bearer)[1]}}),
                     where("the year bearer"));
        if (before) {
            faults.check(place.count == advance(before->count, 1), where("the count's step"));
            faults.check(place.solar_day == before->solar_day % 365 + 1,
                         where("the vague year's step"));
            if (place.solar_day > 1 && place.solar_day <= 360) {
                faults.check(place.year_bearer == before->year_bearer, where("the bearer kept"));
            }
        }
        before = place;
    }
    EXPECT_EQ(faults.count(), 0) << "first fault: " << faults.first();
}

}  // namespace
}  // namespace quelvandor
