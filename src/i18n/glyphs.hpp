// Which characters a display or a file can show, and text made fit for it.
#pragma once

#include <string>
#include <string_view>

namespace quelvandor {

// Unicode through UTF-8, or plain ASCII only.
enum class Glyphs { utf8, ascii };

// A character of the Basic Multilingual Plane (every glyph the screens show) as UTF-8.
void append_utf8(std::string& text, char32_t c);

// UTF-8 text (the catalogue's words) for such a display: as it stands, or without accents.
std::string text_for(std::string_view utf8, Glyphs glyphs);

}  // namespace quelvandor
