// The values typed on the command line, read strictly: dates, months, the year-start rule and
// clock times. Each refusal is a Failure that names the text and what is accepted.
#pragma once

#include <string>
#include <string_view>

#include "calendar/rule.hpp"
#include "i18n/translate.hpp"
#include "calendar/gregorian_date.hpp"
#include "calendar/date_texts.hpp"

namespace quelvandor {

// YYYY-MM-DD, a real date from 1940-01-01 to 2099-12-31. `what` names the argument in a
// refusal ("date", "--from").
GregorianDate parse_date(std::string_view text, std::string_view what = _("date"));

struct YearMonth {
    int year;   // 1940..2099
    int month;  // 1..12
};

// YYYY-MM within 1940..2099.
YearMonth parse_year_month(std::string_view text);

// sahagun, duran, vaillant or caso in any case, or a custom new year's day as MM-DD of a common
// year; the new year's day of a named rule (02-02, 03-01, 02-12) is that rule.
Rule parse_rule(std::string_view text);

// HH:MM on a 24-hour clock, as minutes after midnight within [first, last]; a refusal names
// `what` and the times accepted.
int parse_clock_time(std::string_view text, std::string_view what, int first, int last);

}  // namespace quelvandor
