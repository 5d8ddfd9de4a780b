// The month page: a heading, the weekday names and a cell for every day.
#include "print/month_page.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "calendar/name_tables.hpp"
#include "print/page_drawing.hpp"
#include "print/page_texts.hpp"
#include "i18n/translate.hpp"

namespace quelvandor {
namespace {

constexpr double heading_height = 58;
constexpr double weekday_row_height = 18;
constexpr double legend_height = 20;
constexpr double cell_padding = 5;

struct Grid {
    double left;
    double top;
    double cell_width;
    double cell_height;
    int rows;
};

Grid grid_of(PageSize page, const MonthDescription& month) {
    const int rows = week_rows(month.layout);
    const double top = page_margin + heading_height + weekday_row_height;
    const double height = page.height - page_margin - legend_height - top;
    return {page_margin, top, (page.width - 2 * page_margin) / 7, height / rows, rows};
}

// The years the month's days lie in, by their bearers: "13 calli to February 1  ·  1 tochtli
// from February 2". The uncounted day and Caso's Nemontemi belong to no year and part them.
std::string years_of_month(const MonthDescription& month, const Correlation& correlation) {
    struct Year {
        DayOfCount bearer;
        GregorianDate first;
        GregorianDate last;
    };
    std::vector<Year> years;
    for (int d = 1; d <= month.shown.count; ++d) {
        const GregorianDate date = month.shown.day(d).date;
        const std::optional<DayOfCount> bearer = place_of_day(date, correlation).year_bearer;
        if (!bearer) continue;
        if (!years.empty() && years.back().bearer == *bearer) {
            years.back().last = date;
        } else {
            years.push_back({*bearer, date, date});
        }
    }
    const GregorianDate first_day = month.shown.day(1).date;
    const GregorianDate last_day = month.shown.day(month.shown.count).date;
    std::string line;
    for (const Year& year : years) {
        if (!line.empty()) line += PageTexts::list_separator();
        if (year.first == first_day && year.last == last_day) {
            line += PageTexts::bearer_whole(year.bearer);
        } else if (year.first == first_day) {
            line += PageTexts::bearer_until(year.bearer, year.last);
        } else {
            line += PageTexts::bearer_from(year.bearer, year.first);
        }
    }
    return line;
}

void draw_heading(cairo_t* cr, PageSize page, const MonthDescription& month,
                  const PrintedRule& rule) {
    const double width = page.width - 2 * page_margin;
    draw_text(cr, PageTexts::month_title(month.year, month.month),
              {.size = 26, .ink = PrintPalette::title, .weight = Weight::bold},
              {page_margin, page_margin - 4, width / 2});
    draw_text(cr, PageTexts::rule_line(rule.name, rule.correlation),
              {.size = 11, .ink = PrintPalette::text}, {page_margin, page_margin + 32, width / 2});
    draw_text(cr, years_of_month(month, rule.correlation),
              {.size = 9, .ink = PrintPalette::quiet_text}, {page_margin, page_margin + 46, width / 2});

    std::string running;
    for (const SolarMonth solar : months_running_through(month)) {
        if (!running.empty()) running += PageTexts::list_separator();
        running += NameTables::solar_month_names[solar];
    }
    draw_text(cr, PageTexts::months_running_label(),
              {.size = 9, .ink = PrintPalette::quiet_text, .align = Align::right},
              {page.width / 2, page_margin + 4, width / 2});
    draw_text(cr, running,
              {.size = 13,
               .ink = PrintPalette::solar_month,
               .weight = Weight::bold,
               .align = Align::right},
              {page.width / 2, page_margin + 18, width / 2});
}

void draw_weekdays(cairo_t* cr, const Grid& grid) {
    fill_rectangle(cr, grid.left, grid.top - weekday_row_height, 7 * grid.cell_width,
                   weekday_row_height, PrintPalette::heading_shade);
    for (int column = 0; column < 7; ++column) {
        draw_text(cr, weekday_name(column),
                  {.size = 9.5,
                   .ink = PrintPalette::grid,
                   .weight = Weight::bold,
                   .align = Align::centre},
                  {grid.left + column * grid.cell_width, grid.top - weekday_row_height + 3,
                   grid.cell_width});
    }
}

// The cells before the 1st and after the last day, places 0..6 * rows - 1 of the grid.
void shade_empty_cells(cairo_t* cr, const Grid& grid, const MonthLayout& layout) {
    for (int place = 0; place < 7 * grid.rows; ++place) {
        const int day = place - layout.first_column + 1;
        if (1 <= day && day <= layout.month_length) continue;
        fill_rectangle(cr, grid.left + (place % 7) * grid.cell_width,
                       grid.top + (place / 7) * grid.cell_height, grid.cell_width,
                       grid.cell_height, PrintPalette::empty_cell_shade);
    }
}

void draw_grid_lines(cairo_t* cr, const Grid& grid) {
    set_ink(cr, PrintPalette::grid);
    const double right = grid.left + 7 * grid.cell_width;
    const double bottom = grid.top + grid.rows * grid.cell_height;
    cairo_set_line_width(cr, 0.6);
    for (int row = 1; row < grid.rows; ++row) {
        cairo_move_to(cr, grid.left, grid.top + row * grid.cell_height);
        cairo_line_to(cr, right, grid.top + row * grid.cell_height);
    }
    for (int column = 1; column < 7; ++column) {
        cairo_move_to(cr, grid.left + column * grid.cell_width, grid.top);
        cairo_line_to(cr, grid.left + column * grid.cell_width, bottom);
    }
    cairo_stroke(cr);
    cairo_set_line_width(cr, 1.4);
    cairo_rectangle(cr, grid.left, grid.top - weekday_row_height, right - grid.left,
                    bottom - grid.top + weekday_row_height);
    cairo_stroke(cr);
}

// Light diagonal strokes over the cell: the uncounted day, distinct from the Nemontemi's
// shade in black and white too.
void hatch(cairo_t* cr, double x, double y, double width, double height) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, width, height);
    cairo_clip(cr);
    set_ink(cr, PrintPalette::leap_day_hatch);
    cairo_set_line_width(cr, 0.7);
    for (double d = -height; d < width; d += 7) {
        cairo_move_to(cr, x + d, y + height);
        cairo_line_to(cr, x + d + height, y);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

void draw_uncounted_texts(cairo_t* cr, double x, double y, double width) {
    const double inner = width - 2 * cell_padding;
    draw_text(cr, PageTexts::leap_day(),
              {.size = 10, .ink = PrintPalette::text, .weight = Weight::bold},
              {x + cell_padding, y + 24, inner});
    draw_text(cr, PageTexts::uncounted(), {.size = 7.5, .ink = PrintPalette::quiet_text},
              {x + cell_padding, y + 38, inner, 2});
}

// Where the texts of a day's cell stand, from its top edge; every one fits the lowest cell, of
// a month of six week rows on Letter paper.
constexpr double day_top = 1;
constexpr double place_top = 4;
constexpr double dots_centre = 18.5;
constexpr double count_top = 22;
constexpr double meaning_top = 36.5;
constexpr double notes_top = 46.5;
constexpr double dot_radius = 2.0;
constexpr double dot_pitch = 4.9;

// The cell's notes: the twenty-day month that begins on it with its patron, and the deity of
// its ceremony, which wraps onto a second line where the cell has room.
void draw_notes(cairo_t* cr, const DayCell& cell, double x, double y, double width, double bottom) {
    const TextStyle month_style{
        .size = 7.5, .ink = PrintPalette::month_start, .weight = Weight::bold};
    const TextStyle patron_style{.size = 7, .ink = PrintPalette::patron};
    const TextStyle ceremony_style{.size = 7, .ink = PrintPalette::solar_month, .italic = true};
    if (cell.month_start) {
        y += draw_text(cr, NameTables::solar_month_names[cell.solar_month], month_style,
                       {x, y, width});
        const std::string_view patron = translated_name(NameTables::month_patrons[cell.solar_month]);
        if (!patron.empty()) y += draw_text(cr, patron, patron_style, {x, y, width});
    }
    if (cell.ceremony != 0) {
        constexpr double line_height = 8.5;  // of 7-point DejaVu Sans
        const int lines = std::max(1, static_cast<int>((bottom - y) / line_height));
        const CeremonyIndex index{cell.ceremony};
        draw_text(cr,
                  ceremony_patron_recorded(index)
                      ? PageTexts::ceremony_for(NameTables::ceremony_patrons[index])
                      : PageTexts::moveable_ceremony(),
                  ceremony_style, {x, y, width, lines});
    }
}

void draw_day(cairo_t* cr, const Grid& grid, const MonthDescription& month, int d) {
    const GridCell place = grid_cell_of_day(month.layout, d);
    const double x = grid.left + place.column * grid.cell_width;
    const double y = grid.top + (place.week_row - 1) * grid.cell_height;
    const double width = grid.cell_width;
    const double left = x + cell_padding;
    const double right = x + width - cell_padding;
    const double inner = right - left;
    const DayCell& cell = month.day(d);

    cairo_save(cr);
    cairo_rectangle(cr, x, y, width, grid.cell_height);
    cairo_clip(cr);
    if (!cell.uncounted && cell.solar_month == nemontemi) {
        fill_rectangle(cr, x, y, width, grid.cell_height, PrintPalette::nemontemi_shade);
    }
    if (cell.month_start) {
        fill_rectangle(cr, x, y, 3.5, grid.cell_height, PrintPalette::month_start);
    }
    // Under the texts, which would lose strokes to it.
    if (cell.uncounted) hatch(cr, x, y, width, grid.cell_height);
    const std::string day = std::to_string(d);
    const TextStyle day_style{
        .size = 18, .ink = PrintPalette::gregorian_day, .weight = Weight::bold};
    draw_text(cr, day, day_style, {left, y + day_top, inner});
    if (cell.uncounted) {
        draw_uncounted_texts(cr, x, y, width);
        cairo_restore(cr);
        return;
    }

    const double beside_day = left + text_width(cr, day, day_style) + 4;
    const TextStyle place_style =
        cell.month_start
            ? TextStyle{.size = 7.5,
                        .ink = PrintPalette::month_start,
                        .weight = Weight::bold,
                        .align = Align::right}
            : TextStyle{.size = 7.5, .ink = PrintPalette::solar_month, .align = Align::right};
    const std::string solar_place =
        PageTexts::solar_month_place(cell.solar_month, cell.solar_month_day);
    draw_text(cr, solar_place, fitted(cr, solar_place, place_style, right - beside_day, 5.5),
              {beside_day, y + place_top, right - beside_day});
    const int number = cell.count.number.value();
    draw_number_dots(cr, number, right - dot_radius - (number - 1) * dot_pitch, y + dots_centre,
                     dot_radius, dot_pitch, PrintPalette::count);

    const std::string digits = std::to_string(number);
    const TextStyle number_style{.size = 12, .ink = PrintPalette::count, .weight = Weight::bold};
    draw_text(cr, digits, number_style, {left, y + count_top, inner});
    const double after_number = text_width(cr, digits, number_style) + 4;
    const std::string_view sign = NameTables::sign_names[cell.count.sign];
    draw_text(cr, sign,
              fitted(cr, sign, {.size = 10.5, .ink = PrintPalette::text, .weight = Weight::bold},
                     inner - after_number, 8),
              {left + after_number, y + count_top + 1.5, inner - after_number});
    draw_text(cr, translated_name(NameTables::sign_translations[cell.count.sign]),
              {.size = 8, .ink = PrintPalette::quiet_text, .italic = true},
              {left, y + meaning_top, inner});
    draw_notes(cr, cell, left, y + notes_top, inner, y + grid.cell_height - 2);
    cairo_restore(cr);
}

}  // namespace

std::vector<SolarMonth> months_running_through(const MonthDescription& month) {
    std::vector<SolarMonth> running;
    for (int d = 1; d <= month.layout.month_length; ++d) {
        const DayCell& cell = month.day(d);
        if (cell.uncounted) continue;
        if (running.empty() || running.back() != cell.solar_month) {
            running.push_back(cell.solar_month);
        }
    }
    return running;
}

void draw_month_page(cairo_t* cr, PageSize page, const MonthDescription& month,
                     const PrintedRule& rule) {
    const Grid grid = grid_of(page, month);
    draw_heading(cr, page, month, rule);
    draw_weekdays(cr, grid);
    shade_empty_cells(cr, grid, month.layout);
    for (int d = 1; d <= month.layout.month_length; ++d) draw_day(cr, grid, month, d);
    draw_grid_lines(cr, grid);
    draw_text(cr, PageTexts::legend(), {.size = 7, .ink = PrintPalette::quiet_text},
              {page_margin, page.height - page_margin - legend_height + 4,
               page.width - 2 * page_margin, 2});
}

}  // namespace quelvandor
