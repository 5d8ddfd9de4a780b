// Which cells to write, in which order: what the writer knows of the terminal between updates
// (the cells it shows, where its cursor stands and the colours it would draw the next
// character in) against what the new frame asks for. Reaching a cell and changing colours
// take the fewest bytes among those the writer can prove give the same picture.
#include "console/terminal/screen_writer.hpp"

#include <algorithm>
#include <utility>

#include "console/cell_view.hpp"

namespace quelvandor {

namespace {

constexpr std::size_t index_of(int row, int column) {
    return static_cast<std::size_t>(row * screen_columns + column);
}

bool same_colours(const TerminalCell& a, const TerminalCell& b) {
    return a.foreground == b.foreground && a.background == b.background && a.reverse == b.reverse;
}

// Stands for a cell whose contents are not known; no frame holds it.
constexpr char32_t unknown_glyph = 0xFFFF;

// What a cursor movement costs beside the text, in a rough count for choosing whether to
// clear the end of a row instead of writing each blank there.
constexpr std::size_t typical_movement_bytes = 4;

}  // namespace

Frame frame_of(const ScreenModel& screen, Glyphs glyphs) {
    Frame frame;
    for (int row = 1; row <= screen_rows; ++row) {
        for (int column = 1; column <= screen_columns; ++column) {
            const CellView view = view_cell(screen, row, column);
            frame[index_of(row - 1, column - 1)] = {shown_glyph(view, glyphs), view.foreground,
                                                    view.background, view.reverse};
        }
    }
    return frame;
}

ScreenWriter::ScreenWriter(TerminalControls controls, ColourSupport colours, Glyphs glyphs)
    : controls_(std::move(controls)),
      colours_(colours),
      glyphs_(glyphs),
      renditions_(controls_, colours_),
      moves_(controls_) {}

void ScreenWriter::set_terminal_size(int rows, int columns) {
    if (rows == terminal_rows_ && columns == terminal_columns_) return;
    terminal_rows_ = rows;
    terminal_columns_ = columns;
    state_.valid = false;
}

void ScreenWriter::forget() {
    state_.valid = false;
    state_.cursor_row = -1;
    state_.cursor_column = -1;
    state_.rendition.reset();
    state_.cursor_visible.reset();
}

ScreenWriter::Wanted ScreenWriter::wanted(const TerminalCell& cell) const {
    return wanted_in(cell.glyph,
                     rendition_of(cell.foreground, cell.background, cell.reverse, colours_));
}

ScreenWriter::Wanted ScreenWriter::wanted_in(char32_t glyph, const Rendition& rendition) {
    return {glyph, rendition, glyph == U' ' && !rendition.reverse};
}

bool ScreenWriter::looks_same(const ShownCell& shown, const Wanted& wanted) {
    const Rendition& a = shown.rendition;
    const Rendition& b = wanted.rendition;
    return shown.glyph == wanted.glyph && a.background == b.background && a.reverse == b.reverse &&
           (wanted.foreground_unseen || (a.foreground == b.foreground && a.bold == b.bold));
}

// A terminal that wraps at once after its last column would scroll when its bottom right
// cell is written; that one cell is left as it is there.
bool ScreenWriter::cell_is_writable(int row, int column) const {
    return !(controls_.wraps_at_margin && !controls_.defers_wrap && row == terminal_rows_ - 1 &&
             column == terminal_columns_ - 1);
}

// A blank may be drawn in whichever foreground is cheapest to reach; text as it asks.
Rendition ScreenWriter::chosen_rendition(const Wanted& cell) const {
    if (!cell.foreground_unseen || !state_.rendition) return cell.rendition;
    return renditions_.cheapest_for_blank(*state_.rendition, cell.rendition);
}

// Most cells keep the colours of the one before, so that case is seen to first.
void ScreenWriter::change_rendition(std::string& out, const Rendition& to) {
    if (state_.rendition == to) return;
    out += renditions_.change(state_.rendition, to);
    state_.rendition = to;
}

void ScreenWriter::advance_cursor() {
    ++state_.cursor_column;
    if (state_.cursor_column < terminal_columns_) return;
    if (controls_.wraps_at_margin && !controls_.defers_wrap) {
        ++state_.cursor_row;
        state_.cursor_column = 0;
    } else {
        // At the margin, or past it waiting to wrap: only an absolute column is safe now.
        state_.cursor_column = -1;
    }
}

// The unchanged cells from `from` up to `to` written again in the current colours, where
// that shows them as they are.
std::optional<std::string> ScreenWriter::rewrite_between(int row, int from, int to) const {
    if (!state_.rendition) return std::nullopt;
    std::string text;
    for (int column = from; column < to; ++column) {
        const Wanted cell = wanted_[index_of(row, column)];
        if (!looks_same(state_.cells[index_of(row, column)], cell) ||
            !looks_same({cell.glyph, *state_.rendition}, cell) || !cell_is_writable(row, column)) {
            return std::nullopt;
        }
        append_glyph(text, cell.glyph, glyphs_);
    }
    return text;
}

// Most cells are written where the one before left the cursor, so that case is seen to first.
void ScreenWriter::move_cursor(std::string& out, int row, int column) {
    if (state_.cursor_row == row && state_.cursor_column == column) return;
    const Movement move = moves_.shortest(
        state_.cursor_row, state_.cursor_column, row, column,
        [this, row, column](int from) { return rewrite_between(row, from, column); });
    out += move.bytes;
    if (move.rewritten_from >= 0) {
        for (int c = move.rewritten_from; c < column; ++c) {
            state_.cells[index_of(row, c)] = {wanted_[index_of(row, c)].glyph, *state_.rendition};
        }
    }
    state_.cursor_row = row;
    state_.cursor_column = column;
}

void ScreenWriter::draw_cell(std::string& out, int row, int column, const Wanted& cell) {
    const Rendition rendition = chosen_rendition(cell);
    change_rendition(out, rendition);
    append_glyph(out, cell.glyph, glyphs_);
    state_.cells[index_of(row, column)] = {cell.glyph, rendition};
    advance_cursor();
}

// Where the row from `column` on is to be blank in one background, erasing it in that
// background may take fewer bytes than writing the blanks that differ.
bool ScreenWriter::clears_rest_of_row(std::string& out, int row, int column) {
    if (controls_.clear_to_line_end.empty()) return false;
    const Wanted first = wanted_[index_of(row, column)];
    const int background = first.rendition.background;
    // The erase reaches the terminal's last column; beyond the screen's, the terminal must
    // stay in its own background.
    const bool erases_right =
        background < 0 || (controls_.erases_with_background && terminal_columns_ == screen_columns);
    if (column < blank_tail_[static_cast<std::size_t>(row)] || !erases_right) return false;
    std::size_t writing_bytes = 0;
    bool in_run = false;
    for (int c = column; c < screen_columns; ++c) {
        const Wanted cell = wanted_[index_of(row, c)];
        if (!cell.foreground_unseen || cell.rendition.background != background) return false;
        const bool differs = !looks_same(state_.cells[index_of(row, c)], cell);
        if (differs) writing_bytes += in_run || c == column ? 1 : 1 + typical_movement_bytes;
        in_run = differs;
    }
    if (writing_bytes <= controls_.clear_to_line_end.size()) return false;

    move_cursor(out, row, column);
    const Rendition rendition = chosen_rendition(first);
    change_rendition(out, rendition);
    out += controls_.clear_to_line_end;
    for (int c = column; c < screen_columns; ++c) {
        state_.cells[index_of(row, c)] = {U' ', rendition};
    }
    return true;
}

// Cleared in the background most of the frame has, where erasing paints it, so that those
// cells need no writing at all.
std::string ScreenWriter::clear_for(const Frame& frame) {
    std::string out = controls_.reset_attributes;
    state_.rendition = Rendition{};
    Rendition cleared{};
    const bool fills = controls_.erases_with_background && !controls_.clear_screen.empty() &&
                       colours_ != ColourSupport::none && terminal_rows_ == screen_rows &&
                       terminal_columns_ == screen_columns;
    if (fills) {
        std::array<int, colour_count> uses{};
        for (const TerminalCell& cell : frame) ++uses[static_cast<std::size_t>(cell.background)];
        const auto most = std::max_element(uses.begin(), uses.end()) - uses.begin();
        const auto background = static_cast<Colour>(most);
        const auto first = std::find_if(frame.begin(), frame.end(), [&](const TerminalCell& c) {
            return c.background == background;
        });
        cleared = wanted(*first).rendition;
        cleared.bold = false;
        change_rendition(out, cleared);
    }
    if (controls_.clear_screen.empty()) {
        // Nothing to clear with: every cell is written, over whatever the terminal shows.
        state_.cells.fill({unknown_glyph, cleared});
        state_.valid = true;
        state_.cursor_row = -1;
        state_.cursor_column = -1;
        return out;
    }
    out += controls_.clear_screen;
    state_.cells.fill({U' ', cleared});
    state_.valid = true;
    state_.cursor_row = 0;
    state_.cursor_column = 0;
    return out;
}

void ScreenWriter::place_cursor(std::string& out, std::optional<CursorSpot> cursor,
                                std::optional<CursorSpot> parked) {
    const auto move_to_spot = [&](CursorSpot spot) {
        move_cursor(out, std::clamp(spot.row, 1, screen_rows) - 1,
                    std::clamp(spot.column, 1, screen_columns) - 1);
    };
    if (!cursor) {
        if (controls_.hide_cursor.empty()) {
            if (parked) move_to_spot(*parked);
            return;
        }
        if (state_.cursor_visible != false) out += controls_.hide_cursor;
        state_.cursor_visible = false;
        return;
    }
    move_to_spot(*cursor);
    if (state_.cursor_visible != true) out += controls_.show_cursor;
    state_.cursor_visible = true;
}

void ScreenWriter::draw_in_order(std::string& out, const std::vector<int>& order) {
    for (const int index : order) {
        const int row = index / screen_columns;
        const int column = index % screen_columns;
        const Wanted cell = wanted_[static_cast<std::size_t>(index)];
        // An earlier erase to the end of the row may have seen to it already.
        if (looks_same(state_.cells[static_cast<std::size_t>(index)], cell)) continue;
        if (clears_rest_of_row(out, row, column)) continue;
        move_cursor(out, row, column);
        draw_cell(out, row, column, cell);
    }
}

// The changed cells by colours: all those of one rendition, top to bottom, before those of
// the next, so that a screen of columns in two colours changes colour twice rather than twice
// a row. A blank goes with the text it stands beside in the row, which it then extends.
std::optional<std::vector<int>> ScreenWriter::grouped_order(const std::vector<int>& changed) const {
    std::array<bool, screen_rows * screen_columns> is_changed{};
    for (const int index : changed) is_changed[static_cast<std::size_t>(index)] = true;
    const auto coloured_neighbour = [&](int index, int step) -> std::optional<Rendition> {
        const Wanted blank = wanted_[static_cast<std::size_t>(index)];
        const int row = index / screen_columns;
        for (int i = index + step;
             i >= 0 && i < screen_rows * screen_columns && i / screen_columns == row; i += step) {
            if (!is_changed[static_cast<std::size_t>(i)]) continue;
            const Wanted cell = wanted_[static_cast<std::size_t>(i)];
            if (cell.foreground_unseen) continue;
            if (cell.rendition.background == blank.rendition.background &&
                cell.rendition.reverse == blank.rendition.reverse) {
                return cell.rendition;
            }
            return std::nullopt;
        }
        return std::nullopt;
    };

    struct Group {
        Rendition rendition;
        bool blanks_alone;
        bool operator==(const Group&) const = default;
    };
    std::vector<Group> groups;
    std::vector<std::size_t> group_of;
    group_of.reserve(changed.size());
    for (const int index : changed) {
        const Wanted cell = wanted_[static_cast<std::size_t>(index)];
        Group group{cell.rendition, false};
        if (cell.foreground_unseen) {
            if (auto beside = coloured_neighbour(index, -1)) {
                group.rendition = *beside;
            } else if (auto after = coloured_neighbour(index, 1)) {
                group.rendition = *after;
            } else {
                group = {Rendition{-1, cell.rendition.background, false, cell.rendition.reverse},
                         true};
            }
        }
        auto found = std::find(groups.begin(), groups.end(), group);
        if (found == groups.end()) found = groups.insert(groups.end(), group);
        group_of.push_back(static_cast<std::size_t>(found - groups.begin()));
    }
    if (groups.size() < 2) return std::nullopt;
    std::vector<int> order;
    order.reserve(changed.size());
    for (std::size_t g = 0; g < groups.size(); ++g) {
        for (std::size_t i = 0; i < changed.size(); ++i) {
            if (group_of[i] == g) order.push_back(changed[i]);
        }
    }
    return order;
}

// Both orders are written out and the shorter kept: row by row wins where colours run along
// the rows, by colours where they run down the screen in columns.
std::string ScreenWriter::draw(const Frame& frame, std::optional<CursorSpot> cursor,
                               std::optional<CursorSpot> parked) {
    std::string out;
    if (!state_.valid) out += clear_for(frame);
    // Runs of cells share their colours: a cell in the colours of the one before takes its
    // rendition rather than working it out again.
    for (std::size_t i = 0; i < frame.size(); ++i) {
        const TerminalCell& cell = frame[i];
        if (i > 0 && same_colours(cell, frame[i - 1])) {
            wanted_[i] = wanted_in(cell.glyph, wanted_[i - 1].rendition);
        } else {
            wanted_[i] = wanted(cell);
        }
    }
    std::vector<int> changed;
    for (int row = 0; row < screen_rows; ++row) {
        int& tail = blank_tail_[static_cast<std::size_t>(row)];
        tail = screen_columns;
        const Wanted last = wanted_[index_of(row, screen_columns - 1)];
        while (tail > 0) {
            const Wanted cell = wanted_[index_of(row, tail - 1)];
            if (!last.foreground_unseen || !cell.foreground_unseen ||
                cell.rendition.background != last.rendition.background) {
                break;
            }
            --tail;
        }
        for (int column = 0; column < screen_columns; ++column) {
            const std::size_t index = index_of(row, column);
            if (!looks_same(state_.cells[index], wanted_[index]) && cell_is_writable(row, column)) {
                changed.push_back(static_cast<int>(index));
            }
        }
    }
    const TerminalState before = state_;
    std::string by_rows;
    draw_in_order(by_rows, changed);
    place_cursor(by_rows, cursor, parked);
    const std::optional<std::vector<int>> by_colour_order = grouped_order(changed);
    if (!by_colour_order) return out + by_rows;

    TerminalState after_rows = state_;
    state_ = before;
    std::string by_colours;
    draw_in_order(by_colours, *by_colour_order);
    place_cursor(by_colours, cursor, parked);
    if (by_colours.size() < by_rows.size()) return out + by_colours;
    state_ = after_rows;
    return out + by_rows;
}

std::string ScreenWriter::draw_message(const std::vector<std::string>& lines) {
    std::string out = controls_.reset_attributes + controls_.clear_screen;
    const int count = static_cast<int>(lines.size());
    const int top = std::max(0, (terminal_rows_ - count) / 2);
    for (int i = 0; i < count && top + i < terminal_rows_; ++i) {
        const int row = top + i;
        std::string text = lines[static_cast<std::size_t>(i)].substr(
            0, static_cast<std::size_t>(std::max(0, terminal_columns_)));
        const int left = std::max(0, (terminal_columns_ - static_cast<int>(text.size())) / 2);
        if (!cell_is_writable(row, left + static_cast<int>(text.size()) - 1)) text.pop_back();
        if (text.empty()) continue;
        out += controls_.move_to(row, left) + text;
    }
    if (state_.cursor_visible != false) out += controls_.hide_cursor;
    state_.cursor_visible = false;
    state_.rendition = Rendition{};
    state_.valid = false;
    state_.cursor_row = -1;
    state_.cursor_column = -1;
    return out;
}

}  // namespace quelvandor
