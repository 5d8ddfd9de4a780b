// A search for days as typed on the command line, read strictly, and what it found: the dates,
// the note when fewer were found than asked, and the search as JSON.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calendar/gregorian_date.hpp"
#include "calendar/rule.hpp"
#include "formats/day_json.hpp"
#include "formats/typed_values.hpp"
#include "reports/day_search.hpp"

namespace quelvandor {

// The fields of a search as typed, each a number or a name as the readers of name_lookup take
// them; same_as a date whose number and sign are searched for.
struct TypedDayQuery {
    std::optional<std::string> number, sign, solar_month, month_day, same_as;
    bool ceremony = false;
};

// The most dates one search lists: the days of the rule's span.
int most_found_days(const Rule& rule);

// The fields checked against each other; an empty search, or --same-as with --number or
// --sign or on an uncounted day, is refused with a Failure. same_as is read as `reading`
// reads dates.
DayQuery typed_day_query(const TypedDayQuery& typed, const Rule& rule, const DateReading& reading);

struct FoundDays {
    std::vector<GregorianDate> dates;  // nearest first
    bool ran_out = false;              // fewer than asked: the search reached an end of the span
    std::string note;                  // says so when ran_out, else empty
};

// Up to `count` dates strictly after `from` (before, going backward); none at all is a Failure
// of nothing found that says whether the fields never meet or meet only beyond the span.
// Dates are written in `calendar`.
FoundDays found_days(const DayQuery& query, const Rule& rule, DateCalendar calendar,
                     GregorianDate from, SearchDirection direction, int count);

// {"rule": ..., "count": asked, "ran_out": ..., "dates": [day_json of each]}
Json found_days_json(const FoundDays& found, const Rule& rule, DateCalendar calendar, int count);

}  // namespace quelvandor
