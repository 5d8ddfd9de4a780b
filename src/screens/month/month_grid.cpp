// The month grid's frame and cell marks, placed by pixel and by text cell.
#include "screens/month/month_grid.hpp"

#include <string>

#include "calendar/ceremonies.hpp"
#include "calendar/name_tables.hpp"
#include "i18n/cp437.hpp"
#include "console/number_form.hpp"
#include "i18n/message_format.hpp"
#include "i18n/translate.hpp"
#include "reports/shown_names.hpp"

namespace quelvandor {

namespace {

constexpr int grid_left = 88;
constexpr int grid_right = 592;
constexpr int grid_top = 22;
constexpr int grid_bottom = 142;  // five week rows
constexpr int spill_bottom = 166;

// The pixel the marks of a cell are drawn from, worked out from its count position (row,
// column): four pixels right of the cell's left edge, on its top edge.
struct MarkOrigin {
    int x;
    int y;
};

constexpr MarkOrigin mark_origin(int row, int column) noexcept {
    return {8 * (column - 1) - 4, 8 * (row - 1) - 10};
}

static_assert(mark_origin(count_row({1, 0}), count_column({1, 0})).x == cell_left_x({1, 0}) + 4);
static_assert(mark_origin(count_row({2, 3}), count_column({2, 3})).y == cell_top_y({2, 3}));

}  // namespace

namespace {

// The month's name and year, as the title shows them.
void write_month_title(Console& console, const MonthDays& days) {
    console.write_text(shown_month_abbreviation(days.month));
    if (days.year >= 1 && !days.wholly_julian()) {
        console.write_number_line(days.year);
        return;
    }
    const DateLineWords words;
    // Astronomical year 0 is 1 BCE.
    std::string title = days.year >= 1 ? format_number(days.year) + ' '
                                       : ' ' + format_message(words.before_common_era,
                                                              {std::to_string(1 - days.year)}) +
                                             ' ';
    if (days.wholly_julian()) title += words.julian;
    console.write_line(title);
}

// The day numbers, each with its last digit in the cell's rightmost text column.
void write_day_numbers(Console& console, const MonthDays& days, const MonthLayout& layout,
                       int marked_day) {
    for (int d = 1; d <= layout.month_length; ++d) {
        const GridCell cell = grid_cell_of_day(layout, d);
        const int shown = days.day(d).number;
        console.locate(date_row(cell), shown < 10 ? last_text_column(cell) - 1
                                                  : last_text_column(cell) - 2);
        const std::string number = format_number(shown);
        if (shown != marked_day) {
            console.write_text(number);
            continue;
        }
        // The digits alone: the blank before them is the cell's, not the number's.
        console.write_text(number.substr(0, 1));
        console.set_reverse(true);
        console.write_text(number.substr(1));
        console.set_reverse(false);
    }
}

}  // namespace

void draw_month_frame(Console& console, int year, int month, const MonthLayout& layout,
                      int marked_day) {
    const MonthDays days = days_of_month(year, month, DateCalendar::gregorian);
    // A layout of the month's own length, whatever the weekday it was laid out from.
    calendar_expects(layout.month_length == days.count);
    draw_month_frame(console, days, layout, marked_day);
}

void draw_month_frame(Console& console, const MonthDays& days, const MonthLayout& layout,
                      int marked_day) {
    calendar_expects(layout.month_length == days.count);
    console.clear_screen();
    console.set_color(Colour::light_blue);
    write_month_title(console, days);
    draw_week_grid(console, layout.spill_days);
    console.set_color(Colour::cyan);
    write_day_numbers(console, days, layout, marked_day);
}

void draw_week_grid(Console& console, int spill_days) {
    console.locate(2, 16);
    // TRANSLATORS: each weekday's abbreviation starts where the English one does, above its
    // column of the grid.
    console.write_line(cells_of(_("Sun     Mon      Tue      Wed      Thu      Fri     Sat")));
    console.set_color(Colour::light_red);
    console.draw_box(grid_left, grid_top, grid_right, grid_bottom);
    for (int y = grid_top + cell_height_pixels; y < grid_bottom; y += cell_height_pixels) {
        console.draw_line(grid_left, y, grid_right, y);
    }
    // The last of these lies on the box's right edge.
    for (int x = grid_left + cell_width_pixels; x <= grid_right; x += cell_width_pixels) {
        console.draw_line(x, grid_top, x, grid_bottom);
    }
    if (spill_days >= 1) {
        console.draw_box(grid_left, grid_bottom, grid_left + cell_width_pixels, spill_bottom);
    }
    if (spill_days >= 2) {
        console.draw_box(grid_left + cell_width_pixels, grid_bottom,
                         grid_left + 2 * cell_width_pixels, spill_bottom);
    }
}

void write_count_text(Console& console, DayOfCount count) {
    const int number = count.number.value();
    std::string text = format_number(number).substr(1);
    text += number < 10 ? "  " : " ";
    text += NameTables::sign_names[count.sign].substr(0, 5);
    console.write_text(text);
}

void mark_month_start(Console& console, int row, int column) {
    const auto [x, y] = mark_origin(row, column);
    console.set_color(Colour::light_red);
    // Two nested L shapes along the cell's left and bottom edges, to its right edge.
    console.draw_line(x, y, x, y + 20);
    console.draw_line(x - 2, y, x - 2, y + 22);
    console.draw_line(x, y + 20, x + 68, y + 20);
    console.draw_line(x - 2, y + 22, x + 68, y + 22);
    console.set_color(Colour::yellow);
    // Column + 4 stays unwritten, so the two lines show between "day" and "1".
    console.locate(row + 1, column + 1);
    // TRANSLATORS: three cells, before the 1 of a twenty-day month's first day.
    console.write_text(cells_of(_("day")).substr(0, 3));
    console.locate(row + 1, column + 5);
    console.write_text("1");
    console.locate(row, column);
    console.set_color(Colour::light_green);
}

void mark_fd_day(Console& console, int row, int column) {
    const auto [x, y] = mark_origin(row, column);
    console.set_color(Colour::yellow);
    console.locate(row - 1, column + 3);
    // TRANSLATORS: two cells: the festival day of a twenty-day month.
    console.write_text(cells_of(_("FD")).substr(0, 2));
    console.set_color(Colour::light_red);
    // Drawn after the text, so the hatching crosses the "FD".
    for (int j = 26; j <= 44; j += 2) console.draw_line(x + j, y, x + j, y + 10);
    console.locate(row, column);
    console.set_color(Colour::light_green);
}

void mark_moveable_ceremony(Console& console, CeremonyIndex index, int ceremony_count, int row,
                            int column) {
    const CeremonyMarker marker = ceremony_marker(ceremony_count);
    const char character = static_cast<char>(marker.character_code);
    console.set_color(static_cast<Colour>(marker.colour), Colour::black);
    console.locate(row - 1, column);
    console.write_line(std::string{' ', character});
    console.locate(19 + ceremony_count, 34);
    console.write_text(std::string{character});
    // TRANSLATORS: after the ceremony's marker; %s the deity the ceremony honours.
    console.write_line(format_message(cells_of(_(" moveable ceremony for %s")),
                                      {shown_text(NameTables::ceremony_patrons[index])}));
    console.locate(row, column);
    console.set_color(Colour::light_green);
}

}  // namespace quelvandor
