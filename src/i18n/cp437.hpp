// The code page 437 glyphs, as Unicode and as a plain ASCII stand-in for displays
// without UTF-8.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quelvandor {

char32_t cp437_to_unicode(std::uint8_t code) noexcept;
char cp437_to_ascii(std::uint8_t code) noexcept;

// UTF-8 text (the catalogue's words) as the cells that show it: a letter code page 437 lacks,
// such as a capital with an accent, stands as its letter without the accent, any other
// character as '?'. Bytes that are not UTF-8 count as '?' each.
std::string cells_of(std::string_view text);
// The same text for an output without UTF-8: each letter without its accent.
std::string ascii_from_utf8(std::string_view text);

}  // namespace quelvandor
