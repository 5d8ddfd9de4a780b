// The week browser: the drawing of one week and the keys that step and choose weeks.
#include "screens/weeks/week_browser.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "calendar/ceremonies.hpp"
#include "calendar/name_tables.hpp"
#include "i18n/cp437.hpp"
#include "console/number_form.hpp"
#include "i18n/message_format.hpp"
#include "i18n/translate.hpp"
#include "reports/shown_names.hpp"

namespace quelvandor {
namespace {

constexpr int sign_name_column = 38;
constexpr int translation_column = 54;
constexpr int sign_number_column = 67;
// The prompts of Choose week stand left of the sign list's frame, which begins in column 36.
constexpr int prompt_area_width = 35;
constexpr int number_prompt_row = 21;
constexpr int sign_prompt_row = 23;

// The sign `place` - 1 places after the week's first sign, cyclically: place 1..20.
DaySign sign_at_place(DaySign first_sign, int place) {
    return wrapped_sign(first_sign.value() + place - 1);
}

// The sign, its translation and its number, from column 38 of the current row; the number's
// last digit stands in column 69 whether it has one digit or two.
void write_sign(Console& console, DaySign sign) {
    const int row = console.cursor_row();
    console.locate(row, sign_name_column);
    console.write_text(NameTables::sign_names[sign]);
    console.locate(row, translation_column);
    console.set_color(Colour::cyan);
    console.write_text(shown_text(NameTables::sign_translations[sign]));
    console.locate(row, sign_number_column);
    if (sign.value() < 10) console.write_text(" ");
    console.write_number_line(sign.value());
}

void write_day(Console& console, DayNumber number, DaySign sign) {
    const std::string_view name = NameTables::number_names[number];
    console.set_color(Colour::cyan);
    console.write_text("  ");
    console.write_text(name);
    console.write_spaces(20 - static_cast<int>(name.size()));
    console.set_color(Colour::green);
    if (number.value() < 10) console.write_text(" ");
    console.write_number(number.value());
    console.write_spaces(11);
    write_sign(console, sign);
}

void draw_frames(Console& console) {
    console.set_color(Colour::magenta);
    // Around the number columns, rows 1..17, columns 1..33.
    console.draw_box(4, 4, 256, 132);
    console.draw_box(0, 2, 260, 134);
    // Around the sign list, rows 1..24, columns 36..71.
    console.draw_box(288, 4, 560, 186);
    console.draw_box(284, 2, 564, 188);
    console.set_color(Colour::yellow);
    // Around the thirteen days, and a connector two pixels wide down to the caption.
    console.draw_box(180, 22, 394, 128);
    console.draw_line(272, 128, 272, 140);
    console.draw_line(273, 128, 273, 140);
    console.draw_line(172, 140, 273, 140);
    console.draw_line(172, 140, 172, 144);
    console.draw_line(173, 140, 173, 144);
}

std::string number_prompt() { return cells_of(_("number")); }

void clear_prompt_rows(Console& console, int first_row, int last_row) {
    for (int row = first_row; row <= std::min(last_row, scrolling_rows); ++row) {
        console.locate(row, 1);
        console.write_spaces(prompt_area_width);
    }
}

// The week as it stood when Choose week began, with its options cleared and the answers taken
// so far written back at their prompts.
void redraw_for_choice(Console& console, DaySign shown,
                       std::optional<std::string_view> number_line) {
    console.clear_screen();
    draw_week(console, shown);
    clear_prompt_rows(console, 20, 24);
    if (!number_line) return;
    console.locate(number_prompt_row, 2);
    console.write_text(prompt_text(number_prompt(), QuestionMark::yes));
    console.write_text(*number_line);
}

// A whole number in [low, high] and the line it was typed as.
struct TypedWhole {
    int value;
    std::string line;
};

// Asks at (row, 2) until a whole number in [low, high] is typed. After a refusal the week is
// drawn again as it stood, so that no earlier typing is left over the sign list, and a line
// that is not a number gets its "Redo from start" on the row below, inside the prompts' area:
// written on the prompt's own line, it would scroll the whole week up a row.
TypedWhole ask_in_range(Console& console, int row, std::string_view prompt, int low, int high,
                 DaySign shown, std::optional<std::string_view> number_line) {
    for (;;) {
        console.locate(row, 2);
        std::string line = console.read_text(prompt, QuestionMark::yes);
        const std::optional<double> value = parse_number_line(line);
        if (value && *value >= low && *value <= high && *value == std::floor(*value)) {
            return {static_cast<int>(*value), std::move(line)};
        }
        redraw_for_choice(console, shown, number_line);
        if (!value) {
            console.locate(row + 1, 2);
            // 0, which an empty line gives, is not offered: it stands for 1.
            console.write_text(redo_from_start(AskedRange{std::max(low, 1), high}));
        }
    }
}

DaySign choose_week(Console& console, DaySign shown) {
    clear_prompt_rows(console, 20, 24);
    // 0, which an empty line gives, counts as 1: the sign's own week.
    const TypedWhole number =
        ask_in_range(console, number_prompt_row, number_prompt(), 0, 13, shown, std::nullopt);
    clear_prompt_rows(console, number_prompt_row + 1, 24);
    const TypedWhole sign =
        ask_in_range(console, sign_prompt_row, cells_of(_("sign #")), 1, 20, shown, number.line);
    return week_first_sign(DayNumber{std::max(1, number.value)}, DaySign{sign.value});
}

}  // namespace

void draw_week(Console& console, DaySign first_sign) {
    console.set_color(Colour::green);
    console.locate(19, 11);
    console.write_line(
        // TRANSLATORS: %s the sign of the day numbered 1 that opens the thirteen-day week.
        format_message(cells_of(_("Week of One %s")), {NameTables::sign_names[first_sign]}));

    // Each heading stands where its column begins, and stops short of the next one.
    console.set_color(Colour::light_blue);
    console.locate(2, 1);
    // TRANSLATORS: the headings of the week's columns: at most 17, 17, 12 and 28 cells.
    console.write_text(cells_of(_("  Nahuatl numbers")).substr(0, 17));
    console.locate(2, 21);
    console.write_text(cells_of(_("translation")).substr(0, 17));
    console.locate(2, 39);
    console.write_text(cells_of(_("signs")).substr(0, 12));
    console.locate(2, 52);
    console.write_line(cells_of(_("translation/sign #")).substr(0, 28));
    console.write_line();

    for (int n = 1; n <= 13; ++n) write_day(console, DayNumber{n}, sign_at_place(first_sign, n));
    for (int place = 14; place <= 20; ++place) {
        write_sign(console, sign_at_place(first_sign, place));
    }

    draw_frames(console);

    console.set_color(Colour::brown);
    // The three options stand one under the other, after the label on the first row.
    const std::string label = cells_of(_("options: "));
    const int options_column = 2 + static_cast<int>(label.size());
    console.locate(21, 2);
    console.write_line(label + cells_of(_("Previous week")));
    console.locate(22, options_column);
    console.write_text(cells_of(_("Next week")));
    console.locate(23, options_column);
    console.write_line(cells_of(_("Choose week")));
    console.locate(25, 28);
    console.write_text(cells_of(_("press M to return to menu")));
}

void week_browser(Console& console) {
    DaySign first_sign{1};
    for (;;) {
        console.clear_screen();
        draw_week(console, first_sign);
        for (;;) {
            const char key = command_letter(console.wait_key());
            if (key == 'm') return;
            if (key == 'p') {
                first_sign = previous_week_sign(first_sign);
            } else if (key == 'n') {
                first_sign = next_week_sign(first_sign);
            } else if (key == 'c') {
                first_sign = choose_week(console, first_sign);
            } else {
                continue;
            }
            break;
        }
    }
}

}  // namespace quelvandor
