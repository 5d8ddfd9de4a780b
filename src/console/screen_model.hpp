// The 80 x 25 screen as the program draws it: character cells with their colours, one
// background colour, the cursor, and the pixel surface on which lines and boxes are drawn.
// Everything shown goes through here; renderers and tests only read it.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/colour.hpp"
#include "console/layout.hpp"
#include "console/zeroed_bytes.hpp"

namespace quelvandor {

struct Cell {
    std::uint8_t character = ' ';  // code page 437
    Colour colour = Colour::white;
    // Shown in reverse video: the background in the character's colour and the character in
    // the background's, which shows without colours too.
    bool reverse = false;

    friend bool operator==(const Cell&, const Cell&) = default;
};

// Control codes that move the cursor instead of showing a glyph.
inline constexpr char cursor_right_code = 28;
inline constexpr char cursor_left_code = 29;
inline constexpr char cursor_up_code = 30;

class ScreenModel {
public:
    ScreenModel();

    void set_mode(Layout layout);
    Layout layout() const noexcept { return layout_; }
    int cell_height() const noexcept { return quelvandor::cell_height(layout_); }
    int pixel_height() const noexcept { return quelvandor::pixel_height(layout_); }

    void clear_screen();
    void set_color(Colour foreground);
    void set_color(Colour foreground, Colour background);
    Colour foreground() const noexcept { return foreground_; }
    Colour background() const noexcept { return background_; }
    // Whether text written from now on shows in reverse video.
    void set_reverse(bool reverse) noexcept { reverse_ = reverse; }

    // Rows 1..25, columns 1..80; values outside are clamped.
    void locate(int row, int column);
    // The cursor after column 80 of `row`, as writing into that column leaves it.
    void locate_past_last_column(int row);
    int cursor_row() const noexcept { return row_; }
    // 81 after a character has been written into column 80: the next character wraps.
    int cursor_column() const noexcept { return column_; }

    // Text is code page 437 bytes; codes 28, 29 and 30 move the cursor.
    void write_text(std::string_view text);
    void write_line(std::string_view text = {});
    void write_number(double value);
    void write_number_line(double value);
    void tab_to(int column);
    void write_spaces(int count);

    // Pixel coordinates; fractions are rounded to the nearest pixel, and what falls off
    // the surface is not drawn.
    void draw_box(double x1, double y1, double x2, double y2);
    void draw_line(double x1, double y1, double x2, double y2);

    // Rows and columns outside the screen are clamped to it. Inline: reading the screen back
    // as text calls it for every cell.
    const Cell& cell(int row, int column) const {
        row = std::clamp(row, 1, screen_rows);
        column = std::clamp(column, 1, screen_columns);
        return cells_[static_cast<std::size_t>((row - 1) * screen_columns + (column - 1))];
    }
    // A drawn pixel was painted by a line since the last clear, even if text hides it now.
    // Inline, as the next: a cell's box shape is read off a few hundred of them.
    bool pixel_drawn(int x, int y) const {
        if (!on_surface(x, y)) return false;
        return (pixels_[static_cast<std::size_t>(pixel_index(x, y))] & drawn_bit) != 0;
    }
    // The colour of a line pixel still showing, or nothing where there is none or text
    // has since been written over it.
    std::optional<Colour> pixel_visible(int x, int y) const {
        if (!on_surface(x, y)) return std::nullopt;
        const int value = pixels_[static_cast<std::size_t>(pixel_index(x, y))] & visible_bits;
        if (value == 0) return std::nullopt;
        return static_cast<Colour>(value - 1);
    }
    bool cell_has_visible_pixels(int row, int column) const;
    // Whether any line has been drawn since the screen was last cleared.
    bool has_pixels() const noexcept { return any_pixels_; }

    // One row's characters, trailing blanks dropped; and the whole screen, one row a line.
    std::string row_text(int row) const;
    std::string dump() const;

    // Rises with every change; a renderer compares it to skip work when nothing changed.
    std::uint64_t revision() const noexcept { return revision_; }
    // Rises with every scroll of rows 1..24; the line editor uses it to follow its echo.
    std::uint64_t scroll_count() const noexcept { return scroll_count_; }

private:
    void put_character(std::uint8_t character);
    void line_break();
    void scroll_text_area();
    void plot(int x, int y);
    void clear_visible_pixels(int row, int column);
    static std::size_t cell_index(int row, int column) noexcept {
        return static_cast<std::size_t>((row - 1) * screen_columns + (column - 1));
    }
    int pixel_index(int x, int y) const noexcept { return y * pixel_width + x; }
    bool on_surface(int x, int y) const noexcept {
        return any_pixels_ && x >= 0 && x < pixel_width && y >= 0 && y < pixel_height();
    }
    Cell& cell_at(int row, int column);

    Layout layout_ = Layout::cells_8x8;
    Colour foreground_ = Colour::white;
    Colour background_ = Colour::black;
    bool reverse_ = false;
    int row_ = 1;
    int column_ = 1;
    std::vector<Cell> cells_;
    // Per pixel, in one byte so that a line pages in half as much as in two layers:
    // `drawn_bit` where a line was drawn, and in `visible_bits` 0 where nothing shows,
    // otherwise the line's colour number + 1. Bytes rather than bits, so that a scroll moves
    // them as one block.
    static constexpr std::uint8_t drawn_bit = 0x80;
    static constexpr std::uint8_t visible_bits = 0x7F;
    ZeroedBytes pixels_;
    bool any_pixels_ = false;  // spares clearing and scrolling the surface when it is empty
    // Per cell: whether any of its pixels shows a line, kept by every change to the pixels, so
    // that the renderer need not scan the pixels of the cells that have none.
    std::array<bool, screen_rows * screen_columns> cell_shows_pixels_{};
    // The pixel rows a line may have been drawn in since the last clear (none while
    // top > bottom): a clear zeroes those alone.
    int drawn_top_ = std::numeric_limits<int>::max();
    int drawn_bottom_ = -1;
    std::uint64_t revision_ = 0;
    std::uint64_t scroll_count_ = 0;
};

}  // namespace quelvandor
