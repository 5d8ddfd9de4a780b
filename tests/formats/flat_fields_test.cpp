// A JSON object as flat fields: the dotted names in order, each value as one text, and what a
// name reaches where the object has no such value.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/flat_fields.hpp"

namespace quelvandor {
namespace {

const Json nested = Json::parse(R"({
    "date": "2026-12-24",
    "rule": {"name": "caso", "new_year": null},
    "uncounted": false,
    "number": 1,
    "year_bearer": {"number": 13, "sign": 3, "deeper": {"still": true}},
    "honoring": null,
    "empty": {},
    "list": [1, 2]
})");

TEST(FlatFields, NamesEveryValueThatIsNoObjectInOrder) {
    EXPECT_EQ(flat_names(nested),
              (std::vector<std::string>{"date", "rule.name", "rule.new_year", "uncounted",
                                        "number", "year_bearer.number", "year_bearer.sign",
                                        "year_bearer.deeper.still", "honoring", "empty",
                                        "list"}));
    EXPECT_TRUE(flat_names(Json::object()).empty());
}

TEST(FlatFields, GivesEachValueAsOneText) {
    EXPECT_EQ(scalar_text(Json("a \"quoted\" text")), "a \"quoted\" text");
    EXPECT_EQ(scalar_text(Json(13)), "13");
    EXPECT_EQ(scalar_text(Json(-7)), "-7");
    EXPECT_EQ(scalar_text(Json(true)), "true");
    EXPECT_EQ(scalar_text(Json(false)), "false");
    EXPECT_EQ(scalar_text(Json(nullptr)), "");
    EXPECT_EQ(scalar_text(Json::array({1, "x"})), "[1,\"x\"]");
}

TEST(FlatFields, ReadsTheTextADottedNameReaches) {
    struct Case {
        const char* name;
        const char* text;
    };
    const Case cases[] = {
        {"date", "2026-12-24"},
        {"rule.name", "caso"},
        {"rule.new_year", ""},       // null
        {"uncounted", "false"},
        {"number", "1"},
        {"year_bearer.deeper.still", "true"},
        {"honoring", ""},            // null
        {"list", "[1,2]"},
        {"cycle_year", ""},          // absent
        {"rule.offset", ""},         // absent inside an object
        {"number.value", ""},        // below a value that is no object
        {"rule.new_year.month", ""}, // below a null
        {"year_bearer", ""},         // an object, which no flat name reaches
        {"", ""},
        {"rule.", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(flat_text(nested, c.name), c.text) << c.name;
}

}  // namespace
}  // namespace quelvandor
