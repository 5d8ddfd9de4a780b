// Showing outside text character by character, UTF-8 decoded strictly.
#include "console/printable.hpp"

#include <optional>

namespace quelvandor {
namespace {

struct Decoded {
    char32_t character;
    std::size_t length;  // 1..4 bytes
};

// The UTF-8 character at the start of `text`, as RFC 3629 has it: no overlong forms, no
// surrogates, nothing beyond U+10FFFF. Nothing when the bytes are not one.
std::optional<Decoded> decode(std::string_view text) {
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return Decoded{lead, 1};
    std::size_t length = 0;
    char32_t character = 0;
    unsigned char low = 0x80;   // the range of the second byte, narrowed after some leads
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        character = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        character = lead & 0x0Fu;
        if (lead == 0xE0) low = 0xA0;   // overlong below U+0800
        if (lead == 0xED) high = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        character = lead & 0x07u;
        if (lead == 0xF0) low = 0x90;   // overlong below U+10000
        if (lead == 0xF4) high = 0x8F;  // beyond U+10FFFF
    } else {
        return std::nullopt;
    }
    if (text.size() < length) return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char next = byte(i);
        if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF)) return std::nullopt;
        character = character << 6 | (next & 0x3Fu);
    }
    return Decoded{character, length};
}

// Whether a character beyond ASCII may be sent to a UTF-8 terminal: not a C1 control (which
// some terminals obey as ESC sequences), not a mark that reorders or hides the text around it.
constexpr bool printable_beyond_ascii(char32_t c) noexcept {
    if (c < 0xA0) return false;                     // C1 controls U+0080..U+009F
    if (c == 0x061C || c == 0xFEFF) return false;   // Arabic letter mark, byte order mark
    if (c >= 0x200B && c <= 0x200F) return false;   // zero widths, direction marks
    if (c >= 0x2028 && c <= 0x202E) return false;   // line breaks, direction embeddings
    if (c >= 0x2060 && c <= 0x2069) return false;   // word joiner .. direction isolates
    return true;
}

static_assert(!printable_beyond_ascii(0x9B) && printable_beyond_ascii(0xE9));
static_assert(!printable_beyond_ascii(0x202E) && printable_beyond_ascii(0x20AC));

}  // namespace

std::string printable_text(std::string_view text, std::size_t max_characters,
                           ShownCharacters shown) {
    std::string result;
    std::size_t characters = 0;
    std::size_t at = 0;
    for (; at < text.size() && characters < max_characters; ++characters) {
        const std::optional<Decoded> decoded = decode(text.substr(at));
        if (!decoded) {  // a stray byte: one '?' for it
            result += '?';
            ++at;
            continue;
        }
        const char32_t c = decoded->character;
        if (c < 0x80) {
            result += c >= ' ' && c <= '~' ? static_cast<char>(c) : '?';
        } else if (shown == ShownCharacters::utf8 && printable_beyond_ascii(c)) {
            result += text.substr(at, decoded->length);
        } else {
            result += '?';
        }
        at += decoded->length;
    }
    if (at < text.size()) result += "...";
    return result;
}

}  // namespace quelvandor
