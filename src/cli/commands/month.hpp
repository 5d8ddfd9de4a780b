// month [YYYY-MM]: the month calendar, as text or JSON.
#pragma once

#include <string>

#include "calendar/civil_date.hpp"
#include "calendar/rule.hpp"
#include "formats/typed_values.hpp"
#include "cli/command_context.hpp"
#include "cli/commands/option_table.hpp"

namespace quelvandor {

struct MonthOptions {
    TypedText month;
    TypedText rule;
    TypedText anchor;
    TypedText calendar;
    bool json = false;
};

inline constexpr std::array<Option<MonthOptions>, 5> month_options{{
    // TRANSLATORS: the name of the month argument in the help.
    {{N_("month"), ValueKind::month,
      N_("YYYY-MM (-YYYY-MM before the year 1), 1940-2099 (3000 BCE to 3000 CE under caso) "
         "(default: this month)")},
     &MonthOptions::month},
    rule_option(&MonthOptions::rule),
    anchor_option(&MonthOptions::anchor),
    calendar_option(&MonthOptions::calendar),
    json_option(&MonthOptions::json),
}};

extern const CommandEntry month_command;

struct MonthRequest {
    YearMonth month;  // in `calendar`
    Rule rule;
    DateCalendar calendar;
    bool json;
};

MonthRequest read_month(const MonthOptions& options, const CommandContext& context);

std::string print(const MonthRequest& request, const CommandContext& context);

}  // namespace quelvandor
