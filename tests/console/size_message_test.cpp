// The request for a larger window, in every window too small for the screen.
#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "console/terminal/size_message.hpp"
#include "support/spanish_messages.hpp"

namespace quelvandor {
namespace {

using Lines = std::vector<std::string>;

TEST(SizeMessage, ShortensAndWrapsToTheWindow) {
    struct Case {
        int columns;
        int rows;
        Lines lines;
    };
    const Case cases[] = {
        {79, 25, {"Please make the window at least 80 x 25.", "This one is 79 x 25."}},
        {40, 10, {"Please make the window at least 80 x 25.", "This one is 40 x 10."}},
        {30, 10, {"Please make the window at", "least 80 x 25.", "This one is 30 x 10."}},
        {30, 2, {"Please make the window at", "least 80 x 25."}},
        {30, 1, {"At least 80 x 25."}},
        {12, 2, {"At least", "80 x 25."}},
        {7, 1, {"80 x 25"}},
        {2, 3, {"80", "x", "25"}},
        {5, 1, {"80x25"}},
        {3, 1, {"80x"}},
        {1, 1, {"8"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(size_message_lines(c.columns, c.rows), c.lines)
            << c.columns << " x " << c.rows;
    }
}

// Every window smaller than 80 x 25 up to 160 x 60: the message fits, and from five columns
// on no word is cut.
TEST(SizeMessage, FitsEveryWindowWithWholeWords) {
    for (int columns = 1; columns <= 160; ++columns) {
        for (int rows = 1; rows <= 60; ++rows) {
            if (columns >= 80 && rows >= 25) continue;
            const Lines lines = size_message_lines(columns, rows);
            const std::string name = std::to_string(columns) + " x " + std::to_string(rows);
            ASSERT_FALSE(lines.empty()) << name;
            ASSERT_LE(lines.size(), static_cast<std::size_t>(rows)) << name;
            const std::string size = std::to_string(columns) + " x " + std::to_string(rows) + ".";
            std::istringstream all_words("Please make the window at least 80 x 25. This one is " +
                                         size + " At least 80 x 25 80x25");
            const std::set<std::string> words{std::istream_iterator<std::string>(all_words), {}};
            for (const std::string& line : lines) {
                ASSERT_FALSE(line.empty()) << name;
                ASSERT_LE(line.size(), static_cast<std::size_t>(columns)) << name;
                if (columns < 5) continue;
                std::istringstream line_words(line);
                for (std::string word; line_words >> word;) {
                    EXPECT_TRUE(words.count(word))
                        << name << ": '" << word << "' in '" << line << "'";
                }
            }
        }
    }
}

TEST(SizeMessage, InSpanishItShortensAndWrapsAlike) {
    const testing::SpanishMessages spanish;
    EXPECT_EQ(size_message_lines(79, 25),
              (Lines{"Agrande la ventana al menos a 80 x 25.", "Esta mide 79 x 25."}));
    EXPECT_EQ(size_message_lines(30, 1), (Lines{"Al menos 80 x 25."}));
    for (int columns = 1; columns < 80; ++columns) {
        for (int rows = 1; rows <= 25; ++rows) {
            const Lines lines = size_message_lines(columns, rows);
            EXPECT_LE(lines.size(), static_cast<std::size_t>(rows)) << columns << " x " << rows;
            for (const std::string& line : lines) {
                EXPECT_LE(line.size(), static_cast<std::size_t>(columns)) << line;
                for (const char c : line) EXPECT_TRUE(c >= ' ' && c <= '~') << line;
            }
        }
    }
}

}  // namespace
}  // namespace quelvandor
