// Local time as the C library reads it from the system's tz database: the zone a user names,
// else the one of the TZ variable, else the system's, with the daylight saving time in force
// at each instant, the rule at the end of each zone file included for the years after the
// changes it lists.
#pragma once

#include <chrono>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/gregorian_date.hpp"

namespace quelvandor {

// A minute of a local calendar day.
struct LocalMinute {
    GregorianDate date;
    int minute_of_day = 0;  // 0..1439

    friend bool operator==(const LocalMinute&, const LocalMinute&) = default;
};

// The local minute in which a local time falls.
LocalMinute minute_of(std::chrono::local_seconds local);

class LocalZone {
public:
    // A zone of the tz database, such as "America/Mexico_City": a zone file of its folder
    // (TZDIR, or /usr/share/zoneinfo), outside the copies under posix/ and right/ (these count
    // leap seconds). Anything else is refused with a Failure.
    static LocalZone named(std::string_view name);

    // The zone a TZ variable holds, read as the C library reads it: a zone of the tz database
    // (with or without a leading colon, or as the path of its file), else a POSIX rule such
    // as "CST6" or "EST5EDT,M3.2.0,M11.1.0"; empty means UTC. `std::nullopt`, TZ unset, gives
    // the system's zone. What cannot be read honestly is refused with a Failure: a name
    // neither the database nor POSIX knows, a daylight saving time without its rule, a file
    // outside the database.
    static LocalZone from_tz_variable(std::optional<std::string_view> tz);

    // from_tz_variable with this process's TZ.
    static LocalZone from_environment();

    // The zone's name as the user gave it or the database knows it.
    const std::string& name() const noexcept;

    // The local time of each instant, all read in one go.
    std::vector<std::chrono::local_seconds> local_times(
        std::span<const std::chrono::sys_seconds> instants) const;

    // The local date and minute of a UTC instant, rounded to the nearest minute.
    LocalMinute local_minute(std::chrono::sys_seconds instant) const;

    // The local date at an instant: the date a place in this zone calls it.
    GregorianDate date_at(std::chrono::sys_seconds instant) const;

    // The local date at this moment: the date a place in this zone calls today.
    GregorianDate today() const;

    // Local time less UTC at 12:00 local time on a local date: the offset of that day's
    // daytime. Where a change of offset skips or repeats noon, the offset before the change.
    std::chrono::minutes utc_offset_at_noon(GregorianDate local_date) const;

private:
    // The zone of /etc/localtime, read with TZ unset or naming that file.
    static LocalZone of_system(std::optional<std::string> tz);

    LocalZone(std::string name, std::optional<std::string> tz)
        : name_(std::move(name)), tz_(std::move(tz)) {}

    std::string name_;
    std::optional<std::string> tz_;  // the TZ under which the C library reads it; none: unset
};

}  // namespace quelvandor
