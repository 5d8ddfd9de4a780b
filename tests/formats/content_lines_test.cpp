// The content lines written by our own few lines against libical's, which wrote the calendar
// file before them: the same bytes for the same property, over random texts of blanks,
// separators, backslashes, line breaks and characters of two to four bytes.
#include <gtest/gtest.h>

#include <libical/ical.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "formats/content_lines.hpp"

namespace quelvandor {
namespace {

std::string libical_line(icalproperty* property) {
    char* text = icalproperty_as_ical_string_r(property);
    std::string line = text;
    std::free(text);
    icalproperty_free(property);
    return line;
}

// libical's one slip: a last piece of 73 or 74 octets with nowhere to break it is split inside
// its own CRLF, leaving a stray CR or an empty continuation line. Ours keeps that piece whole
// (it fits in 75 octets), which is what libical's line is with the slip taken out.
std::string without_libical_slip(std::string line) {
    for (const std::string_view slip : {"\r\r\n \n", "\r\n \r\n"}) {
        if (line.ends_with(slip)) line.replace(line.size() - slip.size(), slip.size(), "\r\n");
    }
    return line;
}

std::string our_line(std::string_view name, std::string_view text) {
    std::string file;
    append_content_line(file, std::string(name) + ":" + escaped_text(text));
    return file;
}

// Words of up to 14 characters with something between them, ending in a word as every summary
// and description does; a text of many lines and a short one alike.
std::string random_text(std::mt19937& random) {
    static const std::vector<std::string> letters = {"a", "Z", "7", "-", "(", "#", "é", "ñ", "€",
                                                     "𝄞", "\\"};
    static const std::vector<std::string> between = {" ", " ", " ", ", ", "; ", ":", "\n", ","};
    const int words = std::uniform_int_distribution(1, 40)(random);
    std::string text;
    for (int w = 0; w < words; ++w) {
        if (w > 0) text += between[std::uniform_int_distribution<std::size_t>(0, 7)(random)];
        const int length = std::uniform_int_distribution(1, 14)(random);
        for (int i = 0; i < length; ++i) {
            text += letters[std::uniform_int_distribution<std::size_t>(0, 10)(random)];
        }
    }
    return text;
}

TEST(ContentLines, TextPropertiesAreWrittenByteForByteAsLibicalWritesThem) {
    std::mt19937 random(20261225);
    for (int i = 0; i < 20000; ++i) {
        const std::string text = random_text(random);
        ASSERT_EQ(our_line("DESCRIPTION", text),
                  without_libical_slip(libical_line(icalproperty_new_description(text.c_str()))))
            << text;
        ASSERT_EQ(our_line("SUMMARY", text),
                  without_libical_slip(libical_line(icalproperty_new_summary(text.c_str()))))
            << text;
    }
}

// Lengths around each break: 72 octets stay on one line, 73 are broken; a piece never passes 74
// octets, its continuation's blank making 75.
TEST(ContentLines, LinesAreBrokenAtTheSameLengthsAsLibicalBreaksThem) {
    for (std::size_t length = 1; length <= 300; ++length) {
        std::string text;
        while (text.size() < length) text += text.size() % 9 == 8 ? ' ' : 'x';
        if (text.back() == ' ') text.back() = 'y';
        ASSERT_EQ(our_line("UID", text), libical_line(icalproperty_new_uid(text.c_str())))
            << length;
    }
}

// Where no blank or separator comes within a line, the break falls between characters.
TEST(ContentLines, ARunWithoutBlanksBreaksBetweenUtf8Characters) {
    std::string text;
    for (int i = 0; i < 60; ++i) text += "a€";  // one and three bytes
    const std::string lines = our_line("SUMMARY", text);
    std::size_t start = 0;
    std::string unfolded;
    while (start < lines.size()) {
        const std::size_t end = lines.find("\r\n", start);
        ASSERT_NE(end, std::string::npos);
        std::string_view line(lines.data() + start, end - start);
        EXPECT_LE(line.size(), 75u);
        if (start > 0) {
            ASSERT_EQ(line.front(), ' ');
            line.remove_prefix(1);
            EXPECT_NE(static_cast<unsigned char>(line.front()) & 0xC0, 0x80) << line;
        }
        unfolded += line;
        start = end + 2;
    }
    EXPECT_EQ(unfolded, "SUMMARY:" + text);
}

TEST(ContentLines, EscapingCoversBackslashSemicolonCommaAndLineBreak) {
    EXPECT_EQ(escaped_text("a\\b;c,d\ne:f"), "a\\\\b\\;c\\,d\\ne:f");
    EXPECT_EQ(escaped_text(""), "");
}

}  // namespace
}  // namespace quelvandor
