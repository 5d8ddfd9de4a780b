// The iCalendar file's properties, written with our own content lines.
#include "formats/calendar_file.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "calendar/date_texts.hpp"
#include "calendar/day_place.hpp"
#include "formats/content_lines.hpp"
#include "i18n/translate.hpp"
#include "reports/cells_text.hpp"
#include "reports/day_report.hpp"
#include "reports/day_words.hpp"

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
std::string day_summary(const DayReport& day) {
    if (day.place.uncounted) return _("uncounted leap day");
    const DayWords words = day_words(day.place);
    std::string summary = words.count + ", " + words.solar;
    if (!words.ceremony.empty()) summary += ", " + words.ceremony;
    return summary;
}

// The lines the day analysis shows below the date, each with its blanks closed up, the empty
// ones left out.
std::string day_description(const DayReport& day) {
    const std::size_t rows = std::min(day.rows.size(), printed_day_rows);
    std::string description;
    for (std::size_t i = 1; i < rows; ++i) {
        // The file is UTF-8, whatever the terminal shows.
        const std::string line = closed_up(text_of_cells(day.rows[i], Glyphs::utf8));
        if (line.empty()) continue;
        if (!description.empty()) description += '\n';
        description += line;
    }
    return description;
}

DayEvent day_event(GregorianDate date, Rule rule, const DayReportWords& words) {
    const DayReport day = day_report(date, place_of_day(date, rule.correlation()), words);
    return {date, uid_of(date, rule), day_summary(day), day_description(day)};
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
    const DayReportWords words;
    for (GregorianDate date = first; date <= last; date = next_day(date)) {
        out(event_lines(day_event(date, rule, words), head.stamp));
    }
    out(calendar_end_line);
}

}  // namespace quelvandor
