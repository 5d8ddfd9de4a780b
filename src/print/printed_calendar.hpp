// A printed calendar as the bytes of its file: a year as a PDF of a title page, twelve month
// pages and the page of the whole count, or one month as a PDF, an SVG or a PNG page.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "print/month_page.hpp"
#include "print/page_drawing.hpp"
#include "print/paper.hpp"

namespace quelvandor {

enum class PrintFormat { pdf, svg, png };

// A PNG page is drawn at 150 pixels an inch: 1754 x 1240 on A4, 1650 x 1275 on Letter.
inline constexpr double png_pixels_per_inch = 150;

struct PixelSize {
    int width;
    int height;
};

PixelSize png_size(Paper paper) noexcept;

struct PrintJob {
    int year;                  // 1940..2099
    std::optional<int> month;  // 1..12; none for the whole year, which only a PDF holds
    PrintedRule rule;
    Paper paper = Paper::a4;
    PrintFormat format = PrintFormat::pdf;
    // The PDF's creation and modification dates, as ISO 8601 ("1970-01-01T00:00:00Z"), and
    // the program that made it.
    std::string document_date = "1970-01-01T00:00:00Z";
    std::string creator = "quelvandor";
};

// cairo could not draw or encode the pages (its status names why).
class PrintFailed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string printed_calendar(const PrintJob& job);

// The job's pages drawn onto nothing, for the layout they would have.
LayoutLog laid_out_calendar(const PrintJob& job);

}  // namespace quelvandor
