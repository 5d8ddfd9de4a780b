#include "formats/day_table.hpp"

#include <string>
#include <vector>

#include "formats/csv_line.hpp"
#include "formats/day_field_names.hpp"
#include "formats/day_json.hpp"
#include "formats/day_line.hpp"
#include "formats/flat_fields.hpp"
#include "formats/json_line.hpp"

namespace quelvandor {
namespace {

// The columns are the JSON's own names, so a field the day's JSON gains comes into the CSV by
// itself; a day without some of them (the uncounted day, Caso's Nemontemi) leaves them empty.
void write_csv(GregorianDate first, GregorianDate last, const Rule& rule, DateCalendar calendar,
               const Output& out) {
    const std::vector<std::string> names = day_field_names(rule);
    std::string line;
    append_csv_line(line, names);
    out(line);
    std::vector<std::string> cells(names.size());
    for (GregorianDate date = first; date <= last; date = next_day(date)) {
        const Json day = day_json(date, rule, calendar);
        for (std::size_t i = 0; i < names.size(); ++i) cells[i] = flat_text(day, names[i]);
        line.clear();
        append_csv_line(line, cells);
        out(line);
    }
}

}  // namespace

void write_day_table(GregorianDate first, GregorianDate last, const Rule& rule,
                     DateCalendar calendar, TableForm form, Glyphs glyphs, const Output& out) {
    if (form == TableForm::csv) {
        write_csv(first, last, rule, calendar, out);
        return;
    }
    const Correlation correlation = rule.correlation();
    std::string line;
    for (GregorianDate date = first; date <= last; date = next_day(date)) {
        line.clear();
        if (form == TableForm::json_lines) {
            append_json_line(line, day_json(date, rule, calendar));
        } else {
            line = text_for(day_line(date, correlation, calendar), glyphs);
        }
        line += '\n';
        out(line);
    }
}

}  // namespace quelvandor
