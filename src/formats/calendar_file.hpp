// The count as an iCalendar file (RFC 5545) that calendar apps import or subscribe to: one
// all-day event a day, written out an event at a time.
#pragma once

#include <ctime>
#include <string>
#include <string_view>

#include <functional>

#include "calendar/civil_date.hpp"
#include "calendar/gregorian_date.hpp"
#include "calendar/rule.hpp"

namespace quelvandor {

// Where the file goes, a piece at a time, so that a long file goes out as it is made.
using Output = std::function<void(std::string_view)>;

// The last second a stamp can hold, 9999-12-31T23:59:59Z: its year has four digits.
inline constexpr std::time_t latest_stamp = 253402300799;

// One day's event as the file holds it.
struct DayEvent {
    GregorianDate date;
    std::string uid;  // the same for the same date and rule, so a new import updates the event
    std::string summary;
    std::string description;
};

// What heads the file: the calendar's name and the program's version.
struct CalendarFileHead {
    std::string name;
    std::string version;
    std::time_t stamp;  // DTSTAMP of every event, in UTC
};

// The file's lines before its first event, those of one event (stamped 0 to latest_stamp) and
// its last line, CRLF ended.
std::string calendar_head_lines(const CalendarFileHead& head);
std::string event_lines(const DayEvent& event, std::time_t stamp);
inline constexpr std::string_view calendar_end_line = "END:VCALENDAR\r\n";

// The first day a file can hold: its dates are Gregorian with a year of four digits.
inline constexpr GregorianDate first_calendar_file_date{1, 1, 1};

// The whole file of the days from first to last (from first_calendar_file_date on), handed to
// `out` an event at a time: what it holds at once is one event, whatever the range. The
// events' descriptions write their dates in `calendar`.
void write_calendar_file(const CalendarFileHead& head, GregorianDate first, GregorianDate last,
                         Rule rule, const Output& out,
                         DateCalendar calendar = DateCalendar::automatic);

}  // namespace quelvandor
