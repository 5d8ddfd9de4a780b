// The code page 437 glyphs, as Unicode and as a plain ASCII stand-in for displays
// without UTF-8.
#pragma once

#include <cstdint>

namespace quelvandor {

char32_t cp437_to_unicode(std::uint8_t code) noexcept;
char cp437_to_ascii(std::uint8_t code) noexcept;

}  // namespace quelvandor
