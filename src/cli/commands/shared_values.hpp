// What several subcommands read alike: today's date where a date is left out, the rule, and
// JSON as printed.
#pragma once

#include <string>

#include "calendar/gregorian_date.hpp"
#include "calendar/rule.hpp"
#include "cli/command_context.hpp"
#include "cli/commands/option_table.hpp"
#include "formats/day_json.hpp"
#include "formats/rule_name.hpp"
#include "formats/typed_values.hpp"

namespace quelvandor {

// Today's date where a command's date is left out; the clock may stand outside the dates the
// calendar is worked out for, which is refused.
GregorianDate supported_today(GregorianDate today, const DateSpan& span = fixed_new_year_span);

// The local date of the run, refused with the zone of the run when TZ could not be read.
GregorianDate today_of(const CommandContext& context);

inline GregorianDate supported_today(const CommandContext& context) {
    return supported_today(today_of(context));
}

// The zone of the run, read from TZ now when the program has not read it.
LocalZone zone_of_run(const CommandContext& context);

// The rule typed, or the standard one.
Rule rule_of(const TypedText& typed);

inline GregorianDate supported_today(const CommandContext& context, const DateReading& reading) {
    return supported_today(today_of(context), reading.span);
}

inline std::string json_text(const Json& json) { return json.dump(2) + "\n"; }

}  // namespace quelvandor
