// A day's cell, set from the top: the Gregorian day with the count's number and its dots
// beside it, the place in the twenty-day month under the day, the sign's picture with its
// name and meaning, then the notes, which wrap down the rest of the cell. A cell that cannot
// hold it all at the first sizes takes the next smaller ones, none below seven points.
#include "print/day_cell.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "calendar/name_tables.hpp"
#include "i18n/translate.hpp"
#include "print/page_texts.hpp"
#include "print/sign_pictograms.hpp"

namespace quelvandor {
namespace {

constexpr double padding = 4;
constexpr double dots_gap = 2.5;  // between the number's digits and its dots
struct CellSizes {
    double picture;  // points; 23 is 8.1 mm, where the strokes still read
    double day;
    double number;
    double place;
    double sign;
    double meaning;
    double note;
    double note_spacing = 0;  // the face's own
};

// Largest first; the count, the sign and the place keep their lead over the rest.
constexpr std::array<CellSizes, 8> cell_sizes{{
    {30, 20, 20, 10.5, 14, 9, 8},
    {27, 18.5, 18.5, 10, 13, 8.5, 8},
    {25, 17, 17, 9.5, 12, 8, 7.5},
    {23, 16, 16, 9, 11.5, 8, 7.5},
    {23, 15, 15, 8.5, 11, 7.5, 7},
    {23, 14, 14, 8, 10.5, 7, 7},
    {23, 13, 13, 7.5, 10, 7, 7},
    {23, 12, 12, 7, 9.5, 7, 7, 0.9},
}};

// A text set at a place of the cell.
struct Placed {
    std::string text;
    TextStyle style;
    TextBox box;
};

struct CellLayout {
    std::vector<Placed> texts;
    double dots_x = 0;
    double dots_y = 0;
    double picture_x = 0;
    double picture_y = 0;
    double picture = 0;
    std::vector<TextRun> notes;
    TextStyle notes_style{.size = 7};
    TextBox notes_box{0, 0, 0};
    double bottom = 0;  // below the last text
    bool cut = false;   // some text ends in an ellipsis
};

// The patron of the twenty-day month the day begins, the lord of the thirteen-day week it
// begins, and the deity of its ceremony, as one paragraph: one note may end and the next begin
// on a line.
std::vector<TextRun> notes_of(const DayCell& day) {
    std::vector<TextRun> notes;
    if (day.month_start) {
        const std::string_view patron = translated_name(NameTables::month_patrons[day.solar_month]);
        if (!patron.empty()) notes.push_back({std::string{patron}, PrintPalette::patron, false});
    }
    if (day.count.number.value() == 1) {
        notes.push_back({PageTexts::week_lord(NameTables::week_rulers[day.count.sign]),
                         PrintPalette::count, false});
    }
    if (day.ceremony != 0) {
        const CeremonyIndex index{day.ceremony};
        notes.push_back({ceremony_patron_recorded(index)
                             ? PageTexts::ceremony_for(NameTables::ceremony_patrons[index])
                             : PageTexts::moveable_ceremony(),
                         PrintPalette::solar_month, true});
    }
    std::vector<TextRun> paragraph;
    for (TextRun& note : notes) {
        if (!paragraph.empty()) {
            paragraph.push_back({" \u00B7 ", PrintPalette::quiet_text});
        }
        paragraph.push_back(std::move(note));
    }
    return paragraph;
}

// As many lines as the text may take: all it needs, the box's width permitting.
constexpr int any_lines = 6;

CellLayout counted_layout(cairo_t* cr, Rect cell, int day_of_month, const DayCell& day,
                          const CellSizes& sizes) {
    CellLayout layout;
    const double left = cell.x + padding;
    const double right = cell.x + cell.width - padding;
    const double width = right - left;
    // Below the week's bar, which the digits' ascent leaves room for in part.
    const double top = cell.y + 1 + (day.count.number.value() == 1 ? week_start_bar - 1 : 0);
    const auto place = [&](std::string text, const TextStyle& style, const TextBox& box) {
        const TextMeasure measure = measure_text(cr, text, style, box);
        layout.cut = layout.cut || measure.cut;
        layout.texts.push_back({std::move(text), style, box});
        return measure;
    };

    // The day at the left; at the right the number as one unit, its digits and then its dots.
    const TextMeasure gregorian =
        place(std::to_string(day_of_month),
              {.size = sizes.day, .ink = PrintPalette::gregorian_day, .weight = Weight::bold},
              {left, top, width / 2});
    const int number = day.count.number.value();
    const TextStyle number_style{
        .size = sizes.number, .ink = PrintPalette::count, .weight = Weight::bold};
    const std::string digits = std::to_string(number);
    const double digits_width = text_width(cr, digits, number_style);
    const double block = dots_block_width(number, cell_dot_radius, cell_dot_pitch);
    const double digits_left = right - block - dots_gap - digits_width;
    const TextMeasure count = place(digits, number_style, {digits_left, top, digits_width});
    layout.dots_x = right - block;
    // Centred on the digits' height, which stand from about a quarter of their line's height.
    layout.dots_y = top + 0.56 * count.height -
                    dots_block_height(number, cell_dot_radius, cell_dot_pitch) / 2;
    double y = top + std::max(gregorian.height, count.height);

    // The place in the twenty-day month across the cell, on a second line where it must.
    const TextStyle place_style{
        .size = sizes.place,
        .ink = day.month_start ? PrintPalette::month_start : PrintPalette::solar_month,
        .weight = day.month_start ? Weight::bold : Weight::regular};
    y += place(PageTexts::solar_month_place(day.solar_month, day.solar_month_day), place_style,
               {left, y, width, 2})
             .height +
         1.5;

    // The sign's picture, its name and meaning beside it.
    layout.picture_x = left;
    layout.picture_y = y;
    const double name_left = left + sizes.picture + 4;
    const double name_width = right - name_left;
    const std::string_view sign = NameTables::sign_names[day.count.sign];
    const TextStyle sign_style =
        fitted(cr, sign, {.size = sizes.sign, .ink = PrintPalette::text, .weight = Weight::bold},
               name_width, std::max(smallest_label, sizes.sign - 2.5));
    const double name_height = place(std::string{sign}, sign_style, {name_left, y, name_width}).height;
    const double meaning_height =
        place(std::string{translated_name(NameTables::sign_translations[day.count.sign])},
              {.size = sizes.meaning, .ink = PrintPalette::quiet_text, .italic = true, .condensed = true},
              {name_left, y + name_height, name_width, 2})
            .height;
    y += std::max(sizes.picture, name_height + meaning_height) + 0.5;
    layout.picture = sizes.picture;

    layout.notes = notes_of(day);
    if (!layout.notes.empty()) {
        layout.notes_style = {
            .size = sizes.note, .condensed = true, .line_spacing = sizes.note_spacing};
        layout.notes_box = {left, y, width, any_lines};
        const TextMeasure notes = measure_runs(cr, layout.notes, layout.notes_style, layout.notes_box);
        layout.cut = layout.cut || notes.cut;
        y += notes.height;
    }
    layout.bottom = y;
    return layout;
}

CellLayout uncounted_layout(cairo_t* cr, Rect cell, int day_of_month, const CellSizes& sizes) {
    CellLayout layout;
    const double left = cell.x + padding;
    const double width = cell.width - 2 * padding;
    double y = cell.y + 1;
    const auto place = [&](std::string text, const TextStyle& style, const TextBox& box) {
        const TextMeasure measure = measure_text(cr, text, style, box);
        layout.cut = layout.cut || measure.cut;
        layout.texts.push_back({std::move(text), style, box});
        return measure.height;
    };
    y += place(std::to_string(day_of_month),
               {.size = sizes.day, .ink = PrintPalette::gregorian_day, .weight = Weight::bold},
               {left, y, width});
    y += place(PageTexts::leap_day(),
               {.size = sizes.sign, .ink = PrintPalette::text, .weight = Weight::bold},
               {left, y, width, 2});
    y += place(PageTexts::uncounted(), {.size = sizes.meaning, .ink = PrintPalette::quiet_text},
               {left, y, width, any_lines});
    layout.bottom = y;
    return layout;
}

}  // namespace

void hatch(cairo_t* cr, Rect box) {
    cairo_save(cr);
    cairo_rectangle(cr, box.x, box.y, box.width, box.height);
    cairo_clip(cr);
    set_ink(cr, PrintPalette::leap_day_hatch);
    cairo_set_line_width(cr, 0.7);
    for (double d = -box.height; d < box.width; d += 7) {
        cairo_move_to(cr, box.x + d, box.y + box.height);
        cairo_line_to(cr, box.x + d + box.height, box.y);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

void draw_cell_marks(cairo_t* cr, Rect cell, const DayCell& day) {
    if (day.uncounted) {
        hatch(cr, cell);
        return;
    }
    if (day.solar_month == nemontemi) {
        fill_rectangle(cr, cell.x, cell.y, cell.width, cell.height, PrintPalette::nemontemi_shade);
    }
    if (day.count.number.value() == 1) {
        fill_rectangle(cr, cell.x, cell.y, cell.width, week_start_bar, PrintPalette::count);
    }
    if (day.month_start) {
        fill_rectangle(cr, cell.x, cell.y, month_start_bar, cell.height, PrintPalette::month_start);
    }
}

namespace {

CellLayout layout_at(cairo_t* cr, Rect cell, int day_of_month, const DayCell& day,
                     std::size_t step) {
    return day.uncounted ? uncounted_layout(cr, cell, day_of_month, cell_sizes[step])
                         : counted_layout(cr, cell, day_of_month, day, cell_sizes[step]);
}

bool fits(const CellLayout& layout, Rect cell) {
    return !layout.cut && layout.bottom <= cell.y + cell.height - 1;
}

}  // namespace

std::size_t cell_size_step(cairo_t* cr, Rect cell, int day_of_month, const DayCell& day,
                           std::size_t from) {
    std::size_t step = from;
    while (step + 1 < cell_sizes.size() && !fits(layout_at(cr, cell, day_of_month, day, step), cell)) {
        ++step;
    }
    return step;
}

void draw_cell_texts(cairo_t* cr, Rect cell, int day_of_month, const DayCell& day,
                     std::size_t step) {
    const CellLayout layout = layout_at(cr, cell, day_of_month, day, step);
    set_frame(cr, {cell.x + 1, cell.y, cell.width - 2, cell.height});
    for (const Placed& text : layout.texts) draw_text(cr, text.text, text.style, text.box);
    if (!layout.notes.empty()) draw_runs(cr, layout.notes, layout.notes_style, layout.notes_box);
    if (day.uncounted) return;
    const int number = day.count.number.value();
    draw_dots_in_fives(cr, number, layout.dots_x, layout.dots_y, cell_dot_radius, cell_dot_pitch,
                       PrintPalette::count);
    set_ink(cr, PrintPalette::text);
    draw_sign(cr, day.count.sign, layout.picture_x, layout.picture_y, layout.picture);
}

}  // namespace quelvandor
