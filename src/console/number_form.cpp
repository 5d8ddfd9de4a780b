// Formatting and parsing of the numbers the console writes and reads.
#include "console/number_form.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace quelvandor {

std::string format_number(double value) {
    std::string text(1, std::signbit(value) && value != 0 ? '-' : ' ');
    const double magnitude = std::fabs(value);
    char digits[32];
    if (magnitude < 1e7 && magnitude == std::floor(magnitude)) {
        std::snprintf(digits, sizeof digits, "%.0f", magnitude);
    } else {
        // Single precision carries about seven significant digits; show no more than that.
        std::snprintf(digits, sizeof digits, "%.7G", magnitude);
    }
    text += digits;
    return text;
}

namespace {

constexpr bool is_blank(char c) noexcept { return c == ' ' || c == '\t'; }
constexpr bool is_digit(char c) noexcept { return c >= '0' && c <= '9'; }

std::string_view trim_blanks(std::string_view text) {
    while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

std::optional<double> parse_number_line(std::string_view line) {
    const std::string_view text = trim_blanks(line);
    if (text.empty()) return 0.0;

    // Checked by hand first: from_chars alone would take "1e3", "inf" and "nan".
    std::size_t i = 0;
    const bool negative = text[i] == '-';
    if (text[i] == '+' || text[i] == '-') ++i;
    std::size_t digit_count = 0;
    const std::size_t body = i;
    while (i < text.size() && is_digit(text[i])) ++i, ++digit_count;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && is_digit(text[i])) ++i, ++digit_count;
    }
    if (digit_count == 0 || i != text.size()) return std::nullopt;

    double value = 0;
    const std::string_view number = text.substr(body);
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc{} || end != number.data() + number.size()) return std::nullopt;
    return negative ? -value : value;
}

}  // namespace quelvandor
