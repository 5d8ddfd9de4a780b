// The screen model's drawing rules: cursor movement, wrapping, scrolling of rows 1..24,
// and the order rule between text and lines.
#include "console/screen_model.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "console/number_form.hpp"

namespace quelvandor {

namespace {

constexpr int max_pixel_height = pixel_height(Layout::cells_8x14);
constexpr int pixel_count = pixel_width * max_pixel_height;

// Keeps Bresenham's loop bounded for absurd coordinates; every real line lies far inside.
constexpr double coordinate_limit = 1 << 20;

int round_coordinate(double value) {
    if (!std::isfinite(value)) return 0;
    return static_cast<int>(std::lround(std::clamp(value, -coordinate_limit, coordinate_limit)));
}

}  // namespace

// The pixel surface waits for the first line: most screens never draw one, and clearing and
// paging in its 225 KB would be most of the program's start-up.
ScreenModel::ScreenModel() : cells_(static_cast<std::size_t>(screen_rows * screen_columns)) {}

void ScreenModel::set_mode(Layout layout) {
    layout_ = layout;
    clear_screen();
}

void ScreenModel::clear_screen() {
    // The first row filled and copied to the others: a copy of cells is one block move, where
    // a fill of all 2,000 goes a cell at a time.
    const auto first_row_end = cells_.begin() + screen_columns;
    std::fill(cells_.begin(), first_row_end, Cell{' ', foreground_});
    for (auto row = first_row_end; row != cells_.end(); row += screen_columns) {
        std::copy(cells_.begin(), first_row_end, row);
    }
    if (any_pixels_) {
        // Only the rows lines were drawn in: zeroing all 225 KB would page in the whole surface.
        const auto first = static_cast<std::ptrdiff_t>(pixel_index(0, drawn_top_));
        const auto last = static_cast<std::ptrdiff_t>(pixel_index(0, drawn_bottom_ + 1));
        std::fill(pixels_.begin() + first, pixels_.begin() + last, std::uint8_t{0});
        cell_shows_pixels_.fill(false);
        any_pixels_ = false;
        drawn_top_ = std::numeric_limits<int>::max();
        drawn_bottom_ = -1;
    }
    row_ = 1;
    column_ = 1;
    ++revision_;
}

void ScreenModel::set_color(Colour foreground) { foreground_ = foreground; }

void ScreenModel::set_color(Colour foreground, Colour background) {
    foreground_ = foreground;
    if (background != background_) {
        background_ = background;
        ++revision_;  // the background is the colour of the whole screen
    }
}

void ScreenModel::locate(int row, int column) {
    row_ = std::clamp(row, 1, screen_rows);
    column_ = std::clamp(column, 1, screen_columns);
    ++revision_;
}

void ScreenModel::locate_past_last_column(int row) {
    row_ = std::clamp(row, 1, screen_rows);
    column_ = screen_columns + 1;
    ++revision_;
}

Cell& ScreenModel::cell_at(int row, int column) {
    return cells_[static_cast<std::size_t>((row - 1) * screen_columns + (column - 1))];
}

void ScreenModel::write_text(std::string_view text) {
    for (const char c : text) {
        switch (c) {
            case cursor_right_code:
                column_ = std::min(column_ + 1, screen_columns);
                break;
            case cursor_left_code:
                column_ = std::max(column_ - 1, 1);
                break;
            case cursor_up_code:
                row_ = std::max(row_ - 1, 1);
                break;
            default:
                put_character(static_cast<std::uint8_t>(c));
        }
    }
    ++revision_;
}

void ScreenModel::put_character(std::uint8_t character) {
    if (column_ > screen_columns) line_break();
    cell_at(row_, column_) = Cell{character, foreground_, reverse_};
    clear_visible_pixels(row_, column_);
    ++column_;
}

void ScreenModel::write_line(std::string_view text) {
    write_text(text);
    line_break();
}

void ScreenModel::write_number(double value) { write_text(format_number(value) + ' '); }

void ScreenModel::write_number_line(double value) {
    write_number(value);
    line_break();
}

void ScreenModel::tab_to(int column) {
    column = std::clamp(column, 1, screen_columns);
    if (column_ > column) line_break();
    while (column_ < column) put_character(' ');
    ++revision_;
}

void ScreenModel::write_spaces(int count) {
    // More than a screenful of blanks shows nothing further.
    count = std::clamp(count, 0, screen_rows * screen_columns);
    for (int i = 0; i < count; ++i) put_character(' ');
    ++revision_;
}

void ScreenModel::line_break() {
    // Row 25 lies outside the scrolling area: a break there acts as one on row 24.
    if (row_ >= scrolling_rows) {
        scroll_text_area();
        row_ = scrolling_rows;
    } else {
        ++row_;
    }
    column_ = 1;
    ++revision_;
}

void ScreenModel::scroll_text_area() {
    const auto row_begin = [this](int row) {
        return cells_.begin() + (row - 1) * screen_columns;
    };
    std::copy(row_begin(2), row_begin(scrolling_rows + 1), row_begin(1));
    std::fill(row_begin(scrolling_rows), row_begin(scrolling_rows + 1), Cell{' ', foreground_});

    ++scroll_count_;
    if (!any_pixels_) return;
    // Lines drawn in rows 1..24 travel with their text.
    const int shift = cell_height() * pixel_width;
    const int area_end = scrolling_rows * cell_height() * pixel_width;
    std::copy(pixels_.begin() + shift, pixels_.begin() + area_end, pixels_.begin());
    std::fill(pixels_.begin() + area_end - shift, pixels_.begin() + area_end, std::uint8_t{0});
    const auto marks_row = [this](int row) {
        return cell_shows_pixels_.begin() + static_cast<std::ptrdiff_t>(cell_index(row, 1));
    };
    std::copy(marks_row(2), marks_row(scrolling_rows + 1), marks_row(1));
    std::fill(marks_row(scrolling_rows), marks_row(scrolling_rows + 1), false);
    // What was drawn in the rows moved up now lies as many pixel rows higher.
    drawn_top_ = std::max(0, drawn_top_ - cell_height());
}

void ScreenModel::clear_visible_pixels(int row, int column) {
    bool& shows_pixels = cell_shows_pixels_[cell_index(row, column)];
    if (!shows_pixels) return;
    shows_pixels = false;
    const int height = cell_height();
    const int x0 = (column - 1) * cell_width;
    for (int y = (row - 1) * height; y < row * height; ++y) {
        // What was drawn stays known: a line running under the text and out again stays one.
        std::uint8_t* const first = pixels_.begin() + pixel_index(x0, y);
        for (std::uint8_t* pixel = first; pixel != first + cell_width; ++pixel) {
            *pixel &= drawn_bit;
        }
    }
}

void ScreenModel::plot(int x, int y) {
    if (x < 0 || x >= pixel_width || y < 0 || y >= pixel_height()) return;
    const auto i = static_cast<std::size_t>(pixel_index(x, y));
    pixels_[i] = static_cast<std::uint8_t>(drawn_bit | (colour_number(foreground_) + 1));
    cell_shows_pixels_[cell_index(y / cell_height() + 1, x / cell_width + 1)] = true;
    any_pixels_ = true;
    drawn_top_ = std::min(drawn_top_, y);
    drawn_bottom_ = std::max(drawn_bottom_, y);
}

void ScreenModel::draw_line(double x1, double y1, double x2, double y2) {
    if (pixels_.empty()) pixels_ = ZeroedBytes(pixel_count);
    int x = round_coordinate(x1);
    int y = round_coordinate(y1);
    const int x_end = round_coordinate(x2);
    const int y_end = round_coordinate(y2);
    const int dx = std::abs(x_end - x);
    const int dy = -std::abs(y_end - y);
    const int step_x = x < x_end ? 1 : -1;
    const int step_y = y < y_end ? 1 : -1;
    // Bresenham: error stays within [dy, dx] so that every step moves one pixel.
    int error = dx + dy;
    for (;;) {
        plot(x, y);
        if (x == x_end && y == y_end) break;
        const int doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            x += step_x;
        }
        if (doubled <= dx) {
            error += dx;
            y += step_y;
        }
    }
    ++revision_;
}

void ScreenModel::draw_box(double x1, double y1, double x2, double y2) {
    draw_line(x1, y1, x2, y1);
    draw_line(x2, y1, x2, y2);
    draw_line(x2, y2, x1, y2);
    draw_line(x1, y2, x1, y1);
}

bool ScreenModel::cell_has_visible_pixels(int row, int column) const {
    row = std::clamp(row, 1, screen_rows);
    column = std::clamp(column, 1, screen_columns);
    return cell_shows_pixels_[cell_index(row, column)];
}

std::string ScreenModel::row_text(int row) const {
    std::string text;
    for (int column = 1; column <= screen_columns; ++column) {
        text += static_cast<char>(cell(row, column).character);
    }
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

std::string ScreenModel::dump() const {
    std::string text;
    for (int row = 1; row <= screen_rows; ++row) {
        text += row_text(row);
        text += '\n';
    }
    return text;
}

}  // namespace quelvandor
