// The title page: the year's facts on the left, the table of its months on the right.
#include "print/title_page.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "calendar/name_tables.hpp"
#include "i18n/translate.hpp"
#include "print/page_drawing.hpp"
#include "print/page_texts.hpp"
#include "print/solar_year_table.hpp"

namespace quelvandor {
namespace {

// Draws one printed page from a single solar year table, built once in draw_title_page and handed
// to both halves so that their dates and bearers agree. The left half keeps a running height from
// the top and a second one from the foot, and measures a text with height_of before placing it
// upwards. The right half first measures its texts to fix the columns, then fills line after line,
// and draws the rules last, once the number of lines is known. Styles and text helpers are shared
// between measuring and drawing, so a change to one holds for both.
constexpr double facts_width = 176;
constexpr double column_gap = 20;

// The most lines a year's table takes: its heading, and its rows and years' headings.
constexpr int most_table_lines = static_cast<int>(most_rows_and_years) + 1;

// The height draw_text would give the text, measured on a context of its own, so that nothing
// is drawn or logged.
double height_of(cairo_t* cr, std::string_view text, const TextStyle& style, const TextBox& box) {
    // The probe shares the page's target and takes over its matrix, so the text is laid out at the
    // same scale as the real drawing. The group catches what draw_text paints, and destroying the
    // popped pattern throws it away. The pop has to come before the context is destroyed, and the
    // pattern it returns belongs to the caller.
    cairo_t* probe = cairo_create(cairo_get_target(cr));
    cairo_matrix_t matrix;
    cairo_get_matrix(cr, &matrix);
    cairo_set_matrix(probe, &matrix);
    cairo_push_group(probe);
    const double height = draw_text(probe, text, style, box);
    cairo_pattern_destroy(cairo_pop_group(probe));
    cairo_destroy(probe);
    return height;
}

// A stretch of the Gregorian year: a solar year's days in it, or days that lie in no year.
struct Stretch {
    DateSpan days;
    // Empty for days that lie in no year; only then does draw_facts look at uncounted to choose
    // between its two texts.
    std::optional<DayOfCount> bearer;
    bool uncounted;
};

// Takes one stretch from each year of the table and one from each row without a bearer, then puts
// them in date order for draw_facts to print downwards.
std::vector<Stretch> stretches_of(const SolarYearTable& table) {
    const DateSpan whole{{table.year, 1, 1}, {table.year, 12, 31}};
    std::vector<Stretch> stretches;
    for (const YearWithin& year : table.years) stretches.push_back({year.days, year.bearer, false});
    for (const SolarYearRow& row : table.rows) {
        // The days of a row with a bearer are already within its year's stretch; adding them again
        // would print them twice.
        if (row.year_bearer) continue;
        // Rows can reach over the ends of the Gregorian year, so they are cut to it: for 2000, a
        // row from 29 December 1999 to 2 January 2000 becomes 1 to 2 January.
        stretches.push_back({{std::max(row.span.first, whole.first),
                              std::min(row.span.last, whole.last)},
                             std::nullopt,
                             row.uncounted});
    }
    // The years were pushed before the loose rows, so without the sort days of no year would come
    // after all the years, even those they precede.
    std::sort(stretches.begin(), stretches.end(), [](const Stretch& a, const Stretch& b) {
        return a.days.first < b.days.first;
    });
    return stretches;
}

// The heading of a year's bearer: when the year runs within the Gregorian year, where it
// does not run through all of it.
std::string bearer_heading(const Stretch& stretch, int year) {
    // Both tests are for equality, so the stretch must already be cut to the Gregorian year. One
    // from 1 January to 11 March gets the "until" heading with its last day, one from 12 March to
    // 31 December the "from" heading with its first.
    const bool opens = stretch.days.first == GregorianDate{year, 1, 1};
    const bool closes = stretch.days.last == GregorianDate{year, 12, 31};
    if (opens && closes) return PageTexts::year_bearer();
    return opens ? PageTexts::year_bearer_until(stretch.days.last)
                 : PageTexts::year_bearer_from(stretch.days.first);
}

bool has_dates_outside(const SolarYearTable& table) {
    // Looking at the two end rows is enough because the rows run in date order; the table must
    // have at least one row.
    return table.rows.front().span.first.year != table.year ||
           table.rows.back().span.last.year != table.year;
}

// The year, the rule and the years the days lie in from the top; the legend and the note at
// the foot.
void draw_facts(cairo_t* cr, PageSize page, const PrintedRule& rule, const SolarYearTable& table) {
    const Rect column{page_margin, page_margin, facts_width, page.height - 2 * page_margin};
    set_frame(cr, column);
    const double x = column.x;
    const double width = column.width;
    // The top of the next text: draw_text returns the height it used, and each addition in between
    // is white space.
    double y = column.y;
    y += draw_text(cr, std::to_string(table.year),
                   {.size = 60, .ink = PrintPalette::title, .weight = Weight::bold},
                   {x, y, width});
    y += draw_text(cr, PageTexts::subtitle(),
                   {.size = 14, .ink = PrintPalette::grid, .weight = Weight::bold},
                   {x, y, width, 3});
    y += 16;
    y += draw_text(cr, PageTexts::rule_line(rule.name, rule.correlation),
                   {.size = 11, .ink = PrintPalette::text}, {x, y, width, 3});
    y += 14;
    for (const Stretch& stretch : stretches_of(table)) {
        if (!stretch.bearer) {
            const std::string line =
                stretch.uncounted
                    ? PageTexts::uncounted_of_no_year(stretch.days.first)
                    : PageTexts::nemontemi_of_no_year(stretch.days.first, stretch.days.last);
            y += draw_text(cr, line, {.size = 10, .ink = PrintPalette::quiet_text, .italic = true},
                           {x, y, width, 3});
            y += 12;
            continue;
        }
        y += draw_text(cr, bearer_heading(stretch, table.year),
                       {.size = 10.5, .ink = PrintPalette::text}, {x, y, width, 2});
        y += 1;
        y += draw_text(cr, PageTexts::bearer_line(*stretch.bearer),
                       {.size = 12, .ink = PrintPalette::count, .weight = Weight::bold},
                       {x, y, width, 2});
        constexpr double dot_radius = 4.2;
        // The dots take 4 + 4.2 above y and 4.2 + 14 below it, so y moves on by 26.4 in all for
        // each bearer.
        y += 4 + dot_radius;
        draw_number_dots(cr, stretch.bearer->number.value(), x + dot_radius + 1, y, dot_radius, 12,
                         PrintPalette::count);
        y += dot_radius + 14;
    }

    // From the foot up: the note, and above it the legend of the table's shading and grey.
    const TextStyle note_style{.size = 9, .ink = PrintPalette::quiet_text};
    const TextBox note_box{x, 0, width, 12};
    const std::string note = PageTexts::title_note(rule.correlation);
    // The height depends on style, width and line count, so these must match the drawing below;
    // the box's own y of 0 is replaced by foot once the height is known.
    double foot = column.y + column.height - height_of(cr, note, note_style, note_box);
    draw_text(cr, note, note_style, {x, foot, width, note_box.lines});

    const TextStyle legend_style{.size = 9, .ink = PrintPalette::text};
    constexpr double swatch = 11;
    const double legend_x = x + swatch + 6;
    // The text stands beside the swatch: 11 + 6 = 17 to the right, which leaves 176 - 17 = 159 for
    // its width.
    const double legend_width = width - (legend_x - x);
    foot -= 10;
    // Grey dates are explained only when the table has some, by the same comparison of years that
    // date_style_of makes.
    if (has_dates_outside(table)) {
        const std::string outside = PageTexts::table_legend_outside(table.year);
        const TextStyle outside_style{.size = 9, .ink = PrintPalette::quiet_text};
        foot -= height_of(cr, outside, outside_style, {x, 0, width, 3});
        draw_text(cr, outside, outside_style, {x, foot, width, 3});
        foot -= 5;
    }
    const std::string shaded = PageTexts::table_legend_nemontemi();
    foot -= height_of(cr, shaded, legend_style, {legend_x, 0, legend_width, 2});
    fill_rectangle(cr, x, foot + 1, swatch, swatch, PrintPalette::nemontemi_shade);
    set_ink(cr, PrintPalette::grid);
    cairo_set_line_width(cr, 0.5);
    cairo_rectangle(cr, x, foot + 1, swatch, swatch);
    cairo_stroke(cr);
    note_mark(cr, {x, foot + 1, swatch, swatch});
    draw_text(cr, shaded, legend_style, {legend_x, foot, legend_width, 2});
}

struct Column {
    double x;
    double width;
};

struct TableColumns {
    Column month;
    Column from;
    Column to;
    Column patron;
};

constexpr double table_padding = 6;

const TextStyle heading_style{.size = 9, .ink = PrintPalette::grid, .weight = Weight::bold};
const TextStyle month_style{.size = 9, .ink = PrintPalette::solar_month, .weight = Weight::bold};
const TextStyle uncounted_style{.size = 9, .ink = PrintPalette::quiet_text, .italic = true};
const TextStyle date_style{.size = 9, .ink = PrintPalette::text};
const TextStyle outside_date_style{.size = 9, .ink = PrintPalette::quiet_text};
const TextStyle patron_style{.size = 9, .ink = PrintPalette::patron};
const TextStyle year_style{.size = 9.5, .ink = PrintPalette::count, .weight = Weight::bold};

// The place stands before the month's name; an uncounted row has a fixed text instead of both.
std::string month_text(const SolarYearRow& row) {
    if (row.uncounted) return PageTexts::uncounted_row();
    return std::to_string(row.place) + "  " + std::string(NameTables::solar_month_names[row.month]);
}

std::string_view patron_text(const SolarYearRow& row) {
    return translated_name(NameTables::month_patrons[row.month]);
}

const TextStyle& month_style_of(const SolarYearRow& row) {
    return row.uncounted ? uncounted_style : month_style;
}

// A one-day row shows its date once.
std::string to_text(const SolarYearRow& row, int year) {
    // The empty text leaves the cell blank, since TableDrawing::cell draws nothing for it.
    return row.uncounted ? std::string{} : PageTexts::table_date(row.span.last, year);
}

const TextStyle& date_style_of(GregorianDate date, int year) {
    return date.year == year ? date_style : outside_date_style;
}

// Each column as wide as its widest text, the room left over shared between them.
TableColumns columns_of(cairo_t* cr, const SolarYearTable& table, double left, double right) {
    // Starting from the headings keeps a column wide enough where its rows are all narrower. Each
    // row is then measured with the very text and style draw_month_table gives it, as bold and
    // italic change the width.
    double month = text_width(cr, PageTexts::table_heading_month(), heading_style);
    double from = text_width(cr, PageTexts::table_heading_from(), heading_style);
    double to = text_width(cr, PageTexts::table_heading_to(), heading_style);
    double patron = text_width(cr, PageTexts::table_heading_patron(), heading_style);
    for (const SolarYearRow& row : table.rows) {
        month = std::max(month, text_width(cr, month_text(row), month_style_of(row)));
        from = std::max(from, text_width(cr, PageTexts::table_date(row.span.first, table.year),
                                         date_style_of(row.span.first, table.year)));
        to = std::max(to, text_width(cr, to_text(row, table.year),
                                     date_style_of(row.span.last, table.year)));
        patron = std::max(patron, text_width(cr, patron_text(row), patron_style));
    }
    // Four columns have three gaps between them, with the padding kept at both edges. In a table
    // 300 wide with columns of 90, 50, 50 and 68, 300 - 12 - 258 leaves 30, so each gap is 10 and
    // the last column ends 6 short of the right edge.
    const double gap = (right - left - 2 * table_padding - month - from - to - patron) / 3;
    const double month_x = left + table_padding;
    const double from_x = month_x + month + gap;
    const double to_x = from_x + from + gap;
    const double patron_x = to_x + to + gap;
    return {{month_x, month}, {from_x, from}, {to_x, to}, {patron_x, patron}};
}

class TableDrawing {
public:
    TableDrawing(cairo_t* cr, double left, double right, double top, double line_height)
        : cr_{cr}, left_{left}, right_{right}, top_{top}, line_height_{line_height} {}

    double line_top(int line) const { return top_ + line * line_height_; }

    // A text within its cell of the line, set midway down it.
    void cell(int line, Column column, std::string_view text, const TextStyle& style) {
        if (text.empty()) return;
        const Rect frame{column.x, line_top(line), column.width, line_height_};
        set_frame(cr_, frame);
        const TextBox box{column.x, 0, column.width};
        const double height = height_of(cr_, text, style, box);
        // Half the spare height goes above the text: one 9 high in a line of 15 starts 3 below the
        // line's top.
        draw_text(cr_, text, style, {box.x, frame.y + (line_height_ - height) / 2, box.width});
    }

    // Fills the line across the whole table, so it has to be called before the line's cells or it
    // would cover their text.
    void shade(int line, Ink ink) {
        fill_rectangle(cr_, left_, line_top(line), right_ - left_, line_height_, ink);
    }

private:
    cairo_t* cr_;
    double left_;
    double right_;
    double top_;
    double line_height_;
};

void draw_month_table(cairo_t* cr, PageSize page, const SolarYearTable& table) {
    const double left = page_margin + facts_width + column_gap;
    const double right = page.width - page_margin;
    const double top = page_margin;
    // Divided by the most lines a table can take, not by this year's, so lines are equally high in
    // every year and a shorter table simply ends higher up.
    const double line_height = (page.height - page_margin - top) / most_table_lines;
    const TableColumns c = columns_of(cr, table, left, right);
    TableDrawing drawing{cr, left, right, top, line_height};

    drawing.shade(0, PrintPalette::heading_shade);
    drawing.cell(0, c.month, PageTexts::table_heading_month(), heading_style);
    drawing.cell(0, c.from, PageTexts::table_heading_from(), heading_style);
    drawing.cell(0, c.to, PageTexts::table_heading_to(), heading_style);
    drawing.cell(0, c.patron, PageTexts::table_heading_patron(), heading_style);

    int line = 1;
    std::vector<int> year_lines;  // the lines that head a year's rows
    std::optional<DayOfCount> year;
    for (const SolarYearRow& row : table.rows) {
        // A heading is due when the bearer differs from that of the row before. Rows with bearers
        // A, A, none, B get headings before the first and the fourth; the row without a bearer
        // gets none.
        if (row.year_bearer && row.year_bearer != year) {
            year_lines.push_back(line);
            // The heading may run over all four columns, up to the padding at the right edge.
            drawing.cell(line++, {c.month.x, right - table_padding - c.month.x},
                         PageTexts::table_year(*row.year_bearer), year_style);
        }
        // Set for rows without a bearer too, so a year that resumes after one is headed again.
        year = row.year_bearer;
        // An uncounted row stays unshaded even where its month is nemontemi, as the legend speaks
        // of the nemontemi alone.
        if (row.month == nemontemi && !row.uncounted) {
            drawing.shade(line, PrintPalette::nemontemi_shade);
        }
        drawing.cell(line, c.month, month_text(row), month_style_of(row));
        drawing.cell(line, c.from, PageTexts::table_date(row.span.first, table.year),
                     date_style_of(row.span.first, table.year));
        drawing.cell(line, c.to, to_text(row, table.year),
                     date_style_of(row.span.last, table.year));
        drawing.cell(line, c.patron, patron_text(row), patron_style);
        ++line;
    }
    // Here line equals the number of lines used, heading included; at the limit the table ends
    // exactly on the bottom margin.
    calendar_expects(line <= most_table_lines);

    set_ink(cr, PrintPalette::grid);
    cairo_set_line_width(cr, 0.5);
    for (int l = 1; l < line; ++l) {
        cairo_move_to(cr, left, drawing.line_top(l));
        cairo_line_to(cr, right, drawing.line_top(l));
    }
    cairo_stroke(cr);
    // Each year's heading set off from the rows before it.
    cairo_set_line_width(cr, 1.2);
    // Cairo applies the line width when it strokes, so the thin rules had to be stroked before the
    // width changed. These thicker ones are laid over the thin ones at the same heights.
    for (const int l : year_lines) {
        cairo_move_to(cr, left, drawing.line_top(l));
        cairo_line_to(cr, right, drawing.line_top(l));
    }
    cairo_stroke(cr);
    cairo_set_line_width(cr, 1.4);
    cairo_rectangle(cr, left, top, right - left, line * line_height);
    cairo_stroke(cr);
}

}  // namespace

// Neither ends the page nor restores the context: the grid ink and the line width of 1.4 from the
// table's frame are still set on return.
void draw_title_page(cairo_t* cr, PageSize page, int year, const PrintedRule& rule) {
    const SolarYearTable table = solar_year_table(year, rule.correlation);
    draw_facts(cr, page, rule, table);
    draw_month_table(cr, page, table);
}

}  // namespace quelvandor
