// day [DATE]: the day analysis of a date, as text or JSON.
#pragma once

#include <string>

#include "calendar/civil_date.hpp"
#include "calendar/gregorian_date.hpp"
#include "calendar/rule.hpp"
#include "cli/command_context.hpp"
#include "cli/commands/option_table.hpp"

namespace quelvandor {

struct DayOptions {
    TypedText date;
    TypedText rule;
    TypedText anchor;
    TypedText calendar;
    bool json = false;
};

inline constexpr std::array<Option<DayOptions>, 5> day_options{{
    // TRANSLATORS: the name of the date argument in the help.
    {{N_("date"), ValueKind::date,
      N_("YYYY-MM-DD, jd:N or rd:N, 1940-2099 (3000 BCE to 3000 CE under caso) (default: today)")},
     &DayOptions::date},
    rule_option(&DayOptions::rule),
    anchor_option(&DayOptions::anchor),
    calendar_option(&DayOptions::calendar),
    json_option(&DayOptions::json),
}};

extern const CommandEntry day_command;

struct DayRequest {
    GregorianDate date;
    Rule rule;
    DateCalendar calendar;
    bool json;
};

DayRequest read_day(const DayOptions& options, const CommandContext& context);

std::string print(const DayRequest& request, const CommandContext& context);

}  // namespace quelvandor
