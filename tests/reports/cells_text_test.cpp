// Rows of code page 437 cells printed as text: glyphs in UTF-8, in Latin-1 or as their ASCII
// stand-ins, the blanks that end a row and the empty rows at the end left out, as a display
// shows them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/cells_text.hpp"

namespace quelvandor {
namespace {

TEST(CellsText, GlyphsForEachDisplay) {
    struct Case {
        std::string cells;
        std::string utf8;
        std::string ascii;
        std::string latin1;
    };
    const Case cases[] = {
        {"day 15   ", "day 15", "day 15", "day 15"},
        {"   ", "", "", ""},
        {"", "", "", ""},
        {"\x82xito", "éxito", "exito", "\xe9xito"},
        {"se\xa4or del d\xa1" "a", "señor del día", "senor del dia", "se\xf1or del d\xed" "a"},
        {"\x0f yen \x9d", "☼ yen ¥", "o yen Y", "o yen \xa5"},
        // ASCII has no opening marks: a text leaves them out.
        {"\xa8opci\xa2n? \xad" "ya!", "¿opción? ¡ya!", "opcion? ya!", "\xbfopci\xf3n? \xa1ya!"},
        // Code 0 shows as a blank and ends nothing.
        {std::string("a\0b\0", 4), "a b", "a b", "a b"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(text_of_cells(c.cells, Glyphs::utf8), c.utf8) << c.utf8;
        EXPECT_EQ(text_of_cells(c.cells, Glyphs::ascii), c.ascii) << c.utf8;
        EXPECT_EQ(text_of_cells(c.cells, Glyphs::latin1), c.latin1) << c.utf8;
    }
}

TEST(CellsText, RowsEndedAndTheEmptyOnesAtTheEndLeftOut) {
    const std::vector<std::string> rows = {"date", "", "  ruler  ", "", "   "};
    EXPECT_EQ(text_of_rows(rows, Glyphs::utf8), "date\n\n  ruler\n");
    EXPECT_EQ(text_of_rows(std::vector<std::string>{"", " "}, Glyphs::ascii), "");
}

}  // namespace
}  // namespace quelvandor
