// Reading UTF-8 one character at a time, strictly, for every text the console takes in.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace quelvandor {

struct Utf8Character {
    char32_t character;
    std::size_t length;  // 1..4 bytes
};

// The UTF-8 character at the start of `text`, as RFC 3629 has it: no overlong forms, no
// surrogates, nothing beyond U+10FFFF. Nothing when the bytes are not one (or `text` is empty).
constexpr std::optional<Utf8Character> decode_utf8(std::string_view text) noexcept {
    if (text.empty()) return std::nullopt;
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return Utf8Character{lead, 1};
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
    return Utf8Character{character, length};
}

static_assert(decode_utf8("\xC3\xA9")->character == U'é');
static_assert(!decode_utf8("\xC0\xAF") && !decode_utf8("\xED\xA0\x80") && !decode_utf8("\xC3"));

}  // namespace quelvandor
