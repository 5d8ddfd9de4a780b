// day [DATE]: the day analysis of a date, as text or JSON, or a line of its fields.
#pragma once

#include <optional>
#include <string>

#include "calendar/civil_date.hpp"
#include "calendar/gregorian_date.hpp"
#include "calendar/rule.hpp"
#include "cli/command_context.hpp"
#include "cli/commands/option_table.hpp"
#include "formats/field_template.hpp"

namespace quelvandor {

struct DayOptions {
    TypedText date;
    TypedText rule;
    TypedText anchor;
    TypedText calendar;
    bool json = false;
    TypedText format;
};

inline constexpr std::array<Option<DayOptions>, 6> day_options{{
    // TRANSLATORS: the name of the date argument in the help.
    {{N_("date"), ValueKind::date,
      N_("YYYY-MM-DD, jd:N or rd:N, 1940-2099 (3000 BCE to 3000 CE under caso) (default: today)")},
     &DayOptions::date},
    rule_option(&DayOptions::rule),
    anchor_option(&DayOptions::anchor),
    calendar_option(&DayOptions::calendar),
    json_option(&DayOptions::json),
    {{"--format", ValueKind::text,
      N_("a line of the day's JSON fields instead, as '{number} {sign_name}'")},
     &DayOptions::format},
}};

extern const CommandEntry day_command;

struct DayRequest {
    GregorianDate date;
    Rule rule;
    DateCalendar calendar;
    bool json;
    // The line of fields to print instead of the day analysis.
    std::optional<FieldTemplate> format = {};
};

DayRequest read_day(const DayOptions& options, const CommandContext& context);

std::string print(const DayRequest& request, const CommandContext& context);

}  // namespace quelvandor
