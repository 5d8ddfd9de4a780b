// Showing outside text character by character, UTF-8 decoded strictly.
#include "i18n/printable.hpp"

#include <optional>

#include "i18n/utf8.hpp"

namespace quelvandor {
namespace {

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
        const std::optional<Utf8Character> decoded = decode_utf8(text.substr(at));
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
