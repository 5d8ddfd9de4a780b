/*
 * Turns a typed template into a list of literal and field pieces in one left-to-right pass, then
 * builds a line by walking that list. Reading checks the braces and names up front, so filling
 * reports no errors of its own: a known name that a given day lacks simply adds nothing. Literal
 * text gathers in a buffer that is flushed just before a field and at the end, which keeps the
 * pieces in the order of the output.
 */
#include "formats/field_template.hpp"

#include <algorithm>
#include <utility>

#include "calendar/failure.hpp"
#include "formats/flat_fields.hpp"
#include "i18n/message_format.hpp"
#include "i18n/printable.hpp"
#include "i18n/translate.hpp"

namespace quelvandor {
namespace {

std::string joined(std::span<const std::string> names) {
    std::string list;
    for (const std::string& name : names) {
        if (!list.empty()) list += ", ";
        list += name;
    }
    return list;
}

// Compared as unsigned because char may be signed: the bytes of a UTF-8 letter, 0x80 and up, would
// otherwise be negative and count as control characters.
bool is_control(char c) {
    const auto code = static_cast<unsigned char>(c);
    return code < 0x20 || code == 0x7F;
}

}  // namespace

FieldTemplate FieldTemplate::read(std::string_view text, std::span<const std::string> names,
                                  std::string_view what) {
    if (text.empty()) {
        throw Failure::refusal(format_message(
            // TRANSLATORS: %s the option, --format; the braces and names stay as they are.
            _("%s is empty: give the fields to print, as '{number} {sign_name}'"), {what}));
    }
    if (std::any_of(text.begin(), text.end(), is_control)) {
        throw Failure::refusal(format_message(
            // TRANSLATORS: %s the option, --format.
            _("%s holds a control character: it prints one line of plain text"), {what}));
    }
    FieldTemplate made;
    std::string literal;
    // The exchange leaves the buffer empty for the next run, and the test keeps an empty piece
    // from going between two adjacent fields.
    const auto end_literal = [&] {
        if (!literal.empty()) made.pieces_.push_back({std::exchange(literal, {}), false});
    };
    // In "{{{number}}}" the first two braces give a literal {, the third opens the field, whose
    // name ends at the first }, and the last two give a literal }.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool doubled = i + 1 < text.size() && text[i + 1] == c;
        if (c == '}') {
            if (!doubled) {
                throw Failure::refusal(format_message(
                    // TRANSLATORS: %s the option, --format; "}}" stays as it is.
                    _("%s has a } that closes no field: write }} for a brace"), {what}));
            }
            literal += c;
            ++i;
        } else if (c == '{' && doubled) {
            literal += c;
            ++i;
        } else if (c == '{') {
            const std::size_t close = text.find('}', i + 1);
            if (close == std::string_view::npos) {
                throw Failure::refusal(format_message(
                    // TRANSLATORS: %s the option, --format; "{{" stays as it is.
                    _("%s has a { that opens no field: end the name with }, or write {{ for a "
                      "brace"),
                    {what}));
            }
            const std::string name(text.substr(i + 1, close - i - 1));
            if (std::find(names.begin(), names.end(), name) == names.end()) {
                throw Failure::refusal(format_message(
                    // TRANSLATORS: %1$s the option, --format, %2$s the name as typed, in
                    // quotes, %3$s the names a day has, as they are.
                    _("%1$s: no field is named %2$s; the fields are %3$s"),
                    {what, quoted_printable(name, 40), joined(names)}));
            }
            end_literal();
            made.pieces_.push_back({name, true});
            // The loop's own ++i then steps past the closing brace, so it is not read again as a
            // stray }.
            i = close;
        } else {
            literal += c;
        }
    }
    end_literal();
    return made;
}

std::string FieldTemplate::filled(const Json& fields) const {
    std::string line;
    for (const Piece& piece : pieces_) {
        line += piece.field ? flat_text(fields, piece.text) : piece.text;
    }
    return line;
}

}  // namespace quelvandor
