// Building the iCalendar file with libical.
#include "cli/calendar_file.hpp"

#include <libical/ical.h>

#include <cstdlib>
#include <memory>
#include <sstream>

#include "calendar/day_place.hpp"
#include "cli/day_words.hpp"
#include "cli/screen_text.hpp"

namespace quelvandor {
namespace {

// Turns a range of Gregorian days into the text of an iCalendar file. day_events walks the range
// and fills a DayEvent for each date with plain strings; calendar_file then builds a libical
// component tree from those events and serialises it. Only the root of that tree is held by a
// Component: adding a property or an event hands it to its parent, so freeing the root frees
// everything below it.
struct ComponentFree {
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

icaltimetype ical_date(GregorianDate date) {
    // The null date has is_date set, so DTSTART and DTEND are written as bare dates without a time
    // or zone, which makes the event all-day.
    icaltimetype time = icaltime_null_date();
    time.year = date.year;
    time.month = date.month;
    time.day = date.day;
    return time;
}

// The text without leading, trailing and repeated blanks.
std::string closed_up(const std::string& line) {
    std::string text;
    for (const char c : line) {
        // A blank is kept only after a non-blank, so at most one can be left at the end for the
        // pop_back below: "  a   b  " becomes "a b ", then "a b".
        if (c == ' ' && (text.empty() || text.back() == ' ')) continue;
        text += c;
    }
    if (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

std::string uid_of(GregorianDate date, const RuleChoice& rule) {
    // A custom rule is known by its new year's day.
    std::string uid = iso_date(date);
    uid += '-';
    uid += rule.name;
    // All custom rules share one name, so without the new year's day two of them would give the
    // same date the same UID, and importing one calendar would overwrite the other's events.
    if (rule.name == "custom") {
        uid += '-';
        uid += new_year_text(fixed_year_start_offset(rule.correlation).value());
    }
    uid += "@quelvandor";
    return uid;
}

}  // namespace

std::string day_summary(GregorianDate date, const Correlation& correlation) {
    const DayPlace day = place_of_day(date, correlation);
    if (day.uncounted) return "uncounted leap day";
    const DayWords words = day_words(day);
    std::string summary = words.count + ", " + words.solar;
    if (!words.ceremony.empty()) summary += ", " + words.ceremony;
    return summary;
}

std::string day_description(GregorianDate date, const Correlation& correlation) {
    std::istringstream rows(day_text(date, correlation, Glyphs::ascii));
    std::string description;
    std::string row;
    std::getline(rows, row);  // the date, which the event has already
    while (std::getline(rows, row)) {
        const std::string line = closed_up(row);
        if (line.empty()) continue;
        // The break goes before each line but the first, so dropped blank rows leave no gap and
        // the text has no trailing newline.
        if (!description.empty()) description += '\n';
        description += line;
    }
    return description;
}

std::vector<DayEvent> day_events(GregorianDate first, GregorianDate last, const RuleChoice& rule) {
    std::vector<DayEvent> events;
    // Both ends are included: first equal to last gives one event, and first after last gives
    // none.
    for (GregorianDate date = first; date <= last; date = next_day(date)) {
        events.push_back({date, uid_of(date, rule), day_summary(date, rule.correlation),
                          day_description(date, rule.correlation)});
    }
    return events;
}

std::string calendar_file(const CalendarFileHead& head, const std::vector<DayEvent>& events) {
    const Component calendar{icalcomponent_new_vcalendar()};
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    const std::string prodid = "-//The Quelvandor//quelvandor " + head.version + "//EN";
    icalcomponent_add_property(calendar.get(), icalproperty_new_prodid(prodid.c_str()));
    icalcomponent_add_property(calendar.get(), icalproperty_new_calscale("GREGORIAN"));
    icalproperty* name = icalproperty_new_x(head.name.c_str());
    // icalproperty_new_x takes only the value; the property's name has to be set separately.
    icalproperty_set_x_name(name, "X-WR-CALNAME");
    icalcomponent_add_property(calendar.get(), name);

    const icaltimetype stamp =
        icaltime_from_timet_with_zone(head.stamp, 0, icaltimezone_get_utc_timezone());
    for (const DayEvent& day : events) {
        icalcomponent* event = icalcomponent_new_vevent();
        icalcomponent_add_property(event, icalproperty_new_uid(day.uid.c_str()));
        icalcomponent_add_property(event, icalproperty_new_dtstamp(stamp));
        icalcomponent_add_property(event, icalproperty_new_dtstart(ical_date(day.date)));
        // DTEND is exclusive, so an event for June 15 ends on June 16 and covers just the one day.
        icalcomponent_add_property(event, icalproperty_new_dtend(ical_date(next_day(day.date))));
        // Transparent events don't mark the day as busy in calendar apps.
        icalcomponent_add_property(event, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
        icalcomponent_add_property(event, icalproperty_new_summary(day.summary.c_str()));
        icalcomponent_add_property(event, icalproperty_new_description(day.description.c_str()));
        icalcomponent_add_component(calendar.get(), event);
    }
    // The _r form returns a buffer that the caller owns, so it is copied into the string before
    // being freed.
    char* text = icalcomponent_as_ical_string_r(calendar.get());
    std::string file = text;
    std::free(text);
    return file;
}

}  // namespace quelvandor
