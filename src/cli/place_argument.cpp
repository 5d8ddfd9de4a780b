// Reading and writing a place's coordinates.
#include "cli/place_argument.hpp"

#include <charconv>
#include <cmath>
#include <optional>

#include "cli/usage_error.hpp"
#include "console/printable.hpp"

namespace quelvandor {
namespace {

std::string quoted(std::string_view text) { return quoted_printable(text, 40); }

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// A decimal number: a sign, digits, and a point with digits after it or before it. No
// exponent, no "inf" or "nan", which from_chars alone would take.
std::optional<double> decimal_degrees(std::string_view text) {
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    std::size_t digits = 0;
    std::size_t points = 0;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            ++digits;
        } else if (c == '.') {
            ++points;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0 || points > 1) return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value,
                                              std::chars_format::fixed);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return negative ? -value : value;
}

// Four decimals without trailing zeros, and the hemisphere's letter: `negative` or `positive`,
// the latter for a value that shows as 0.
// to_chars writes the point whatever the locale, where printf would write its decimal comma.
std::string degrees_text(double degrees, char positive, char negative) {
    char text[32];
    const auto written =
        std::to_chars(text, text + sizeof text, std::abs(degrees), std::chars_format::fixed, 4);
    std::string shown(text, written.ptr);
    while (shown.back() == '0') shown.pop_back();
    if (shown.back() == '.') shown.pop_back();
    return shown + " " + (degrees < 0 && shown != "0" ? negative : positive);
}

}  // namespace
Coordinates parse_place(std::string_view text) {
    const std::size_t comma = text.find(',');
    const std::string_view latitude_text =
        trimmed(text.substr(0, comma == std::string_view::npos ? 0 : comma));
    const std::string_view longitude_text =
        comma == std::string_view::npos ? std::string_view{} : trimmed(text.substr(comma + 1));
    const auto latitude = decimal_degrees(latitude_text);
    const auto longitude = decimal_degrees(longitude_text);
    if (!latitude || !longitude) {
        throw UsageError("bad place " + quoted(text) +
                         ": a place is LAT,LON in decimal degrees, north and east positive, "
                         "such as 19.4326,-99.1332");
    }
    if (std::abs(*latitude) > 90) {
        throw UsageError("latitude " + quoted(latitude_text) +
                         " is out of range: latitudes go from -90 to 90");
    }
    if (std::abs(*longitude) > 180) {
        throw UsageError("longitude " + quoted(longitude_text) +
                         " is out of range: longitudes go from -180 to 180");
    }
    return {*latitude, *longitude};
}

std::string place_text(Coordinates place) {
    return degrees_text(place.latitude, 'N', 'S') + ", " + degrees_text(place.longitude, 'E', 'W');
}

}  // namespace quelvandor
