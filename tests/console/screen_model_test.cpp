// The screen model's rules: the cursor, wrapping, scrolling, cursor codes and the order
// between text and lines.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "console/screen_model.hpp"

namespace quelvandor {
namespace {

// Googletest builds a new fixture for each TEST_F, so no test sees another's text, lines or
// layout. The tests lean on the state of a default-built model: cursor at row 1, column 1, and
// cells 8 pixels high.
class ScreenModelTest : public ::testing::Test {
protected:
    ScreenModel screen;
};

TEST_F(ScreenModelTest, NumbersHaveASignPositionAndATrailingBlank) {
    screen.write_number(1940);
    screen.write_number(-1);
    screen.write_number_line(7);
    // The three pieces are " 1940 ", "-1 " and " 7 ": a blank or a minus, the digits, then a
    // blank. That puts two blanks before the 7, and row_text leaves out the blank after it because
    // it drops the blanks at a row's end.
    EXPECT_EQ(screen.row_text(1), " 1940 -1  7");
    EXPECT_EQ(screen.cursor_row(), 2);
    EXPECT_EQ(screen.cursor_column(), 1);
}

TEST_F(ScreenModelTest, WritingPastColumn80ContinuesOnTheNextRow) {
    screen.locate(3, 75);
    screen.write_text("abcdefgh");
    // Columns 75 to 80 take six letters, so "g" and "h" go to row 4 and the cursor ends in column
    // 3. substr(74) skips the 74 columns before the text.
    EXPECT_EQ(screen.row_text(3).substr(74), "abcdef");
    EXPECT_EQ(screen.row_text(4), "gh");
    EXPECT_EQ(screen.cursor_row(), 4);
    EXPECT_EQ(screen.cursor_column(), 3);
}

TEST_F(ScreenModelTest, AFullRowEndedByALineBreakAdvancesOneRowOnly) {
    screen.locate(5, 1);
    // Eighty characters fill the row exactly. The line break has to use up the wrap that is due
    // there; if both counted, the cursor would stand in row 7 and leave row 6 empty.
    screen.write_line(std::string(80, 'x'));
    EXPECT_EQ(screen.cursor_row(), 6);
    EXPECT_EQ(screen.cursor_column(), 1);
    screen.write_text("y");
    EXPECT_EQ(screen.row_text(6), "y");
}

TEST_F(ScreenModelTest, TabToMovesRightOrBreaksTheLineFirst) {
    screen.write_text("ab");
    // The cursor is in column 3, so seven blanks lie between "ab" and the "c" in column 10.
    screen.tab_to(10);
    screen.write_text("c");
    EXPECT_EQ(screen.row_text(1), "ab       c");

    screen.locate(4, 50);
    // Column 50 is already past 41, so the line breaks first and the tab lands in row 5. From
    // column 41 itself, tested below, nothing moves.
    screen.tab_to(41);
    EXPECT_EQ(screen.cursor_row(), 5);
    EXPECT_EQ(screen.cursor_column(), 41);

    screen.locate(7, 41);
    screen.tab_to(41);
    EXPECT_EQ(screen.cursor_row(), 7);
    EXPECT_EQ(screen.cursor_column(), 41);
}

TEST_F(ScreenModelTest, WriteSpacesWritesBlanks) {
    screen.write_text("abcdef");
    screen.locate(1, 2);
    // Blanks replace "bcd" in columns 2 to 4. A mere cursor move would also end in column 5 but
    // leave the letters standing.
    screen.write_spaces(3);
    EXPECT_EQ(screen.row_text(1), "a   ef");
    EXPECT_EQ(screen.cursor_column(), 5);
}

TEST_F(ScreenModelTest, LineBreakOnRow24ScrollsRows1To24AndRow25Stands) {
    // Each row is reached with locate and written without a line break, so filling the screen
    // scrolls nothing and the count of 1 below belongs to the write_line alone.
    for (int row = 1; row <= 24; ++row) {
        screen.locate(row, 1);
        screen.write_text("row " + std::to_string(row));
    }
    screen.locate(25, 1);
    screen.write_text("options");
    screen.locate(24, 1);
    screen.write_line("row 24");

    EXPECT_EQ(screen.row_text(1), "row 2");
    EXPECT_EQ(screen.row_text(23), "row 24");
    EXPECT_EQ(screen.row_text(24), "");
    EXPECT_EQ(screen.row_text(25), "options");
    EXPECT_EQ(screen.cursor_row(), 24);
    EXPECT_EQ(screen.cursor_column(), 1);
    EXPECT_EQ(screen.scroll_count(), 1u);
}

TEST_F(ScreenModelTest, LineBreakOnRow25ActsAsOneOnRow24) {
    screen.locate(1, 1);
    screen.write_text("first");
    screen.locate(2, 1);
    screen.write_text("second");
    screen.locate(25, 1);
    // The text stays in row 25 while rows 1 to 24 move up, and the cursor goes to row 24 instead
    // of staying at the bottom.
    screen.write_line("bottom");
    EXPECT_EQ(screen.row_text(1), "second");
    EXPECT_EQ(screen.row_text(25), "bottom");
    EXPECT_EQ(screen.cursor_row(), 24);
}

TEST_F(ScreenModelTest, LinesScrollWithTheirRowsAndStayInRow25) {
    screen.draw_line(0, 80, 100, 80);    // row 11 (pixels 80..87)
    screen.draw_line(0, 196, 100, 196);  // row 25
    screen.locate(24, 1);
    screen.write_line();
    // One scroll moves the line up by a cell height, from pixel row 80 to 72. The line at 196 lies
    // in row 25 (pixels 192..199), which does not scroll.
    EXPECT_TRUE(screen.pixel_visible(50, 72));
    EXPECT_TRUE(screen.pixel_drawn(50, 72));
    EXPECT_FALSE(screen.pixel_visible(50, 80));
    EXPECT_TRUE(screen.pixel_visible(50, 196));
}

TEST_F(ScreenModelTest, ScrollingMovesFourteenPixelRowsInTheTallLayout) {
    screen.set_mode(Layout::cells_8x14);
    EXPECT_EQ(screen.pixel_height(), 350);
    screen.draw_line(0, 140, 639, 140);  // row 11 (pixels 140..153)
    screen.locate(24, 1);
    screen.write_line();
    // Cells are 14 pixels high here, so the line moves from 140 to 126. A scroll by a fixed 8
    // pixels would leave it at 132.
    EXPECT_TRUE(screen.pixel_visible(0, 126));
    EXPECT_FALSE(screen.pixel_visible(0, 140));
}

TEST_F(ScreenModelTest, CursorCodesMoveWithoutWriting) {
    screen.locate(5, 10);
    screen.write_text(std::string{cursor_up_code} + "A");
    EXPECT_EQ(screen.cell(4, 10).character, 'A');
    EXPECT_EQ(screen.row_text(5), "");

    screen.locate(8, 1);
    screen.write_text("123");
    // After "123" the cursor is in column 4. The code moves it to column 3 without erasing, and
    // the "0" then replaces the "3".
    screen.write_text(std::string{cursor_left_code} + "0");
    EXPECT_EQ(screen.row_text(8), "120");

    screen.locate(9, 1);
    screen.write_text("abc");
    screen.locate(9, 1);
    screen.write_text(std::string{cursor_right_code} + "X");
    EXPECT_EQ(screen.row_text(9), "aXc");
}

TEST_F(ScreenModelTest, CodeLeftAfterTheLastColumnReplacesIt) {
    screen.locate(3, 71);
    screen.write_text("0123456789");
    // The ten digits end in column 80, and the cursor waits beyond it with the wrap still due. One
    // step left from there is column 80, not 79, so the X replaces the "9" and row 4 stays empty.
    screen.write_text(std::string{cursor_left_code} + "X");
    EXPECT_EQ(screen.cell(3, 80).character, 'X');
    EXPECT_EQ(screen.row_text(4), "");
}

TEST_F(ScreenModelTest, GlyphCodesAreStoredAsTheyAre) {
    screen.write_text("\x0f\x12\x15\x9d");
    EXPECT_EQ(screen.cell(1, 1).character, 15);
    EXPECT_EQ(screen.cell(1, 2).character, 18);
    EXPECT_EQ(screen.cell(1, 3).character, 21);
    // The byte 0x9d is negative where char is signed, so it compares equal to 157 only if the
    // model stores it as an unsigned value.
    EXPECT_EQ(screen.cell(1, 4).character, 157);
}

TEST_F(ScreenModelTest, TextHidesEarlierLinesAndLaterLinesShowOverText) {
    screen.set_color(Colour::red);
    screen.draw_line(0, 4, 639, 4);  // through row 1
    screen.locate(1, 3);
    screen.set_color(Colour::yellow);
    // Columns 3 and 4 cover pixels 16 to 31, so the line is hidden there and still shows at 15 and
    // 32. Text hides pixels without erasing them: pixel_drawn stays true where pixel_visible turns
    // false.
    screen.write_text("ab");
    EXPECT_FALSE(screen.pixel_visible(16, 4));  // under "a"
    EXPECT_FALSE(screen.pixel_visible(31, 4));  // under "b"
    EXPECT_TRUE(screen.pixel_drawn(16, 4));
    EXPECT_EQ(screen.pixel_visible(15, 4), Colour::red);
    EXPECT_EQ(screen.pixel_visible(32, 4), Colour::red);

    screen.set_color(Colour::light_red);
    // Pixel column 20 is inside the cell of "a" (16..23). Drawn after the text, the line shows
    // there, while the cell keeps its character and its yellow.
    screen.draw_line(20, 0, 20, 7);
    EXPECT_EQ(screen.pixel_visible(20, 2), Colour::light_red);
    EXPECT_EQ(screen.cell(1, 3).character, 'a');
    EXPECT_EQ(screen.cell(1, 3).colour, Colour::yellow);
}

TEST_F(ScreenModelTest, BoxOutlineIsOnePixelWideAndFractionsRound) {
    // 10.4 rounds to 10 and 20.6 to 21, so the top edge is in pixel row 21. The three pixels
    // tested last lie just inside the corner, above it and to its left.
    screen.draw_box(10.4, 20.6, 30, 40);
    for (int x = 10; x <= 30; ++x) {
        EXPECT_TRUE(screen.pixel_visible(x, 21)) << x;
        EXPECT_TRUE(screen.pixel_visible(x, 40)) << x;
    }
    for (int y = 21; y <= 40; ++y) {
        EXPECT_TRUE(screen.pixel_visible(10, y)) << y;
        EXPECT_TRUE(screen.pixel_visible(30, y)) << y;
    }
    EXPECT_FALSE(screen.pixel_visible(11, 22));
    EXPECT_FALSE(screen.pixel_visible(10, 20));
    EXPECT_FALSE(screen.pixel_visible(9, 21));
}

TEST_F(ScreenModelTest, LinesOffTheSurfaceAreClipped) {
    screen.draw_line(-50, 10, 700, 10);
    // 1e12 is far more than a 32-bit int holds, so the ends must be brought into range before they
    // serve as pixel numbers. Row 199 is the last one, and asking about row 200 gives false.
    screen.draw_line(5, -1e12, 5, 1e12);
    EXPECT_TRUE(screen.pixel_visible(0, 10));
    EXPECT_TRUE(screen.pixel_visible(639, 10));
    EXPECT_TRUE(screen.pixel_visible(5, 199));
    EXPECT_FALSE(screen.pixel_visible(5, 200));
}

TEST_F(ScreenModelTest, DiagonalLineStepsOnePixelAtATime) {
    // The line is longer across than down, so it has one pixel in each of its 8 columns and climbs
    // 3 rows on the way. A count above 8 would mean doubled pixels at the steps.
    screen.draw_line(0, 0, 7, 3);
    int count = 0;
    for (int x = 0; x < 8; ++x) {
        for (int y = 0; y < 4; ++y) count += screen.pixel_visible(x, y) ? 1 : 0;
    }
    EXPECT_EQ(count, 8);
    EXPECT_TRUE(screen.pixel_visible(0, 0));
    EXPECT_TRUE(screen.pixel_visible(7, 3));
}

TEST_F(ScreenModelTest, ClearScreenEmptiesCellsAndPixelsAndHomesTheCursor) {
    screen.write_text("text");
    screen.draw_box(0, 0, 100, 100);
    screen.clear_screen();
    // The dump ends each of the 25 rows with a newline and drops trailing blanks, so an empty
    // screen is 25 newlines.
    EXPECT_EQ(screen.dump(), std::string(25, '\n'));
    EXPECT_FALSE(screen.pixel_drawn(0, 0));
    EXPECT_EQ(screen.cursor_row(), 1);
    EXPECT_EQ(screen.cursor_column(), 1);
}

// Whether a cell shows line pixels is kept as a mark beside the pixels; read here from the
// pixels themselves after each step of drawing, writing over, scrolling and clearing.
TEST_F(ScreenModelTest, EachCellsPixelMarkAgreesWithItsPixels) {
    // Works out the answer the slow way, from the cell's own pixels. Rows and columns count from 1
    // and pixels from 0: row 25 covers 192..199 in short cells and 336..349 in tall ones.
    const auto scanned = [this](int row, int column) {
        const int height = screen.cell_height();
        for (int y = (row - 1) * height; y < row * height; ++y) {
            for (int x = (column - 1) * cell_width; x < column * cell_width; ++x) {
                if (screen.pixel_visible(x, y)) return true;
            }
        }
        return false;
    };
    // The steps build on each other, so their order matters: the text has to cover part of the
    // box, and the scrolls have to move marks set before them. The 90 letters fill row 1 and ten
    // cells of row 2.
    const std::vector<std::pair<std::string, std::function<void()>>> steps{
        {"box", [&] { screen.draw_box(3, 5, 300, 190); }},
        {"diagonal", [&] { screen.draw_line(0, 0, 639, 199); }},
        {"text over the box", [&] { screen.locate(1, 1), screen.write_text(std::string(90, 'x')); }},
        {"scroll", [&] { screen.locate(24, 1), screen.write_line(); }},
        {"line in row 25", [&] { screen.draw_line(0, 196, 639, 196); }},
        {"scroll again", [&] { screen.locate(24, 1), screen.write_line(); }},
        {"clear", [&] { screen.clear_screen(); }},
        {"tall layout", [&] { screen.set_mode(Layout::cells_8x14); }},
        {"tall box", [&] { screen.draw_box(0, 200, 639, 349); }},
        {"tall scroll", [&] { screen.locate(24, 1), screen.write_line(); }},
        {"back to short cells", [&] { screen.set_mode(Layout::cells_8x8); }},
    };
    for (const auto& [name, step] : steps) {
        step();
        for (int row = 1; row <= screen_rows; ++row) {
            for (int column = 1; column <= screen_columns; ++column) {
                ASSERT_EQ(screen.cell_has_visible_pixels(row, column), scanned(row, column))
                    << "after " << name << ", row " << row << ", column " << column;
            }
        }
    }
}

// A clear zeroes only the pixel rows drawn in; lines drawn in the tall layout must still go
// when the layout changes back.
TEST_F(ScreenModelTest, ChangingLayoutClearsEveryPixelDrawnInTheOldOne) {
    screen.set_mode(Layout::cells_8x14);
    // Pixel row 340 is in row 25 of the tall layout, so the scroll leaves it in place. It also
    // lies beyond the 200 pixel rows of short cells, where a clear limited to the new layout's
    // height would miss it.
    screen.draw_line(0, 340, 639, 340);
    screen.locate(24, 1);
    screen.write_line();
    screen.set_mode(Layout::cells_8x8);
    screen.set_mode(Layout::cells_8x14);
    for (int y = 0; y < screen.pixel_height(); ++y) {
        ASSERT_FALSE(screen.pixel_drawn(320, y)) << "pixel row " << y;
    }
}

}  // namespace
}  // namespace quelvandor
