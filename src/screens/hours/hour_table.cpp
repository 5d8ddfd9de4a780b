// The second half of the hours screen: the table of start times and rulers, and its keys.
#include <string>
#include <string_view>

#include "i18n/cp437.hpp"
#include "i18n/translate.hpp"
#include "screens/hours/clock_time.hpp"
#include "screens/hours/hours_screen.hpp"

namespace quelvandor {
namespace {

constexpr int rule_length = 38;

void write_headings(Console& console) {
    console.set_color(Colour::green);
    console.tab_to(15);
    console.write_line(cells_of(_("THE HOURS OF THE DAY AND NIGHT AND THEIR RULERS")));
    console.write_line();
    console.set_color(Colour::yellow);
    console.tab_to(10);
    // TRANSLATORS: the headings of the two halves of the table, 39 and 32 cells at most.
    console.write_text(cells_of(_("DAY HOURS")).substr(0, 39));
    console.set_color(Colour::blue);
    console.tab_to(49);
    console.write_line(cells_of(_("NIGHT HOURS")).substr(0, 32));
    console.set_color(Colour::white);
    // TRANSLATORS: the column headings, at most 7, 6 and 20 cells: the hour's start time, its
    // number and its ruler.
    const std::string time = cells_of(_("TIME")).substr(0, 7);
    const std::string hour = cells_of(_("HOUR")).substr(0, 6);
    const std::string ruler = cells_of(_("RULER")).substr(0, 20);
    for (const int column : {5, 45}) {
        console.tab_to(column);
        console.write_text(time);
        console.tab_to(column + 8);
        console.write_text(hour);
        console.tab_to(column + 15);
        console.write_text(ruler);
    }
    console.write_line();
    console.set_color(Colour::cyan);
    console.write_text(std::string(rule_length, '_'));
    console.tab_to(41);
    console.write_line(std::string(rule_length, '_'));
}

// Start time from `column`, then the hour number ending 14 columns further on and the ruler.
void write_hour(Console& console, int column, const ClockTime& start, int k,
                std::string_view ruler) {
    console.tab_to(column);
    write_clock_time(console, start);
    console.tab_to(column + (k < 10 ? 14 : 13));
    console.write_text(std::to_string(k));
    console.tab_to(column + 17);
    console.write_text(ruler);
}

}  // namespace

void draw_hour_table(Console& console, const HourTable& table) {
    console.clear_screen();
    write_headings(console);
    for (int k = 1; k <= 13; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        write_hour(console, 1, table.day_hours[i], k, day_hour_rulers[i]);
        if (k <= 9) write_hour(console, 41, table.night_hours[i], k, night_hour_rulers[i]);
        console.write_line();
        if (k % 3 == 0) console.write_line();
    }
    console.write_text(std::string(2 * rule_length + 2, '_'));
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
