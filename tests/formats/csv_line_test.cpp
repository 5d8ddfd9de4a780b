// A CSV line as RFC 4180 writes it: which cells go in quotes, the quotes doubled inside them,
// and the line's CRLF.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/csv_line.hpp"

namespace quelvandor {
namespace {

// Checks csv_cell on single texts through a table of raw text and expected cell, then
// append_csv_line on whole rows, which need the same quoting again for each cell.
struct CellCase {
    std::string text;
    std::string cell;
};

TEST(CsvLine, QuotesACellOnlyForACommaAQuoteOrALineBreak) {
    const CellCase cases[] = {
        {"acatl", "acatl"},
        {"", ""},
        {"Tlaloc & Chalchihuitlicue", "Tlaloc & Chalchihuitlicue"},
        {"flint knife", "flint knife"},
        {" leading and trailing ", " leading and trailing "},
        {"día 366", "día 366"},
        {"a,b", "\"a,b\""},
        {",", "\",\""},
        {"say \"ce\"", "\"say \"\"ce\"\"\""},
        {"\"", "\"\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"cr\rhere", "\"cr\rhere\""},
        {"crlf\r\n", "\"crlf\r\n\""},
        {"all, \"of\"\nthem", "\"all, \"\"of\"\"\nthem\""},
    };
    for (const CellCase& c : cases) EXPECT_EQ(csv_cell(c.text), c.cell) << c.text;
}

TEST(CsvLine, JoinsCellsWithCommasAndEndsWithCrlf) {
    // The line starts with text already in it, which shows that append_csv_line adds to the end
    // and keeps what was there.
    std::string line = "before\r\n";
    append_csv_line(line, std::vector<std::string>{"1", "", "a,b", "x"});
    EXPECT_EQ(line, "before\r\n1,,\"a,b\",x\r\n");

    std::string one;
    // One empty cell gives neither a comma nor quotes, so only the CRLF is left.
    append_csv_line(one, std::vector<std::string>{""});
    EXPECT_EQ(one, "\r\n");
}

}  // namespace
}  // namespace quelvandor
