// Local time from the tz database: instants to local minutes with the daylight saving time in
// force, the offset at a local noon, and the forms of TZ read and refused. The expected times
// come from the zones' published rules.
#include "time/local_time.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

#include "support/usage_refusal.hpp"

namespace quelvandor {
namespace {

using namespace std::chrono_literals;
std::chrono::sys_seconds utc(GregorianDate date, std::chrono::seconds time) {
    return to_sys_days(date) + time;
}

TEST(LocalZone, GivesTheLocalMinuteWithTheOffsetInForce) {
    struct Case {
        const char* zone;
        std::chrono::sys_seconds instant;
        LocalMinute local;
    };
    const Case cases[] = {
        // Mexico City kept summer time until 2022: UTC-5 in June 2020 (20:17 is minute 1217),
        // UTC-6 in June 2024 (19:17).
        {"America/Mexico_City", utc({2020, 6, 21}, 1h + 17min + 26s), {{2020, 6, 20}, 1217}},
        {"America/Mexico_City", utc({2024, 6, 21}, 1h + 17min + 26s), {{2024, 6, 20}, 1157}},
        // New York springs forward at 02:00 local on 2024-03-10: 07:00 UTC.
        {"America/New_York", utc({2024, 3, 10}, 6h + 59min), {{2024, 3, 10}, 1 * 60 + 59}},
        {"America/New_York", utc({2024, 3, 10}, 7h), {{2024, 3, 10}, 3 * 60}},
        // London falls back at 02:00 BST on 2024-10-27: 01:00 UTC.
        {"Europe/London", utc({2024, 10, 27}, 0h + 59min), {{2024, 10, 27}, 1 * 60 + 59}},
        {"Europe/London", utc({2024, 10, 27}, 1h), {{2024, 10, 27}, 1 * 60}},
        {"Asia/Kathmandu", utc({2024, 1, 1}, 0h), {{2024, 1, 1}, 5 * 60 + 45}},
        {"Pacific/Kiritimati", utc({2024, 1, 1}, 12h), {{2024, 1, 2}, 2 * 60}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LocalZone::named(c.zone).local_minute(c.instant), c.local) << c.zone;
    }
}

TEST(LocalZone, RoundsToTheNearestMinuteAndAcrossMidnight) {
    const LocalZone zone = LocalZone::named("Etc/UTC");
    struct Case {
        std::chrono::seconds time;
        LocalMinute local;
    };
    const Case cases[] = {
        {10h + 11min + 29s, {{2024, 12, 31}, 10 * 60 + 11}},
        {10h + 11min + 30s, {{2024, 12, 31}, 10 * 60 + 12}},
        {23h + 59min + 29s, {{2024, 12, 31}, 23 * 60 + 59}},
        {23h + 59min + 30s, {{2025, 1, 1}, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(zone.local_minute(utc({2024, 12, 31}, c.time)), c.local) << c.time.count();
    }
}

TEST(LocalZone, GivesTheOffsetAtLocalNoon) {
    struct Case {
        const char* zone;
        GregorianDate date;
        std::chrono::minutes offset;
    };
    const Case cases[] = {
        {"America/Mexico_City", {2020, 6, 20}, -5h},
        {"America/Mexico_City", {2024, 6, 20}, -6h},
        {"America/New_York", {2024, 3, 9}, -5h},
        {"America/New_York", {2024, 3, 10}, -4h},  // changed at 02:00, before noon
        {"Australia/Melbourne", {2025, 10, 4}, 10h},
        {"Australia/Melbourne", {2025, 10, 5}, 11h},
        {"Asia/Kathmandu", {2024, 6, 1}, 5h + 45min},
        {"Pacific/Kiritimati", {2024, 6, 1}, 14h},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LocalZone::named(c.zone).utc_offset_at_noon(c.date), c.offset)
            << c.zone << " " << c.date.year;
    }
}

// Kiritimati (UTC+14) is 25 hours ahead of Pago Pago (UTC-11): a day ahead, for one hour of
// each day two.
TEST(LocalZone, TodayIsTheZonesOwnDate) {
    const auto ahead = to_sys_days(LocalZone::named("Pacific/Kiritimati").today());
    const auto behind = to_sys_days(LocalZone::named("Pacific/Pago_Pago").today());
    EXPECT_GE(ahead - behind, std::chrono::days{1});
    EXPECT_LE(ahead - behind, std::chrono::days{2});
}

TEST(LocalZone, RefusesANameTheDatabaseLacks) {
    for (const char* name : {"Mars/Olympus", "", "CST6", "America/Mexico City", "../etc/passwd",
                             "America//New_York", "/usr/share/zoneinfo/UTC", "zone.tab",
                             "right/America/New_York", "posix/Europe/Berlin", "posixrules"}) {
        EXPECT_EQ(usage_refusal([&] { LocalZone::named(name); }),
                  "unknown time zone '" + std::string(name) +
                      "': --tz takes a zone of the tz database, such as America/Mexico_City");
    }
}

// The New York spring change of 2024 through a zone read from TZ, and the rule the zone file
// gives for the years after the changes it lists.
void expect_new_york_rules(const LocalZone& zone, const std::string& tz) {
    EXPECT_EQ(zone.local_minute(utc({2024, 3, 10}, 6h + 59min)).minute_of_day, 1 * 60 + 59) << tz;
    EXPECT_EQ(zone.local_minute(utc({2024, 3, 10}, 7h)).minute_of_day, 3 * 60) << tz;
    EXPECT_EQ(zone.utc_offset_at_noon({2024, 7, 1}), -4h) << tz;
    EXPECT_EQ(zone.utc_offset_at_noon({2024, 12, 1}), -5h) << tz;
    for (const int year : {2038, 2067, 2099}) {
        EXPECT_EQ(zone.utc_offset_at_noon({year, 7, 1}), -4h) << tz << " " << year;
        EXPECT_EQ(zone.utc_offset_at_noon({year, 12, 1}), -5h) << tz << " " << year;
    }
}

TEST(TzVariable, ReadsAZoneOfTheDatabaseInTheFormsTheCLibraryTakes) {
    for (const char* tz : {"America/New_York", ":America/New_York",
                           "/usr/share/zoneinfo/America/New_York",
                           ":/usr/share/zoneinfo/America/New_York"}) {
        const LocalZone zone = LocalZone::from_tz_variable(tz);
        EXPECT_EQ(zone.name(), "America/New_York") << tz;
        expect_new_york_rules(zone, tz);
    }
}

TEST(TzVariable, ReadsAPosixRuleTheDatabaseDoesNotName) {
    const LocalZone new_york = LocalZone::from_tz_variable("EST5EDT,M3.2.0,M11.1.0");
    EXPECT_EQ(new_york.name(), "EST5EDT,M3.2.0,M11.1.0");
    expect_new_york_rules(new_york, new_york.name());

    struct Case {
        const char* tz;
        std::chrono::minutes offset;
    };
    const Case fixed[] = {{"CST6", -6h}, {"<+0545>-5:45", 5h + 45min}, {"UTC0", 0h}};
    for (const Case& c : fixed) {
        const LocalZone zone = LocalZone::from_tz_variable(c.tz);
        EXPECT_EQ(zone.utc_offset_at_noon({2024, 1, 15}), c.offset) << c.tz;
        EXPECT_EQ(zone.utc_offset_at_noon({2024, 7, 15}), c.offset) << c.tz;
    }
}

TEST(TzVariable, EmptyMeansUtc) {
    for (const char* tz : {"", ":"}) {
        const LocalZone zone = LocalZone::from_tz_variable(tz);
        EXPECT_EQ(zone.utc_offset_at_noon({2024, 7, 15}), 0min) << "'" << tz << "'";
    }
}

// Unset, TZ gives the system's zone, which /etc/localtime names by its link into the database.
TEST(TzVariable, UnsetGivesTheSystemsZone) {
    const std::filesystem::path link = "/etc/localtime";
    if (!std::filesystem::is_symlink(link)) GTEST_SKIP() << "no link names the system's zone";
    const std::string target = std::filesystem::read_symlink(link).string();
    const std::size_t folder = target.find("zoneinfo/");
    ASSERT_NE(folder, std::string::npos) << target;
    const std::string expected = LocalZone::named(target.substr(folder + 9)).name();
    EXPECT_EQ(LocalZone::from_tz_variable(std::nullopt).name(), expected);
    EXPECT_EQ(LocalZone::from_tz_variable(":/etc/localtime").name(), expected);
}

TEST(TzVariable, RefusesWhatItCannotReadHonestly) {
    struct Case {
        const char* tz;
        const char* why;
    };
    const Case cases[] = {
        {"Mars/Olympus", "is neither a zone of the tz database nor a POSIX rule"},
        {"not a zone", "is neither a zone of the tz database nor a POSIX rule"},
        {"EST5EDT4,M3.2.0", "is neither a zone of the tz database nor a POSIX rule"},
        // The C library would borrow some other zone's rules for these.
        {"ABC", "is neither a zone of the tz database nor a POSIX rule"},
        {"<AB>5", "is neither a zone of the tz database nor a POSIX rule"},
        {"EST25", "is neither a zone of the tz database nor a POSIX rule"},
        {"EST5EDT,M13.1.0,M11.1.0", "is neither a zone of the tz database nor a POSIX rule"},
        {"EST5EDT,J0,J365", "is neither a zone of the tz database nor a POSIX rule"},
        {"EST5EDT,M3.2.0,M11.1.0 ", "is neither a zone of the tz database nor a POSIX rule"},
        {"AEST-10AEDT", "names a daylight saving time without the rule for it"},
        {"CET-1CEST-2", "names a daylight saving time without the rule for it"},
        {":/home/someone/zone", "names a file outside the tz database"},
        {"/usr/share/zoneinfo/../../../etc/passwd", "names a file outside the tz database"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(usage_refusal([&] { LocalZone::from_tz_variable(c.tz); }),
                  "the TZ variable '" + std::string(c.tz) + "' " + c.why +
                      "; set it to a zone, such as America/Mexico_City");
    }
}

// A zone other than the process's is read with TZ set to it, and TZ is given back after, so
// that the rest of the program still reads its own local clock.
TEST(TzVariable, AReadingOfAnotherZoneGivesTheProcesssTzBack) {
    const char* saved = std::getenv("TZ");
    const std::optional<std::string> kept =
        saved == nullptr ? std::nullopt : std::optional<std::string>(saved);
    const std::time_t january = 1704067200;  // 2024-01-01 00:00 UTC
    for (const std::optional<std::string>& tz :
         {std::optional<std::string>("Asia/Kathmandu"), std::optional<std::string>()}) {
        if (tz) {
            setenv("TZ", tz->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
        std::tm before{};
        localtime_r(&january, &before);
        EXPECT_EQ(LocalZone::named("America/New_York").utc_offset_at_noon({2024, 1, 1}), -5h);
        EXPECT_EQ(LocalZone::named("Asia/Tokyo").local_minute(utc({2024, 1, 1}, 0h)).minute_of_day,
                  9 * 60);
        const char* after_tz = std::getenv("TZ");
        EXPECT_EQ(after_tz == nullptr ? std::nullopt : std::optional<std::string>(after_tz), tz);
        std::tm after{};
        localtime_r(&january, &after);
        EXPECT_EQ(after.tm_gmtoff, before.tm_gmtoff) << tz.value_or("unset");
    }
    if (kept) {
        setenv("TZ", kept->c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

TEST(TzVariable, FromEnvironmentReadsThisProcesssTz) {
    const char* saved = std::getenv("TZ");
    const std::string kept = saved == nullptr ? "" : saved;
    setenv("TZ", ":Asia/Kathmandu", 1);
    EXPECT_EQ(LocalZone::from_environment().name(), "Asia/Kathmandu");
    if (saved == nullptr) {
        unsetenv("TZ");
    } else {
        setenv("TZ", kept.c_str(), 1);
    }
}

}  // namespace
}  // namespace quelvandor
