// The character classes the command line reads by: ASCII only, whatever the locale says, so a
// digit, a letter's case and a blank mean the same under every LC_CTYPE.
#pragma once

#include <string_view>

namespace quelvandor {

constexpr bool is_ascii_digit(char c) noexcept { return c >= '0' && c <= '9'; }

constexpr char ascii_lower(char c) noexcept {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The text without the blanks around it, which a name ignores too.
constexpr std::string_view without_blanks_around(std::string_view text) noexcept {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

static_assert(ascii_lower('I') == 'i' && ascii_lower('z') == 'z' && ascii_lower('@') == '@');
static_assert(without_blanks_around("  12 ") == "12" && without_blanks_around("   ").empty());

}  // namespace quelvandor
