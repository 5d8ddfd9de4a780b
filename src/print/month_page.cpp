// The month page: a heading, the weekday names and a cell for every day.
#include "print/month_page.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "calendar/name_tables.hpp"
#include "print/day_cell.hpp"
#include "print/month_legend.hpp"
#include "print/page_drawing.hpp"
#include "print/page_texts.hpp"
#include "i18n/translate.hpp"

namespace quelvandor {
namespace {

// The vertical budget of the page, from the top margin down: 45 points of heading, 15 of weekday
// names, then the grid. The lowest heading text starts 30 points below the margin, so a larger
// offset or size there has to be weighed against this height.
constexpr double heading_height = 45;
constexpr double weekday_row_height = 15;
constexpr double legend_gap = 5;

// The left and top are the corner of the first day's cell, below the weekday row, which is drawn
// upward from top. Everything placed on the grid is measured from here.
struct Grid {
    double left;
    double top;
    double cell_width;
    double cell_height;
    int rows;
};

// A month of six week rows leaves at least five cells of its last row empty: the legend
// takes them, and the rows the height it would take below the grid.
bool legend_in_last_row(const MonthDescription& month) { return week_rows(month.layout) == 6; }

// The rows share whatever height is left between the weekday names and the bottom margin. With 500
// points left, a month of five rows gives up 45 for the legend and its gap and gets rows of 91,
// while one of six keeps all 500 and gets rows of about 83.3.
Grid grid_of(PageSize page, const MonthDescription& month) {
    const int rows = week_rows(month.layout);
    const double top = page_margin + heading_height + weekday_row_height;
    const double below = legend_in_last_row(month) ? 0 : month_legend_height + legend_gap;
    const double height = page.height - page_margin - below - top;
    return {page_margin, top, (page.width - 2 * page_margin) / 7, height / rows, rows};
}

// Has to make the same choice as grid_of, so both ask legend_in_last_row; if they differed, the
// legend would cover days or miss the space kept for it.
Rect legend_box(PageSize page, const Grid& grid, const MonthDescription& month) {
    if (!legend_in_last_row(month)) {
        return {page_margin, page.height - page_margin - month_legend_height,
                page.width - 2 * page_margin, month_legend_height};
    }
    // The column just after the last day. With the 1st in column 6 and 31 days, 37 % 7 = 2, so the
    // legend starts at column 2 and spans five cells. Six rows mean a remainder of 1 or 2 here,
    // never 0.
    const int after_last_day = (month.layout.first_column + month.layout.month_length) % 7;
    constexpr double inset = 4;
    return {grid.left + after_last_day * grid.cell_width + inset,
            grid.top + (grid.rows - 1) * grid.cell_height + inset,
            (7 - after_last_day) * grid.cell_width - 2 * inset, grid.cell_height - 2 * inset};
}

// The years the month's days lie in, by their bearers: "13 calli to February 1  ·  1 tochtli
// from February 2". The uncounted day and Caso's Nemontemi belong to no year and part them.
std::string years_of_month(const MonthDescription& month, const Correlation& correlation) {
    // A run of days under one bearer, with the first and last of those days that fall in the
    // month.
    struct Year {
        DayOfCount bearer;
        GregorianDate first;
        GregorianDate last;
    };
    std::vector<Year> years;
    for (int d = 1; d <= month.shown.count; ++d) {
        const GregorianDate date = month.shown.day(d).date;
        const std::optional<DayOfCount> bearer = place_of_day(date, correlation).year_bearer;
        // A day without a bearer adds nothing and does not close the run before it: if the same
        // bearer follows, that run goes on.
        if (!bearer) continue;
        // Days come in date order, so comparing with the latest run alone is enough to extend it
        // or start another.
        if (!years.empty() && years.back().bearer == *bearer) {
            years.back().last = date;
        } else {
            years.push_back({*bearer, date, date});
        }
    }
    // The month needs at least one shown day, since day 1 is read whatever the loop found. These
    // two dates decide the phrase for each run.
    const GregorianDate first_day = month.shown.day(1).date;
    const GregorianDate last_day = month.shown.day(month.shown.count).date;
    std::string line;
    for (const Year& year : years) {
        if (!line.empty()) line += PageTexts::list_separator();
        // A run that touches both ends of the month is named whole, one that touches only the
        // start gets its last day, and the rest get their first day. A year that begins on the
        // 2nd, after a day of no year, is therefore written with "from".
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

// The left half of the width holds the title and the rule, the right half the running months and
// the years, aligned right. Each text is limited to its half, so long names are shortened before
// they can run into the other side.
void draw_heading(cairo_t* cr, PageSize page, const MonthDescription& month,
                  const PrintedRule& rule) {
    const double width = page.width - 2 * page_margin;
    draw_text(cr, PageTexts::month_title(month.year, month.month),
              {.size = 24, .ink = PrintPalette::title, .weight = Weight::bold},
              {page_margin, page_margin, width / 2});
    draw_text(cr, PageTexts::rule_line(rule.name, rule.correlation),
              {.size = 10.5, .ink = PrintPalette::text}, {page_margin, page_margin + 29, width / 2});
    const std::string years = years_of_month(month, rule.correlation);
    // Shrunk from 9.5 points to no less than smallest_label; if the line is still too wide at that
    // size, draw_text ends it in an ellipsis.
    draw_text(cr, years,
              fitted(cr, years, {.size = 9.5, .ink = PrintPalette::text, .align = Align::right},
                     width / 2, smallest_label),
              {page.width / 2, page_margin + 30, width / 2});

    std::string running;
    for (const SolarMonth solar : months_running_through(month)) {
        if (!running.empty()) running += PageTexts::list_separator();
        running += NameTables::solar_month_names[solar];
    }
    draw_text(cr, PageTexts::months_running_label(),
              {.size = 9, .ink = PrintPalette::quiet_text, .align = Align::right},
              {page.width / 2, page_margin, width / 2});
    draw_text(cr, running,
              {.size = 12.5,
               .ink = PrintPalette::solar_month,
               .weight = Weight::bold,
               .align = Align::right},
              {page.width / 2, page_margin + 11, width / 2});
}

// The band lies above grid.top, in the height that grid_of set aside for it.
void draw_weekdays(cairo_t* cr, const Grid& grid) {
    fill_rectangle(cr, grid.left, grid.top - weekday_row_height, 7 * grid.cell_width,
                   weekday_row_height, PrintPalette::heading_shade);
    for (int column = 0; column < 7; ++column) {
        draw_text(cr, weekday_name(column),
                  {.size = 9.5,
                   .ink = PrintPalette::grid,
                   .weight = Weight::bold,
                   .align = Align::centre},
                  {grid.left + column * grid.cell_width, grid.top - weekday_row_height + 1.5,
                   grid.cell_width});
    }
}

// The cells before the 1st and after the last day, places 0..6 * rows - 1 of the grid.
void shade_empty_cells(cairo_t* cr, const Grid& grid, const MonthLayout& layout) {
    // With the 1st in column 3, place 0 gives day -2 and is shaded, and place 3 gives day 1 and is
    // skipped. In a month of 30 days, place 33 gives day 31 and is shaded again.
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
    // Only inner lines are drawn here, so both loops start at 1 and stop before the edge; the
    // outer frame gets its own heavier stroke.
    for (int row = 1; row < grid.rows; ++row) {
        cairo_move_to(cr, grid.left, grid.top + row * grid.cell_height);
        cairo_line_to(cr, right, grid.top + row * grid.cell_height);
    }
    for (int column = 1; column < 7; ++column) {
        cairo_move_to(cr, grid.left + column * grid.cell_width, grid.top);
        cairo_line_to(cr, grid.left + column * grid.cell_width, bottom);
    }
    // Cairo applies the line width in force at the stroke and then clears the path. The thin lines
    // must be stroked before the width changes, or they would come out as heavy as the frame.
    cairo_stroke(cr);
    cairo_set_line_width(cr, 1.4);
    cairo_rectangle(cr, grid.left, grid.top - weekday_row_height, right - grid.left,
                    bottom - grid.top + weekday_row_height);
    cairo_stroke(cr);
}

// Columns count from 0 but week rows from 1, hence the subtraction for the row alone.
Rect cell_of_day(const Grid& grid, const MonthDescription& month, int d) {
    const GridCell place = grid_cell_of_day(month.layout, d);
    return {grid.left + place.column * grid.cell_width,
            grid.top + (place.week_row - 1) * grid.cell_height, grid.cell_width,
            grid.cell_height};
}

// One size for every cell of the page: the largest at which the fullest cell holds its day.
std::size_t page_size_step(cairo_t* cr, const Grid& grid, const MonthDescription& month) {
    // The step reached for one day is passed into the next day's search, so the result after the
    // last day has taken all of them into account.
    std::size_t step = 0;
    for (int d = 1; d <= month.layout.month_length; ++d) {
        step = cell_size_step(cr, cell_of_day(grid, month, d), d, month.day(d), step);
    }
    return step;
}

void draw_day(cairo_t* cr, const Grid& grid, const MonthDescription& month, int d,
              std::size_t step) {
    const Rect cell = cell_of_day(grid, month, d);
    // A clip can only be narrowed, not widened, within one saved state. Without the restore, the
    // next day's clip would be intersected with this one and its cell would stay blank.
    cairo_save(cr);
    cairo_rectangle(cr, cell.x, cell.y, cell.width, cell.height);
    cairo_clip(cr);
    draw_cell_marks(cr, cell, month.day(d));
    draw_cell_texts(cr, cell, d, month.day(d), step);
    cairo_restore(cr);
}

}  // namespace

// A name is added only when it differs from the one before, so a twenty-day month appears once for
// its unbroken stretch of days. Uncounted days are passed over before their solar month is read,
// and so cannot split a stretch.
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
    // The order matters, as later drawing covers earlier. The legend follows the empty-cell shade
    // because in a six-row month it sits on those cells, and the grid lines follow the days so
    // that no cell's fill hides them. The size step needs every day measured before the first is
    // drawn.
    const Grid grid = grid_of(page, month);
    draw_heading(cr, page, month, rule);
    draw_weekdays(cr, grid);
    shade_empty_cells(cr, grid, month.layout);
    const std::size_t step = page_size_step(cr, grid, month);
    for (int d = 1; d <= month.layout.month_length; ++d) draw_day(cr, grid, month, d, step);
    draw_grid_lines(cr, grid);
    draw_month_legend(cr, legend_box(page, grid, month));
}

}  // namespace quelvandor
