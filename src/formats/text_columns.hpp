// A line of text in columns, as the search's lines and the comparison's table print them.
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace quelvandor {

// A text that begins at `column` (counted from 0), or one blank after the text before it
// when that runs on past the column.
struct ColumnText {
    std::size_t column;
    std::string_view text;
};

// The texts in order; an empty text leaves its column out, with no blanks for it.
inline std::string in_columns(std::initializer_list<ColumnText> texts) {
    std::string line;
    for (const ColumnText& piece : texts) {
        if (piece.text.empty()) continue;
        if (!line.empty()) line.resize(std::max(line.size() + 1, piece.column), ' ');
        line += piece.text;
    }
    return line;
}

}  // namespace quelvandor
