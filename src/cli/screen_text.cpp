// The reports' rows as text, and the month's screen read back.
#include "cli/screen_text.hpp"

#include <algorithm>
#include <vector>

#include "calendar/date_texts.hpp"
#include "console/backend.hpp"
#include "console/cell_view.hpp"
#include "console/console.hpp"
#include "i18n/cp437.hpp"
#include "i18n/message_format.hpp"
#include "i18n/translate.hpp"
#include "reports/cells_text.hpp"
#include "reports/day_report.hpp"
#include "reports/hour_table_rows.hpp"
#include "screens/month/month_view.hpp"

namespace quelvandor {
namespace {

// A backend that shows nothing and has no keys: the drawing code runs, nothing waits.
class OffscreenBackend final : public Backend {
public:
    void present(const ScreenModel&, bool) override {}
    std::optional<Key> next_key(KeyWait) override { throw InputEnded(); }
    std::string today_text() override { return {}; }
    void exit_program() override {}
};

}  // namespace

std::string day_text(GregorianDate date, const Correlation& correlation, Glyphs glyphs,
                     DateCalendar calendar) {
    const DayReport day = day_report(date, correlation, calendar);
    const std::span<const std::string> rows(day.rows);
    return text_of_rows(rows.first(std::min(rows.size(), printed_day_rows)), glyphs);
}

std::string month_text(const MonthDays& days, const Correlation& correlation, Glyphs glyphs) {
    OffscreenBackend backend;
    Console console{backend};
    draw_month(console, days, correlation);
    // Rows 1 to 24, the empty ones at the end left out: the grid's lines are read off its
    // pixels, so these rows are read back whole.
    std::string text;
    std::size_t kept = 0;
    for (int row = 1; row <= 24; ++row) {
        const std::string line = shown_row(console.screen(), row, glyphs);
        text += line;
        text += '\n';
        if (!line.empty()) kept = text.size();
    }
    text.resize(kept);
    if (const int after_gap = days.first_after_gap()) {
        const ShownDay& last = days.day(after_gap - 1);
        const ShownDay& next = days.day(after_gap);
        text += text_of_cells(format_message(
                                  // TRANSLATORS: %1$s the last day of the Julian calendar,
                                  // %2$s the first of the Gregorian, as YYYY-MM-DD.
                                  cells_of(_("%1$s (Julian) is followed by %2$s (Gregorian): the "
                                             "reform passed over the days between")),
                                  {written_date(last.date, days.calendar),
                                   written_date(next.date, days.calendar)}),
                              glyphs);
        text += '\n';
    }
    return text;
}

std::string hour_table_text(const HourTable& table, Glyphs glyphs) {
    const HourTableRows rows = hour_table_rows(table);
    std::vector<std::string> cells;
    cells.reserve(rows.rows.size());
    for (const HourTableRow& row : rows.rows) cells.push_back(row.cells);
    return text_of_rows(cells, glyphs);
}

}  // namespace quelvandor
