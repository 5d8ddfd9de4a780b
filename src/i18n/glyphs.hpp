// Which characters a display or a file can show, and text made fit for it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quelvandor {

// Unicode through UTF-8, plain ASCII only, or ISO-8859-1 (Latin-1: the accents, ñ, ¿ and ¡,
// one byte each).
enum class Glyphs { utf8, ascii, latin1 };

// The glyphs of a locale's character set, as nl_langinfo(CODESET) names it; any set but these
// two is taken for ASCII, which every one of them holds.
Glyphs glyphs_of_codeset(std::string_view codeset) noexcept;

// A character of the Basic Multilingual Plane (every glyph the screens show) as UTF-8.
void append_utf8(std::string& text, char32_t c);

// A glyph that `glyph_of_cell` or a box line gave, in the bytes of such a display.
void append_glyph(std::string& text, char32_t glyph, Glyphs glyphs);

// The glyph a code page 437 cell shows on such a display: itself where the display has it,
// else its ASCII stand-in. ¿ and ¡ stand as blanks in ASCII, a Spanish question or
// exclamation then reads as the English one, rather than opening with a '?'.
char32_t glyph_of_cell(std::uint8_t code, Glyphs glyphs) noexcept;

// UTF-8 text (the catalogue's words) for such a display: as it stands, in Latin-1, or without
// accents (and without ¿ and ¡).
std::string text_for(std::string_view utf8, Glyphs glyphs);

}  // namespace quelvandor
