// Outside text (arguments, environment) shown back to the user: printable characters only, so
// no escape or control byte reaches the terminal, and cut to a sensible length.
#pragma once

#include <string>
#include <string_view>

#include "i18n/glyphs.hpp"
#include "i18n/cp437.hpp"

namespace quelvandor {

// What the terminal may be sent besides printable ASCII: nothing, or the printable characters
// of UTF-8 as well.
enum class ShownCharacters { ascii, utf8 };

// The text with every byte that is not part of a printable character shown as '?' (and every
// character beyond ASCII too, when `shown` is ascii), cut after `max_characters` characters
// with "..." for the rest. Control characters, of C0 and C1 alike, and the invisible marks
// that turn the direction of the text never get through.
std::string printable_text(std::string_view text, std::size_t max_characters,
                           ShownCharacters shown);

inline std::string printable_ascii(std::string_view text, std::size_t max_length) {
    return printable_text(text, max_length, ShownCharacters::ascii);
}

// The text between single quotes, as a refusal names what it refuses: its characters as typed,
// the line they go into made ASCII where the locale is not UTF-8. Built up in place: g++ 12 at
// -O3 mistakes "'" + std::string for an overlapping copy.
inline std::string quoted_printable(std::string_view text, std::size_t max_length) {
    std::string shown = "'";
    shown += printable_text(text, max_length, ShownCharacters::utf8);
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
