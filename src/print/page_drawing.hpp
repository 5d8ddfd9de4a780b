// Drawing on a page with cairo, and text set by Pango in DejaVu Sans, in the page's points.
#pragma once

#include <cairo.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "print/print_palette.hpp"

namespace quelvandor {

enum class Weight { regular, bold };
enum class Align { left, right, centre };

struct TextStyle {
    double size;  // points
    Ink ink = PrintPalette::text;
    Weight weight = Weight::regular;
    bool italic = false;
    Align align = Align::left;
    // DejaVu Sans Condensed, for the notes that must share a narrow box.
    bool condensed = false;
    // The distance from one line's baseline to the next, as a share of the line's height;
    // 0 for the face's own.
    double line_spacing = 0;
};

// A text's box: its top-left corner and the width it may take. Text wider than a one-line
// box ends in an ellipsis; a box of `lines` > 1 wraps at words first.
struct TextBox {
    double x;
    double y;
    double width;
    int lines = 1;
};

// A rectangle on the page, in points from its top-left corner.
struct Rect {
    double x;
    double y;
    double width;
    double height;
};

// What was set down on the pages, for checking their layout: every text as Pango laid it
// out, every mark (a sign's picture, a number's dots), and the frame each must keep inside.
struct PlacedText {
    std::string text;
    double size;  // points
    Rect extents;  // the logical extents of the laid-out text
    Rect frame;
    int page;
    bool cut;  // ended in an ellipsis
};

struct PlacedMark {
    Rect extents;
    Rect frame;
    int page;
};

class LayoutLog {
public:
    // Kept on the context: whatever draws through it from then on is written here.
    void attach(cairo_t* cr);

    std::vector<PlacedText> texts;
    std::vector<PlacedMark> marks;
    Rect frame{0, 0, 0, 0};
    int page = 0;
};

// The box the texts and marks drawn from now on belong in: a day's cell, a table's cell, the
// page within its margins. Nothing when no log is attached.
void set_frame(cairo_t* cr, Rect frame);
// A mark drawn by other means than draw_text.
void note_mark(cairo_t* cr, Rect extents);
// Ends the page; the log counts it.
void end_page(cairo_t* cr);

// What a text takes in its box, as draw_text would set it.
struct TextMeasure {
    double width;
    double height;
    bool cut;
};

TextMeasure measure_text(cairo_t* cr, std::string_view text, const TextStyle& style,
                         const TextBox& box);

// Draws the text; returns the height it took.
double draw_text(cairo_t* cr, std::string_view text, const TextStyle& style, const TextBox& box);

// A stretch of a paragraph in an ink and slant of its own.
struct TextRun {
    std::string text;
    Ink ink;
    bool italic = false;
};

// One paragraph of runs set in the style's face and size, wrapped as draw_text wraps.
TextMeasure measure_runs(cairo_t* cr, std::span<const TextRun> runs, const TextStyle& style,
                         const TextBox& box);
double draw_runs(cairo_t* cr, std::span<const TextRun> runs, const TextStyle& style,
                 const TextBox& box);

// The width the text takes on one line.
double text_width(cairo_t* cr, std::string_view text, const TextStyle& style);

// No label is set smaller than this, in points.
inline constexpr double smallest_label = 7;

// The style made smaller, down to `smallest` points, so the text fits `width` on one line.
TextStyle fitted(cairo_t* cr, std::string_view text, TextStyle style, double width,
                 double smallest);

void set_ink(cairo_t* cr, Ink ink);

void fill_rectangle(cairo_t* cr, double x, double y, double width, double height, Ink ink);

// The number of the count as the codices write it: `number` dots in a row, from (x, y) the
// centre of the first, `pitch` apart.
void draw_number_dots(cairo_t* cr, int number, double x, double y, double radius, double pitch,
                      Ink ink);

// The number's dots in rows of five, so that 11 to 13 read as two rows and a few without
// counting: the block's top-left corner at (x, y), dots `pitch` apart across and down.
void draw_dots_in_fives(cairo_t* cr, int number, double x, double y, double radius, double pitch,
                        Ink ink);

// The width and height of that block.
constexpr double dots_block_width(int number, double radius, double pitch) noexcept {
    return ((number < 5 ? number : 5) - 1) * pitch + 2 * radius;
}
constexpr double dots_block_height(int number, double radius, double pitch) noexcept {
    return ((number + 4) / 5 - 1) * pitch + 2 * radius;
}

}  // namespace quelvandor
