// Text for a display of UTF-8 or of ASCII.
#include "i18n/glyphs.hpp"

#include "i18n/cp437.hpp"

namespace quelvandor {

void append_utf8(std::string& text, char32_t c) {
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string text_for(std::string_view utf8, Glyphs glyphs) {
    return glyphs == Glyphs::utf8 ? std::string(utf8) : ascii_from_utf8(utf8);
}

}  // namespace quelvandor
