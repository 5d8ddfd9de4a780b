// compare [DATE]: one date under every correlation, side by side.
#pragma once

#include <string>
#include <vector>

#include "calendar/civil_date.hpp"
#include "calendar/gregorian_date.hpp"
#include "calendar/rule.hpp"
#include "cli/command_context.hpp"
#include "cli/commands/option_table.hpp"

namespace quelvandor {

// The words as typed, not yet parsed. An empty TypedText means the option was left off, and
// read_compare then picks the default.
struct CompareOptions {
    TypedText date;
    TypedText rule;
    TypedText anchor;
    TypedText calendar;
    bool json = false;
};

// Each row pairs an option's form, kind and help with the member that receives it, so a new option
// needs a member, a row and a higher count here.
inline constexpr std::array<Option<CompareOptions>, 5> compare_options{{
    {{N_("date"), ValueKind::date,
      N_("YYYY-MM-DD, jd:N or rd:N, 3000 BCE to 3000 CE; the fixed new years 1940-2099 (default: "
         "today)")},
     &CompareOptions::date},
    {{"--rule", ValueKind::custom_rule, N_("a custom new year's day as MM-DD, shown too")},
     &CompareOptions::rule},
    anchor_option(&CompareOptions::anchor),
    calendar_option(&CompareOptions::calendar),
    json_option(&CompareOptions::json),
}};

extern const CommandEntry compare_command;

// A date under every named correlation and a custom one.
struct CompareRequest {
    GregorianDate date;
    std::vector<Rule> rules;
    // Kept after the date is read, since both outputs are given it as well.
    DateCalendar calendar;
    bool json;
};

CompareRequest read_compare(const CompareOptions& options, const CommandContext& context);

std::string print(const CompareRequest& request, const CommandContext& context);

}  // namespace quelvandor
