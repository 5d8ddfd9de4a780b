// The count page: a heading with the legend, the numbers across, the signs down, and the
// year's dates in the cells; the column of the number 1 opens the thirteen-day weeks.
#include "print/count_page.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "calendar/name_tables.hpp"
#include "i18n/translate.hpp"
#include "print/count_page_texts.hpp"
#include "print/page_drawing.hpp"
#include "print/page_texts.hpp"
#include "print/sign_pictograms.hpp"

namespace quelvandor {
namespace {

constexpr std::size_t index_of(DayOfCount day) noexcept {
    return static_cast<std::size_t>((day.sign.value() - 1) * 13 + day.number.value() - 1);
}

}  // namespace

YearByCount::YearByCount(int year, const Correlation& correlation) {
    for (GregorianDate date{year, 1, 1}; date.year == year; date = next_day(date)) {
        const DayPlace place = place_of_day(date, correlation);
        if (place.uncounted) {
            uncounted_ = date;
        } else {
            dates_[index_of(place.count)].push_back(date);
        }
    }
}

const std::vector<GregorianDate>& YearByCount::dates_of(DayOfCount day) const noexcept {
    return dates_[index_of(day)];
}

namespace {

// The page from the top of its margins: the heading, the numbers' heads, then twenty rows.
constexpr double heading_height = 43;
constexpr double number_head_height = 22;
// 8 mm, the least a sign's picture is drawn at where it stands for the sign.
constexpr double pictogram_size = 22.7;
constexpr double padding = 3;
constexpr double legend_gap = 10;
// The week column's texts keep clear of its heavy frame.
constexpr double week_padding = 5;

// A line of DejaVu Sans as Pango lays it out: its ascent and its descent (0.928 and 0.236 of
// an em) each rounded up to a whole point.
double line_height(double size) noexcept {
    return std::ceil(0.928 * size) + std::ceil(0.236 * size);
}

const TextStyle date_style{.size = 8.5, .ink = PrintPalette::gregorian_day};
const TextStyle lord_style{.size = 7.5, .ink = PrintPalette::patron, .italic = true};
const TextStyle sign_style{.size = 8.5, .ink = PrintPalette::text, .weight = Weight::bold};
const TextStyle meaning_style{.size = 7.5, .ink = PrintPalette::quiet_text, .italic = true};
const TextStyle digits_style{
    .size = 10, .ink = PrintPalette::count, .weight = Weight::bold, .align = Align::centre};
const TextStyle corner_style{.size = 7.5, .ink = PrintPalette::grid, .weight = Weight::bold};
const TextStyle legend_style{.size = 7.5, .ink = PrintPalette::text};

// The week's first day, as the legend's swatch shows it too: a tint, and the column's frame.
constexpr Ink week_start_tint = ink_of(0xCBE1CF);
constexpr double week_frame_width = 1.8;

// The dots of a number in rows of five, as the month pages set them.
constexpr double dot_radius = 1.3;
constexpr double dot_pitch = 3.1;

std::string_view lord_of(DaySign sign) { return translated_name(NameTables::week_rulers[sign]); }

// The least width in which the text takes at most two lines, broken at a blank.
double two_line_width(cairo_t* cr, std::string_view text, const TextStyle& style) {
    double best = text_width(cr, text, style);
    for (std::size_t blank = text.find(' '); blank != std::string_view::npos;
         blank = text.find(' ', blank + 1)) {
        best = std::min(best, std::max(text_width(cr, text.substr(0, blank), style),
                                       text_width(cr, text.substr(blank + 1), style)));
    }
    return best;
}

struct Table {
    double left;
    double top;  // of the numbers' heads
    double head_width;  // the signs' column
    double first_width;  // the number 1's, which names the weeks' lords
    double date_width;  // the widest date
    double column_width;  // the other twelve
    double row_height;
    double right;
    double bottom;

    double column_left(int number) const noexcept {
        if (number == 1) return left + head_width;
        return left + head_width + first_width + (number - 2) * column_width;
    }
    double width_of(int number) const noexcept { return number == 1 ? first_width : column_width; }
    double row_top(int sign) const noexcept {
        return top + number_head_height + (sign - 1) * row_height;
    }
};

Table table_of(cairo_t* cr, PageSize page) {
    double names = 0;
    double date_width = 0;
    double lords = 0;
    for (int s = 1; s <= 20; ++s) {
        const DaySign sign{s};
        names = std::max({names, text_width(cr, NameTables::sign_names[sign], sign_style),
                          text_width(cr, translated_name(NameTables::sign_translations[sign]),
                                     meaning_style)});
        lords = std::max(lords, two_line_width(cr, lord_of(sign), lord_style));
    }
    // Every day from 10 to 31 is as wide: the face's digits share one width.
    for (int month = 1; month <= 12; ++month) {
        date_width = std::max(date_width,
                              text_width(cr, CountPageTexts::short_date(month, 28), date_style));
    }
    Table table{};
    table.left = page_margin;
    table.top = page_margin + heading_height;
    table.right = page.width - page_margin;
    table.bottom = page.height - page_margin;
    // A little over the widths measured: Pango rounds each glyph's advance on its own.
    table.head_width = padding + pictogram_size + 4 + names + 1 + padding;
    table.date_width = date_width + 1;
    table.first_width = week_padding + table.date_width + 5 + lords + 1 + week_padding;
    table.column_width = (table.right - table.left - table.head_width - table.first_width) / 12;
    table.row_height = (table.bottom - table.top - number_head_height) / 20;
    return table;
}

// The title and the rule at the left; the rule's line may take two.
void draw_heading(cairo_t* cr, PageSize page, int year, const PrintedRule& rule,
                  double legend_width) {
    const double width = page.width - 2 * page_margin - legend_width - legend_gap;
    set_frame(cr, {page_margin, page_margin, width, heading_height});
    const double y = page_margin + draw_text(cr, CountPageTexts::title(year),
                                             {.size = 15, .ink = PrintPalette::title,
                                              .weight = Weight::bold},
                                             {page_margin, page_margin, width});
    draw_text(cr, PageTexts::rule_line(rule.name, rule.correlation),
              {.size = 8.5, .ink = PrintPalette::text}, {page_margin, y + 1, width, 2});
}

void draw_week_swatch(cairo_t* cr, Rect swatch) {
    fill_rectangle(cr, swatch.x, swatch.y, swatch.width, swatch.height, week_start_tint);
    set_ink(cr, PrintPalette::count);
    cairo_set_line_width(cr, week_frame_width);
    const double inset = week_frame_width / 2;
    cairo_rectangle(cr, swatch.x + inset, swatch.y + inset, swatch.width - 2 * inset,
                    swatch.height - 2 * inset);
    cairo_stroke(cr);
    note_mark(cr, swatch);
}

// How to read the page and what its marks mean, a line each in a framed box at the heading's
// right, as wide as its longest line.
enum class Key { step, week_start, dots, none };

struct LegendLine {
    Key key;
    std::string text;
};

struct Legend {
    std::vector<LegendLine> lines;
    double width;
};

constexpr double key_width = 16;  // the swatch's, and the sample dots'
// Under this the box leaves the title and the rule too little room.
constexpr double heading_least_width = 250;

Legend legend_of(cairo_t* cr, PageSize page, const YearByCount& days) {
    Legend legend{{{Key::step, CountPageTexts::reading()},
                   {Key::week_start, CountPageTexts::week_start_legend()},
                   {Key::dots, CountPageTexts::dots_legend()}},
                  0};
    if (const auto day = days.uncounted_day()) {
        legend.lines.push_back({Key::none, CountPageTexts::uncounted_legend(*day)});
    }
    double longest = 0;
    for (const LegendLine& line : legend.lines) {
        longest = std::max(longest, text_width(cr, line.text, legend_style));
    }
    legend.width = std::min(padding + key_width + 4 + longest + 1 + padding,
                            page.width - 2 * page_margin - legend_gap - heading_least_width);
    return legend;
}

void draw_legend(cairo_t* cr, PageSize page, const Legend& legend) {
    const Rect box{page.width - page_margin - legend.width, page_margin, legend.width,
                   heading_height - 3};
    set_ink(cr, PrintPalette::grid);
    cairo_set_line_width(cr, 0.6);
    cairo_rectangle(cr, box.x + 0.3, box.y + 0.3, box.width - 0.6, box.height - 0.6);
    cairo_stroke(cr);
    set_frame(cr, box);
    const double line = line_height(legend_style.size) + 0.4;
    const double key_x = box.x + padding;
    const double text_x = key_x + key_width + 4;
    const double text_room = box.x + box.width - padding - text_x;
    double y = box.y + 1.5;
    for (const LegendLine& entry : legend.lines) {
        switch (entry.key) {
            case Key::step:
                draw_text(cr, "\u2198",
                          {.size = 8, .ink = PrintPalette::count, .weight = Weight::bold,
                           .align = Align::centre},
                          {key_x, y - 0.5, key_width});
                break;
            case Key::week_start: draw_week_swatch(cr, {key_x, y + 0.8, key_width, line - 1.8}); break;
            case Key::dots:
                draw_number_dots(cr, 3, key_x + key_width / 2 - dot_pitch, y + line / 2,
                                 dot_radius, dot_pitch, PrintPalette::count);
                break;
            case Key::none: break;
        }
        draw_text(cr, entry.text,
                  entry.key == Key::none ? TextStyle{.size = legend_style.size,
                                                     .ink = PrintPalette::quiet_text,
                                                     .italic = true}
                                         : legend_style,
                  {text_x, y, text_room});
        y += line;
    }
}

void draw_number_heads(cairo_t* cr, const Table& table) {
    fill_rectangle(cr, table.left, table.top, table.right - table.left, number_head_height,
                   PrintPalette::heading_shade);
    set_frame(cr, {table.left, table.top, table.head_width, number_head_height});
    const double corner_line = line_height(corner_style.size);
    draw_text(cr, CountPageTexts::numbers_heading(),
              {.size = corner_style.size,
               .ink = corner_style.ink,
               .weight = corner_style.weight,
               .align = Align::right},
              {table.left + padding, table.top + 2, table.head_width - 2 * padding});
    draw_text(cr, CountPageTexts::signs_heading(), corner_style,
              {table.left + padding, table.top + number_head_height - corner_line - 1.5,
               table.head_width - 2 * padding});
    for (int n = 1; n <= 13; ++n) {
        const double x = table.column_left(n);
        const double width = table.width_of(n);
        set_frame(cr, {x, table.top, width, number_head_height});
        draw_text(cr, std::to_string(n), digits_style, {x, table.top + 0.5, width});
        const double block = dots_block_width(n, dot_radius, dot_pitch);
        draw_dots_in_fives(cr, n, x + (width - block) / 2, table.top + 12.3, dot_radius, dot_pitch,
                           PrintPalette::count);
    }
}

void draw_sign_head(cairo_t* cr, const Table& table, DaySign sign) {
    const double y = table.row_top(sign.value());
    const Rect cell{table.left, y, table.head_width, table.row_height};
    set_frame(cr, cell);
    cairo_save(cr);
    set_ink(cr, PrintPalette::text);
    draw_sign(cr, sign, cell.x + padding, y + (table.row_height - pictogram_size) / 2,
              pictogram_size);
    cairo_restore(cr);
    const double text_x = cell.x + padding + pictogram_size + 4;
    const double text_width_left = cell.x + cell.width - padding - text_x;
    const double name_line = line_height(sign_style.size);
    const double block = name_line + line_height(meaning_style.size);
    const double top = y + (table.row_height - block) / 2;
    draw_text(cr, NameTables::sign_names[sign], sign_style, {text_x, top, text_width_left});
    draw_text(cr, translated_name(NameTables::sign_translations[sign]), meaning_style,
              {text_x, top + name_line, text_width_left});
}

void draw_cell(cairo_t* cr, const Table& table, const YearByCount& days, DayOfCount day) {
    const int n = day.number.value();
    const double x = table.column_left(n);
    const double y = table.row_top(day.sign.value());
    const double width = table.width_of(n);
    const Rect cell{x, y, width, table.row_height};
    if (n == 1) fill_rectangle(cr, x, y, width, table.row_height, week_start_tint);
    set_frame(cr, cell);
    const std::vector<GregorianDate>& dates = days.dates_of(day);
    const double line = line_height(date_style.size);
    double date_y = y + (table.row_height - static_cast<double>(dates.size()) * line) / 2;
    // In the week's column the dates keep to the left of the lord; elsewhere they are centred.
    TextStyle style = date_style;
    double date_x = x + week_padding;
    double date_width = table.date_width;
    if (n != 1) {
        style.align = Align::centre;
        date_x = x;
        date_width = width;
    }
    for (const GregorianDate& date : dates) {
        draw_text(cr, CountPageTexts::short_date(date.month, date.day), style,
                  {date_x, date_y, date_width});
        date_y += line;
    }
    if (n == 1) {
        const double lord_x = x + week_padding + table.date_width + 5;
        const double lord_width = x + width - week_padding - lord_x;
        const std::string_view lord = lord_of(day.sign);
        const int lines = text_width(cr, lord, lord_style) <= lord_width ? 1 : 2;
        const double lord_top = y + (table.row_height - lines * line_height(lord_style.size)) / 2;
        draw_text(cr, lord, lord_style, {lord_x, lord_top, lord_width, lines});
    }
}

void draw_rules(cairo_t* cr, const Table& table) {
    set_ink(cr, PrintPalette::grid);
    cairo_set_line_width(cr, 0.5);
    for (int s = 1; s <= 20; ++s) {
        cairo_move_to(cr, table.left, table.row_top(s));
        cairo_line_to(cr, table.right, table.row_top(s));
    }
    for (int n = 1; n <= 13; ++n) {
        cairo_move_to(cr, table.column_left(n), table.top);
        cairo_line_to(cr, table.column_left(n), table.bottom);
    }
    cairo_stroke(cr);
    // The weeks' first days, framed as one column.
    set_ink(cr, PrintPalette::count);
    cairo_set_line_width(cr, week_frame_width);
    cairo_rectangle(cr, table.column_left(1), table.row_top(1), table.first_width,
                    table.bottom - table.row_top(1));
    cairo_stroke(cr);
    set_ink(cr, PrintPalette::grid);
    cairo_set_line_width(cr, 1.4);
    cairo_rectangle(cr, table.left, table.top, table.right - table.left, table.bottom - table.top);
    cairo_stroke(cr);
}

}  // namespace

void draw_count_page(cairo_t* cr, PageSize page, int year, const PrintedRule& rule) {
    const YearByCount days{year, rule.correlation};
    const Table table = table_of(cr, page);
    const Legend legend = legend_of(cr, page, days);
    draw_heading(cr, page, year, rule, legend.width);
    draw_legend(cr, page, legend);
    draw_number_heads(cr, table);
    fill_rectangle(cr, table.left, table.row_top(1), table.head_width,
                   table.bottom - table.row_top(1), PrintPalette::heading_shade);
    for (int s = 1; s <= 20; ++s) {
        const DaySign sign{s};
        draw_sign_head(cr, table, sign);
        for (int n = 1; n <= 13; ++n) draw_cell(cr, table, days, {DayNumber{n}, sign});
    }
    draw_rules(cr, table);
}

}  // namespace quelvandor
