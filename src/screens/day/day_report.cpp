// The day's report written row by row: the rows are the screen's cells, so what `day` prints
// from them is what this draws.
#include "screens/day/day_report.hpp"

#include <span>
#include <string>

#include "reports/shown_names.hpp"

namespace quelvandor {
namespace {

void write_rows(Console& console, std::span<const std::string> rows) {
    for (const std::string& row : rows) console.write_line(row);
}

}  // namespace

void write_date_line(Console& console, GregorianDate date) {
    console.write_line(shown_date(date.year, date.month, date.day));
}

void write_day_report(Console& console, const DayReport& day) {
    console.clear_screen();
    write_rows(console, day.report_rows());
}

void write_ceremony_lines(Console& console, const DayReport& day) {
    write_rows(console, day.ceremony_rows());
}

void write_day_analysis(Console& console, const DayReport& day) {
    write_day_report(console, day);
    write_ceremony_lines(console, day);
}

void write_day_analysis(Console& console, GregorianDate date, const DayPlace& place) {
    write_day_analysis(console, day_report(date, place));
}


}  // namespace quelvandor
