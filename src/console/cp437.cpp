// Glyph tables of code page 437.
#include "console/cp437.hpp"

#include <array>
#include <string_view>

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

}  // namespace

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
