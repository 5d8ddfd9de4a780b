// A line made of a day's fields: literal text with field names in braces ("{number}
// {sign_name}", "{year_bearer.number}"), "{{" and "}}" for braces themselves. Read and checked
// once against the names a day can have, then filled for each day.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "formats/day_json.hpp"

namespace quelvandor {

class FieldTemplate {
public:
    // Refuses (a Failure naming `what`, the option it came from) an empty template, a brace
    // that opens or closes no field, a control character (the line is one line of plain
    // text) and a name that is none of `names`, listing them.
    static FieldTemplate read(std::string_view text, std::span<const std::string> names,
                              std::string_view what);

    // The line for `fields` (a day's JSON): a field that is null or absent there is empty.
    std::string filled(const Json& fields) const;

private:
    struct Piece {
        std::string text;  // literal text, or the field's dotted name
        bool field;
    };
    std::vector<Piece> pieces_;
};

}  // namespace quelvandor
