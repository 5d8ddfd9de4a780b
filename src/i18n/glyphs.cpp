// Text for a display of UTF-8, of Latin-1 or of ASCII.
#include "i18n/glyphs.hpp"

#include "i18n/cp437.hpp"

namespace quelvandor {

Glyphs glyphs_of_codeset(std::string_view codeset) noexcept {
    if (codeset == "UTF-8") return Glyphs::utf8;
    if (codeset == "ISO-8859-1") return Glyphs::latin1;
    return Glyphs::ascii;
}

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

void append_glyph(std::string& text, char32_t glyph, Glyphs glyphs) {
    if (glyphs == Glyphs::utf8) {
        append_utf8(text, glyph);
    } else {
        // Below 256 by `glyph_of_cell`: Latin-1's byte is the character's number.
        text += static_cast<char>(static_cast<unsigned char>(glyph));
    }
}

char32_t glyph_of_cell(std::uint8_t code, Glyphs glyphs) noexcept {
    switch (glyphs) {
        case Glyphs::utf8: return cp437_to_unicode(code);
        case Glyphs::latin1: {
            // Latin-1 holds U+0000..U+00FF; the box lines and Greek of code page 437 do not.
            const char32_t unicode = cp437_to_unicode(code);
            return unicode < 0x100 ? unicode : static_cast<char32_t>(cp437_to_ascii(code));
        }
        case Glyphs::ascii: break;
    }
    return dropped_in_ascii(code) ? U' ' : static_cast<char32_t>(cp437_to_ascii(code));
}

std::string text_for(std::string_view utf8, Glyphs glyphs) {
    switch (glyphs) {
        case Glyphs::utf8: return std::string(utf8);
        case Glyphs::latin1: return latin1_from_utf8(utf8);
        case Glyphs::ascii: break;
    }
    return ascii_from_utf8(utf8);
}

}  // namespace quelvandor
