// The sun's rising and setting: against published times, against an independent solar model
// over every supported date, on the place's own calendar day, and in polar day and night.
#include "time/sun_events.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <numbers>
#include <string>

namespace quelvandor {
namespace {

std::string date_text(GregorianDate d) {
    return std::to_string(d.year) + "-" + std::to_string(d.month) + "-" + std::to_string(d.day);
}

// Minutes after midnight of a local h:m:s.
constexpr double clock(int h, int m, int s = 0) { return h * 60 + m + s / 60.0; }

constexpr Coordinates mexico_city{19.4326, -99.1332};
constexpr Coordinates melbourne{-(37 + 50 / 60.0), 145};  // as its planetarium gives it
constexpr Coordinates tromso{69.65, 18.96};

// Published times, local to `utc_offset` minutes; the goal is within a minute of them.
struct Published {
    const char* where;
    Coordinates place;
    GregorianDate date;
    double utc_offset;
    double sunrise;
    double sunset;
};

const Published published[] = {
    {"Mexico City", mexico_city, {2024, 3, 20}, -360, clock(6, 40, 3), clock(18, 47, 42)},
    {"Mexico City", mexico_city, {2024, 6, 20}, -360, clock(5, 59, 8), clock(19, 17, 27)},
    {"Mexico City", mexico_city, {2024, 12, 21}, -360, clock(7, 6, 10), clock(18, 3, 48)},
    // Daylight saving time, UTC-5.
    {"Mexico City", mexico_city, {2020, 6, 20}, -300, clock(6, 59, 8), clock(20, 17, 26)},
    {"Mexico City", mexico_city, {1940, 6, 21}, -360, clock(5, 59, 0), clock(19, 17, 20)},
    {"Atlanta", {33.749, -84.388}, {2009, 9, 6}, 0, clock(11, 15), clock(23, 56)},
    {"New York", {40.73, -73.92}, {2025, 8, 20}, 0, clock(10, 11), clock(23, 46)},
    // The Melbourne Planetarium's monthly sky notes, daylight saving time (UTC+10 before
    // 2025-10-05, UTC+11 after), given to the minute.
    {"Melbourne", melbourne, {2013, 12, 1}, 660, clock(5, 52), clock(20, 26)},
    {"Melbourne", melbourne, {2013, 12, 21}, 660, clock(5, 54), clock(20, 42)},
    {"Melbourne", melbourne, {2016, 12, 11}, 660, clock(5, 52), clock(20, 36)},
    {"Melbourne", melbourne, {2016, 12, 31}, 660, clock(6, 1), clock(20, 45)},
    {"Melbourne", melbourne, {2025, 10, 1}, 600, clock(5, 55), clock(18, 24)},
    {"Melbourne", melbourne, {2025, 10, 11}, 660, clock(6, 40), clock(19, 33)},
};

TEST(SunEvents, AgreeWithPublishedTimesWithinAMinute) {
    for (const Published& p : published) {
        const SunEvents events = sun_events(p.date, p.place, p.utc_offset);
        const std::string name = std::string(p.where) + " " + date_text(p.date);
        ASSERT_EQ(events.sunrise.passage, HorizonPassage::crosses) << name;
        ASSERT_EQ(events.sunset.passage, HorizonPassage::crosses) << name;
        EXPECT_NEAR(events.sunrise.utc_minutes + p.utc_offset, p.sunrise, 1.0) << name;
        EXPECT_NEAR(events.sunset.utc_minutes + p.utc_offset, p.sunset, 1.0) << name;
    }
}

// In Mexico City the evening falls on the next UTC date: the sunset is counted on from the
// UTC midnight of the date asked, not wrapped back into it.
TEST(SunEvents, ASunsetAfterUtcMidnightIsCountedPastIt) {
    const SunEvents events = sun_events({2024, 6, 20}, mexico_city, -360);
    EXPECT_NEAR(events.sunset.utc_minutes, 1440 + clock(1, 17, 27), 1.0);
}

// Tromso's midnight sun and polar night: neither event, and which side the sun stays on.
TEST(SunEvents, PolarDayAndNightAreToldApart) {
    struct Case {
        GregorianDate date;
        HorizonPassage passage;
    };
    const Case cases[] = {{{2024, 6, 21}, HorizonPassage::stays_above},
                          {{2024, 12, 21}, HorizonPassage::stays_below}};
    for (const Case& c : cases) {
        const SunEvents events = sun_events(c.date, tromso, 60);
        EXPECT_EQ(events.sunrise.passage, c.passage) << date_text(c.date);
        EXPECT_EQ(events.sunset.passage, c.passage) << date_text(c.date);
    }
}

// A place whose zone is far from its longitude's time: the day found is the local one, with
// its solar noon within half a day of local noon, not the day of the same UTC date.
TEST(SunEvents, TheDayIsThePlacesOwnCalendarDay) {
    struct Case {
        const char* where;
        Coordinates place;
        double utc_offset;
    };
    const Case cases[] = {
        {"Kiritimati, UTC+14", {1.87, -157.4}, 14 * 60},
        {"Pago Pago, UTC-11", {-14.28, -170.7}, -11 * 60},
        {"Auckland, UTC+13", {-36.85, 174.76}, 13 * 60},
        {"Mexico City, UTC-6", mexico_city, -360},
        {"Madrid, UTC+2", {40.42, -3.70}, 120},
    };
    for (const Case& c : cases) {
        const SunEvents events = sun_events({2024, 1, 15}, c.place, c.utc_offset);
        const double local_noon =
            (events.sunrise.utc_minutes + events.sunset.utc_minutes) / 2 + c.utc_offset;
        EXPECT_GE(local_noon, 0) << c.where;
        EXPECT_LT(local_noon, 1440) << c.where;
    }
    // Without an offset, the day is the one of local mean time.
    const SunEvents mean_time = sun_events({2024, 1, 15}, {1.87, -157.4});
    EXPECT_NEAR((mean_time.sunrise.utc_minutes + mean_time.sunset.utc_minutes) / 2,
                720 + 4 * 157.4, 20);
}

// An independent model: the Astronomical Almanac's low-precision solar coordinates (good to
// 0.01 degree), with right ascension and Greenwich mean sidereal time instead of the equation
// of time. The altitude in degrees of the sun's centre at a UT Julian day.
double oracle_altitude(double julian_day, Coordinates place) {
    const auto rad = [](double d) { return d * std::numbers::pi / 180; };
    const double n = julian_day - 2451545.0;
    const double mean_longitude = std::fmod(280.460 + 0.9856474 * n, 360.0);
    const double g = rad(357.528 + 0.9856003 * n);
    const double lambda = rad(mean_longitude + 1.915 * std::sin(g) + 0.020 * std::sin(2 * g));
    const double epsilon = rad(23.439 - 0.0000004 * n);
    const double right_ascension =
        std::atan2(std::cos(epsilon) * std::sin(lambda), std::cos(lambda));
    const double declination = std::asin(std::sin(epsilon) * std::sin(lambda));
    const double sidereal_hours = 18.697374558 + 24.06570982441908 * n;
    const double hour_angle = rad(sidereal_hours * 15 + place.longitude) - right_ascension;
    const double phi = rad(place.latitude);
    return std::asin(std::sin(phi) * std::sin(declination) +
                     std::cos(phi) * std::cos(declination) * std::cos(hour_angle)) *
           180 / std::numbers::pi;
}

// Every supported date, from 65 S to 65 N, at longitudes that wander round the globe: the
// other model has the sun's upper limb cross the horizon (its centre 34' of refraction and 16'
// of semidiameter below it), in the right direction, within a minute either side of each
// sunrise and sunset.
TEST(SunEvents, WithinAMinuteOfAnIndependentModelFrom65Sto65N) {
    const std::chrono::sys_days first = to_sys_days(first_supported_date);
    const std::chrono::sys_days last = to_sys_days(last_supported_date);
    int failures = 0;
    for (auto day = first; day <= last && failures < 10; day += std::chrono::days{1}) {
        const auto day_number = day.time_since_epoch().count();
        const double midnight = 2440587.5 + static_cast<double>(day_number);
        const double longitude = std::fmod(static_cast<double>(day_number) * 37.3, 360.0) - 180;
        for (double latitude = -65; latitude <= 65; latitude += 10) {
            const Coordinates place{latitude, longitude};
            const SunEvents events = sun_events(from_sys_days(day), place);
            const auto above = [&](double minutes) {
                return oracle_altitude(midnight + minutes / 1440, place) > -50.0 / 60;
            };
            const HorizonEvent& rise = events.sunrise;
            const HorizonEvent& set = events.sunset;
            const bool good = rise.passage == HorizonPassage::crosses &&
                              set.passage == HorizonPassage::crosses &&
                              !above(rise.utc_minutes - 1) && above(rise.utc_minutes + 1) &&
                              above(set.utc_minutes - 1) && !above(set.utc_minutes + 1);
            if (!good) {
                ++failures;
                ADD_FAILURE() << date_text(from_sys_days(day)) << " at " << latitude << ", "
                              << longitude;
            }
        }
    }
}

// Near the polar circles, where the first and last days of polar day and night fall: the
// other model, sampled through each half day, says whether the sun rises before its noon and
// sets after it, and the events found agree, within a minute where they happen. A day whose
// sun only grazes the horizon (its lowest or highest within 0.05 degree of it) is left out.
TEST(SunEvents, ThereIsASunriseAndSunsetExactlyWhereTheSunCrossesNearThePolarCircles) {
    const std::chrono::sys_days first = to_sys_days(GregorianDate{2024, 1, 1});
    const std::chrono::sys_days last = to_sys_days(GregorianDate{2025, 12, 31});
    constexpr double horizon = -50.0 / 60;
    constexpr double graze = 0.05;
    int checked = 0;
    int failures = 0;
    for (auto day = first; day <= last && failures < 10; day += std::chrono::days{1}) {
        const auto day_number = day.time_since_epoch().count();
        const double midnight = 2440587.5 + static_cast<double>(day_number);
        const double longitude = std::fmod(static_cast<double>(day_number) * 37.3, 360.0) - 180;
        for (double latitude = 64; latitude <= 72; latitude += 0.5) {
            for (const double sign : {-1.0, 1.0}) {
                const Coordinates place{sign * latitude, longitude};
                const SunEvents events = sun_events(from_sys_days(day), place);
                const double mean_noon = 720 - 4 * longitude;
                const auto altitude = [&](double minutes) {
                    return oracle_altitude(midnight + minutes / 1440, place);
                };
                // hour_sign -1: the half day before noon, +1: after it.
                for (const double hour_sign : {-1.0, 1.0}) {
                    const HorizonEvent& event = hour_sign < 0 ? events.sunrise : events.sunset;
                    double lowest = 90;
                    double highest = -90;
                    for (int step = 0; step <= 144; ++step) {
                        const double a = altitude(mean_noon + hour_sign * 5 * step);
                        lowest = std::min(lowest, a);
                        highest = std::max(highest, a);
                    }
                    if (std::abs(lowest - horizon) < graze || std::abs(highest - horizon) < graze) {
                        continue;
                    }
                    const HorizonPassage expected =
                        lowest > horizon    ? HorizonPassage::stays_above
                        : highest < horizon ? HorizonPassage::stays_below
                                            : HorizonPassage::crosses;
                    bool good = event.passage == expected;
                    if (good && expected == HorizonPassage::crosses) {
                        const double before = altitude(event.utc_minutes - 1);
                        const double after = altitude(event.utc_minutes + 1);
                        good = hour_sign < 0 ? before < horizon && after > horizon
                                             : before > horizon && after < horizon;
                    }
                    ++checked;
                    if (!good) {
                        ++failures;
                        ADD_FAILURE() << (hour_sign < 0 ? "sunrise " : "sunset ")
                                      << date_text(from_sys_days(day)) << " at "
                                      << place.latitude << ", " << longitude << ": passage "
                                      << static_cast<int>(event.passage) << ", expected "
                                      << static_cast<int>(expected);
                    }
                }
            }
        }
    }
    EXPECT_GT(checked, 40000);
}

// 70 S, 0 E, where polar day begins in November 2024: the sun rises at
// 00:11 UTC on the 17th and then stays up: the 17th has a sunrise but no sunset.
TEST(SunEvents, TheFirstDayOfPolarDayStillHasItsSunrise) {
    const SunEvents first_day = sun_events({2024, 11, 17}, {-70, 0}, 0);
    ASSERT_EQ(first_day.sunrise.passage, HorizonPassage::crosses);
    EXPECT_NEAR(first_day.sunrise.utc_minutes, 11, 1);
    EXPECT_EQ(first_day.sunset.passage, HorizonPassage::stays_above);
}

}  // namespace
}  // namespace quelvandor
