// The shortest way a terminal offers to bring its cursor from where it stands to a cell:
// absolute or relative movements, a carriage return first, or writing again the cells it
// would step over.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

#include "console/layout.hpp"
#include "console/terminal/terminal_controls.hpp"

namespace quelvandor {

// The bytes that bring the cursor to a cell, and where they write cells again on the way
// (from that column up to the target; -1 for none).
struct Movement {
    std::string bytes;
    int rewritten_from = -1;
};

class CursorMoves {
public:
    explicit CursorMoves(const TerminalControls& controls);

    // The text that writes the cells of the target's row from column `from` up to the target
    // again, showing them as they are; nothing where that cannot be done.
    using Rewrite = std::function<std::optional<std::string>(int from)>;

    // From the cursor at (`from_row`, `from_column`) to (`row`, `column`), all from 0 on the
    // screen; -1 for a row or column not known (after the last column, for one).
    Movement shortest(int from_row, int from_column, int row, int column,
                      const Rewrite& rewrite) const;

private:
    const std::string& move_to_text(int row, int column) const;

    std::string carriage_return_;
    std::string cursor_down_;
    std::string cursor_right_;
    std::string cursor_left_;
    std::string cursor_home_;
    std::function<std::string(int row, int column)> move_to_;
    std::function<std::string(int column)> move_to_column_;
    std::function<std::string(int row)> move_to_row_;
    std::function<std::string(int count)> move_right_;
    std::function<std::string(int count)> move_left_;

    // Movements as the terminal spells them, filled in as they are first needed.
    // By cell, the few an update reaches: an array of all 2,000 would be 64 KB to construct.
    mutable std::unordered_map<int, std::string> move_to_texts_;
    mutable std::array<std::string, screen_rows> row_texts_;
    mutable std::array<std::string, screen_columns + 1> column_texts_;
    mutable std::array<std::string, screen_columns + 1> right_texts_;
    mutable std::array<std::string, screen_columns + 1> left_texts_;
};

}  // namespace quelvandor
