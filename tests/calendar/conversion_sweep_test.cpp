// The conversion over every supported date under every year-start offset, checked against
// solar years measured with <chrono> and against the way the count must run from day to day.
#include <gtest/gtest.h>

#include <array>
#include <chrono>

#include "calendar/solar_year.hpp"
#include "fixed_year_steps.hpp"
#include "support/chrono_calendar.hpp"
#include "support/fault_collector.hpp"

namespace quelvandor {
namespace {

using test_dates::new_years_day;
using test_dates::supported_dates;
using test_dates::SupportedDate;

// Counts a fault of the sweep at one offset and date.
struct Faults : testing::FaultCollector {
    void check(bool holds, int offset, const SupportedDate& d, const char* what) {
        FaultCollector::check(holds, what, " at offset ", offset, ", ", d.year, "-", d.month, "-",
                              d.day);
    }
};

// For each offset, in date order: the solar day is the day since the solar year's new year's
// day (so 366 comes exactly at the end of a solar year holding a February 29), the count
// advances by one over the counted days and passes over the uncounted one, the year count
// rises by one at new year's day only, and 1987's new year's day is 1 acatl opening the cycle.
TEST(ConversionSweep, HoldsForEveryOffsetAndEverySupportedDate) {
    using namespace std::chrono;
    const auto& dates = supported_dates();
    Faults faults;
    for (int offset = 0; offset <= 364; ++offset) {
        std::array<sys_days, 2100 - 1939 + 1> ny{};  // new year's days by year - 1939
        for (int year = 1939; year <= 2100; ++year) {
            ny[static_cast<std::size_t>(year - 1939)] = new_years_day(year, offset);
        }
        bool has_counted_before = false;
        testing::FixedYearSteps last_counted{};
        for (const SupportedDate& d : dates) {
            const std::size_t this_year = static_cast<std::size_t>(d.year - 1939);
            const bool before_new_year = d.days < ny[this_year];
            const sys_days year_start = ny[before_new_year ? this_year - 1 : this_year];
            const sys_days next_year_start = ny[before_new_year ? this_year : this_year + 1];
            const int days_in = static_cast<int>((d.days - year_start).count()) + 1;
            const bool holds_february_29 = (next_year_start - year_start).count() == 366;

            const testing::FixedYearSteps s = testing::fixed_year_steps(d.year, d.month, d.day, offset);
            faults.check(s.solar_day == days_in, offset, d, "solar day is not the day of its year");
            if (s.solar_day == uncounted_solar_day) {
                faults.check(holds_february_29, offset, d, "uncounted day in a 365-day year");
                continue;
            }
            const int solar_year_start = static_cast<int>(year_month_day{year_start}.year());
            faults.check(s.year_count == solar_year_start - 11, offset, d, "wrong year count");
            faults.check(
                s.cycle_year >= 0 && s.cycle_year < 52 && (s.year_count - s.cycle_year) % 52 == 0,
                offset, d, "cycle year is not the year count mod 52");
            if (d.days == ny[1987 - 1939]) {
                faults.check(
                    s.count == DayOfCount{DayNumber{1}, DaySign{13}} && s.cycle_year == 0, offset,
                    d, "1987 does not open the cycle with 1 acatl");
            }
            if (has_counted_before) {
                faults.check(s.count.number.value() == last_counted.count.number.value() % 13 + 1,
                             offset, d, "number does not advance by one");
                faults.check(s.count.sign.value() == last_counted.count.sign.value() % 20 + 1,
                             offset, d, "sign does not advance by one");
                const bool at_new_year = s.solar_day == 1;
                faults.check(s.year_count == last_counted.year_count + (at_new_year ? 1 : 0),
                             offset, d, "year count changes other than by one at new year");
            }
            last_counted = s;
            has_counted_before = true;
        }
    }
    EXPECT_EQ(faults.count(), 0) << "first fault: " << faults.first();
}

}  // namespace
}  // namespace quelvandor
