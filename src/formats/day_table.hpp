// The days of a range, a line each, written out as they are made: what is held at once is one
// day, whatever the range.
#pragma once

#include "calendar/civil_date.hpp"
#include "calendar/gregorian_date.hpp"
#include "calendar/rule.hpp"
#include "formats/calendar_file.hpp"
#include "i18n/glyphs.hpp"

namespace quelvandor {

enum class TableForm {
    text,        // day_line's columns, in the glyphs of the output
    json_lines,  // each day's JSON, compact, a line each
    csv,         // a header of the JSON's flat names, then a row of their texts a day
};

// The days from `first` to `last` inclusive (first <= last), handed to `out` a line at a time.
// Dates are written in `calendar`.
void write_day_table(GregorianDate first, GregorianDate last, const Rule& rule,
                     DateCalendar calendar, TableForm form, Glyphs glyphs, const Output& out);

}  // namespace quelvandor
