// What the hours of a place cost: the sun's events of one day, the three local times of the
// table with the zone at hand, and, once a process, the first lookup of a zone.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "time/sun_events.hpp"
#include "time/sun_hours.hpp"

namespace quelvandor {
namespace {

constexpr Coordinates mexico_city{19.4326, -99.1332};

// Every supported day in turn, at latitudes from 65 S to 65 N.
void sun_events_of_a_day(benchmark::State& state) {
    const std::chrono::sys_days first = to_sys_days(first_supported_date);
    int day = 0;
    for (auto _ : state) {
        const double latitude = static_cast<double>(day % 131) - 65;
        const SunEvents events =
            sun_events(from_sys_days(first + std::chrono::days{day}), {latitude, -99.1332}, -360);
        benchmark::DoNotOptimize(events);
        day = day == 58439 ? 0 : day + 1;
    }
}

void sun_hours_in(benchmark::State& state, const LocalZone& zone) {
    for (auto _ : state) {
        auto hours = sun_hours(mexico_city, {2024, 6, 20}, zone);
        benchmark::DoNotOptimize(hours);
    }
}

// The zone named with --tz: the C library is switched to it and back for each reading.
void sun_hours_of_a_date(benchmark::State& state) {
    sun_hours_in(state, LocalZone::named("America/Mexico_City"));
}

// The zone of TZ, which the C library reads already.
void sun_hours_of_a_date_in_the_zone_of_tz(benchmark::State& state) {
    const char* kept = std::getenv("TZ");
    const std::string tz = kept == nullptr ? "" : kept;
    setenv("TZ", "America/Mexico_City", 1);
    sun_hours_in(state, LocalZone::from_environment());
    if (kept == nullptr) {
        unsetenv("TZ");
    } else {
        setenv("TZ", tz.c_str(), 1);
    }
}

BENCHMARK(sun_events_of_a_day);
BENCHMARK(sun_hours_of_a_date);
BENCHMARK(sun_hours_of_a_date_in_the_zone_of_tz);

}  // namespace
}  // namespace quelvandor

// The first lookup of a zone, timed before anything else has read the database.
int main(int argc, char** argv) {
    using std::chrono::steady_clock;
    const auto start = steady_clock::now();
    const quelvandor::LocalZone zone = quelvandor::LocalZone::named("America/Mexico_City");
    const auto looked_up = steady_clock::now();
    benchmark::DoNotOptimize(zone);
    std::printf("first zone lookup: %.3f ms\n",
                std::chrono::duration<double, std::milli>(looked_up - start).count());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
