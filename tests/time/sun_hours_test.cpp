// The three local times of the table of hours for a place, a date and a zone, and the days on
// which there is no such table.
#include "time/sun_hours.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>

namespace quelvandor {
namespace {

constexpr Coordinates mexico_city{19.4326, -99.1332};
constexpr Coordinates tromso{69.65, 18.96};

SunHours hours_of(Coordinates place, GregorianDate date, const char* zone) {
    const auto result = sun_hours(place, date, LocalZone::named(zone));
    if (const auto* refusal = std::get_if<NoSunHours>(&result)) {
        ADD_FAILURE() << refusal->message;
        return {};
    }
    return std::get<SunHours>(result);
}

NoSunHours refusal_of(Coordinates place, GregorianDate date, const char* zone) {
    const auto result = sun_hours(place, date, LocalZone::named(zone));
    if (std::holds_alternative<SunHours>(result)) {
        ADD_FAILURE() << "a table on " << date.year << "-" << date.month << "-" << date.day;
        return {};
    }
    return std::get<NoSunHours>(result);
}

// Where the zone's offset has seconds (Monrovia's -0:44:30 to 1972, Riyadh's local mean time
// +3:06:52 to 1947-03-14), each time is the event's local time rounded to the minute: here the
// event as sun_events gives it, the offset added by hand.
TEST(SunHours, AnOffsetWithSecondsIsRoundedInLocalTime) {
    struct Case {
        Coordinates place;
        const char* zone;
        double offset_minutes;
        GregorianDate first;
        int days;
    };
    const Case cases[] = {
        {{6.3, -10.8}, "Africa/Monrovia", -44.5, {1946, 1, 1}, 365},
        {{24.71, 46.68}, "Asia/Riyadh", 3 * 60 + 6 + 52.0 / 60, {1946, 3, 1}, 365},
    };
    const auto local_minute = [](const HorizonEvent& event, double offset) {
        const int minute = static_cast<int>(std::floor(event.utc_minutes + offset + 0.5));
        return (minute % 1440 + 1440) % 1440;
    };
    for (const Case& c : cases) {
        int wrong = 0;
        GregorianDate date = c.first;
        for (int d = 0; d < c.days; ++d, date = next_day(date)) {
            const SunEvents today = sun_events(date, c.place, c.offset_minutes);
            const SunEvents tomorrow = sun_events(next_day(date), c.place, c.offset_minutes);
            const SunHours hours = hours_of(c.place, date, c.zone);
            const int expected[] = {local_minute(today.sunrise, c.offset_minutes),
                                    local_minute(today.sunset, c.offset_minutes),
                                    local_minute(tomorrow.sunrise, c.offset_minutes)};
            const int found[] = {hours.sunrise, hours.sunset, hours.next_sunrise};
            for (int i = 0; i < 3; ++i) {
                if (found[i] != expected[i] && ++wrong <= 5) {
                    ADD_FAILURE() << c.zone << " " << date.year << "-" << date.month << "-"
                                  << date.day << " event " << i << ": " << found[i]
                                  << " for " << expected[i];
                }
            }
        }
        EXPECT_EQ(wrong, 0) << c.zone;
    }
}

// Pacific/Apia went from 2011-12-29 (UTC-10) to 2011-12-31 (UTC+14): the night of the 29th
// ends at the sunrise of the 31st, eleven hours later, and the 30th has no table.
TEST(SunHours, ADateTheClocksSkippedIsRefusedAndTheNightBeforeItDivided) {
    using namespace std::chrono;
    const Coordinates apia{-13.83, -171.76};
    const SunHours before = hours_of(apia, {2011, 12, 29}, "Pacific/Apia");
    const SunHours after = hours_of(apia, {2011, 12, 31}, "Pacific/Apia");
    EXPECT_EQ(before.next_sunrise, after.sunrise);
    EXPECT_EQ(before.at.next_sunrise, after.at.sunrise);
    const auto night = before.at.next_sunrise - before.at.sunset;
    EXPECT_GT(night, 10h);
    EXPECT_LT(night, 12h);
    const NoSunHours skipped = refusal_of(apia, {2011, 12, 30}, "Pacific/Apia");
    EXPECT_EQ(skipped.reason, NoSunHoursReason::no_such_date);
    EXPECT_EQ(skipped.message,
              "the date 2011-12-30 did not exist in Pacific/Apia: its clocks went from "
              "2011-12-29 to 2011-12-31");
}

// Published: 05:59:08 / 19:17:27 (UTC-6) and, in summer time, 06:59:08 / 20:17:26 (UTC-5).
TEST(SunHours, MexicoCityInAndOutOfSummerTime) {
    struct Case {
        GregorianDate date;
        int sunrise;
        int sunset;
    };
    const Case cases[] = {{{2024, 6, 20}, 5 * 60 + 59, 19 * 60 + 17},
                          {{2020, 6, 20}, 6 * 60 + 59, 20 * 60 + 17}};
    for (const Case& c : cases) {
        const SunHours hours = hours_of(mexico_city, c.date, "America/Mexico_City");
        EXPECT_EQ(hours.sunrise, c.sunrise) << c.date.year;
        EXPECT_EQ(hours.sunset, c.sunset) << c.date.year;
    }
}

TEST(SunHours, TheNextSunriseIsTheNextDaysSunrise) {
    struct Case {
        Coordinates place;
        GregorianDate date;
        const char* zone;
    };
    const Case cases[] = {
        {mexico_city, {2024, 6, 20}, "America/Mexico_City"},
        // The night of the change to summer time, and of the change back.
        {{40.73, -73.92}, {2024, 3, 9}, "America/New_York"},
        {{-37.8136, 144.9631}, {2025, 4, 5}, "Australia/Melbourne"},
    };
    for (const Case& c : cases) {
        const GregorianDate next = next_day(c.date);
        EXPECT_EQ(hours_of(c.place, c.date, c.zone).next_sunrise,
                  hours_of(c.place, next, c.zone).sunrise)
            << c.zone;
    }
}

// New York's clocks go forward an hour on 2024-03-10: its sunrise shows an hour later than
// the day before's, less the two minutes by which the season brings it forward, its sunset an
// hour and a minute later.
TEST(SunHours, TheClockChangeMovesTheTimesByAnHour) {
    const Coordinates new_york{40.73, -73.92};
    const SunHours before = hours_of(new_york, {2024, 3, 9}, "America/New_York");
    const SunHours after = hours_of(new_york, {2024, 3, 10}, "America/New_York");
    EXPECT_NEAR(after.sunrise - before.sunrise, 60 - 2, 1);
    EXPECT_NEAR(after.sunset - before.sunset, 60 + 1, 1);
}

TEST(SunHours, PolarDayAndNightNameTheDateAndPlace) {
    const NoSunHours day = refusal_of(tromso, {2024, 6, 21}, "Europe/Oslo");
    EXPECT_EQ(day.reason, NoSunHoursReason::polar_day);
    EXPECT_EQ(day.message,
              "no sunrise at 69.65 N, 18.96 E on 2024-06-21: the sun stays above the horizon "
              "(polar day)");
    const NoSunHours night = refusal_of(tromso, {2024, 12, 21}, "Europe/Oslo");
    EXPECT_EQ(night.reason, NoSunHoursReason::polar_night);
    EXPECT_EQ(night.message,
              "no sunrise at 69.65 N, 18.96 E on 2024-12-21: the sun stays below the horizon "
              "(polar night)");
}

// The last evening before Tromso's polar night has its sunrise and sunset, but no next one.
TEST(SunHours, ADayBeforePolarNightHasNoNextSunrise) {
    GregorianDate last_day{2024, 11, 1};
    while (sun_events(next_day(last_day), tromso, 60).sunrise.passage == HorizonPassage::crosses) {
        last_day = next_day(last_day);
    }
    ASSERT_EQ(sun_events(last_day, tromso, 60).sunset.passage, HorizonPassage::crosses);
    const NoSunHours refusal = refusal_of(tromso, last_day, "Europe/Oslo");
    EXPECT_EQ(refusal.reason, NoSunHoursReason::polar_night);
    EXPECT_NE(refusal.message.find(", the next day: the sun stays below"), std::string::npos)
        << refusal.message;
}

// Reykjavik's midsummer sun sets after midnight: the table takes a sunset from noon to 23:59.
TEST(SunHours, ASunsetAfterMidnightIsOutsideTheTable) {
    const NoSunHours refusal =
        refusal_of({64.1466, -21.9426}, {2024, 6, 21}, "Atlantic/Reykjavik");
    EXPECT_EQ(refusal.reason, NoSunHoursReason::outside_the_table);
    EXPECT_NE(refusal.message.find("the hours cannot be divided at 64.1466 N, 21.9426 W on "
                                   "2024-06-21: the sunset falls at 00:0"),
              std::string::npos)
        << refusal.message;
    EXPECT_NE(refusal.message.find("on 2024-06-22, and the table needs it from 12:00 to 23:59 "
                                   "on 2024-06-21"),
              std::string::npos)
        << refusal.message;
}

}  // namespace
}  // namespace quelvandor
