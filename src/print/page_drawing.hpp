// Drawing on a page with cairo, and text set by Pango in DejaVu Sans, in the page's points.
#pragma once

#include <cairo.h>

#include <string_view>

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
