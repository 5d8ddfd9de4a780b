// Escaping and folding the content lines of an iCalendar file.
#include "formats/content_lines.hpp"

#include <algorithm>

namespace quelvandor {
namespace {

// Octets a line holds before its CRLF; a folded line's leading blank is the 75th.
constexpr std::size_t longest_piece = 74;
// The longest line left unbroken, 74 octets with its CRLF. These are libical's breaks, which
// wrote the files before this writer did: keeping them keeps every file byte for byte what it
// was, so a calendar subscribed to one sees nothing change.
constexpr std::size_t longest_unbroken = 72;

constexpr bool is_break_after(char c) noexcept { return c == ' ' || c == ';' || c == ':'; }

// A byte that continues a UTF-8 character (10xxxxxx), where no line may begin.
constexpr bool continues_character(char c) noexcept {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// How many octets of `rest` the next line takes: [1, longest_piece].
std::size_t next_piece(std::string_view rest) noexcept {
    if (rest.size() <= longest_unbroken) return rest.size();
    for (std::size_t at = std::min(longest_piece, rest.size()) - 1; at > 0; --at) {
        if (is_break_after(rest[at])) return at + 1;
    }
    if (rest.size() <= longest_piece) return rest.size();
    for (std::size_t at = longest_piece; at > 0; --at) {
        if (!continues_character(rest[at])) return at;
    }
    return longest_piece;  // not UTF-8 at all: any break is as good as another
}

}  // namespace

std::string escaped_text(std::string_view text) {
    std::string value;
    value.reserve(text.size() + text.size() / 8);
    for (const char c : text) {
        switch (c) {
            case '\\':
            case ';':
            case ',': value += '\\'; value += c; break;
            case '\n': value += "\\n"; break;
            default: value += c;
        }
    }
    return value;
}

void append_content_line(std::string& file, std::string_view line) {
    for (bool first = true; first || !line.empty(); first = false) {
        if (!first) file += ' ';
        const std::size_t piece = next_piece(line);
        file.append(line.substr(0, piece));
        file += "\r\n";
        line.remove_prefix(piece);
    }
}

}  // namespace quelvandor
