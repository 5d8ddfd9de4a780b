// The iCalendar file's properties, written with our own content lines.
#include "formats/calendar_file.hpp"

#include <chrono>
#include <cstdio>
#include <sstream>

#include "calendar/date_texts.hpp"
#include "calendar/day_place.hpp"
#include "formats/content_lines.hpp"
#include "reports/day_words.hpp"
#include "cli/screen_text.hpp"
#include "i18n/translate.hpp"

namespace quelvandor {
namespace {

// The text without leading, trailing and repeated blanks.
std::string closed_up(const std::string& line) {
    std::string text;
    for (const char c : line) {
        if (c == ' ' && (text.empty() || text.back() == ' ')) continue;
        text += c;
    }
    if (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

std::string uid_of(GregorianDate date, Rule rule) {
    // A custom rule is known by its new year's day.
    std::string uid = iso_date(date);
    uid += '-';
    uid += rule.key();
    if (rule.is_custom()) {
        uid += '-';
        uid += new_year_text(rule.year_start_offset().value());
    }
    uid += "@quelvandor";
    return uid;
}

// A DATE value, YYYYMMDD.
std::string date_value(GregorianDate date) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02d", date.year, date.month, date.day);
    return text;
}

// A DATE-TIME value in UTC, YYYYMMDDTHHMMSSZ, of a second from 0 to latest_stamp.
std::string utc_value(std::time_t stamp) {
    using namespace std::chrono;
    const sys_seconds time{seconds{stamp}};
    const sys_days day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss clock{time - day};
    char text[48];
    std::snprintf(text, sizeof text, "%04d%02u%02uT%02d%02d%02dZ", int(date.year()),
                  unsigned(date.month()), unsigned(date.day()), int(clock.hours().count()),
                  int(clock.minutes().count()), int(clock.seconds().count()));
    return text;
}

void append_property(std::string& lines, std::string_view name, std::string_view value) {
    std::string line{name};
    line += ':';
    line += value;
    append_content_line(lines, line);
}

// "3 malinalli, 15 Tecuilhuitontli" (the day of the Nemontemi as "3 Nemontemi"), then
// ", ceremony of" and the deity on a ceremony day; "uncounted leap day" for the uncounted day.
std::string day_summary(GregorianDate date, const Correlation& correlation) {
    const DayPlace day = place_of_day(date, correlation);
    if (day.uncounted) return _("uncounted leap day");
    const DayWords words = day_words(day);
    std::string summary = words.count + ", " + words.solar;
    if (!words.ceremony.empty()) summary += ", " + words.ceremony;
    return summary;
}

// The day analysis's lines below the date, each with its blanks closed up.
std::string day_description(DayTexts& day_texts, GregorianDate date,
                            const Correlation& correlation) {
    // The file is UTF-8, whatever the terminal shows.
    std::istringstream rows(day_texts(date, correlation, Glyphs::utf8));
    std::string description;
    std::string row;
    std::getline(rows, row);  // the date, which the event has already
    while (std::getline(rows, row)) {
        const std::string line = closed_up(row);
        if (line.empty()) continue;
        if (!description.empty()) description += '\n';
        description += line;
    }
    return description;
}

DayEvent day_event(DayTexts& day_texts, GregorianDate date, Rule rule) {
    return {date, uid_of(date, rule), day_summary(date, rule.correlation()),
            day_description(day_texts, date, rule.correlation())};
}

}  // namespace

std::string calendar_head_lines(const CalendarFileHead& head) {
    std::string lines = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n";
    append_property(lines, "PRODID",
                    escaped_text("-//The Quelvandor//quelvandor " + head.version + "//EN"));
    lines += "CALSCALE:GREGORIAN\r\n";
    // As libical wrote it, the name unescaped: the files stay as they were.
    append_property(lines, "X-WR-CALNAME", head.name);
    return lines;
}

std::string event_lines(const DayEvent& event, std::time_t stamp) {
    std::string lines = "BEGIN:VEVENT\r\n";
    append_property(lines, "UID", escaped_text(event.uid));
    append_property(lines, "DTSTAMP", utc_value(stamp));
    append_property(lines, "DTSTART;VALUE=DATE", date_value(event.date));
    append_property(lines, "DTEND;VALUE=DATE", date_value(next_day(event.date)));
    lines += "TRANSP:TRANSPARENT\r\n";
    append_property(lines, "SUMMARY", escaped_text(event.summary));
    append_property(lines, "DESCRIPTION", escaped_text(event.description));
    lines += "END:VEVENT\r\n";
    return lines;
}

void write_calendar_file(const CalendarFileHead& head, GregorianDate first, GregorianDate last,
                         Rule rule, const Output& out) {
    out(calendar_head_lines(head));
    DayTexts day_texts;
    for (GregorianDate date = first; date <= last; date = next_day(date)) {
        out(event_lines(day_event(day_texts, date, rule), head.stamp));
    }
    out(calendar_end_line);
}

}  // namespace quelvandor
