// The values typed on the command line, read strictly: dates, months, the year-start rule and
// clock times. Each refusal is a Failure that names the text and what is accepted.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calendar/civil_date.hpp"
#include "calendar/continuous_count.hpp"
#include "calendar/date_span.hpp"
#include "calendar/rule.hpp"
#include "i18n/translate.hpp"
#include "calendar/gregorian_date.hpp"
#include "calendar/date_texts.hpp"

namespace quelvandor {

// How a run reads its dates: in which calendar, and which dates its rule is worked out for.
struct DateReading {
    DateCalendar calendar = DateCalendar::automatic;
    DateSpan span = fixed_new_year_span;
};

inline DateReading date_reading(const Rule& rule, DateCalendar calendar) {
    return {calendar, rule.span()};
}

// YYYY-MM-DD (a year before 1 as -YYYY), jd:N (a Julian Day Number) or rd:N (a Rata Die), a
// real date of the reading's calendar within its span. `what` names the argument in a refusal
// ("date", "--from").
GregorianDate parse_date(std::string_view text, std::string_view what = _("date"),
                         const DateReading& reading = {});

// The date a run's first or last day is written as in its refusals.
std::string span_end_text(GregorianDate date, DateCalendar calendar);

struct YearMonth {
    int year;   // astronomical, in the reading's calendar
    int month;  // 1..12
};

// YYYY-MM (a year before 1 as -YYYY) whose days lie within the reading's span.
YearMonth parse_year_month(std::string_view text, const DateReading& reading = {});

// A month as `month` reads it: parse_year_month, and a month beyond a fixed new year's dates
// that Caso's count takes is refused saying so.
YearMonth parse_counted_month(std::string_view text, const DateReading& reading);

// The months a reading takes whole, as its refusals write them: "from 1940-01 to 2099-12".
std::string months_text(const DateReading& reading);

// auto, gregorian or julian in any case.
DateCalendar parse_calendar(std::string_view text);

// 'DATE = NUMBER SIGN, DAY MONTH': a day of the span of a continuous count, with its number and
// sign and its day of a twenty-day month (1..20, 1..5 of the Nemontemi); the names in every
// spelling the count's names take elsewhere.
Anchor parse_anchor(std::string_view text, DateCalendar calendar);

// How a run reads and writes dates, and the rule it counts under: --calendar, and --rule or
// --anchor (not both), each as typed or left out.
struct CountChoice {
    DateCalendar calendar;
    Rule rule;

    DateReading reading() const { return date_reading(rule, calendar); }
};

CountChoice count_choice(const std::optional<std::string>& rule,
                         const std::optional<std::string>& anchor,
                         const std::optional<std::string>& calendar);

// sahagun, duran, vaillant or caso in any case, or a custom new year's day as MM-DD of a common
// year; the new year's day of a named rule (02-02, 03-01, 02-12) is that rule.
Rule parse_rule(std::string_view text);

// HH:MM on a 24-hour clock, as minutes after midnight within [first, last]; a refusal names
// `what` and the times accepted.
int parse_clock_time(std::string_view text, std::string_view what, int first, int last);

}  // namespace quelvandor
