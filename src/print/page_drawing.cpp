// Text through Pango's cairo renderer, and the shapes the pages are drawn with.
#include "print/page_drawing.hpp"

#include <pango/pangocairo.h>

#include <algorithm>
#include <numbers>

namespace quelvandor {
namespace {

// The face of every text: DejaVu Sans, from fonts-dejavu-core, covers the accents of the
// Nahuatl and Spanish names.
constexpr const char* font_family = "DejaVu Sans";

PangoLayout* layout_of(cairo_t* cr, std::string_view text, const TextStyle& style) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family_static(font, font_family);
    pango_font_description_set_weight(font, style.weight == Weight::bold ? PANGO_WEIGHT_BOLD
                                                                          : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(font, style.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    // In the page's own units, whatever resolution the font map assumes.
    pango_font_description_set_absolute_size(font, style.size * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
    // Without kerning: a kerned pair such as "To" overlaps its glyphs, and PDF readers then
    // split the word when they extract, search or copy the text ("T ocoztontli").
    PangoAttrList* attributes = pango_attr_list_new();
    pango_attr_list_insert(attributes, pango_attr_font_features_new("kern 0"));
    pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);
    return layout;
}

const cairo_user_data_key_t layout_log_key{};

LayoutLog* log_of(cairo_t* cr) {
    return static_cast<LayoutLog*>(cairo_get_user_data(cr, &layout_log_key));
}

}  // namespace

void LayoutLog::attach(cairo_t* cr) { cairo_set_user_data(cr, &layout_log_key, this, nullptr); }

void set_frame(cairo_t* cr, Rect frame) {
    if (LayoutLog* log = log_of(cr)) log->frame = frame;
}

void note_mark(cairo_t* cr, Rect extents) {
    if (LayoutLog* log = log_of(cr)) log->marks.push_back({extents, log->frame, log->page});
}

void end_page(cairo_t* cr) {
    cairo_show_page(cr);
    if (LayoutLog* log = log_of(cr)) ++log->page;
}

void set_ink(cairo_t* cr, Ink ink) { cairo_set_source_rgb(cr, ink.red, ink.green, ink.blue); }

double draw_text(cairo_t* cr, std::string_view text, const TextStyle& style, const TextBox& box) {
    PangoLayout* layout = layout_of(cr, text, style);
    pango_layout_set_width(layout, static_cast<int>(box.width * PANGO_SCALE));
    if (box.lines > 1) {
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
        // Negative: at most this many lines, the last one ellipsized.
        pango_layout_set_height(layout, -box.lines);
    }
    pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
    switch (style.align) {
        case Align::left: pango_layout_set_alignment(layout, PANGO_ALIGN_LEFT); break;
        case Align::right: pango_layout_set_alignment(layout, PANGO_ALIGN_RIGHT); break;
        case Align::centre: pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER); break;
    }
    set_ink(cr, style.ink);
    cairo_move_to(cr, box.x, box.y);
    pango_cairo_show_layout(cr, layout);
    PangoRectangle logical{};
    pango_layout_get_extents(layout, nullptr, &logical);
    if (LayoutLog* log = log_of(cr)) {
        const auto points = [](int pango_units) {
            return static_cast<double>(pango_units) / PANGO_SCALE;
        };
        log->texts.push_back({std::string{text},
                              style.size,
                              {box.x + points(logical.x), box.y + points(logical.y),
                               points(logical.width), points(logical.height)},
                              log->frame,
                              log->page,
                              pango_layout_is_ellipsized(layout) != 0});
    }
    g_object_unref(layout);
    return static_cast<double>(logical.height) / PANGO_SCALE;
}

double text_width(cairo_t* cr, std::string_view text, const TextStyle& style) {
    PangoLayout* layout = layout_of(cr, text, style);
    int width = 0;
    int height = 0;
    pango_layout_get_size(layout, &width, &height);
    g_object_unref(layout);
    return static_cast<double>(width) / PANGO_SCALE;
}

TextStyle fitted(cairo_t* cr, std::string_view text, TextStyle style, double width,
                 double smallest) {
    const double natural = text_width(cr, text, style);
    // Text width grows in step with the size only near enough (the advances are rounded),
    // hence the few hundredths to spare.
    if (natural > width) style.size = std::max(smallest, 0.96 * style.size * width / natural);
    return style;
}

void fill_rectangle(cairo_t* cr, double x, double y, double width, double height, Ink ink) {
    set_ink(cr, ink);
    cairo_rectangle(cr, x, y, width, height);
    cairo_fill(cr);
}

void draw_number_dots(cairo_t* cr, int number, double x, double y, double radius, double pitch,
                      Ink ink) {
    set_ink(cr, ink);
    for (int i = 0; i < number; ++i) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + i * pitch, y, radius, 0, 2 * std::numbers::pi);
    }
    cairo_fill(cr);
    note_mark(cr, {x - radius, y - radius, (number - 1) * pitch + 2 * radius, 2 * radius});
}

}  // namespace quelvandor
