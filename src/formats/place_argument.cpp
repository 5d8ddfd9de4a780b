// Reading and writing a place's coordinates.
#include "formats/place_argument.hpp"

#include <charconv>
#include <cmath>
#include <optional>

#include "calendar/failure.hpp"
#include "i18n/printable.hpp"
#include "i18n/message_format.hpp"
#include "i18n/translate.hpp"

namespace quelvandor {
namespace {

std::string quoted(std::string_view text) { return quoted_printable(text, 40); }

// Strips spaces only: a tab stays in the text, and decimal_degrees then rejects it.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// A decimal number: a sign, digits, and a point with digits after it or before it. No
// exponent, no "inf" or "nan", which from_chars alone would take.
std::optional<double> decimal_degrees(std::string_view text) {
    const bool negative = text.starts_with('-');
    // The sign is taken off by hand because from_chars accepts a leading minus but no plus. A
    // second sign, as in "+-5", stays in the text and fails the loop below.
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
    // Turns away an empty text, a lone sign or ".", and "1.2.3"; "5." and ".5" pass.
    if (digits == 0 || points > 1) return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value,
                                              std::chars_format::fixed);
    // The characters are already vetted, but a run of several hundred digits can still overflow a
    // double, which from_chars reports as an error.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return negative ? -value : value;
}

}  // namespace
Coordinates parse_place(std::string_view text) {
    const std::size_t comma = text.find(',');
    // Without a comma both texts are left empty, so decimal_degrees yields nothing and the place
    // is refused as malformed.
    const std::string_view latitude_text =
        trimmed(text.substr(0, comma == std::string_view::npos ? 0 : comma));
    // The split is at the first comma: "1,2,3" leaves "2,3" here, and its comma makes
    // decimal_degrees fail.
    const std::string_view longitude_text =
        comma == std::string_view::npos ? std::string_view{} : trimmed(text.substr(comma + 1));
    const auto latitude = decimal_degrees(latitude_text);
    const auto longitude = decimal_degrees(longitude_text);
    if (!latitude || !longitude) {
        throw Failure::refusal(format_message(_("bad place %s: a place is LAT,LON in decimal degrees, "
                                          "north and east positive, such as 19.4326,-99.1332"),
                                        {quoted(text)}));
    }
    // The limits themselves are taken: 90 and -90 pass, 90.5 is refused. The message quotes the
    // trimmed latitude alone, not the whole place.
    if (std::abs(*latitude) > 90) {
        throw Failure::refusal(format_message(
            _("latitude %s is out of range: latitudes go from -90 to 90"), {quoted(latitude_text)}));
    }
    if (std::abs(*longitude) > 180) {
        throw Failure::refusal(format_message(_("longitude %s is out of range: longitudes go from -180 to "
                                          "180"),
                                        {quoted(longitude_text)}));
    }
    return {*latitude, *longitude};
}

}  // namespace quelvandor
