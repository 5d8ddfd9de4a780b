// The iCalendar file's properties, written with our own content lines.
#include "formats/calendar_file.hpp"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>

#include "calendar/calendar_expects.hpp"
#include "calendar/date_texts.hpp"
#include "calendar/day_numbers.hpp"
#include "calendar/day_place.hpp"
#include "formats/content_lines.hpp"
#include "i18n/cp437.hpp"
#include "i18n/glyphs.hpp"
#include "i18n/translate.hpp"
#include "reports/day_report.hpp"
#include "reports/day_words.hpp"

namespace quelvandor {
namespace {

// `width` digits of a value 0..9999, zeros in front.
void append_digits(std::string& text, int value, int width) {
    char digits[4];
    for (int i = width - 1; i >= 0; --i) {
        digits[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    text.append(digits, static_cast<std::size_t>(width));
}

// A DATE value, YYYYMMDD.
void append_date_value(std::string& text, GregorianDate date) {
    append_digits(text, date.year, 4);
    append_digits(text, date.month, 2);
    append_digits(text, date.day, 2);
}

// What follows a day's ISO date in its UID: the rule's name, and what a rule of one's own is
// known by: a custom rule's new year's day, and an anchor's Rata Die, number, sign and day of
// the vague year, as digits that stay the same in every calendar and language.
std::string uid_suffix(Rule rule) {
    std::string suffix = "-";
    suffix += rule.key();
    if (rule.is_custom()) {
        suffix += '-';
        suffix += new_year_text(rule.year_start_offset().value());
    }
    if (const auto anchor = rule.own_anchor()) {
        suffix += "-rd";
        suffix += std::to_string(rata_die_of(anchor->date).value);
        for (const int part : {anchor->count.number.value(), anchor->count.sign.value(),
                               anchor->vague_day.value()}) {
            suffix += '-';
            suffix += std::to_string(part);
        }
    }
    suffix += "@quelvandor";
    return suffix;
}

std::string uid_of(GregorianDate date, std::string_view suffix) {
    std::string uid;
    uid.reserve(10 + suffix.size());
    append_digits(uid, date.year, 4);
    uid += '-';
    append_digits(uid, date.month, 2);
    uid += '-';
    append_digits(uid, date.day, 2);
    uid += suffix;
    return uid;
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

// Property lines, made in buffers that are kept from one event to the next.
class PropertyWriter {
public:
    void append(std::string& lines, std::string_view name, std::string_view value) {
        line_.assign(name);
        line_ += ':';
        line_ += value;
        append_content_line(lines, line_);
    }
    void append_date(std::string& lines, std::string_view name, GregorianDate date) {
        line_.assign(name);
        line_ += ':';
        append_date_value(line_, date);
        append_content_line(lines, line_);
    }

private:
    std::string line_;
};

// The lines of one event, its stamp already a DATE-TIME value.
void append_event_lines(std::string& lines, PropertyWriter& properties, const DayEvent& event,
                        std::string_view stamp_value) {
    lines += "BEGIN:VEVENT\r\n";
    properties.append(lines, "UID", escaped_text(event.uid));
    properties.append(lines, "DTSTAMP", stamp_value);
    properties.append_date(lines, "DTSTART;VALUE=DATE", event.date);
    properties.append_date(lines, "DTEND;VALUE=DATE", next_day(event.date));
    lines += "TRANSP:TRANSPARENT\r\n";
    properties.append(lines, "SUMMARY", escaped_text(event.summary));
    properties.append(lines, "DESCRIPTION", escaped_text(event.description));
    lines += "END:VEVENT\r\n";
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

// Appends a row of cells as UTF-8 (the file's, whatever the terminal shows) without leading,
// trailing and repeated blanks, after a line break when `text` holds lines already; nothing
// for a row of blanks.
void append_closed_up(std::string& text, std::string_view cells) {
    bool started = false;
    bool blank_due = false;
    for (const char cell : cells) {
        const auto code = static_cast<std::uint8_t>(cell);
        const bool ascii = code > 32 && code < 127;
        const char32_t glyph = ascii ? static_cast<char32_t>(code) : cp437_to_unicode(code);
        if (glyph == U' ') {
            blank_due = started;
            continue;
        }
        if (!started && !text.empty()) text += '\n';
        if (blank_due) text += ' ';
        started = true;
        blank_due = false;
        if (ascii) {
            text += cell;
        } else {
            append_utf8(text, glyph);
        }
    }
}

// The lines the day analysis shows below the date, each with its blanks closed up, the empty
// ones left out; a date written in the Julian calendar, which the event's Gregorian date does
// not show, first.
std::string day_description(const DayReport& day) {
    const std::size_t rows = std::min(day.rows.size(), printed_day_rows);
    std::string description;
    description.reserve(256);
    const std::size_t first = day.written.calendar == CivilCalendar::julian ? 0 : 1;
    for (std::size_t i = first; i < rows; ++i) append_closed_up(description, day.rows[i]);
    return description;
}

}  // namespace

std::string calendar_head_lines(const CalendarFileHead& head) {
    std::string lines = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n";
    PropertyWriter properties;
    properties.append(lines, "PRODID",
                      escaped_text("-//The Quelvandor//quelvandor " + head.version + "//EN"));
    lines += "CALSCALE:GREGORIAN\r\n";
    properties.append(lines, "X-WR-CALNAME", escaped_text(head.name));
    return lines;
}

std::string event_lines(const DayEvent& event, std::time_t stamp) {
    std::string lines;
    PropertyWriter properties;
    append_event_lines(lines, properties, event, utc_value(stamp));
    return lines;
}

void write_calendar_file(const CalendarFileHead& head, GregorianDate first, GregorianDate last,
                         Rule rule, const Output& out, DateCalendar calendar) {
    calendar_expects(first_calendar_file_date <= first);
    out(calendar_head_lines(head));
    // What every event shares, worked out once.
    const DayReportWords words;
    const std::string stamp_value = utc_value(head.stamp);
    const std::string suffix = uid_suffix(rule);
    const Correlation correlation = rule.correlation();
    PropertyWriter properties;
    std::string lines;
    for (GregorianDate date = first; date <= last; date = next_day(date)) {
        const DayReport day = day_report(date, place_of_day(date, correlation), words, calendar);
        const DayEvent event{date, uid_of(date, suffix), day_summary(day), day_description(day)};
        lines.clear();
        append_event_lines(lines, properties, event, stamp_value);
        out(lines);
    }
    out(calendar_end_line);
}

}  // namespace quelvandor
