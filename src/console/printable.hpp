// Outside text (arguments, environment) shown back to the user: printable ASCII only, so no
// escape or control byte reaches the terminal, and cut to a sensible length.
#pragma once

#include <string>
#include <string_view>

#include "console/cell_view.hpp"
#include "console/cp437.hpp"

namespace quelvandor {

inline std::string printable_ascii(std::string_view text, std::size_t max_length) {
    std::string shown;
    for (const char c : text.substr(0, max_length)) shown += (c >= ' ' && c <= '~') ? c : '?';
    if (text.size() > max_length) shown += "...";
    return shown;
}

// The same between single quotes, as a refusal names what it refuses. Built up in place:
// g++ 12 at -O3 mistakes "'" + std::string for an overlapping copy.
inline std::string quoted_printable(std::string_view text, std::size_t max_length) {
    std::string shown = "'";
    shown += printable_ascii(text, max_length);
    shown += "'";
    return shown;
}

// A message of the program, with outside text in it, for such a display: printable ASCII and
// the letters code page 437 has (the catalogue's accents), as UTF-8 or without their accents;
// anything else, controls and bytes that are not UTF-8 included, as '?'. Cut after
// `max_length` characters.
inline std::string printable_text(std::string_view text, std::size_t max_length, Glyphs glyphs) {
    const std::string cells = cells_of(text);
    std::string shown;
    for (const char c : std::string_view(cells).substr(0, max_length)) {
        const auto code = static_cast<std::uint8_t>(c);
        if (code < ' ' || code == 127) {
            shown += '?';
        } else if (code < 127) {
            shown += c;
        } else if (glyphs == Glyphs::utf8) {
            append_utf8(shown, cp437_to_unicode(code));
        } else {
            shown += cp437_to_ascii(code);
        }
    }
    if (cells.size() > max_length) shown += "...";
    return shown;
}

}  // namespace quelvandor
