// Each key is a small sample drawn as the cells draw it, and a phrase beside it; ten keys in
// two rows of five.
#include "print/month_legend.hpp"

#include <algorithm>
#include <array>
#include <functional>
#include <string>

#include "calendar/day_count.hpp"
#include "print/day_cell.hpp"
#include "print/page_texts.hpp"
#include "print/sign_pictograms.hpp"

namespace quelvandor {
namespace {

// Draws the legend of the month page into a box the caller gives. The table of keys pairs each
// phrase with a function that draws its sample, and the drawing loop turns a key's index into a
// column and a row, hands the function its box under a clip, then sets the phrase in what is left
// of the key's width. The bars, shades, inks and hatching come from the same constants and
// functions as the day cells, so a change there shows here too.
constexpr double inset = 4;
constexpr double sample_width = 24;
constexpr double key_text = 7;

struct Key {
    std::string text;
    std::function<void(cairo_t*, Rect)> sample;  // drawn in its box, sample_width wide
};

void sample_text(cairo_t* cr, Rect box, const std::string& text, Ink ink) {
    draw_text(cr, text, {.size = 10, .ink = ink, .weight = Weight::bold, .align = Align::centre},
              {box.x, box.y + box.height / 2 - 6.5, box.width});
}

// The order here is the order on the page: the first five fill the upper row, the rest the lower.
// Built anew at each call, so the phrases are asked for at drawing time.
std::array<Key, 10> keys() {
    return {{
        {PageTexts::legend_gregorian_day(),
         [](cairo_t* cr, Rect box) { sample_text(cr, box, "28", PrintPalette::gregorian_day); }},
        {PageTexts::legend_solar_place(),
         [](cairo_t* cr, Rect box) { sample_text(cr, box, "14", PrintPalette::solar_month); }},
        {PageTexts::legend_number(),
         [](cairo_t* cr, Rect box) {
             draw_text(cr, "13",
                       {.size = 10, .ink = PrintPalette::count, .weight = Weight::bold},
                       {box.x, box.y + box.height / 2 - 6.5, 14});
             // Dots smaller and closer than a cell's, as only 10 of the sample's 24 points remain
             // beside the digits.
             draw_dots_in_fives(cr, 13, box.x + 14, box.y + box.height / 2 - 4.6, 1.1, 2.3,
                                PrintPalette::text);
         }},
        {PageTexts::legend_sign(),
         [](cairo_t* cr, Rect box) {
             set_ink(cr, PrintPalette::text);
             // The largest square that fits, centred across the box: in one 24 wide and 16 high
             // the sign is 16 and starts 4 in.
             const double size = std::min(box.height, box.width);
             draw_sign(cr, DaySign{3}, box.x + (box.width - size) / 2, box.y, size);
         }},
        {PageTexts::legend_notes(),
         [](cairo_t* cr, Rect box) {
             draw_text(cr, "Tlaloc", {.size = 7, .ink = PrintPalette::patron, .italic = true},
                       {box.x, box.y + box.height / 2 - 4.5, box.width});
         }},
        {PageTexts::legend_month_start(),
         [](cairo_t* cr, Rect box) {
             fill_rectangle(cr, box.x + box.width / 2 - 6, box.y, month_start_bar, box.height,
                            PrintPalette::month_start);
         }},
        {PageTexts::legend_week_start(),
         [](cairo_t* cr, Rect box) {
             fill_rectangle(cr, box.x, box.y + 2, box.width, week_start_bar, PrintPalette::count);
         }},
        {PageTexts::legend_nemontemi(),
         [](cairo_t* cr, Rect box) {
             fill_rectangle(cr, box.x, box.y, box.width, box.height, PrintPalette::nemontemi_shade);
         }},
        {PageTexts::legend_empty_cell(),
         [](cairo_t* cr, Rect box) {
             fill_rectangle(cr, box.x, box.y, box.width, box.height,
                            PrintPalette::empty_cell_shade);
         }},
        {PageTexts::legend_uncounted(), [](cairo_t* cr, Rect box) { hatch(cr, box); }},
    }};
}

}  // namespace

void draw_month_legend(cairo_t* cr, Rect box) {
    // Over the grid's lines where it stands in empty cells.
    fill_rectangle(cr, box.x, box.y, box.width, box.height, PrintPalette::paper);
    set_ink(cr, PrintPalette::quiet_text);
    cairo_set_line_width(cr, 0.6);
    cairo_rectangle(cr, box.x, box.y, box.width, box.height);
    cairo_stroke(cr);
    // One inset is taken off before dividing, so a box 504 wide gives keys of 100, and the last
    // phrase ends an inset short of the frame.
    const double key_width = (box.width - inset) / 5;
    const double key_height = (box.height - inset) / 2;
    const std::array<Key, 10> all = keys();
    for (std::size_t i = 0; i < all.size(); ++i) {
        // The divisors 5 and 2 are tied to the ten keys: index 6 lands in the second column of the
        // lower row, while an index of 10 would fall below the box.
        const double x = box.x + inset + static_cast<double>(i % 5) * key_width;
        const double y = box.y + inset / 2 + static_cast<double>(i / 5) * key_height;
        const Rect sample{x, y + 2, sample_width, key_height - 4};
        set_frame(cr, {x, y, key_width - inset, key_height});
        cairo_save(cr);
        cairo_rectangle(cr, sample.x, sample.y, sample.width, sample.height);
        cairo_clip(cr);
        all[i].sample(cr, sample);
        // Lifts the sample's clip, which would otherwise cut away the phrase beside it.
        cairo_restore(cr);
        const double text_left = x + sample_width + 4;
        constexpr double line_height = 8.2;  // of 7-point DejaVu Sans
        // A key 20 high takes two lines; one lower than a single line still gets one.
        const int lines = std::max(1, static_cast<int>(key_height / line_height));
        const TextBox text_box{text_left, y, x + key_width - inset - text_left, lines};
        const TextStyle style{.size = key_text, .ink = PrintPalette::text, .condensed = true};
        // Measured from the key's top first, since the wrapped height decides how far down the
        // phrase starts to stand centred.
        const double height = measure_text(cr, all[i].text, style, text_box).height;
        draw_text(cr, all[i].text, style,
                  {text_box.x, y + (key_height - height) / 2, text_box.width, lines});
    }
}

}  // namespace quelvandor
