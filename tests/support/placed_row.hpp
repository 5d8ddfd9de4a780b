// Expected screen rows built from texts at their columns, for comparing with row_text.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace quelvandor::testing {

struct Placed {
    int column;  // 1..80
    std::string_view text;
};

// The texts at their columns with blanks between, trailing blanks dropped as row_text drops
// them. A later text that starts inside an earlier one cuts it off there.
inline std::string row_of(std::initializer_list<Placed> texts) {
    std::string row;
    for (const Placed& p : texts) {
        row.resize(static_cast<std::size_t>(p.column - 1), ' ');
        row += p.text;
    }
    return row;
}

}  // namespace quelvandor::testing
