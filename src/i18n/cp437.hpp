// The code page 437 glyphs, as Unicode and as a plain ASCII stand-in for displays
// without UTF-8.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quelvandor {

char32_t cp437_to_unicode(std::uint8_t code) noexcept;

// ¿ and ¡, the Spanish opening marks: ASCII has no stand-in for them, and a text for ASCII
// leaves them out rather than opening a question with '?'.
constexpr bool dropped_in_ascii(std::uint8_t code) noexcept { return code == 168 || code == 173; }

char cp437_to_ascii(std::uint8_t code) noexcept;

// UTF-8 text (the catalogue's words) as the cells that show it: a letter code page 437 lacks,
// such as a capital with an accent, stands as its letter without the accent, any other
// character as '?'. Bytes that are not UTF-8 count as '?' each.
std::string cells_of(std::string_view text);
// The same text for an output in ASCII: each letter without its accent, and without the
// Spanish opening marks ¿ and ¡, which no ASCII character stands for.
std::string ascii_from_utf8(std::string_view text);
// The same text for an output in Latin-1: its characters below U+0100 as their one byte each,
// the others as `ascii_from_utf8` has them; C1 controls and bytes that are not UTF-8 as '?'.
std::string latin1_from_utf8(std::string_view text);

}  // namespace quelvandor
