// The month view: drawing a month from its description and the key loop around it.
#include "screens/month/month_view.hpp"

#include <string>
#include <string_view>

#include "calendar/name_tables.hpp"
#include "calendar/solar_year.hpp"
#include "screens/month/month_grid.hpp"
#include "screens/range_messages.hpp"
#include "screens/shown_names.hpp"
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

// Steps the working month; a step that would leave 1940..2099 pins it to the limit month.
StepResult step_month(CalendarState& state, Step step) {
    state.month += step == Step::forward ? 1 : -1;
    if (state.month == 0) {
        state.month = 12;
        --state.year;
    } else if (state.month == 13) {
        state.month = 1;
        ++state.year;
    }
    if (state.year < first_supported_year) {
        state.year = first_supported_year;
        state.month = 1;
        return StepResult::too_early;
    }
    if (state.year > last_supported_year) {
        state.year = last_supported_year;
        state.month = 12;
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
    const MonthDescription description = describe_month(year, month, correlation);
    const TodayFields today = today_fields(console.today_text());
    const bool this_month = today.year == year && today.month == month;
    draw_month_frame(console, year, month, description.layout, this_month ? today.day : 0);
    fill_month(console, description);
    list_solar_months(console, description);
    console.locate(25, 1);
    console.set_color(Colour::brown);
    console.write_text(options_line());
}

void show_month(Console& console, CalendarState& state) {
    state.day = 1;
    run_conversion_sequence(state);
    draw_month(console, state.year, state.month, FixedNewYear{state.year_start_offset});
}

MonthViewExit month_view_loop(Console& console, CalendarState& state) {
    show_month(console, state);
    for (;;) {
        const char key = command_letter(console.wait_key());
        if (key == 'm') return MonthViewExit::main_menu;
        if (key == 'x') return MonthViewExit::end;
        if (key == 'd') {
            state.leap_year = is_leap_year(state.year);
            state.day_of_year = month_start(state.month, state.leap_year);
            state.day = 1;
            return MonthViewExit::day_entry;
        }
        if (key == 'p' || key == 'n') {
            const StepResult result = step_month(state, key == 'n' ? Step::forward : Step::back);
            if (result == StepResult::moved) {
                show_month(console, state);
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
