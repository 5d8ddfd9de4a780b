// The day signs' pictures on one sheet at 150 dpi, to look at: all twenty at 8 mm with their
// numbers, then at 20 mm with their names. sign_sheet OUTPUT.png
#include <cairo.h>

#include <cstdio>
#include <string>

#include "calendar/name_tables.hpp"
#include "print/sign_pictograms.hpp"

namespace {

constexpr double dots_per_mm = 150.0 / 25.4;

constexpr double mm(double length) { return length * dots_per_mm; }

void label(cairo_t* cr, const std::string& text, double x, double y) {
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, text.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    using namespace quelvandor;
    if (argc != 2) {
        std::fputs("usage: sign_sheet OUTPUT.png\n", stderr);
        return 2;
    }
    // Under 143 mm wide, so that the sheet is seen at its own size on a screen of 840 dots.
    constexpr double margin = mm(2);
    constexpr double small_row = mm(15);
    constexpr double large_column = mm(28);
    constexpr double large_row = mm(27);
    auto* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(mm(142)),
                                               static_cast<int>(mm(146)));
    auto* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, mm(2.5));
    for (int n = 1; n <= 20; ++n) {
        const double x = margin + ((n - 1) % 10) * mm(14);
        const double y = margin + ((n - 1) / 10) * small_row;
        draw_sign(cr, DaySign{n}, x, y, mm(8));
        label(cr, std::to_string(n), x + mm(9), y + mm(8));
    }
    const double top = margin + 2 * small_row + mm(2);
    for (int n = 1; n <= 20; ++n) {
        const double x = margin + ((n - 1) % 5) * large_column;
        const double y = top + ((n - 1) / 5) * large_row;
        draw_sign(cr, DaySign{n}, x, y, mm(20));
        label(cr, std::to_string(n) + " " + std::string{NameTables::sign_names[DaySign{n}]}, x,
              y + mm(23.5));
    }
    cairo_destroy(cr);
    const auto status = cairo_surface_write_to_png(surface, argv[1]);
    cairo_surface_destroy(surface);
    return status == CAIRO_STATUS_SUCCESS ? 0 : 1;
}
