// A page drawn by itself onto a recording surface with a layout log of its own, as a year's
// calendar would draw it; and the names of the layout tests' cases.
#pragma once

#include <cairo.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "print/page_drawing.hpp"
#include "print/paper.hpp"

namespace quelvandor::testing {

enum class Language { english, spanish };

// `draw(cr, page)` draws the page; the frame is the page within its margins until it sets one.
template <class Draw>
LayoutLog laid_out_alone(Paper paper, Draw draw) {
    const PageSize page = landscape_size(paper);
    const cairo_rectangle_t bounds{0, 0, page.width, page.height};
    cairo_surface_t* surface = cairo_recording_surface_create(CAIRO_CONTENT_COLOR, &bounds);
    cairo_t* cr = cairo_create(surface);
    LayoutLog log;
    log.attach(cr);
    set_frame(cr, {page_margin, page_margin, page.width - 2 * page_margin,
                   page.height - 2 * page_margin});
    draw(cr, page);
    EXPECT_EQ(cairo_status(cr), CAIRO_STATUS_SUCCESS);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return log;
}

// "A4Englishsahagun": a layout case by its paper, its language and its rule's name.
inline std::string layout_case_name(Paper paper, Language language, std::string_view rule) {
    return std::string{paper == Paper::a4 ? "A4" : "Letter"} +
           (language == Language::english ? "English" : "Spanish") + std::string{rule};
}

}  // namespace quelvandor::testing
