// Outside text (arguments, environment) shown back to the user: printable characters only, so
// no escape or control byte reaches the terminal, and cut to a sensible length.
#pragma once

#include <string>
#include <string_view>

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

}  // namespace quelvandor
