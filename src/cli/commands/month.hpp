// month [YYYY-MM]: the month calendar, as text or JSON.
#pragma once

#include <string>

#include "calendar/rule.hpp"
#include "formats/typed_values.hpp"
#include "cli/command_context.hpp"
#include "cli/commands/option_table.hpp"

namespace quelvandor {

struct MonthOptions {
    TypedText month;
    TypedText rule;
    bool json = false;
};

inline constexpr std::array<Option<MonthOptions>, 3> month_options{{
    // TRANSLATORS: the name of the month argument in the help.
    {{N_("month"), ValueKind::month, N_("YYYY-MM from 1940-01 to 2099-12 (default: this month)")},
     &MonthOptions::month},
    rule_option(&MonthOptions::rule),
    json_option(&MonthOptions::json),
}};

extern const CommandEntry month_command;

struct MonthRequest {
    YearMonth month;
    Rule rule;
    bool json;
};

MonthRequest read_month(const MonthOptions& options, const CommandContext& context);

std::string print(const MonthRequest& request, const CommandContext& context);

}  // namespace quelvandor
