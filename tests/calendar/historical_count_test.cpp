// The continuous count from 3000 BCE to 3000 CE, Caso's and one anchored elsewhere, against
// the tests' own count (support/historical_oracle.hpp), which is first held against a
// published table and against the oracle of 1940-2099.
#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "calendar/continuous_count.hpp"
#include "calendar/day_numbers.hpp"
#include "calendar/day_place.hpp"
#include "calendar/julian.hpp"
#include "support/chrono_calendar.hpp"
#include "support/chrono_caso.hpp"
#include "support/fault_collector.hpp"
#include "support/historical_oracle.hpp"

namespace quelvandor {
namespace {

using test_dates::CountAnchor;
using test_dates::CountPlace;
using test_dates::historical_count;
using test_dates::LeapRule;

GregorianDate gregorian_of(long long rd) {
    const test_dates::WrittenDate d = historical_count().date(LeapRule::gregorian, rd);
    return {d.year, d.month, d.day};
}

long long julian_rata_die(int year, int month, int day) {
    return historical_count().rata_die(LeapRule::julian, {year, month, day});
}

DayOfCount count_of(const std::array<int, 2>& number_and_sign) {
    return {DayNumber{number_and_sign[0]}, DaySign{number_and_sign[1]}};
}

// The place the library must give a day the oracle placed.
DayPlace expected_place(const CountPlace& p) {
    return {false,
            {DayNumber{p.number}, DaySign{p.sign}},
            SolarMonth{p.fixed_year_month()},
            p.month_day,
            p.vague_day,
            p.bearer ? std::optional<DayOfCount>{count_of(*p.bearer)} : std::nullopt};
}

// Every day of the span placed by `correlation` against the oracle's count from `anchor`.
void expect_the_whole_span_counted_from(const CountAnchor& anchor, const Correlation& correlation) {
    testing::FaultCollector faults;
    for (long long rd = test_dates::first_historical_day(); rd <= test_dates::last_historical_day();
         ++rd) {
        faults.check(place_of_day(gregorian_of(rd), correlation) ==
                         expected_place(test_dates::count_place(anchor, rd)),
                     "the place of RD ", rd);
    }
    EXPECT_EQ(faults.count(), 0) << "first fault: " << faults.first();
}

// Two oracles of Caso's correlation, this one counted from the Julian date, the other from
// <chrono>'s, agree on every date from 1940 to 2099.
TEST(HistoricalCountOracle, AgreesWithTheChronoOracleOnEverySupportedDate) {
    const CountAnchor caso = test_dates::caso_by_definition();
    testing::FaultCollector faults;
    for (const test_dates::SupportedDate& d : test_dates::supported_dates()) {
        const CountPlace ours = test_dates::count_place(
            caso, historical_count().rata_die(LeapRule::gregorian, {d.year, d.month, d.day}));
        const test_dates::CasoChronoPlace theirs = test_dates::caso_chrono_place(d.days);
        faults.check(ours.number == theirs.number && ours.sign == theirs.sign &&
                         ours.vague_day == theirs.vague_day &&
                         ours.fixed_year_month() == theirs.month &&
                         ours.month_day == theirs.month_day && ours.bearer == theirs.bearer,
                     "the place of ", d.year, "-", d.month, "-", d.day);
    }
    EXPECT_EQ(faults.count(), 0) << "first fault: " << faults.first();
}

// 13 August 1521 (Julian), the fall of Tenochtitlan, which Caso's correlation is fixed by.
TEST(CasoCount, TheFallOfTenochtitlanIs1CoatlOn2XocotlUetziInTheYear3Calli) {
    const long long rd = julian_rata_die(1521, 8, 13);
    EXPECT_EQ(rd, 555'403);
    EXPECT_EQ(historical_count().julian_day(rd), 2'276'828);
    EXPECT_EQ(historical_count().weekday(rd), 1);  // a Tuesday
    EXPECT_EQ(historical_count().date(LeapRule::gregorian, rd),
              (test_dates::WrittenDate{1521, 8, 23}));
    const CountPlace oracle = test_dates::count_place(test_dates::caso_by_definition(), rd);
    EXPECT_EQ(oracle.vague_month, 11);  // Xocotl Uetzi, the eleventh month from Izcalli

    const GregorianDate fall = gregorian_date_of(JulianDate{1521, 8, 13});
    EXPECT_EQ(fall, (GregorianDate{1521, 8, 23}));
    EXPECT_EQ(rata_die_of(fall), RataDie{555'403});
    EXPECT_EQ(julian_day_number_of(fall), JulianDayNumber{2'276'828});
    EXPECT_EQ(weekday_of(fall), 1);
    EXPECT_EQ(caso_anchor.date, fall);
    const DayPlace place = place_of_day(fall, caso_count);
    EXPECT_EQ(place, expected_place(oracle));
    EXPECT_EQ(place.count, (DayOfCount{DayNumber{1}, DaySign{5}}));  // 1 coatl
    EXPECT_EQ(place.solar_month, SolarMonth{10});                     // Xocotl Uetzi
    EXPECT_EQ(place.solar_month_day, 2);
    EXPECT_EQ(place.year_bearer, (DayOfCount{DayNumber{3}, DaySign{3}}));  // 3 calli
}

// The vague years that begin in the Julian years 1519 to 1522 and their bearers, 1 acatl the
// year Cortes landed: the bearer of their 1 Izcalli and of every counted day after it.
TEST(CasoCount, TheYearBegunIn1519Is1Acatl) {
    struct BegunIn {
        int julian_year;
        int number, sign;
    };
    const BegunIn years[] = {{1519, 1, 13}, {1520, 2, 18}, {1521, 3, 3}, {1522, 4, 8}};
    const CountAnchor caso = test_dates::caso_by_definition();
    for (const BegunIn& y : years) {
        SCOPED_TRACE(y.julian_year);
        long long first_izcalli = julian_rata_die(y.julian_year, 1, 1);
        while (test_dates::count_place(caso, first_izcalli).vague_day != 1) ++first_izcalli;
        ASSERT_EQ(historical_count().date(LeapRule::julian, first_izcalli).year, y.julian_year);

        const DayOfCount bearer{DayNumber{y.number}, DaySign{y.sign}};
        const DayPlace first = place_of_day(gregorian_of(first_izcalli), caso_count);
        EXPECT_EQ(first.solar_day, 1);
        EXPECT_EQ(first.solar_month, SolarMonth{18});  // Izcalli
        EXPECT_EQ(first.year_bearer, bearer);
        for (int day = 1; day <= 365; ++day) {
            const DayPlace place = place_of_day(gregorian_of(first_izcalli + day - 1), caso_count);
            ASSERT_EQ(place.solar_day, day);
            if (day <= 360) {
                ASSERT_EQ(place.year_bearer, bearer) << day;
            } else {
                ASSERT_EQ(place.year_bearer, std::nullopt) << day;
            }
        }
        // The last day of Tititl is the bearer itself.
        EXPECT_EQ(place_of_day(gregorian_of(first_izcalli + 359), caso_count).count, bearer);
    }
}

// The sample data of Calendrical Calculations (Reingold and Dershowitz), Appendix C: days by
// RD with their xihuitl month and day as the book numbers the months (Izcalli 1, Atlcahualo
// 2, ... Xocotl Uetzi 11, ... Tititl 18, Nemontemi 19) and their tonalpohualli number and sign
// (1 cipactli .. 20 xochitl), under the book's correlation, which is Caso's.
struct SampleDay {
    int rata_die;
    int xihuitl_month, xihuitl_day;
    int number, sign;
};

const SampleDay appendix_c[] = {
    {-214193, 2, 6, 5, 9},    {-61387, 14, 2, 9, 15},   {25469, 13, 8, 12, 11},
    {49217, 14, 11, 9, 19},   {171307, 5, 6, 3, 9},     {210155, 13, 4, 7, 17},
    {253427, 5, 1, 2, 9},     {369740, 17, 4, 4, 2},    {400085, 1, 9, 7, 7},
    {434355, 17, 14, 9, 17},  {452605, 17, 14, 7, 7},   {470160, 1, 4, 12, 2},
    {473837, 2, 11, 10, 19},  {507850, 5, 19, 2, 12},   {524156, 18, 5, 6, 18},
    {544676, 3, 20, 12, 18},  {567118, 12, 17, 3, 20},  {569477, 3, 1, 9, 19},
    {601716, 8, 20, 8, 18},   {613424, 10, 8, 3, 6},    {626596, 11, 20, 6, 18},
    {645554, 10, 18, 10, 16}, {664224, 13, 13, 12, 6},  {671401, 7, 10, 13, 3},
    {694799, 9, 8, 11, 1},    {704424, 16, 3, 3, 6},    {708842, 18, 1, 1, 4},
    {709409, 9, 18, 9, 11},   {709580, 18, 9, 11, 2},   {727274, 8, 18, 12, 16},
    {728714, 7, 18, 9, 16},   {744313, 3, 2, 8, 15},    {764652, 16, 6, 2, 14},
};

TEST(CasoCount, TheSampleDaysOfCalendricalCalculationsAppendixC) {
    const CountAnchor caso = test_dates::caso_by_definition();
    for (const SampleDay& s : appendix_c) {
        SCOPED_TRACE(s.rata_die);
        const CountPlace oracle = test_dates::count_place(caso, s.rata_die);
        EXPECT_EQ(oracle.vague_month, s.xihuitl_month);
        EXPECT_EQ(oracle.month_day, s.xihuitl_day);
        EXPECT_EQ(oracle.number, s.number);
        EXPECT_EQ(oracle.sign, s.sign);

        const int month = s.xihuitl_month == 1 ? 18
                          : s.xihuitl_month == 19 ? 19
                                                  : s.xihuitl_month - 1;
        const DayPlace place = place_of_day(date_of(RataDie{s.rata_die}), caso_count);
        EXPECT_EQ(place.solar_month, SolarMonth{month});
        EXPECT_EQ(place.solar_month_day, s.xihuitl_day);
        EXPECT_EQ(place.count, (DayOfCount{DayNumber{s.number}, DaySign{s.sign}}));
    }
}

TEST(CasoCount, EveryDayOfTheSpanAgainstTheOracle) {
    expect_the_whole_span_counted_from(test_dates::caso_by_definition(), caso_count);
}

// A count anchored by hand where Caso's is, from the Julian date and the month's day, is
// Caso's on every day.
TEST(AnchoredCount, AnchoredOnTheFallByHandIsCasosEverywhere) {
    const ContinuousCount by_hand{Anchor{gregorian_date_of(JulianDate{1521, 8, 13}),
                                         {DayNumber{1}, DaySign{5}},
                                         *vague_year_day_of(SolarMonth{10}, 2)}};
    EXPECT_EQ(by_hand, caso_count);
    testing::FaultCollector faults;
    for (long long rd = test_dates::first_historical_day(); rd <= test_dates::last_historical_day();
         ++rd) {
        const GregorianDate date = gregorian_of(rd);
        faults.check(place_of_day(date, by_hand) == place_of_day(date, caso_count),
                     "the place of RD ", rd);
    }
    EXPECT_EQ(faults.count(), 0) << "first fault: " << faults.first();
}

// Another correlation: 2000-01-01 is 4 ehecatl, 5 Toxcatl, the count running on from there
// both ways to the span's ends.
TEST(AnchoredCount, AnchoredElsewhereRunsAsTheOracleAnchoredThere) {
    const long long rd = historical_count().rata_die(LeapRule::gregorian, {2000, 1, 1});
    const CountAnchor oracle{rd, 4, 2, 5 * 20 + 5};
    const ContinuousCount elsewhere{Anchor{{2000, 1, 1},
                                           {DayNumber{4}, DaySign{2}},
                                           *vague_year_day_of(SolarMonth{5}, 5)}};
    const DayPlace there = place_of_day({2000, 1, 1}, elsewhere);
    EXPECT_EQ(there.count, (DayOfCount{DayNumber{4}, DaySign{2}}));
    EXPECT_EQ(there.solar_month, SolarMonth{5});
    EXPECT_EQ(there.solar_month_day, 5);
    EXPECT_NE(there, place_of_day({2000, 1, 1}, caso_count));
    expect_the_whole_span_counted_from(oracle, elsewhere);
}

}  // namespace
}  // namespace quelvandor
