// The number form that screens cut pieces from, and what a typed line is worth.
#include <gtest/gtest.h>

#include "console/number_form.hpp"

namespace quelvandor {
namespace {

TEST(NumberForm, SignPositionThenDigits) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {7, " 7"},       {12, " 12"},    {99, " 99"},      {1940, " 1940"},
        {-1, "-1"},      {0, " 0"},      {-0.0, " 0"},     {9999999, " 9999999"},
        {1.5, " 1.5"},   {-2.25, "-2.25"}, {12345678, " 1.234568E+07"},
    };
    for (const Case& c : cases) EXPECT_EQ(format_number(c.value), c.text) << c.value;
}

TEST(NumberForm, LastTwoCharactersOfNinetyNine) {
    const std::string text = format_number(99);
    EXPECT_EQ(text.substr(text.size() - 2), "99");
}

TEST(NumberLine, ValidLines) {
    struct Case {
        const char* line;
        double value;
    };
    const Case cases[] = {
        {"", 0},       {"   ", 0},      {"0", 0},        {"2", 2},     {"-1", -1},
        {"+3", 3},     {"0.5", 0.5},    {".5", 0.5},     {"5.", 5},    {"  1997  ", 1997},
        {"-0.1", -0.1}, {"4.2", 4.2},   {"007", 7},
    };
    for (const Case& c : cases) {
        const auto value = parse_number_line(c.line);
        ASSERT_TRUE(value.has_value()) << '"' << c.line << '"';
        EXPECT_EQ(*value, c.value) << '"' << c.line << '"';
    }
}

TEST(NumberLine, RefusedLines) {
    const char* const lines[] = {"abc", "12abc", "1,2", "1 2", "-", ".", "+-1", "1e3",
                                 "inf", "nan", "0x10", "1..2", "--1", "1-"};
    for (const char* line : lines) EXPECT_FALSE(parse_number_line(line)) << '"' << line << '"';
}

}  // namespace
}  // namespace quelvandor
