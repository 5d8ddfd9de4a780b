// What cairo drew on an SVG page, in drawing order: the filled and stroked paths with their
// colour and their points on the curve, and each glyph with its colour and origin. The tests
// read the drawing itself through it, not the code that meant to draw.
#pragma once

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace quelvandor::testing {

struct Colour {
    double red, green, blue;  // 0..1

    bool is(int rgb) const {
        const auto near = [](double value, int byte) { return std::abs(value - byte / 255.0) < 1e-4; };
        return near(red, (rgb >> 16) & 0xFF) && near(green, (rgb >> 8) & 0xFF) &&
               near(blue, rgb & 0xFF);
    }
};

struct Point {
    double x, y;
};

struct DrawnShape {
    enum class Kind { fill, stroke, glyph } kind;
    Colour colour;
    // The points of each subpath in order, its curves' control points among them; for a glyph
    // its origin alone.
    std::vector<std::vector<Point>> subpaths;
};

// The value of an attribute, or of a property within a style; empty when absent.
inline std::string value_in(std::string_view text, std::string_view opening, char closing) {
    const std::size_t at = text.find(opening);
    if (at == std::string_view::npos) return "";
    const std::size_t from = at + opening.size();
    return std::string{text.substr(from, text.find(closing, from) - from)};
}

inline Colour colour_in(std::string_view style, const std::string& property) {
    const std::string rgb = value_in(style, property + ":rgb(", ')');
    Colour colour{-1, -1, -1};
    if (rgb.empty()) return colour;
    char* end = nullptr;
    colour.red = std::strtod(rgb.c_str(), &end) / 100;
    colour.green = std::strtod(end + 2, &end) / 100;  // past "%,"
    colour.blue = std::strtod(end + 2, &end) / 100;
    return colour;
}

// M, L, C and Z, as cairo writes them: absolute, numbers separated by spaces.
inline std::vector<std::vector<Point>> subpaths_of(const std::string& d) {
    std::vector<std::vector<Point>> subpaths;
    std::vector<double> numbers;
    char command = 0;
    const auto flush = [&] {
        if (command == 'M') subpaths.emplace_back();
        for (std::size_t i = 0; !subpaths.empty() && i + 1 < numbers.size(); i += 2) {
            subpaths.back().push_back({numbers[i], numbers[i + 1]});
        }
        numbers.clear();
    };
    std::size_t at = 0;
    while (at < d.size()) {
        const char c = d[at];
        if (c == ' ') {
            ++at;
        } else if (std::isalpha(static_cast<unsigned char>(c)) != 0) {
            flush();
            command = c;
            // Closing returns to the subpath's start.
            if (c == 'Z' && !subpaths.empty() && !subpaths.back().empty()) {
                subpaths.back().push_back(subpaths.back().front());
            }
            ++at;
        } else {
            char* end = nullptr;
            numbers.push_back(std::strtod(d.c_str() + at, &end));
            at = static_cast<std::size_t>(end - d.c_str());
        }
    }
    flush();
    return subpaths;
}

inline std::vector<DrawnShape> drawn_shapes(const std::string& svg) {
    std::vector<DrawnShape> shapes;
    Colour glyph_colour{-1, -1, -1};
    const std::size_t body = svg.find("</defs>");
    for (std::size_t at = svg.find('<', body == std::string::npos ? 0 : body);
         at != std::string::npos; at = svg.find('<', at + 1)) {
        const std::string_view element{svg.data() + at, svg.find('>', at) - at};
        const std::string style = value_in(element, " style=\"", '"');
        if (element.starts_with("<g ")) {
            if (style.find("fill:rgb") != std::string::npos) glyph_colour = colour_in(style, "fill");
        } else if (element.starts_with("<use ")) {
            const std::string x = value_in(element, " x=\"", '"');
            const std::string y = value_in(element, " y=\"", '"');
            if (!x.empty() && !y.empty()) {
                shapes.push_back({DrawnShape::Kind::glyph, glyph_colour,
                                  {{{std::stod(x), std::stod(y)}}}});
            }
        } else if (element.starts_with("<path ")) {
            const bool stroked = style.find("fill:none") != std::string::npos;
            shapes.push_back({stroked ? DrawnShape::Kind::stroke : DrawnShape::Kind::fill,
                              colour_in(style, stroked ? "stroke" : "fill"),
                              subpaths_of(value_in(element, " d=\"", '"'))});
        }
    }
    return shapes;
}

}  // namespace quelvandor::testing
