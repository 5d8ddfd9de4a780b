// The bearer that names each solar year and its place in the 52-year round, checked against
// years of the chronicles and against the count worked out with <chrono>.
#include "calendar/year_bearer.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "calendar/solar_year.hpp"
#include "fixed_year_steps.hpp"
#include "support/chrono_calendar.hpp"
#include "support/fault_collector.hpp"

namespace quelvandor {
namespace {

using test_dates::supported_dates;

// Years the chronicles name, carried to the supported dates by whole rounds of 52 years: 1519
// (Cortes lands), 1 acatl; 1521 (Tenochtitlan falls), 3 calli; 1507 (the last New Fire), 2 acatl.
TEST(YearBearer, NamesTheYearsOfTheChronicles) {
    struct Case {
        int year;  // the Gregorian year the solar year begins in
        int number, sign;
        const char* name;
    };
    const Case cases[] = {
        {1519 + 9 * 52, 1, 13, "1 acatl"},
        {1521 + 9 * 52, 3, 3, "3 calli"},
        {1507 + 10 * 52, 2, 13, "2 acatl"},
        {1519 + 10 * 52, 1, 13, "1 acatl"},
        {1520 + 11 * 52, 2, 18, "2 tecpatl"},
        {1518 + 9 * 52, 13, 8, "13 tochtli"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + " " + c.name);
        for (const int offset : {32, 42, 59, 0, 364}) {
            const testing::FixedYearSteps s = testing::fixed_year_steps(c.year, 12, 31, offset);
            const DayOfCount bearer = year_bearer(s.cycle_year);
            EXPECT_EQ(bearer.number.value(), c.number) << "offset " << offset;
            EXPECT_EQ(bearer.sign.value(), c.sign) << "offset " << offset;
        }
    }
}

// Every counted day of every supported year under every offset: the bearer of its year is the
// count of that year's new year's day as <chrono> measures it, and the place in the round
// gives back the same bearer.
TEST(YearBearer, IsTheCountOfNewYearsDayForEveryDayAndOffset) {
    testing::FaultCollector faults;
    for (int offset = 0; offset <= 364; ++offset) {
        const auto places = test_dates::chrono_places(offset);
        const auto& dates = supported_dates();
        for (std::size_t i = 0; i < dates.size(); ++i) {
            const test_dates::SupportedDate& d = dates[i];
            if (places[i].solar_day == uncounted_solar_day) continue;
            const test_dates::ChronoPlace new_year = test_dates::place_in(
                test_dates::new_years_day(places[i].solar_year, offset), places[i].solar_year,
                test_dates::new_years_day(places[i].solar_year, offset));
            const testing::FixedYearSteps s = testing::fixed_year_steps(d.year, d.month, d.day, offset);
            const DayOfCount bearer = year_bearer(s.cycle_year);
            faults.check(bearer.number.value() == new_year.number &&
                             bearer.sign.value() == new_year.sign,
                         "bearer is not new year's day's count", " at offset ", offset, ", ",
                         d.year, "-", d.month, "-", d.day);
            faults.check(cycle_year_of_bearer(bearer) == s.cycle_year,
                         "place in the round does not give the bearer back", " at offset ",
                         offset, ", ", d.year, "-", d.month, "-", d.day);
        }
    }
    EXPECT_EQ(faults.count(), 0) << "first fault: " << faults.first();
}

// The round: 52 different bearers, each place one year after the last (the number one on, the
// sign five on), and only the four signs acatl, tecpatl, calli and tochtli bear a year.
TEST(YearBearer, RunsThroughFiftyTwoDifferentBearers) {
    std::set<std::pair<int, int>> seen;
    for (int place = 0; place <= 51; ++place) {
        SCOPED_TRACE("place " + std::to_string(place));
        const DayOfCount bearer = year_bearer(place);
        seen.insert({bearer.number.value(), bearer.sign.value()});
        const DayOfCount next = year_bearer((place + 1) % 52);
        EXPECT_EQ(next.number.value(), bearer.number.value() % 13 + 1);
        EXPECT_EQ(next.sign.value(), (bearer.sign.value() + 5 - 1) % 20 + 1);
        EXPECT_EQ(cycle_year_of_bearer(bearer), place);
    }
    EXPECT_EQ(seen.size(), 52U);
    for (int sign = 1; sign <= 20; ++sign) {
        const bool bears = sign == 13 || sign == 18 || sign == 3 || sign == 8;
        EXPECT_EQ(is_year_bearer({DayNumber{7}, DaySign{sign}}), bears) << "sign " << sign;
    }
}

}  // namespace
}  // namespace quelvandor
