// The sun's position by the NOAA equations (Meeus, Astronomical Algorithms, ch. 25, the lower
// accuracy, about 0.01 degree), and the instants at which it stands on the apparent horizon.
#include "time/sun_events.hpp"

#include <cmath>
#include <numbers>

namespace quelvandor {
namespace {

constexpr double radians(double degrees) noexcept { return degrees * std::numbers::pi / 180; }
constexpr double degrees(double radians) noexcept { return radians * 180 / std::numbers::pi; }

constexpr double minutes_per_day = 24 * 60;
constexpr double minutes_per_degree = 4;  // of the earth's turn: 1440 minutes / 360 degrees

// Julian day of 1970-01-01, 00:00 UTC: the epoch of std::chrono::sys_days.
constexpr double unix_epoch_julian_day = 2440587.5;

struct SolarPosition {
    double declination;        // degrees
    double equation_of_time;   // minutes: apparent solar time less mean solar time
};

// At `julian_day` (UT; the 1-2 minutes between UT and TT move the sun by under 0.002 degree).
SolarPosition solar_position(double julian_day) noexcept {
    const double t = (julian_day - 2451545.0) / 36525.0;  // Julian centuries since J2000.0
    const double mean_longitude =
        std::fmod(280.46646 + t * (36000.76983 + t * 0.0003032), 360.0);
    const double mean_anomaly = radians(357.52911 + t * (35999.05029 - 0.0001537 * t));
    const double eccentricity = 0.016708634 - t * (0.000042037 + 0.0000001267 * t);
    const double centre = std::sin(mean_anomaly) * (1.914602 - t * (0.004817 + 0.000014 * t)) +
                          std::sin(2 * mean_anomaly) * (0.019993 - 0.000101 * t) +
                          std::sin(3 * mean_anomaly) * 0.000289;
    const double node = radians(125.04 - 1934.136 * t);  // of the moon's orbit: nutation
    // Corrected for nutation and aberration.
    const double apparent_longitude =
        radians(mean_longitude + centre - 0.00569 - 0.00478 * std::sin(node));
    const double mean_obliquity =
        23 + (26 + (21.448 - t * (46.815 + t * (0.00059 - t * 0.001813))) / 60) / 60;
    const double obliquity = radians(mean_obliquity + 0.00256 * std::cos(node));

    const double declination = std::asin(std::sin(obliquity) * std::sin(apparent_longitude));
    const double y = std::pow(std::tan(obliquity / 2), 2);
    const double l0 = radians(mean_longitude);
    const double m = mean_anomaly;
    const double e = eccentricity;
    const double equation_of_time =
        y * std::sin(2 * l0) - 2 * e * std::sin(m) + 4 * e * y * std::sin(m) * std::cos(2 * l0) -
        0.5 * y * y * std::sin(4 * l0) - 1.25 * e * e * std::sin(2 * m);  // radians
    return {degrees(declination), minutes_per_degree * degrees(equation_of_time)};
}

// The whole days added to the date's solar noon so that it is the one nearest local noon.
double day_shift(double longitude, double utc_offset_minutes) noexcept {
    const double mean_noon = minutes_per_day / 2 - minutes_per_degree * longitude;
    const double local_noon = minutes_per_day / 2 - utc_offset_minutes;
    return minutes_per_day * std::round((local_noon - mean_noon) / minutes_per_day);
}

// Each step evaluates the sun at the previous estimate. The sun's declination and the equation
// of time change slowly, so from 65 S to 65 N three or four steps settle to 0.001 minute, far
// below the model's own error; near the poles the steps may not settle, and the last is kept.
constexpr double converged_minutes = 0.001;
constexpr int most_steps = 20;

// The instant at which the sun's centre is `hour_sign` times the hour angle of the apparent
// horizon away from the meridian (-1 rising, +1 setting), found from the solar noon of the
// day that begins at `midnight_julian_day`, shifted by `shift` minutes.
HorizonEvent horizon_event(double midnight_julian_day, double shift, Coordinates place,
                           double hour_sign) noexcept {
    const double latitude = radians(place.latitude);
    const double noon_without_equation =
        minutes_per_day / 2 - minutes_per_degree * place.longitude + shift;
    double minutes = noon_without_equation;
    bool tried_midnight = false;
    for (int step = 0; step < most_steps; ++step) {
        const SolarPosition sun = solar_position(midnight_julian_day + minutes / minutes_per_day);
        const double declination = radians(sun.declination);
        const double cos_hour_angle =
            (std::sin(radians(apparent_horizon_degrees)) -
             std::sin(latitude) * std::sin(declination)) /
            (std::cos(latitude) * std::cos(declination));
        if (cos_hour_angle > 1 || cos_hour_angle < -1) {
            // With the sun where it stands at this estimate it would not cross all day. It
            // moves through the day, though: on the first day of polar day or night it may
            // still cross once, near midnight, half a turn from noon. Only with the sun where
            // it stands then is the event missing.
            if (tried_midnight) {
                return {cos_hour_angle > 1 ? HorizonPassage::stays_below
                                           : HorizonPassage::stays_above,
                        0};
            }
            tried_midnight = true;
            minutes = noon_without_equation - sun.equation_of_time +
                      hour_sign * minutes_per_degree * 180;
            continue;
        }
        const double hour_angle = degrees(std::acos(cos_hour_angle));  // [0, 180]
        const double next = noon_without_equation - sun.equation_of_time +
                            hour_sign * minutes_per_degree * hour_angle;
        const bool done = std::abs(next - minutes) < converged_minutes;
        minutes = next;
        if (done) break;
    }
    return {HorizonPassage::crosses, minutes};
}

}  // namespace

SunEvents sun_events(GregorianDate date, Coordinates place, double utc_offset_minutes) {
    const auto days = to_sys_days(date).time_since_epoch().count();
    const double midnight = unix_epoch_julian_day + static_cast<double>(days);
    const double shift = day_shift(place.longitude, utc_offset_minutes);
    return {horizon_event(midnight, shift, place, -1), horizon_event(midnight, shift, place, +1)};
}

SunEvents sun_events(GregorianDate date, Coordinates place) {
    return sun_events(date, place, minutes_per_degree * place.longitude);
}

}  // namespace quelvandor
