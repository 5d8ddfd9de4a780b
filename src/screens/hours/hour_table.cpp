// The second half of the hours screen: the table of start times and rulers, and its keys.
#include <string_view>

#include "i18n/cp437.hpp"
#include "i18n/translate.hpp"
#include "reports/hour_table_rows.hpp"
#include "screens/hours/hours_screen.hpp"

namespace quelvandor {
namespace {

Colour colour_of(HourTablePart part) {
    switch (part) {
        case HourTablePart::title: return Colour::green;
        case HourTablePart::day_heading: return Colour::yellow;
        case HourTablePart::night_heading: return Colour::blue;
        case HourTablePart::column_headings: return Colour::white;
        case HourTablePart::hours: break;
    }
    return Colour::cyan;
}

}  // namespace

void draw_hour_table(Console& console, const HourTable& table) {
    console.clear_screen();
    const HourTableRows rows = hour_table_rows(table);
    int row_number = 1;
    for (const HourTableRow& row : rows.rows) {
        // Each run of one part in its colour, the blanks that place it too.
        console.locate(row_number++, 1);
        for (std::size_t first = 0; first < row.cells.size();) {
            std::size_t end = first + 1;
            while (end < row.cells.size() && row.parts[end] == row.parts[first]) ++end;
            console.set_color(colour_of(row.parts[first]));
            console.write_text(std::string_view(row.cells).substr(first, end - first));
            first = end;
        }
    }
}

HoursExit show_hour_table(Console& console, const HourTable& table) {
    draw_hour_table(console, table);
    console.set_color(Colour::magenta);
    console.write_line();
    // Written on row 24: its line break scrolls the title off the screen.
    console.write_line(cells_of(_("Press M to return to the menu or X to exit to DOS")));
    for (;;) {
        const char key = command_letter(console.wait_key());
        if (key == 'm') {
            console.set_mode(Layout::cells_8x8);
            return HoursExit::main_menu;
        }
        if (key == 'x') return HoursExit::end;
    }
}

}  // namespace quelvandor
