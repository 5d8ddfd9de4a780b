// Text through Pango's cairo renderer, and the shapes the pages are drawn with.
#include "print/page_drawing.hpp"

#include <pango/pangocairo.h>

#include <algorithm>
#include <span>
#include <string>
#include <numbers>

namespace quelvandor {
namespace {

// The face of every text: DejaVu Sans, from fonts-dejavu-core, covers the accents of the
// Nahuatl and Spanish names; its condensed faces come from fonts-dejavu-extra.
constexpr const char* font_family = "DejaVu Sans";

// The caller owns the returned layout and must release it with g_object_unref. When runs are
// given, text must be their texts joined in the same order, because the runs are located by byte
// offsets alone.
PangoLayout* layout_of(cairo_t* cr, std::string_view text, const TextStyle& style,
                       std::span<const TextRun> runs = {}) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    // Unhinted metrics, whatever the surface: a page then takes the same layout in a PDF, an
    // SVG, a PNG and the layout's own check, and no width is rounded to whole points.
    static cairo_font_options_t* const unhinted = [] {
        // Built once, on the first call, and kept for the life of the program, so every layout
        // shares the same options.
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        return options;
    }();
    pango_cairo_context_set_font_options(pango_layout_get_context(layout), unhinted);
    // A layout does not notice changes to its context by itself; without this call it could go on
    // using measurements made under the earlier font options.
    pango_layout_context_changed(layout);
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family_static(font, font_family);
    pango_font_description_set_weight(font, style.weight == Weight::bold ? PANGO_WEIGHT_BOLD
                                                                          : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(font, style.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    if (style.condensed) pango_font_description_set_stretch(font, PANGO_STRETCH_CONDENSED);
    // In the page's own units, whatever resolution the font map assumes.
    pango_font_description_set_absolute_size(font, style.size * PANGO_SCALE);
    // The layout keeps its own copy of the description, so this one can be freed at once.
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    // The length is passed in bytes because a string_view need not end in a null character. Pango
    // copies the text, so the view need not outlive the call.
    pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
    // Without kerning: a kerned pair such as "To" overlaps its glyphs, and PDF readers then
    // split the word when they extract, search or copy the text ("T ocoztontli").
    PangoAttrList* attributes = pango_attr_list_new();
    pango_attr_list_insert(attributes, pango_attr_font_features_new("kern 0"));
    // Maps a channel from 0 to 1 onto Pango's 16 bits, rounding to the nearest: 0.5 becomes 32768
    // and 1 becomes 65535. A value outside that range would not fit.
    const auto channel = [](double value) { return static_cast<guint16>(value * 65535 + 0.5); };
    guint start = 0;
    for (const TextRun& run : runs) {
        // Offsets count UTF-8 bytes, not letters, and the end is exclusive. Runs of "a " and
        // "México" cover 0 to 2 and 2 to 9, since the accented letter takes two bytes.
        const auto end = static_cast<guint>(start + run.text.size());
        PangoAttribute* ink =
            pango_attr_foreground_new(channel(run.ink.red), channel(run.ink.green), channel(run.ink.blue));
        ink->start_index = start;
        ink->end_index = end;
        // The list takes ownership of each attribute inserted, so none is freed here.
        pango_attr_list_insert(attributes, ink);
        if (run.italic) {
            PangoAttribute* italic = pango_attr_style_new(PANGO_STYLE_ITALIC);
            italic->start_index = start;
            italic->end_index = end;
            pango_attr_list_insert(attributes, italic);
        }
        start = end;
    }
    pango_layout_set_attributes(layout, attributes);
    // The layout holds its own reference to the list, so only this function's reference is
    // dropped.
    pango_attr_list_unref(attributes);
    return layout;
}

// Cairo identifies the data by this key's address, not its contents, so attach and log_of must use
// this one object.
const cairo_user_data_key_t layout_log_key{};

// Null when no log was attached, which is why each use tests the result first.
LayoutLog* log_of(cairo_t* cr) {
    return static_cast<LayoutLog*>(cairo_get_user_data(cr, &layout_log_key));
}

}  // namespace

// No destroy function is given, so the context does not own the log: it must stay alive, and at
// the same address, as long as anything is drawn through the context.
void LayoutLog::attach(cairo_t* cr) { cairo_set_user_data(cr, &layout_log_key, this, nullptr); }

void set_frame(cairo_t* cr, Rect frame) {
    if (LayoutLog* log = log_of(cr)) log->frame = frame;
}

// The frame and page are copied as they stand now, so set_frame has to come before the marks and
// texts that belong in it.
void note_mark(cairo_t* cr, Rect extents) {
    if (LayoutLog* log = log_of(cr)) log->marks.push_back({extents, log->frame, log->page});
}

void end_page(cairo_t* cr) {
    cairo_show_page(cr);
    // Counted after the page is shown, so entries of the first page carry the log's starting
    // number, 0.
    if (LayoutLog* log = log_of(cr)) ++log->page;
}

void set_ink(cairo_t* cr, Ink ink) { cairo_set_source_rgb(cr, ink.red, ink.green, ink.blue); }

namespace {

// Both measuring and drawing build their layout here, so a measured height or cut matches what is
// later drawn with the same arguments.
PangoLayout* boxed_layout(cairo_t* cr, std::string_view text, const TextStyle& style,
                          const TextBox& box, std::span<const TextRun> runs = {}) {
    PangoLayout* layout = layout_of(cr, text, style, runs);
    pango_layout_set_width(layout, static_cast<int>(box.width * PANGO_SCALE));
    // A one-line box keeps Pango's default height, which together with the ellipsis below holds a
    // paragraph to a single line.
    if (box.lines > 1) {
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
        if (style.line_spacing > 0) {
            pango_layout_set_line_spacing(layout, static_cast<float>(style.line_spacing));
        }
        // Negative: at most this many lines, the last one ellipsized.
        pango_layout_set_height(layout, -box.lines);
    }
    pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
    switch (style.align) {
        case Align::left: pango_layout_set_alignment(layout, PANGO_ALIGN_LEFT); break;
        case Align::right: pango_layout_set_alignment(layout, PANGO_ALIGN_RIGHT); break;
        case Align::centre: pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER); break;
    }
    return layout;
}

double points(int pango_units) { return static_cast<double>(pango_units) / PANGO_SCALE; }

}  // namespace

namespace {

// Keeps the order of the runs with nothing between them, as the offsets in layout_of require; any
// spaces must be in the runs themselves.
std::string joined(std::span<const TextRun> runs) {
    std::string text;
    for (const TextRun& run : runs) text += run.text;
    return text;
}

TextMeasure measured(cairo_t* cr, std::string_view text, const TextStyle& style,
                     const TextBox& box, std::span<const TextRun> runs) {
    PangoLayout* layout = boxed_layout(cr, text, style, box, runs);
    PangoRectangle logical{};
    // The logical extents cover the full line height, not just the inked shapes, so heights stay
    // even whichever letters occur.
    pango_layout_get_extents(layout, nullptr, &logical);
    const TextMeasure measure{points(logical.width), points(logical.height),
                              pango_layout_is_ellipsized(layout) != 0};
    g_object_unref(layout);
    return measure;
}

double drawn(cairo_t* cr, std::string_view text, const TextStyle& style, const TextBox& box,
             std::span<const TextRun> runs) {
    PangoLayout* layout = boxed_layout(cr, text, style, box, runs);
    // The style's ink is the source for text without a colour of its own; the foreground attribute
    // of a run overrides it.
    set_ink(cr, style.ink);
    cairo_move_to(cr, box.x, box.y);
    pango_cairo_show_layout(cr, layout);
    PangoRectangle logical{};
    pango_layout_get_extents(layout, nullptr, &logical);
    if (LayoutLog* log = log_of(cr)) {
        // The logical offset carries the alignment. A text 30 wide, set right in a box 100 wide at
        // x 50, has an offset of 70, so its extents begin at 120.
        log->texts.push_back({std::string{text},
                              style.size,
                              {box.x + points(logical.x), box.y + points(logical.y),
                               points(logical.width), points(logical.height)},
                              log->frame,
                              log->page,
                              pango_layout_is_ellipsized(layout) != 0});
    }
    g_object_unref(layout);
    return points(logical.height);
}

}  // namespace

TextMeasure measure_text(cairo_t* cr, std::string_view text, const TextStyle& style,
                         const TextBox& box) {
    return measured(cr, text, style, box, {});
}

TextMeasure measure_runs(cairo_t* cr, std::span<const TextRun> runs, const TextStyle& style,
                         const TextBox& box) {
    return measured(cr, joined(runs), style, box, runs);
}

double draw_text(cairo_t* cr, std::string_view text, const TextStyle& style, const TextBox& box) {
    return drawn(cr, text, style, box, {});
}

double draw_runs(cairo_t* cr, std::span<const TextRun> runs, const TextStyle& style,
                 const TextBox& box) {
    return drawn(cr, joined(runs), style, box, runs);
}

// No width is set on this layout, so the text is neither wrapped nor cut and its natural width
// comes back.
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
    // Widths grow with the size only near enough in step, so the size is tried down in
    // quarter points from the first guess.
    const double natural = text_width(cr, text, style);
    if (natural <= width) return style;
    // The first guess assumes width in proportion to size: 9.5 points and 250 wide for a width of
    // 200 gives 7.6. If still too wide, it tries 7.35, 7.1 and then a smallest of 7, where it
    // stops even if the text does not fit.
    style.size = std::max(smallest, style.size * width / natural);
    while (style.size > smallest && text_width(cr, text, style) > width) {
        style.size = std::max(smallest, style.size - 0.25);
    }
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
        // Without a new sub-path, cairo would join each dot to the previous one with a straight
        // line, and the fill would take in the area between them.
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + i * pitch, y, radius, 0, 2 * std::numbers::pi);
    }
    cairo_fill(cr);
    // The first centre is at x, so the extents begin one radius before it. Three dots of radius
    // 1.5 at a pitch of 4 measure 2 * 4 + 3 = 11 across.
    note_mark(cr, {x - radius, y - radius, (number - 1) * pitch + 2 * radius, 2 * radius});
}

void draw_dots_in_fives(cairo_t* cr, int number, double x, double y, double radius, double pitch,
                        Ink ink) {
    set_ink(cr, ink);
    for (int i = 0; i < number; ++i) {
        cairo_new_sub_path(cr);
        // Here x and y are the block's corner, so centres are moved in by the radius. Dot i goes
        // to column i % 5 of row i / 5: for 12, dots 10 and 11 open a third row, and
        // dots_block_height likewise counts (12 + 4) / 5 = 3 rows.
        cairo_arc(cr, x + radius + (i % 5) * pitch, y + radius + (i / 5) * pitch, radius, 0,
                  2 * std::numbers::pi);
    }
    cairo_fill(cr);
    note_mark(cr, {x, y, dots_block_width(number, radius, pitch),
                   dots_block_height(number, radius, pitch)});
}

}  // namespace quelvandor
