// find FIELD...: the next (or previous) dates that carry every field given.
#pragma once

#include "calendar/civil_date.hpp"
#include "calendar/gregorian_date.hpp"
#include "calendar/rule.hpp"
#include "cli/command_context.hpp"
#include "cli/commands/option_table.hpp"
#include "reports/day_search.hpp"

namespace quelvandor {

// The words typed, with no check yet: after "--number 1 --sign acatl" number holds "1" and sign
// holds "acatl", and the texts of options left off stay empty. read_find parses them and fills in
// the defaults.
struct FindOptions {
    TypedText number, sign, solar_month, month_day, same_as, from, count, rule, anchor, calendar;
    bool ceremony = false;
    bool previous = false;
    bool json = false;
};

// The flags bind to bool members and the options with a value to texts. The member may be named
// otherwise than the option, as --month goes to solar_month. The count must grow with a new row.
inline constexpr std::array<Option<FindOptions>, 13> find_options{{
    {{"--number", ValueKind::name, N_("1 to 13 or its name (ce ... matlactlihuanyei)")},
     &FindOptions::number},
    {{"--sign", ValueKind::name, N_("1 to 20, its name (acatl) or its meaning (reed)")},
     &FindOptions::sign},
    {{"--month", ValueKind::name,
      N_("the twenty-day month: 1 to 19 or its name (Toxcatl; Nemontemi is 19)")},
     &FindOptions::solar_month},
    {{"--month-day", ValueKind::number,
      N_("day of the twenty-day month: 1 to 20 (1 to 5 in the Nemontemi)")},
     &FindOptions::month_day},
    {{"--ceremony", ValueKind::flag, N_("a day of a moveable ceremony")}, &FindOptions::ceremony},
    {{"--same-as", ValueKind::date, N_("the number and sign of this date (YYYY-MM-DD, jd:N, rd:N)")},
     &FindOptions::same_as},
    {{"--from", ValueKind::date, N_("search from this date, YYYY-MM-DD, jd:N or rd:N (default: today)")},
     &FindOptions::from},
    {{"--previous", ValueKind::flag, N_("the dates before --from, nearest first")},
     &FindOptions::previous},
    {{"--count", ValueKind::number,
      N_("how many dates (default: 1); fewer found are listed, with a note on standard error")},
     &FindOptions::count},
    rule_option(&FindOptions::rule),
    anchor_option(&FindOptions::anchor),
    calendar_option(&FindOptions::calendar),
    json_option(&FindOptions::json),
}};

extern const CommandEntry find_command;

// The search with no default left to choose. The rule and calendar used to read the texts are
// kept, because print needs them again to search and to write the dates.
struct FindRequest {
    DayQuery query;
    // Today when --from was left off.
    GregorianDate from;
    SearchDirection direction;
    // At least 1 and at most most_found_days for the rule, as read_find parses it.
    int count;
    Rule rule;
    DateCalendar calendar;
    bool json;
};

FindRequest read_find(const FindOptions& options, const CommandContext& context);

// The dates found, and a note when fewer were found than asked; a search that finds nothing
// is a failure.
struct Printed {
    std::string out;
    // Apart from out, so that the dates can go to standard output and the note to standard error,
    // as the help of --count says.
    std::string note = {};
};

Printed print(const FindRequest& request, const CommandContext& context);

}  // namespace quelvandor
