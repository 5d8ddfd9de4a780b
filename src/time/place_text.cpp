// Writing a place's coordinates.
#include "time/place_text.hpp"

#include <charconv>
#include <cmath>
#include <string_view>

#include "i18n/translate.hpp"

namespace quelvandor {
namespace {

// Four decimals without trailing zeros, and the hemisphere's letter: `negative` or `positive`,
// the latter for a value that shows as 0.
// to_chars writes the point whatever the locale, where printf would write its decimal comma.
std::string degrees_text(double degrees, std::string_view positive, std::string_view negative) {
    char text[32];
    const auto written =
        std::to_chars(text, text + sizeof text, std::abs(degrees), std::chars_format::fixed, 4);
    std::string shown(text, written.ptr);
    while (shown.back() == '0') shown.pop_back();
    if (shown.back() == '.') shown.pop_back();
    return shown + " " + std::string(degrees < 0 && shown != "0" ? negative : positive);
}

}  // namespace

std::string place_text(Coordinates place) {
    // TRANSLATORS: the letters of the four directions after a latitude or a longitude.
    return degrees_text(place.latitude, C_("direction", "N"), C_("direction", "S")) + ", " +
           degrees_text(place.longitude, C_("direction", "E"), C_("direction", "W"));
}

}  // namespace quelvandor
