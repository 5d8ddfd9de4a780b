#include "formats/json_line.hpp"

#include <cstdint>

namespace quelvandor {
namespace {

bool needs_escape(unsigned char c) { return c < 0x20 || c == '"' || c == '\\'; }

// A text as dump() writes it: the quote, the backslash and the control characters escaped,
// with their short escapes where JSON has one, else \u00XX in lower case; the runs between
// them appended whole. Text beyond ASCII goes to dump() itself, which checks it as UTF-8.
void append_string(std::string& line, const std::string& text) {
    static constexpr char hex[] = "0123456789abcdef";
    const std::size_t start = line.size();
    line += '"';
    std::size_t run = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            line.resize(start);
            line += Json(text).dump();
            return;
        }
        if (!needs_escape(c)) continue;
        line.append(text, run, i - run);
        run = i + 1;
        switch (c) {
            case '"': line += "\\\""; break;
            case '\\': line += "\\\\"; break;
            case '\b': line += "\\b"; break;
            case '\f': line += "\\f"; break;
            case '\n': line += "\\n"; break;
            case '\r': line += "\\r"; break;
            case '\t': line += "\\t"; break;
            default:
                line += "\\u00";
                line += hex[c >> 4];
                line += hex[c & 0xF];
        }
    }
    line.append(text, run, text.size() - run);
    line += '"';
}

}  // namespace

void append_json_line(std::string& line, const Json& value) {
    if (value.is_object()) {
        line += '{';
        bool first = true;
        for (const auto& [key, member] : value.items()) {
            if (!first) line += ',';
            first = false;
            append_string(line, key);
            line += ':';
            append_json_line(line, member);
        }
        line += '}';
    } else if (value.is_array()) {
        line += '[';
        bool first = true;
        for (const Json& element : value) {
            if (!first) line += ',';
            first = false;
            append_json_line(line, element);
        }
        line += ']';
    } else if (value.is_string()) {
        append_string(line, value.get_ref<const std::string&>());
    } else if (value.is_number_unsigned()) {
        line += std::to_string(value.get<std::uint64_t>());
    } else if (value.is_number_integer()) {
        line += std::to_string(value.get<std::int64_t>());
    } else if (value.is_boolean()) {
        line += value.get<bool>() ? "true" : "false";
    } else if (value.is_null()) {
        line += "null";
    } else {
        // A floating-point number, as dump() rounds it.
        line += value.dump();
    }
}

}  // namespace quelvandor
