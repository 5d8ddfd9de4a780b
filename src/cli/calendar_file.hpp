// The count as an iCalendar file (RFC 5545) that calendar apps import or subscribe to: one
// all-day event a day, written by libical, which escapes the text and folds the lines.
#pragma once

#include <ctime>
#include <string>
#include <vector>

#include "cli/arguments.hpp"

namespace quelvandor {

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

// "3 malinalli, 15 Tecuilhuitontli" (the day of the Nemontemi as "3 Nemontemi"), then
// ", ceremony of" and the deity on a ceremony day; "uncounted leap day" for the uncounted day.
std::string day_summary(GregorianDate date, const Correlation& correlation);

// The day analysis's lines below the date, each with its blanks closed up.
std::string day_description(GregorianDate date, const Correlation& correlation);

// The event of each day from first to last under the rule.
std::vector<DayEvent> day_events(GregorianDate first, GregorianDate last, const RuleChoice& rule);

// The whole file, CRLF line ends.
std::string calendar_file(const CalendarFileHead& head, const std::vector<DayEvent>& events);

}  // namespace quelvandor
