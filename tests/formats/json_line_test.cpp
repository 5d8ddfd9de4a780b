// JSON on one line against dump()'s own compact output, value by value: every escape, text
// beyond ASCII, numbers of each kind, nesting and the empty containers.
#include <gtest/gtest.h>

#include <string>

#include "formats/json_line.hpp"

namespace quelvandor {
namespace {

std::string line_of(const Json& value) {
    std::string line = "before ";
    append_json_line(line, value);
    EXPECT_TRUE(line.starts_with("before "));
    return line.substr(7);
}

TEST(JsonLine, WritesWhatDumpWritesValueByValue) {
    std::string every_control;
    for (char c = 1; c < 0x20; ++c) every_control += c;
    const Json values[] = {
        Json("acatl"),
        Json(""),
        Json("say \"ce\" \\ back"),
        Json(every_control),
        Json(std::string("nul\0inside", 10)),
        Json("\x7f delete"),
        Json("día 366 — sin cuenta"),
        Json("Tlaloc & Chalchihuitlicue </script>"),
        Json(0),
        Json(-52),
        Json(58440u),
        Json(1.5),
        Json(-0.1),
        Json(true),
        Json(false),
        Json(nullptr),
        Json::object(),
        Json::array(),
        Json::parse(R"({"date":"2026-12-24","rule":{"name":"caso","new_year":null},
                        "list":[1,"two",{"three":[]}],"empty":{},"ñandú":"sí"})"),
    };
    for (const Json& value : values) EXPECT_EQ(line_of(value), value.dump()) << value.dump();
}

}  // namespace
}  // namespace quelvandor
