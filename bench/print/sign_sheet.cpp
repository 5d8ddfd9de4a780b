// The day signs' pictures on one sheet at 150 dpi, each at 8 mm and at 20 mm beside its
// name, to look at: sign_sheet OUTPUT.png
#include <cairo.h>

#include <cstdio>
#include <string>

#include "calendar/name_tables.hpp"
#include "print/sign_pictograms.hpp"

int main(int argc, char** argv) {
    using namespace quelvandor;
    if (argc != 2) {
        std::fputs("usage: sign_sheet OUTPUT.png\n", stderr);
        return 2;
    }
    constexpr double dots_per_mm = 150.0 / 25.4;
    constexpr double small = 8.0 * dots_per_mm;
    constexpr double large = 20.0 * dots_per_mm;
    constexpr double row = large + 12.0 * dots_per_mm;
    constexpr double column = 95.0 * dots_per_mm;
    constexpr int rows = 10;
    auto* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(2 * column),
                                               static_cast<int>(rows * row + 20));
    auto* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 3.0 * dots_per_mm);
    for (int n = 1; n <= 20; ++n) {
        const double x = ((n - 1) / rows) * column + 20;
        const double y = ((n - 1) % rows) * row + 20;
        const std::string name =
            std::to_string(n) + " " + std::string{NameTables::sign_names[DaySign{n}]};
        cairo_move_to(cr, x, y + large + 4.5 * dots_per_mm);
        cairo_show_text(cr, name.c_str());
        draw_sign(cr, DaySign{n}, x, y + large - small, small);
        draw_sign(cr, DaySign{n}, x + small + 10 * dots_per_mm, y, large);
    }
    cairo_destroy(cr);
    const auto status = cairo_surface_write_to_png(surface, argv[1]);
    cairo_surface_destroy(surface);
    return status == CAIRO_STATUS_SUCCESS ? 0 : 1;
}
