// Dividing the elapsed time of a place's day and night, and reading each start locally.
#include "time/elapsed_hours.hpp"

#include <array>

namespace quelvandor {
namespace {

using std::chrono::sys_seconds;

constexpr int day_hours = 13;
constexpr int night_hours = 9;
static_assert(std::tuple_size_v<decltype(HourTable::day_hours)> == day_hours);
static_assert(std::tuple_size_v<decltype(HourTable::night_hours)> == night_hours);

// Start of hour k (1..parts) of the span from `first` to `last`, to the second below: the
// instants are whole minutes of the local clock, so a start on a whole minute is exact and
// shows that minute.
constexpr sys_seconds hour_start(sys_seconds first, sys_seconds last, int parts, int k) {
    return first + (last - first) * (k - 1) / parts;
}

}  // namespace

HourTable elapsed_hour_table(const SunInstants& sun, const LocalZone& zone) {
    std::array<sys_seconds, day_hours + night_hours> starts;
    for (int k = 1; k <= day_hours; ++k) {
        starts[static_cast<std::size_t>(k - 1)] = hour_start(sun.sunrise, sun.sunset, day_hours, k);
    }
    for (int k = 1; k <= night_hours; ++k) {
        starts[static_cast<std::size_t>(day_hours + k - 1)] =
            hour_start(sun.sunset, sun.next_sunrise, night_hours, k);
    }
    const auto local = zone.local_times(starts);
    const auto clock_time = [&](int i) {
        return clock_time_of(minute_of(local[static_cast<std::size_t>(i)]).minute_of_day);
    };
    HourTable table{};
    for (int i = 0; i < day_hours; ++i) {
        table.day_hours[static_cast<std::size_t>(i)] = clock_time(i);
    }
    for (int i = 0; i < night_hours; ++i) {
        table.night_hours[static_cast<std::size_t>(i)] = clock_time(day_hours + i);
    }
    return table;
}

}  // namespace quelvandor
