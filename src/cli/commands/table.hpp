// table --from DATE --to DATE: the days of a range, a line each, as text, JSON or CSV.
#pragma once

#include "calendar/gregorian_date.hpp"
#include "calendar/rule.hpp"
#include "cli/command_context.hpp"
#include "cli/commands/option_table.hpp"
#include "formats/day_table.hpp"

namespace quelvandor {

struct TableOptions {
    TypedText from, to, rule, anchor, calendar;
    bool json = false;
    bool csv = false;
};

inline constexpr std::array<Option<TableOptions>, 7> table_options{{
    {{"--from", ValueKind::date, N_("the first day, YYYY-MM-DD, jd:N or rd:N")}, &TableOptions::from},
    {{"--to", ValueKind::date, N_("the last day, YYYY-MM-DD, jd:N or rd:N")}, &TableOptions::to},
    rule_option(&TableOptions::rule),
    anchor_option(&TableOptions::anchor),
    calendar_option(&TableOptions::calendar),
    {{"--json", ValueKind::flag, N_("a line of JSON a day, the object day --json prints")},
     &TableOptions::json},
    {{"--csv", ValueKind::flag, N_("CSV: a header row of the JSON's field names, a row a day")},
     &TableOptions::csv},
}};

extern const CommandEntry table_command;

struct TableRequest {
    GregorianDate first;
    GregorianDate last;
    Rule rule;
    DateCalendar calendar;
    TableForm form;
};

TableRequest read_table(const TableOptions& options, const CommandContext& context);

// The lines go out a day at a time, as they are made.
void write_table(const TableRequest& request, const CommandContext& context, const Output& out);

}  // namespace quelvandor
