// day [DATE]: the day analysis of a date, as text or JSON, or a line of its fields.
#pragma once

#include <optional>
#include <string>

#include "calendar/gregorian_date.hpp"
#include "calendar/rule.hpp"
#include "cli/command_context.hpp"
#include "cli/commands/option_table.hpp"
#include "formats/field_template.hpp"

namespace quelvandor {

struct DayOptions {
    TypedText date;
    TypedText rule;
    bool json = false;
    TypedText format;
};

inline constexpr std::array<Option<DayOptions>, 4> day_options{{
    // TRANSLATORS: the name of the date argument in the help.
    {{N_("date"), ValueKind::date, N_("YYYY-MM-DD from 1940-01-01 to 2099-12-31 (default: today)")},
     &DayOptions::date},
    rule_option(&DayOptions::rule),
    json_option(&DayOptions::json),
    {{"--format", ValueKind::text,
      N_("a line of the day's JSON fields instead, as '{number} {sign_name}'")},
     &DayOptions::format},
}};

extern const CommandEntry day_command;

struct DayRequest {
    GregorianDate date;
    Rule rule;
    bool json;
    // The line of fields to print instead of the day analysis.
    std::optional<FieldTemplate> format = {};
};

DayRequest read_day(const DayOptions& options, const CommandContext& context);

std::string print(const DayRequest& request, const CommandContext& context);

}  // namespace quelvandor
