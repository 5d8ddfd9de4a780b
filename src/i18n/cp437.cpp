// Glyph tables of code page 437.
#include "i18n/cp437.hpp"

#include <array>
#include <optional>
#include <string_view>

#include "i18n/utf8.hpp"

namespace quelvandor {

namespace {

// Codes 0..31 show pictures, not control actions; 0 shows as a blank.
constexpr std::array<char32_t, 32> low_glyphs{
    U' ', U'☺', U'☻', U'♥', U'♦', U'♣', U'♠', U'•', U'◘', U'○', U'◙', U'♂', U'♀', U'♪', U'♫', U'☼',
    U'►', U'◄', U'↕', U'‼', U'¶', U'§', U'▬', U'↨', U'↑', U'↓', U'→', U'←', U'∟', U'↔', U'▲', U'▼',
};

constexpr std::array<char32_t, 129> high_glyphs{
    U'⌂',  // 127
    U'Ç', U'ü', U'é', U'â', U'ä', U'à', U'å', U'ç', U'ê', U'ë', U'è', U'ï', U'î', U'ì', U'Ä', U'Å',
    U'É', U'æ', U'Æ', U'ô', U'ö', U'ò', U'û', U'ù', U'ÿ', U'Ö', U'Ü', U'¢', U'£', U'¥', U'₧', U'ƒ',
    U'á', U'í', U'ó', U'ú', U'ñ', U'Ñ', U'ª', U'º', U'¿', U'⌐', U'¬', U'½', U'¼', U'¡', U'«', U'»',
    U'░', U'▒', U'▓', U'│', U'┤', U'╡', U'╢', U'╖', U'╕', U'╣', U'║', U'╗', U'╝', U'╜', U'╛', U'┐',
    U'└', U'┴', U'┬', U'├', U'─', U'┼', U'╞', U'╟', U'╚', U'╔', U'╩', U'╦', U'╠', U'═', U'╬', U'╧',
    U'╨', U'╤', U'╥', U'╙', U'╘', U'╒', U'╓', U'╫', U'╪', U'┘', U'┌', U'█', U'▄', U'▌', U'▐', U'▀',
    U'α', U'ß', U'Γ', U'π', U'Σ', U'σ', U'µ', U'τ', U'Φ', U'Θ', U'Ω', U'δ', U'∞', U'φ', U'ε', U'∩',
    U'≡', U'±', U'≥', U'≤', U'⌠', U'⌡', U'÷', U'≈', U'°', U'∙', U'·', U'√', U'ⁿ', U'²', U'■', U' ',
};

// The month view's ceremony markers (15, 21, 157, 18, 42) stay distinct from each other.
constexpr std::string_view low_ascii = " @@v+++.#o#mfddo><!!PS_|^v><L-^v";
constexpr std::string_view high_ascii =
    "^"
    "CueaaaaceeeiiiAA"
    "EaAooouuyOUcLYPf"
    "aiounNao?--24!<>"
    "###|++++++|+++++"
    "++++-++++++++=++"
    "+++++++++++#####"
    "aBGpSsutPTOd8pen"
    "=+><()/=o..vn2# ";

static_assert(low_ascii.size() == 32 && high_ascii.size() == 129);
static_assert(low_glyphs.size() == 32 && high_glyphs.size() == 129);

// The Latin-1 letters code page 437 has no cell for, with the letter each stands as.
constexpr std::u32string_view unaccented_from = U"ÀÁÂÃÈÊËÌÍÎÏÒÓÔÕÙÚÛÝãõýÐðØøÞþ";
constexpr std::string_view unaccented_to = "AAAAEEEIIIIOOOOUUUYaoyDdOoTt";
static_assert(unaccented_from.size() == unaccented_to.size());

// The next character of `text` from `at`, moved past it; U'\uFFFD' for a byte that does not
// begin a well-formed UTF-8 sequence, which is passed over alone.
char32_t next_character(std::string_view text, std::size_t& at) {
    const std::optional<Utf8Character> decoded = decode_utf8(text.substr(at));
    if (!decoded) {
        ++at;
        return U'\uFFFD';
    }
    at += decoded->length;
    return decoded->character;
}

// Controls (line ends in an output's text) pass as they are.
char cell_of(char32_t character) {
    if (character < 127) return static_cast<char>(character);
    for (std::size_t i = 0; i < high_glyphs.size(); ++i) {
        // 255, the last, is a second blank: U' ' is found as 32 above.
        if (high_glyphs[i] == character) return static_cast<char>(127 + i);
    }
    const std::size_t plain = unaccented_from.find(character);
    return plain == std::u32string_view::npos ? '?' : unaccented_to[plain];
}

}  // namespace

std::string cells_of(std::string_view text) {
    std::string cells;
    for (std::size_t at = 0; at < text.size();) cells += cell_of(next_character(text, at));
    return cells;
}

std::string ascii_from_utf8(std::string_view text) {
    const std::string cells = cells_of(text);
    std::string shown;
    shown.reserve(cells.size());
    for (const char c : cells) {
        // Line ends and tabs pass as they are: this is text for an output, not for cells.
        const auto code = static_cast<std::uint8_t>(c);
        if (code < 127) {
            shown += c;
        } else if (!dropped_in_ascii(code)) {
            shown += cp437_to_ascii(code);
        }
    }
    return shown;
}

std::string latin1_from_utf8(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const char32_t character = next_character(text, at);
        if (character < 0x80 || (character >= 0xA0 && character < 0x100)) {
            shown += static_cast<char>(static_cast<unsigned char>(character));
        } else if (character < 0xA0) {
            shown += '?';
        } else {
            const auto code = static_cast<std::uint8_t>(cell_of(character));
            shown += code < 127 ? static_cast<char>(code) : cp437_to_ascii(code);
        }
    }
    return shown;
}

char32_t cp437_to_unicode(std::uint8_t code) noexcept {
    if (code < 32) return low_glyphs[code];
    if (code < 127) return code;
    return high_glyphs[code - 127u];
}

char cp437_to_ascii(std::uint8_t code) noexcept {
    if (code < 32) return low_ascii[code];
    if (code < 127) return static_cast<char>(code);
    return high_ascii[code - 127u];
}

}  // namespace quelvandor
