// The month view: drawing a month from its description and the key loop around it.
#include "screens/month/month_view.hpp"

#include <string>
#include <string_view>

#include "calendar/gregorian.hpp"
#include "calendar/name_tables.hpp"
#include "screens/month/month_grid.hpp"
#include "screens/range_messages.hpp"
#include "reports/shown_names.hpp"
#include "i18n/cp437.hpp"
#include "i18n/translate.hpp"

namespace quelvandor {

namespace {

std::string options_line() {
    return cells_of(_("options: eXit to dos, Menu, Previous month, Next month, Day analysis"));
}

// The listing column is eleven characters wide.
std::string first_eleven(std::string_view text) { return std::string(text.substr(0, 11)); }

enum class Step { back, forward };
enum class StepResult { moved, too_early, too_late };

// Steps the shown month, whose 1st `date` holds; a step that would leave 1940..2099 pins it to
// the limit month.
StepResult step_month(GregorianDate& date, Step step) {
    date.month += step == Step::forward ? 1 : -1;
    if (date.month == 0) {
        date.month = 12;
        --date.year;
    } else if (date.month == 13) {
        date.month = 1;
        ++date.year;
    }
    if (date.year < first_supported_year) {
        date = first_supported_date;
        return StepResult::too_early;
    }
    if (date.year > last_supported_year) {
        date = {last_supported_year, 12, 1};
        return StepResult::too_late;
    }
    return StepResult::moved;
}

}  // namespace

void fill_month(Console& console, const MonthDescription& description) {
    console.set_color(Colour::light_green);
    for (int d = 1; d <= description.layout.month_length; ++d) {
        const DayCell& cell = description.day(d);
        const GridCell place = grid_cell_of_day(description.layout, d);
        const int row = count_row(place);
        const int column = count_column(place);
        console.locate(row, column);
        if (cell.uncounted) {
            // TRANSLATORS: eight cells at most, in a day's cell of the month calendar.
            console.write_text(cells_of(_("leap day")).substr(0, 8));
            continue;
        }
        if (cell.ceremony != 0) {
            mark_moveable_ceremony(console, CeremonyIndex{cell.ceremony}, cell.ceremony_order,
                                   row, column);
        }
        if (cell.month_start) mark_month_start(console, row, column);
        if (cell.fd_day) mark_fd_day(console, row, column);
        write_count_text(console, cell.count);
    }
}

void list_solar_months(Console& console, const MonthDescription& description) {
    console.locate(3, 3);
    // TRANSLATORS: the heading of the list of twenty-day months, eleven cells at most.
    console.write_line(first_eleven(cells_of(C_("list heading", "month"))));  // in the colour the fill left
    console.locate(4, 1);
    for (int row = 0; row < description.listed_rows; ++row) {
        const SolarMonth listed = description.listed_months[static_cast<std::size_t>(row)];
        console.set_color(Colour::magenta);
        console.write_line(first_eleven(NameTables::solar_month_names[listed]));
        console.set_color(Colour::red);
        console.write_line(first_eleven(shown_text(NameTables::month_patrons[listed])));
        console.write_line();
    }
}

void draw_month(Console& console, int year, int month, const Correlation& correlation) {
    calendar_expects(first_supported_year <= year && year <= last_supported_year);
    draw_month(console, days_of_month(year, month, DateCalendar::gregorian), correlation);
}

void draw_month(Console& console, const MonthDays& days, const Correlation& correlation) {
    const MonthDescription description = describe_month(days, correlation);
    const TodayFields today = today_fields(console.today_text());
    // Today is a Gregorian date, marked only in a Gregorian month.
    const bool this_month = days.wholly_gregorian() && today.year == days.year &&
                            today.month == days.month;
    draw_month_frame(console, days, description.layout, this_month ? today.day : 0);
    fill_month(console, description);
    list_solar_months(console, description);
    console.locate(25, 1);
    console.set_color(Colour::brown);
    console.write_text(options_line());
}

MonthViewExit month_view_loop(Console& console, GregorianDate& date,
                              const Correlation& correlation) {
    date.day = 1;
    draw_month(console, date.year, date.month, correlation);
    for (;;) {
        const char key = command_letter(console.wait_key());
        if (key == 'm') return MonthViewExit::main_menu;
        if (key == 'x') return MonthViewExit::end;
        if (key == 'd') return MonthViewExit::day_entry;
        if (key == 'p' || key == 'n') {
            const StepResult result = step_month(date, key == 'n' ? Step::forward : Step::back);
            if (result == StepResult::moved) {
                draw_month(console, date.year, date.month, correlation);
                continue;
            }
            // The screen still shows the limit month; the message stands until the next month.
            console.locate(24, 10);
            if (result == StepResult::too_early) {
                warn_too_early(console, false);
            } else {
                warn_too_late(console, false);
            }
            // The key loop waits with the cursor where the options line ends, as after a
            // drawing.
            console.locate(25, static_cast<int>(options_line().size()) + 1);
        }
    }
}

}  // namespace quelvandor
