// ics [--from DATE] [--to DATE]: the count as an iCalendar file, a day an event.
#pragma once

#include <ctime>
#include <string>

#include "calendar/civil_date.hpp"
#include "calendar/gregorian_date.hpp"
#include "calendar/rule.hpp"
#include "cli/command_context.hpp"
#include "cli/commands/option_table.hpp"

namespace quelvandor {

struct IcsOptions {
    TypedText from, to, rule, anchor, calendar;
};

inline constexpr std::array<Option<IcsOptions>, 5> ics_options{{
    {{"--from", ValueKind::date,
      N_("the first day, YYYY-MM-DD (default: January 1 of the year of --to, else of this "
         "year)")},
     &IcsOptions::from},
    {{"--to", ValueKind::date,
      N_("the last day, YYYY-MM-DD (default: December 31 of the year of --from, else of this "
         "year)")},
     &IcsOptions::to},
    rule_option(&IcsOptions::rule),
    anchor_option(&IcsOptions::anchor),
    calendar_option(&IcsOptions::calendar),
}};

extern const CommandEntry ics_command;

struct CalendarFileRequest {
    GregorianDate first;
    GregorianDate last;
    Rule rule;
    DateCalendar calendar;  // how the events' descriptions write their dates
    std::time_t stamp;
};

CalendarFileRequest read_calendar_file(const IcsOptions& options, const CommandContext& context);

// The file goes out an event at a time, as it is made.
void write_ics(const CalendarFileRequest& request, const CommandContext& context, const Output& out);

}  // namespace quelvandor
