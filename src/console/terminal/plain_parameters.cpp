// A stack machine of tiparm's: %p pushes a parameter, %d pops one and writes it in decimal,
// %i adds one to both parameters (terminals that count rows and columns from 1).
#include "console/terminal/plain_parameters.hpp"

#include <array>
#include <charconv>

namespace quelvandor {

std::optional<std::string> fill_plain_parameters(std::string_view capability, int first,
                                                 int second) {
    std::array<int, 2> parameters{first, second};
    // Deeper than any of these strings goes; a string that goes deeper is left to tiparm.
    std::array<int, 4> stack{};
    std::size_t depth = 0;
    bool incremented = false;
    std::string out;
    out.reserve(capability.size() + 4);
    for (std::size_t i = 0; i < capability.size(); ++i) {
        const char c = capability[i];
        if (c != '%') {
            out += c;
            continue;
        }
        if (++i == capability.size()) return std::nullopt;
        switch (capability[i]) {
            case '%':
                out += '%';
                break;
            case 'i':
                // Twice is never seen, and tiparm's answer to it is its own affair.
                if (incremented) return std::nullopt;
                incremented = true;
                ++parameters[0];
                ++parameters[1];
                break;
            case 'p': {
                if (++i == capability.size() || depth == stack.size()) return std::nullopt;
                const char number = capability[i];
                if (number != '1' && number != '2') return std::nullopt;
                stack[depth++] = parameters[static_cast<std::size_t>(number - '1')];
                break;
            }
            case 'd': {
                if (depth == 0) return std::nullopt;
                std::array<char, 12> digits{};
                const auto [end, error] =
                    std::to_chars(digits.data(), digits.data() + digits.size(), stack[--depth]);
                out.append(digits.data(), end);
                break;
            }
            default:
                return std::nullopt;
        }
    }
    return out;
}

}  // namespace quelvandor
