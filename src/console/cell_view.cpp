// Box-drawing shapes read off the pixel layers: an edge counts as crossed where a visible
// line pixel on the cell's border row or column has a drawn pixel just beyond it. Using
// "drawn" beyond the edge keeps a line continuous where it runs under text and out again.
#include "console/cell_view.hpp"

#include <array>

#include "i18n/cp437.hpp"

namespace quelvandor {

namespace {

// Counts runs of crossing pixels along one edge: each run is one line.
template <typename Crosses>
Arm count_crossings(int length, Crosses crosses) {
    int runs = 0;
    bool in_run = false;
    for (int i = 0; i < length; ++i) {
        const bool c = crosses(i);
        if (c && !in_run) ++runs;
        in_run = c;
    }
    return runs == 0 ? Arm::none : runs == 1 ? Arm::light : Arm::heavy;
}

// A line that ends on a cell's border row or column, with all the cell's line pixels there and
// no other edge crossed, only touches the cell: it ends where the cell begins, and the cell
// shows nothing of it (the cell it comes from shows it reaching that edge).
bool only_touched(const ScreenModel& screen, BoxArms arms, int x0, int y0, int x1, int y1) {
    const int arm_count = (arms.up != Arm::none) + (arms.down != Arm::none) +
                          (arms.left != Arm::none) + (arms.right != Arm::none);
    if (arm_count != 1) return false;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            if (!screen.pixel_visible(x, y)) continue;
            const bool on_border = arms.up != Arm::none     ? y == y0
                                   : arms.down != Arm::none ? y == y1
                                   : arms.left != Arm::none ? x == x0
                                                            : x == x1;
            if (!on_border) return false;
        }
    }
    return true;
}

}  // namespace

CellView view_cell(const ScreenModel& screen, int row, int column) {
    const Cell& cell = screen.cell(row, column);
    CellView view{cell.character, cell.colour, screen.background(), {}, false, cell.reverse};
    // Most cells of most screens hold text alone; the renderer views every cell each update.
    if (!screen.has_pixels() || !screen.cell_has_visible_pixels(row, column)) return view;

    const int height = screen.cell_height();
    const int x0 = (column - 1) * cell_width;
    const int y0 = (row - 1) * height;
    const int x1 = x0 + cell_width - 1;
    const int y1 = y0 + height - 1;

    std::optional<Colour> line_colour;
    for (int y = y0; y <= y1 && !line_colour; ++y) {
        for (int x = x0; x <= x1 && !line_colour; ++x) line_colour = screen.pixel_visible(x, y);
    }
    if (!line_colour) return view;

    const bool blank = cell.character == ' ' || cell.character == 0;
    if (!blank) {
        // Lines drawn over a character show as its background.
        view.background = *line_colour;
        return view;
    }

    const auto visible = [&](int x, int y) { return screen.pixel_visible(x, y).has_value(); };
    BoxArms arms;
    arms.up = count_crossings(cell_width, [&](int i) {
        return visible(x0 + i, y0) && screen.pixel_drawn(x0 + i, y0 - 1);
    });
    arms.down = count_crossings(cell_width, [&](int i) {
        return visible(x0 + i, y1) && screen.pixel_drawn(x0 + i, y1 + 1);
    });
    arms.left = count_crossings(height, [&](int i) {
        return visible(x0, y0 + i) && screen.pixel_drawn(x0 - 1, y0 + i);
    });
    arms.right = count_crossings(height, [&](int i) {
        return visible(x1, y0 + i) && screen.pixel_drawn(x1 + 1, y0 + i);
    });
    if (only_touched(screen, arms, x0, y0, x1, y1)) return view;
    view.character = 0;
    view.reverse = false;
    view.foreground = *line_colour;
    view.arms = arms;
    view.dot = !arms.any();
    return view;
}

namespace {

// Index 0..15 from the four arms present: up 1, down 2, left 4, right 8.
constexpr int shape_index(BoxArms a) {
    return (a.up != Arm::none ? 1 : 0) | (a.down != Arm::none ? 2 : 0) |
           (a.left != Arm::none ? 4 : 0) | (a.right != Arm::none ? 8 : 0);
}

constexpr Arm heavier(Arm a, Arm b) { return a > b ? a : b; }

// Per shape: light/light, vertical double, horizontal double, both double.
// Shapes with a single arm have no double forms and use the light one throughout.
constexpr std::array<std::array<char32_t, 4>, 16> box_glyphs{{
    {U' ', U' ', U' ', U' '},              // none
    {U'╵', U'║', U'╵', U'║'},              // up
    {U'╷', U'║', U'╷', U'║'},              // down
    {U'│', U'║', U'│', U'║'},              // up down
    {U'╴', U'╴', U'═', U'═'},              // left
    {U'┘', U'╜', U'╛', U'╝'},              // up left
    {U'┐', U'╖', U'╕', U'╗'},              // down left
    {U'┤', U'╢', U'╡', U'╣'},              // up down left
    {U'╶', U'╶', U'═', U'═'},              // right
    {U'└', U'╙', U'╘', U'╚'},              // up right
    {U'┌', U'╓', U'╒', U'╔'},              // down right
    {U'├', U'╟', U'╞', U'╠'},              // up down right
    {U'─', U'─', U'═', U'═'},              // left right
    {U'┴', U'╨', U'╧', U'╩'},              // up left right
    {U'┬', U'╥', U'╤', U'╦'},              // down left right
    {U'┼', U'╫', U'╪', U'╬'},              // all four
}};

}  // namespace

char32_t box_glyph(BoxArms arms, bool dot) {
    if (dot) return U'·';
    const bool vertical_double = heavier(arms.up, arms.down) == Arm::heavy;
    const bool horizontal_double = heavier(arms.left, arms.right) == Arm::heavy;
    const int weight = (vertical_double ? 1 : 0) + (horizontal_double ? 2 : 0);
    return box_glyphs[static_cast<std::size_t>(shape_index(arms))]
                     [static_cast<std::size_t>(weight)];
}

char box_glyph_ascii(BoxArms arms, bool dot) {
    if (dot) return '.';
    const bool vertical = arms.up != Arm::none || arms.down != Arm::none;
    const bool horizontal = arms.left != Arm::none || arms.right != Arm::none;
    if (vertical && horizontal) return '+';
    if (vertical) return '|';
    if (horizontal) return '-';
    return ' ';
}

char32_t shown_glyph(const CellView& view, Glyphs glyphs) {
    const bool utf8 = glyphs == Glyphs::utf8;
    if (view.shows_lines()) {
        return utf8 ? box_glyph(view.arms, view.dot)
                    : static_cast<char32_t>(box_glyph_ascii(view.arms, view.dot));
    }
    return glyph_of_cell(view.character, glyphs);
}

std::string shown_row(const ScreenModel& screen, int row, Glyphs glyphs) {
    std::string text;
    text.reserve(screen_columns);
    std::size_t kept = 0;
    // A screen without lines shows its characters as they are; reading them straight spares
    // the calendar file, which reads thirteen rows of every day it holds, most of its time.
    const bool characters_only = !screen.has_pixels();
    // Blanks after the last character show as nothing; most rows end well before column 80.
    int last = screen_columns;
    while (characters_only && last > 0 && screen.cell(row, last).character == ' ') --last;
    for (int column = 1; column <= last; ++column) {
        const char32_t glyph = characters_only
                                   ? glyph_of_cell(screen.cell(row, column).character, glyphs)
                                   : shown_glyph(view_cell(screen, row, column), glyphs);
        append_glyph(text, glyph, glyphs);
        if (glyph != U' ') kept = text.size();
    }
    text.resize(kept);
    return text;
}

}  // namespace quelvandor
