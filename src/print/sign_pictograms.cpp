/*
 * Draws a day sign by going through its steps twice: first the lines, curves and rings, gathered
 * into one path and stroked, then the dots, gathered and filled. The steps' 100-unit box is mapped
 * onto the caller's square by the context's transform. The caller's path and state are put back
 * before the mark is noted in the caller's own coordinates.
 */
#include "print/sign_pictograms.hpp"

#include <cmath>
#include <cstddef>
#include <numbers>

#include "print/page_drawing.hpp"
#include "print/sign_pictogram_data.hpp"

namespace quelvandor {

void draw_sign(cairo_t* cr, DaySign sign, double x, double y, double size) {
    // Signs count from 1 and the table from 0: sign 8 takes entry 7.
    const auto steps = sign_pictogram_steps[static_cast<std::size_t>(sign.value() - 1)];
    // The path is no part of the saved state: the caller's is kept aside and put back.
    auto* callers_path = cairo_copy_path(cr);
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_translate(cr, x, y);
    // The pen is scaled too: at size 25 the stroke of 6 comes out 1.5 wide.
    cairo_scale(cr, size / sign_pictogram_box, size / sign_pictogram_box);
    cairo_set_line_width(cr, sign_pictogram_stroke);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The strokes first, as one path, then the dots, which are filled.
    for (const auto& step : steps) {
        const auto v = [&](std::size_t i) { return static_cast<double>(step.values[i]); };
        switch (step.op) {
        case PictogramOp::move: cairo_move_to(cr, v(0), v(1)); break;
        case PictogramOp::line: cairo_line_to(cr, v(0), v(1)); break;
        case PictogramOp::curve: cairo_curve_to(cr, v(0), v(1), v(2), v(3), v(4), v(5)); break;
        case PictogramOp::close: cairo_close_path(cr); break;
        case PictogramOp::ring:
            // Without this, cairo_arc would draw a line from the current point to the circle.
            cairo_new_sub_path(cr);
            cairo_arc(cr, v(0), v(1), v(2), 0.0, 2.0 * std::numbers::pi);
            cairo_close_path(cr);
            break;
        case PictogramOp::dot: break;
        }
    }
    // Stroking also clears the path, so the fill below takes in the dots alone.
    cairo_stroke(cr);
    for (const auto& step : steps) {
        if (step.op != PictogramOp::dot) continue;
        cairo_new_sub_path(cr);
        cairo_arc(cr, static_cast<double>(step.values[0]), static_cast<double>(step.values[1]),
                  static_cast<double>(step.values[2]), 0.0, 2.0 * std::numbers::pi);
    }
    cairo_fill(cr);
    cairo_restore(cr);
    // Has to follow the restore: the copy is in the caller's coordinates and would be shifted and
    // scaled under the sign's transform.
    cairo_append_path(cr, callers_path);
    cairo_path_destroy(callers_path);
    note_mark(cr, {x, y, size, size});
}

}  // namespace quelvandor
