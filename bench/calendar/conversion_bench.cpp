// How many dates a second the fixed year's steps turn into their solar day, number and sign;
// and how many a second either correlation places, as the screens, the command line and the
// printed pages read a day.
#include <benchmark/benchmark.h>

#include <vector>

#include "calendar/day_place.hpp"
#include "calendar/gregorian.hpp"
#include "calendar/solar_year.hpp"

namespace quelvandor {
namespace {

struct Date {
    int year, month, day;
};

// Every supported date, so the branches of the conversion are taken as often as in use.
std::vector<Date> supported_dates() {
    std::vector<Date> dates;
    for (int year = first_supported_year; year <= last_supported_year; ++year) {
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; check_day(day, month, is_leap_year(year)) == day; ++day) {
                dates.push_back({year, month, day});
            }
        }
    }
    return dates;
}

void convert_dates(benchmark::State& state, int year_start_offset) {
    const std::vector<Date> dates = supported_dates();
    std::size_t next = 0;
    for (auto _ : state) {
        const Date& d = dates[next];
        const int day = day_of_year(d.month, d.day, is_leap_year(d.year));
        const int solar_day = solar_day_of(d.year, day, year_start_offset);
        const int cycle_year = cycle_year_of(year_count_of(d.year, day, year_start_offset));
        DayOfCount count = day_of_count(cycle_year, solar_day);
        benchmark::DoNotOptimize(count);
        next = next + 1 == dates.size() ? 0 : next + 1;
    }
    state.counters["conversions"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void place_dates(benchmark::State& state, const Correlation& correlation) {
    const std::vector<Date> dates = supported_dates();
    std::size_t next = 0;
    for (auto _ : state) {
        const Date& d = dates[next];
        DayPlace place = place_of_day({d.year, d.month, d.day}, correlation);
        benchmark::DoNotOptimize(place);
        next = next + 1 == dates.size() ? 0 : next + 1;
    }
    state.counters["places"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void standard_rule(benchmark::State& state) { convert_dates(state, standard_year_start_offset); }
void march_first(benchmark::State& state) { convert_dates(state, 59); }
void place_under_standard_rule(benchmark::State& state) {
    place_dates(state, FixedNewYear{standard_year_start_offset});
}
void place_under_caso(benchmark::State& state) { place_dates(state, caso_count); }

BENCHMARK(standard_rule);
BENCHMARK(march_first);
BENCHMARK(place_under_standard_rule);
BENCHMARK(place_under_caso);

}  // namespace
}  // namespace quelvandor
