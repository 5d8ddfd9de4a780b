// The pages drawn onto cairo's PDF, SVG or image surface, whose output is gathered in memory.
#include "print/printed_calendar.hpp"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>

#include <cmath>
#include <memory>
#include <utility>

#include "calendar/calendar_expects.hpp"
#include "i18n/message_format.hpp"
#include "i18n/translate.hpp"
#include "print/count_page.hpp"
#include "print/page_texts.hpp"
#include "print/png_resolution.hpp"
#include "print/title_page.hpp"
#include "reports/month_description.hpp"

namespace quelvandor {
namespace {

// cairo calls this for each piece of output, in order, and the pieces add up to the whole file.
// The closure is the address of the caller's string, which has to stay in place for as long as the
// surface can still write.
cairo_status_t append_bytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// Gives up one reference. A context holds its own reference to its surface, so the surface lasts
// until both are let go.
struct SurfaceDeleter {
    void operator()(cairo_surface_t* surface) const noexcept { cairo_surface_destroy(surface); }
};
struct ContextDeleter {
    void operator()(cairo_t* cr) const noexcept { cairo_destroy(cr); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using Context = std::unique_ptr<cairo_t, ContextDeleter>;

// cairo throws nothing: a failed create call returns an object in an error state, and a context or
// surface keeps its first error. One look after a run of drawing calls is therefore enough.
void check(cairo_status_t status) {
    if (status != CAIRO_STATUS_SUCCESS) {
        // TRANSLATORS: %s cairo's reason, in English.
        throw PrintFailed(format_message(_("cannot draw the pages: %s"),
                                         {cairo_status_to_string(status)}));
    }
}

// The surface keeps the address of `bytes` and goes on writing there until it is finished or
// destroyed. The status is left for the caller to check.
Surface vector_surface(const PrintJob& job, PageSize page, std::string& bytes) {
    if (job.format == PrintFormat::svg) {
        Surface surface{
            cairo_svg_surface_create_for_stream(append_bytes, &bytes, page.width, page.height)};
        // Makes the SVG's width and height read in points, the unit of PageSize, so that A4 comes
        // out as 842pt by 595pt.
        cairo_svg_surface_set_document_unit(surface.get(), CAIRO_SVG_UNIT_PT);
        return surface;
    }
    Surface surface{
        cairo_pdf_surface_create_for_stream(append_bytes, &bytes, page.width, page.height)};
    // cairo stamps the PDF with the time it was made unless told otherwise.
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATE_DATE,
                                   job.document_date.c_str());
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_MOD_DATE,
                                   job.document_date.c_str());
    cairo_pdf_surface_set_metadata(
        surface.get(), CAIRO_PDF_METADATA_TITLE,
        PageTexts::document_title(job.year, job.month, job.rule.name, job.rule.correlation)
            .c_str());
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR,
                                   job.creator.c_str());
    return surface;
}

// Draws in points whatever the surface, so a caller with another unit scales the context first. A
// job with a month gives that one page; without one it gives fourteen: title, twelve months,
// count.
void draw_pages(cairo_t* cr, const PrintJob& job, PageSize page) {
    // On A4 this is 770 x 523 points with its corner at (36, 36).
    const Rect within_margins{page_margin, page_margin, page.width - 2 * page_margin,
                              page.height - 2 * page_margin};
    const auto month_page = [&](int month) {
        set_frame(cr, within_margins);
        draw_month_page(cr, page, describe_month(job.year, month, job.rule.correlation), job.rule);
        end_page(cr);
    };
    if (job.month) {
        month_page(*job.month);
        return;
    }
    set_frame(cr, within_margins);
    draw_title_page(cr, page, job.year, job.rule);
    end_page(cr);
    for (int month = 1; month <= 12; ++month) month_page(month);
    // Last, so that the months stay pages 2 to 13.
    set_frame(cr, within_margins);
    draw_count_page(cr, page, job.year, job.rule);
    end_page(cr);
}

// A new RGB24 image is all zeros, which is black, so the PNG needs its white laid down before
// anything is drawn.
void paint_paper(cairo_t* cr) {
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
}

}  // namespace

// At 150/72 pixels a point, A4's 842 x 595 gives 1754.17 x 1239.58, rounded to 1754 x 1240.
PixelSize png_size(Paper paper) noexcept {
    const PageSize page = landscape_size(paper);
    const double scale = png_pixels_per_inch / 72;
    return {static_cast<int>(std::lround(page.width * scale)),
            static_cast<int>(std::lround(page.height * scale))};
}

std::string printed_calendar(const PrintJob& job) {
    calendar_expects(first_supported_year <= job.year && job.year <= last_supported_year);
    calendar_expects(job.month.has_value() || job.format == PrintFormat::pdf);
    const PageSize page = landscape_size(job.paper);
    // Declared ahead of the surfaces so that it is destroyed after them: a surface torn down by an
    // exception may still write into it.
    std::string bytes;
    if (job.format == PrintFormat::png) {
        const PixelSize pixels = png_size(job.paper);
        Surface surface{
            cairo_image_surface_create(CAIRO_FORMAT_RGB24, pixels.width, pixels.height)};
        check(cairo_surface_status(surface.get()));
        {
            Context cr{cairo_create(surface.get())};
            paint_paper(cr.get());
            // The scale comes from the rounded pixel counts, so the page fills the image exactly;
            // on A4 the two factors differ slightly, about 2.0831 across and 2.0840 down.
            cairo_scale(cr.get(), pixels.width / page.width, pixels.height / page.height);
            draw_pages(cr.get(), job, page);
            check(cairo_status(cr.get()));
        }
        check(cairo_surface_write_to_png_stream(surface.get(), append_bytes, &bytes));
        return with_resolution(std::move(bytes), png_pixels_per_inch);
    }
    Surface surface = vector_surface(job, page, bytes);
    check(cairo_surface_status(surface.get()));
    {
        Context cr{cairo_create(surface.get())};
        draw_pages(cr.get(), job, page);
        check(cairo_status(cr.get()));
    }
    // Finishing writes out what cairo still holds back, such as the end of a PDF. Left to the
    // destructor, that would come after `bytes` had been returned. The check that follows also
    // catches errors met in this last writing.
    cairo_surface_finish(surface.get());
    check(cairo_surface_status(surface.get()));
    return bytes;
}

// Goes through the same draw_pages as the real output, so the pages and their order match. The
// job's format plays no part here.
LayoutLog laid_out_calendar(const PrintJob& job) {
    calendar_expects(first_supported_year <= job.year && job.year <= last_supported_year);
    const PageSize page = landscape_size(job.paper);
    const cairo_rectangle_t bounds{0, 0, page.width, page.height};
    // A recording surface lays out and keeps the drawing, and encodes nothing.
    Surface surface{cairo_recording_surface_create(CAIRO_CONTENT_COLOR, &bounds)};
    check(cairo_surface_status(surface.get()));
    // Declared outside the block so that it outlives the context it is attached to.
    LayoutLog log;
    {
        Context cr{cairo_create(surface.get())};
        log.attach(cr.get());
        draw_pages(cr.get(), job, page);
        check(cairo_status(cr.get()));
    }
    return log;
}

}  // namespace quelvandor
