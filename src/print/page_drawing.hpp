// Drawing on a page with cairo, and text set by Pango in DejaVu Sans, in the page's points.
#pragma once

#include <cairo.h>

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

// Draws the text; returns the height it took.
double draw_text(cairo_t* cr, std::string_view text, const TextStyle& style, const TextBox& box);

// The width the text takes on one line.
double text_width(cairo_t* cr, std::string_view text, const TextStyle& style);

// The style made smaller, down to `smallest` points, so the text fits `width` on one line.
TextStyle fitted(cairo_t* cr, std::string_view text, TextStyle style, double width,
                 double smallest);

void set_ink(cairo_t* cr, Ink ink);

void fill_rectangle(cairo_t* cr, double x, double y, double width, double height, Ink ink);

// The number of the count as the codices write it: `number` dots in a row, from (x, y) the
// centre of the first, `pitch` apart.
void draw_number_dots(cairo_t* cr, int number, double x, double y, double radius, double pitch,
                      Ink ink);

}  // namespace quelvandor
