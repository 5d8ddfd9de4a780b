// Outside text (arguments, environment) shown back to the user: printable ASCII only, so no
// escape or control byte reaches the terminal, and cut to a sensible length.
#pragma once

#include <string>
#include <string_view>

namespace quelvandor {

inline std::string printable_ascii(std::string_view text, std::size_t max_length) {
    std::string shown;
    for (const char c : text.substr(0, max_length)) shown += (c >= ' ' && c <= '~') ? c : '?';
    if (text.size() > max_length) shown += "...";
    return shown;
}

}  // namespace quelvandor
