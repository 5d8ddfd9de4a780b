// Escape sequences of the common terminals (xterm, VT220, the Linux console, tmux).
#include "console/terminal/key_decoder.hpp"

#include <string_view>

namespace quelvandor {

namespace {

constexpr char escape = '\x1b';

Key extended(char code) { return Key{'\0', code}; }

// PC scan codes for the keys that have no character.
Key from_final_byte(char final_byte) {
    switch (final_byte) {
        case 'A': return extended('H');  // up
        case 'B': return extended('P');  // down
        case 'C': return extended('M');  // right
        case 'D': return extended('K');  // left
        case 'H': return extended('G');  // home
        case 'F': return extended('O');  // end
        case 'P': return extended(';');  // F1
        case 'Q': return extended('<');
        case 'R': return extended('=');
        case 'S': return extended('>');  // F4
        default: return extended('\0');
    }
}

Key from_tilde_number(std::string_view parameters) {
    int number = 0;
    for (const char c : parameters) {
        if (c < '0' || c > '9') break;
        number = number * 10 + (c - '0');
        if (number > 1000) break;
    }
    switch (number) {
        case 1: case 7: return extended('G');  // home
        case 2: return extended('R');          // insert
        case 3: return extended('S');          // delete
        case 4: case 8: return extended('O');  // end
        case 5: return extended('I');          // page up
        case 6: return extended('Q');          // page down
        default: return extended('\0');
    }
}

// Bytes of a UTF-8 sequence from its lead byte; a stray continuation byte stands alone.
std::size_t utf8_length(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

}  // namespace

std::optional<Key> take_key(std::string& pending, InputComplete complete) {
    if (pending.empty()) return std::nullopt;
    const bool may_wait = complete == InputComplete::maybe_not;
    const auto take = [&pending](std::size_t count, Key key) {
        pending.erase(0, count);
        return std::optional<Key>{std::move(key)};
    };

    const auto lead = static_cast<unsigned char>(pending[0]);
    if (lead == escape) {
        if (pending.size() == 1) return may_wait ? std::nullopt : take(1, Key{escape});
        const char introducer = pending[1];
        if (introducer == '[') {
            // CSI: parameter and intermediate bytes, then one final byte in @..~.
            for (std::size_t i = 2; i < pending.size(); ++i) {
                const char c = pending[i];
                if (c >= '@' && c <= '~') {
                    const std::string_view parameters(pending.data() + 2, i - 2);
                    return take(i + 1, c == '~' ? from_tilde_number(parameters)
                                                : from_final_byte(c));
                }
                if (c < ' ' || i > 32) return take(i, extended('\0'));  // not a sequence
            }
            return may_wait ? std::nullopt : take(pending.size(), extended('\0'));
        }
        if (introducer == 'O') {
            if (pending.size() == 2) return may_wait ? std::nullopt : take(2, extended('\0'));
            const char c = pending[2];
            if (c == 'M') return take(3, Key{'\r'});  // keypad Enter
            return take(3, from_final_byte(c));
        }
        return take(1, Key{escape});
    }
    if (lead == '\n' || lead == '\r') return take(1, Key{'\r'});
    if (lead == 0x7f) return take(1, Key{'\b'});
    if (lead >= 0x80) {
        const std::size_t length = utf8_length(lead);
        if (pending.size() < length && may_wait) return std::nullopt;
        return take(std::min(length, pending.size()), extended('\0'));
    }
    return take(1, Key{static_cast<char>(lead)});
}

}  // namespace quelvandor
