// Every candidate is priced in bytes and the cheapest kept; a candidate is put together only
// once it is known to be the shortest so far.
#include "console/terminal/cursor_moves.hpp"

#include <string_view>

namespace quelvandor {

namespace {

// A parameterised control filled in once: terminfo's parameter strings take a while to read.
template <std::size_t size, typename Make>
const std::string& cached(std::array<std::string, size>& texts, std::size_t key, Make make) {
    std::string& text = texts[key];
    if (text.empty()) text = make();
    return text;
}

// The longest stretch of unchanged cells written again to step over them; any movement
// string is shorter than this.
constexpr int longest_rewrite = 10;

}  // namespace

CursorMoves::CursorMoves(const TerminalControls& controls)
    : carriage_return_(controls.carriage_return),
      cursor_down_(controls.cursor_down),
      cursor_right_(controls.cursor_right),
      cursor_left_(controls.cursor_left),
      cursor_home_(controls.cursor_home),
      move_to_(controls.move_to),
      move_to_column_(controls.move_to_column),
      move_to_row_(controls.move_to_row),
      move_right_(controls.move_right),
      move_left_(controls.move_left) {}

const std::string& CursorMoves::move_to_text(int row, int column) const {
    const auto [spot, added] = move_to_texts_.try_emplace(row * screen_columns + column);
    if (added) spot->second = move_to_(row, column);
    return spot->second;
}

Movement CursorMoves::shortest(int from_row, int from_column, int row, int column,
                               const Rewrite& rewrite) const {
    if (from_row == row && from_column == column) return {};
    Movement best{row == 0 && column == 0 && !cursor_home_.empty()
                      ? cursor_home_
                      : move_to_text(row, column),
                  -1};
    // The candidates come in up to three pieces, put together only for the shortest.
    const auto consider = [&best](std::string_view start, std::string_view middle,
                                  std::string_view end, int rewritten_from = -1) {
        if (start.size() + middle.size() + end.size() >= best.bytes.size()) return;
        best.bytes.assign(start);
        best.bytes += middle;
        best.bytes += end;
        best.rewritten_from = rewritten_from;
    };
    // A parameterised movement that could not be filled in is no movement at all.
    const auto consider_move = [&consider](std::string_view start, std::string_view middle,
                                           const std::string& end) {
        if (!end.empty()) consider(start, middle, end);
    };
    if (from_row < 0) return best;

    std::string down;
    std::array<std::string_view, 2> row_moves{};
    std::size_t row_move_count = 0;
    if (row == from_row) {
        row_moves[row_move_count++] = {};
    } else {
        const int rows_down = row - from_row;
        if (rows_down > 0 && !cursor_down_.empty() &&
            static_cast<std::size_t>(rows_down) * cursor_down_.size() < best.bytes.size()) {
            for (int i = 0; i < rows_down; ++i) down += cursor_down_;
            row_moves[row_move_count++] = down;
        }
        if (move_to_row_) {
            const std::string& to_row = cached(row_texts_, static_cast<std::size_t>(row),
                                               [&] { return move_to_row_(row); });
            if (!to_row.empty()) row_moves[row_move_count++] = to_row;
        }
    }
    std::string left;
    for (const bool return_first : {false, true}) {
        if (return_first && carriage_return_.empty()) continue;
        const std::string_view start =
            return_first ? std::string_view(carriage_return_) : std::string_view();
        const int from = return_first ? 0 : from_column;
        for (std::size_t r = 0; r < row_move_count; ++r) {
            const std::string_view row_move = row_moves[r];
            if (from == column) consider(start, row_move, {});
            if (from >= 0 && from < column) {
                if (column - from == 1 && !cursor_right_.empty()) {
                    consider(start, row_move, cursor_right_);
                }
                if (move_right_) {
                    consider_move(start, row_move,
                                  cached(right_texts_, static_cast<std::size_t>(column - from),
                                         [&] { return move_right_(column - from); }));
                }
                if (column - from <= longest_rewrite) {
                    if (const auto text = rewrite(from)) consider(start, row_move, *text, from);
                }
            }
            if (from > column) {
                const auto steps = static_cast<std::size_t>(from - column);
                if (!cursor_left_.empty() && steps * cursor_left_.size() < best.bytes.size()) {
                    if (left.empty()) {
                        for (std::size_t i = 0; i < steps; ++i) left += cursor_left_;
                    }
                    consider(start, row_move, left);
                }
                if (move_left_) {
                    consider_move(start, row_move, cached(left_texts_, steps, [&] {
                                      return move_left_(from - column);
                                  }));
                }
            }
            if (move_to_column_) {
                consider_move(start, row_move,
                              cached(column_texts_, static_cast<std::size_t>(column),
                                     [&] { return move_to_column_(column); }));
            }
        }
    }
    return best;
}

}  // namespace quelvandor
