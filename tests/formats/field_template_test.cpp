// A field template: literal text and braced names filled from a day's JSON, braces doubled
// for themselves, and each way a template is refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendar/failure.hpp"
#include "formats/field_template.hpp"
#include "formats/flat_fields.hpp"

namespace quelvandor {
namespace {

// Reads templates against a list of known names and fills them from this one fixed day. Names are
// checked when a template is read and values are looked up when it is filled, so a name can be
// known and still have no value in this day. Accepted templates are compared by the line they
// fill; refused ones must throw from read itself, before a day is given.
const Json day = Json::parse(R"({
    "date": "2026-12-24",
    "number": 1,
    "sign_name": "acatl",
    "year_bearer": {"number": 13, "sign_name": "calli"},
    "ceremony": null,
    "moveable_ceremony": false
})");

// The names a day like it has, and one it lacks here, as a day of another kind would.
std::vector<std::string> names() {
    std::vector<std::string> all = flat_names(day);
    // Added last because the refusal of an unknown name lists the names in this order, and the
    // expected message ends with it.
    all.push_back("honoring");
    return all;
}

struct Filled {
    const char* text;
    const char* line;
};

TEST(FieldTemplate, FillsTheNamedFieldsAroundTheLiteralText) {
    // Braces pair up from the left. In {{{number}}} the first two stand for {, the third opens the
    // field, the next } closes it and the last two stand for }, which gives {1}.
    const Filled cases[] = {
        {"{number} {sign_name}", "1 acatl"},
        {"{year_bearer.number} {year_bearer.sign_name}", "13 calli"},
        {"{date}", "2026-12-24"},
        {"day {number}{sign_name}!", "day 1acatl!"},
        {"{number}{number}", "11"},
        {"no fields at all", "no fields at all"},
        {"{{", "{"},
        {"}}", "}"},
        {"{{number}}", "{number}"},
        {"{{{number}}}", "{1}"},
        {"[{ceremony}]", "[]"},          // null
        {"[{honoring}]", "[]"},          // absent from this day
        {"{moveable_ceremony}", "false"},
        {"año {number}", "año 1"},
    };
    for (const Filled& c : cases) {
        EXPECT_EQ(FieldTemplate::read(c.text, names(), "--format").filled(day), c.line) << c.text;
    }
}

// The text is a std::string so that the case with a NUL byte keeps all four of its bytes. The
// message may be only a part of the full one, since the test searches for it.
struct Refused {
    std::string text;
    const char* message;
};

TEST(FieldTemplate, RefusesWhatItCannotFill) {
    const Refused cases[] = {
        {"", "--format is empty: give the fields to print, as '{number} {sign_name}'"},
        {"{nope}",
         "--format: no field is named 'nope'; the fields are date, number, sign_name, "
         "year_bearer.number, year_bearer.sign_name, ceremony, moveable_ceremony, honoring"},
        {"{year_bearer}", "no field is named 'year_bearer';"},
        {"{Number}", "no field is named 'Number';"},
        {"{ number }", "no field is named ' number ';"},
        {"{}", "no field is named '';"},
        {"{number", "--format has a { that opens no field: end the name with }, or write {{"},
        {"{sign_name} {", "has a { that opens no field"},
        {"number}", "--format has a } that closes no field: write }} for a brace"},
        {"{number}}", "has a } that closes no field"},
        {"}}}", "has a } that closes no field"},
        {"line\nbreak", "--format holds a control character: it prints one line of plain text"},
        {"\x1b[1m{number}", "holds a control character"},
        {"tab\there", "holds a control character"},
        {std::string("nul\0", 4), "holds a control character"},
    };
    for (const Refused& c : cases) {
        try {
            (void)FieldTemplate::read(c.text, names(), "--format");
            // Reached only when read returns, so a bad template that is accepted fails the test.
            ADD_FAILURE() << "read: " << c.text;
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.kind(), FailureKind::refused) << c.text;
            EXPECT_NE(failure.message().find(c.message), std::string::npos)
                << c.text << ": " << failure.message();
        }
    }
}

}  // namespace
}  // namespace quelvandor
