// The title page: the year's facts on the left, the table of its months on the right.
#include "print/title_page.hpp"

#include <algorithm>
#include <string>

#include "calendar/name_tables.hpp"
#include "print/page_drawing.hpp"
#include "print/page_texts.hpp"
#include "print/solar_year_table.hpp"

namespace quelvandor {
namespace {

constexpr double facts_width = 220;
constexpr double column_gap = 24;

void draw_facts(cairo_t* cr, PageSize page, int year, const PrintedRule& rule,
                const SolarYearTable& table) {
    const double x = page_margin;
    double y = page_margin + 10;
    y += draw_text(cr, std::to_string(year),
                   {.size = 72, .ink = PrintPalette::title, .weight = Weight::bold},
                   {x, y, facts_width});
    y += draw_text(cr, PageTexts::subtitle(),
                   {.size = 15, .ink = PrintPalette::grid, .weight = Weight::bold},
                   {x, y, facts_width, 2});
    y += 24;
    y += draw_text(cr, PageTexts::rule_line(rule.name, rule.correlation),
                   {.size = 11.5, .ink = PrintPalette::text}, {x, y, facts_width, 2});
    y += 6;
    if (table.year_before) {
        y += draw_text(cr, PageTexts::vague_year_start(table.first_day),
                       {.size = 11.5, .ink = PrintPalette::text}, {x, y, facts_width, 2});
    }
    y += draw_text(cr, PageTexts::bearer_line(table.bearer),
                   {.size = 11.5, .ink = PrintPalette::count, .weight = Weight::bold},
                   {x, y, facts_width, 2});
    y += 10;
    draw_number_dots(cr, table.bearer.number.value(), x + 6, y, 4.2, 12, PrintPalette::count);
    y += 22;
    if (table.year_before) {
        y += draw_text(cr,
                       PageTexts::year_before(table.year_before->bearer,
                                              table.year_before->last_day_of_tititl),
                       {.size = 10, .ink = PrintPalette::text}, {x, y, facts_width, 4});
    }
    draw_text(cr, PageTexts::title_note(rule.correlation),
              {.size = 9, .ink = PrintPalette::quiet_text},
              {x, std::max(y, page.height - page_margin - 90), facts_width, 8});
}

struct Columns {
    double month;
    double from;
    double to;
    double patron;
    double right;
};

void draw_row(cairo_t* cr, const Columns& c, double y, const std::string& name,
              const std::string& from, const std::string& to, std::string_view patron,
              const TextStyle& style) {
    TextStyle name_style = style;
    if (style.weight == Weight::regular) {
        name_style.weight = Weight::bold;
        name_style.ink = PrintPalette::solar_month;
    }
    TextStyle patron_style = style;
    if (style.weight == Weight::regular) patron_style.ink = PrintPalette::patron;
    const auto cell = [cr, y](std::string_view text, const TextStyle& cell_style, double left,
                              double right) {
        draw_text(cr, text, fitted(cr, text, cell_style, right - left, 7), {left, y, right - left});
    };
    cell(name, name_style, c.month, c.from - 6);
    cell(from, style, c.from, c.to - 6);
    cell(to, style, c.to, c.patron - 6);
    cell(patron, patron_style, c.patron, c.right);
}

void draw_month_table(cairo_t* cr, PageSize page, const SolarYearTable& table) {
    const double left = page_margin + facts_width + column_gap;
    const double right = page.width - page_margin;
    const double width = right - left;
    const Columns c{left + 6, left + 0.24 * width, left + 0.445 * width, left + 0.65 * width,
                    right - 6};
    const int rows = 20 + (table.has_uncounted_day ? 1 : 0);  // heading, 19, uncounted
    const double top = page_margin + 10;
    const double row_height = (page.height - page_margin - top) / rows;
    const double text_offset = (row_height - 11) / 2 - 1;

    fill_rectangle(cr, left, top, width, row_height, PrintPalette::heading_shade);
    draw_row(cr, c, top + text_offset, PageTexts::table_heading_month(),
             PageTexts::table_heading_from(), PageTexts::table_heading_to(),
             PageTexts::table_heading_patron(),
             {.size = 9.5, .ink = PrintPalette::grid, .weight = Weight::bold});
    const TextStyle row_style{.size = 9};
    // Each row numbered by its place in the year shown.
    for (int r = 1; r <= 19; ++r) {
        const double y = top + r * row_height;
        const SolarMonthRow& row = table.months[static_cast<std::size_t>(r - 1)];
        if (row.month == nemontemi) {
            fill_rectangle(cr, left, y, width, row_height, PrintPalette::nemontemi_shade);
        }
        draw_row(cr, c, y + text_offset,
                 std::to_string(r) + "  " + std::string(NameTables::solar_month_names[row.month]),
                 PageTexts::full_date(row.span.first), PageTexts::full_date(row.span.last),
                 NameTables::month_patrons[row.month], row_style);
    }
    if (table.has_uncounted_day) {
        const double y = top + 20 * row_height;
        draw_row(cr, c, y + text_offset, PageTexts::uncounted_row(),
                 PageTexts::full_date(table.uncounted_day), {}, {},
                 {.size = 9.5, .ink = PrintPalette::quiet_text, .italic = true});
    }

    set_ink(cr, PrintPalette::grid);
    cairo_set_line_width(cr, 0.5);
    for (int r = 1; r < rows; ++r) {
        cairo_move_to(cr, left, top + r * row_height);
        cairo_line_to(cr, right, top + r * row_height);
    }
    cairo_stroke(cr);
    cairo_set_line_width(cr, 1.4);
    cairo_rectangle(cr, left, top, width, rows * row_height);
    cairo_stroke(cr);
}

}  // namespace

void draw_title_page(cairo_t* cr, PageSize page, int year, const PrintedRule& rule) {
    const SolarYearTable table = solar_year_table(year, rule.correlation);
    draw_facts(cr, page, year, rule, table);
    draw_month_table(cr, page, table);
}

}  // namespace quelvandor
