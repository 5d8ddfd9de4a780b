// The division of the daylight into 13 equal hours and of the night into 9, and the clock
// times at which they begin. Pure arithmetic on the typed sunrise and sunset times.
#pragma once

#include <array>

namespace quelvandor {

// The six values as typed: hours 1..12 (12 is midnight for the sunrises, noon for the sunset),
// minutes 0..59. Fractions are allowed and go through the same arithmetic.
struct SunTimes {
    double sunrise_hour = 0;
    double sunrise_minutes = 0;
    double sunset_hour = 0;
    double sunset_minutes = 0;
    double next_sunrise_hour = 0;
    double next_sunrise_minutes = 0;
};

// A start time as the table shows it: hour 0..11 (0 is written 12), whole minutes 0..59.
struct ClockTime {
    int hour = 0;
    int minutes = 0;
    bool afternoon = false;

    friend constexpr bool operator==(const ClockTime&, const ClockTime&) noexcept = default;
};

struct HourTable {
    std::array<ClockTime, 13> day_hours;    // the starts of day hours 1..13
    std::array<ClockTime, 9> night_hours;   // the starts of night hours 1..9
};

inline constexpr int minutes_per_day = 24 * 60;

namespace hour_arithmetic {

// floor for the small values used here (|x| far below 2^52), usable in constant expressions.
constexpr long long floor_of(double x) noexcept {
    const auto truncated = static_cast<long long>(x);
    return static_cast<double>(truncated) > x ? truncated - 1 : truncated;
}

// Entries with a fraction carry the noise of their binary form (6.1 hours is not quite
// 366 minutes); a start that far from a whole minute is taken to fall on it. With whole
// entries a start is either on a whole minute or at least 1/13 of a minute past one, so
// this never moves them.
inline constexpr double minute_noise = 1e-6;

// The whole minute of the day in which `minutes` (after some midnight) falls: 0..1439.
constexpr int minute_of_day(double minutes) noexcept {
    const long long whole = floor_of(minutes + minute_noise) % minutes_per_day;
    return static_cast<int>(whole < 0 ? whole + minutes_per_day : whole);
}

}  // namespace hour_arithmetic

// Minutes after midnight of a typed time: an hour of 12 counts as 0, so that for a sunrise it
// is the hour after midnight and for a sunset, to which 12 hours are added, the hour after noon.
constexpr double minutes_after_midnight(double hour, double minutes, bool afternoon) noexcept {
    const double from_twelve = hour == 12 ? 0 : hour;
    return (from_twelve + (afternoon ? 12 : 0)) * 60 + minutes;
}

constexpr double sunrise_minutes(const SunTimes& t) noexcept {
    return minutes_after_midnight(t.sunrise_hour, t.sunrise_minutes, false);
}
constexpr double sunset_minutes(const SunTimes& t) noexcept {
    return minutes_after_midnight(t.sunset_hour, t.sunset_minutes, true);
}
// Counted from the next day's midnight.
constexpr double next_sunrise_minutes(const SunTimes& t) noexcept {
    return minutes_after_midnight(t.next_sunrise_hour, t.next_sunrise_minutes, false);
}

// Thirteen times the length of one day hour, and nine times that of a night hour, in minutes.
// Both are above 0 for whole entries; fractional ones can make either zero or negative.
constexpr double daylight_minutes(const SunTimes& t) noexcept {
    return sunset_minutes(t) - sunrise_minutes(t);
}
constexpr double night_minutes(const SunTimes& t) noexcept {
    return minutes_per_day - sunset_minutes(t) + next_sunrise_minutes(t);
}

// The clock time of a whole minute of the day, 0..1439.
constexpr ClockTime clock_time_of(int minute_of_day) noexcept {
    const int whole_hour = minute_of_day / 60;  // [0, 23]
    const bool afternoon = whole_hour >= 12;
    return {whole_hour - (afternoon ? 12 : 0), minute_of_day % 60, afternoon};
}

// The clock time of a typed time, as the confirmation shows it.
constexpr ClockTime clock_time_of(double hour, double minutes, bool afternoon) noexcept {
    return clock_time_of(
        hour_arithmetic::minute_of_day(minutes_after_midnight(hour, minutes, afternoon)));
}

// Start of hour k (1..parts) of a span that begins at `start` and lasts `length` minutes.
// The start is (parts * start + (k - 1) * length) / parts: for whole entries the numerator is
// an exact whole number and one division gives the exact quotient, so a start that falls on
// a whole minute is never shown a minute early, as adding up a rounded hour length would.
constexpr ClockTime hour_start(double start, double length, int parts, int k) noexcept {
    const double numerator = parts * start + (k - 1) * length;
    return clock_time_of(hour_arithmetic::minute_of_day(numerator / parts));
}

// The start times of the 13 day hours from sunrise and the 9 night hours from sunset; starts
// past midnight are counted on the next day.
constexpr HourTable divide_hours(const SunTimes& t) noexcept {
    HourTable table{};
    for (int k = 1; k <= 13; ++k) {
        table.day_hours[static_cast<std::size_t>(k - 1)] =
            hour_start(sunrise_minutes(t), daylight_minutes(t), 13, k);
    }
    for (int k = 1; k <= 9; ++k) {
        table.night_hours[static_cast<std::size_t>(k - 1)] =
            hour_start(sunset_minutes(t), night_minutes(t), 9, k);
    }
    return table;
}

// 5:47 AM to 7:13 PM is 806 minutes, day hours of exactly 62: the last starts at 6:11 PM.
static_assert(divide_hours({5, 47, 7, 13, 5, 47}).day_hours[12] == ClockTime{6, 11, true});
static_assert(divide_hours({6, 0, 6, 0, 6, 0}).night_hours[6] == ClockTime{2, 0, false});

}  // namespace quelvandor
