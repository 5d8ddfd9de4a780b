// The table's rows, placed as the console places text: blanks up to a column, a break first
// when the text already stands past it, and a row that fills up going on in the next.
#include "reports/hour_table_rows.hpp"

#include <algorithm>
#include <cstdio>

#include "i18n/cp437.hpp"
#include "i18n/translate.hpp"

namespace quelvandor {
namespace {

constexpr int row_cells = 80;
constexpr int rule_length = 38;

class RowWriter {
public:
    void write(std::string_view cells, HourTablePart part) {
        for (const char cell : cells) put(cell, part);
    }
    void tab_to(int column, HourTablePart part) {
        column = std::clamp(column, 1, row_cells);
        if (next_column() > column) line_break();
        while (next_column() < column) put(' ', part);
    }
    void line_break() { rows_.rows.emplace_back(); }
    HourTableRows take() { return std::move(rows_); }

private:
    int next_column() const { return static_cast<int>(rows_.rows.back().cells.size()) + 1; }
    void put(char cell, HourTablePart part) {
        if (next_column() > row_cells) line_break();
        HourTableRow& row = rows_.rows.back();
        row.cells += cell;
        row.parts.push_back(part);
    }

    HourTableRows rows_{{HourTableRow{}}};
};

void write_headings(RowWriter& out) {
    out.tab_to(15, HourTablePart::title);
    out.write(cells_of(_("THE HOURS OF THE DAY AND NIGHT AND THEIR RULERS")), HourTablePart::title);
    out.line_break();
    out.line_break();
    out.tab_to(10, HourTablePart::day_heading);
    // TRANSLATORS: the headings of the two halves of the table, 39 and 32 cells at most.
    out.write(cells_of(_("DAY HOURS")).substr(0, 39), HourTablePart::day_heading);
    out.tab_to(49, HourTablePart::night_heading);
    out.write(cells_of(_("NIGHT HOURS")).substr(0, 32), HourTablePart::night_heading);
    out.line_break();
    // TRANSLATORS: the column headings, at most 7, 6 and 20 cells: the hour's start time, its
    // number and its ruler.
    const std::string time = cells_of(_("TIME")).substr(0, 7);
    const std::string hour = cells_of(_("HOUR")).substr(0, 6);
    const std::string ruler = cells_of(_("RULER")).substr(0, 20);
    for (const int column : {5, 45}) {
        out.tab_to(column, HourTablePart::column_headings);
        out.write(time, HourTablePart::column_headings);
        out.tab_to(column + 8, HourTablePart::column_headings);
        out.write(hour, HourTablePart::column_headings);
        out.tab_to(column + 15, HourTablePart::column_headings);
        out.write(ruler, HourTablePart::column_headings);
    }
    out.line_break();
    out.write(std::string(rule_length, '_'), HourTablePart::hours);
    out.tab_to(41, HourTablePart::hours);
    out.write(std::string(rule_length, '_'), HourTablePart::hours);
    out.line_break();
}

// Start time from `column`, then the hour number ending 14 columns further on and the ruler.
void write_hour(RowWriter& out, int column, const ClockTime& start, int k,
                std::string_view ruler) {
    out.tab_to(column, HourTablePart::hours);
    out.write(clock_time_text(start), HourTablePart::hours);
    out.tab_to(column + (k < 10 ? 14 : 13), HourTablePart::hours);
    out.write(std::to_string(k), HourTablePart::hours);
    out.tab_to(column + 17, HourTablePart::hours);
    out.write(ruler, HourTablePart::hours);
}

}  // namespace

std::string clock_time_text(int hour, int minutes, std::string_view half) {
    char text[32];
    std::snprintf(text, sizeof text, "%3d : %02d ", hour == 0 ? 12 : hour, minutes);
    std::string result = text;
    result += half;
    return result;
}

std::string clock_time_text(const ClockTime& time) {
    return clock_time_text(time.hour, time.minutes, time.afternoon ? "PM" : "AM");
}

HourTableRows hour_table_rows(const HourTable& table) {
    RowWriter out;
    write_headings(out);
    for (int k = 1; k <= 13; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        write_hour(out, 1, table.day_hours[i], k, day_hour_rulers[i]);
        if (k <= 9) write_hour(out, 41, table.night_hours[i], k, night_hour_rulers[i]);
        out.line_break();
        if (k % 3 == 0) out.line_break();
    }
    out.write(std::string(2 * rule_length + 2, '_'), HourTablePart::hours);
    return out.take();
}

}  // namespace quelvandor
