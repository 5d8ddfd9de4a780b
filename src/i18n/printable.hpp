// Outside text (arguments, environment) shown back to the user: printable characters only, so
// no escape or control byte reaches the terminal, and cut to a sensible length.
#pragma once

#include <string>
#include <string_view>

#include "i18n/glyphs.hpp"
#include "i18n/cp437.hpp"
#include "i18n/translate.hpp"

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
// made fit for the line they go into where the locale is not UTF-8; where the catalogue's texts
// come in ASCII, each character beyond ASCII as '?' at once, as a letter's accent is no more
// the program's to strip than any other character. Built up in place: g++ 12 at -O3 mistakes
// "'" + std::string for an overlapping copy.
inline std::string quoted_printable(std::string_view text, std::size_t max_length) {
    std::string shown = "'";
    shown += printable_text(text, max_length,
                            catalogue_texts_in_ascii() ? ShownCharacters::ascii
                                                       : ShownCharacters::utf8);
    shown += "'";
    return shown;
}

// A message of the program, with outside text in it, for such a display: printable ASCII and
// the letters code page 437 has (the catalogue's accents), as UTF-8, as Latin-1 or without
// their accents (¿ and ¡ left out); anything else, controls and bytes that are not UTF-8
// included, as '?'. Cut after `max_length` characters.
inline std::string printable_text(std::string_view text, std::size_t max_length, Glyphs glyphs) {
    const std::string cells = cells_of(text);
    std::string shown;
    for (const char c : std::string_view(cells).substr(0, max_length)) {
        const auto code = static_cast<std::uint8_t>(c);
        if (code < ' ' || code == 127) {
            shown += '?';
        } else if (code < 127) {
            shown += c;
        } else if (glyphs != Glyphs::ascii || !dropped_in_ascii(code)) {
            append_glyph(shown, glyph_of_cell(code, glyphs), glyphs);
        }
    }
    if (cells.size() > max_length) shown += "...";
    return shown;
}

}  // namespace quelvandor
