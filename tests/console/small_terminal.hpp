// A small terminal that takes the bytes a writer sends and keeps the picture they make: the
// controls of ECMA-48 and xterm that the screen writer may use, and nothing more. Whatever
// else comes is recorded as not understood, so that a test sees it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quelvandor::testing {

struct TerminalPicture {
    char32_t glyph = U' ';
    int foreground = -1;  // -1: the terminal's own colour
    int background = -1;
    bool bold = false;
    bool reverse = false;
};

class SmallTerminal {
public:
    SmallTerminal(int rows, int columns, bool defers_wrap = true);

    void take(std::string_view bytes);

    const TerminalPicture& at(int row, int column) const;  // from 0
    int cursor_row() const { return row_; }
    int cursor_column() const { return column_; }
    bool cursor_visible() const { return cursor_visible_; }
    // Lines scrolled off the top; a screen writer should never cause one.
    int scrolled() const { return scrolled_; }
    // Every sequence that was not understood, as it came.
    const std::vector<std::string>& not_understood() const { return not_understood_; }

private:
    void control_sequence(std::string_view parameters, char final_byte, bool private_mode);
    void select_graphic_rendition(std::string_view parameters);
    void put(char32_t glyph);
    void line_feed();
    void erase(int row, int from, int to);

    int rows_;
    int columns_;
    bool defers_wrap_;
    std::vector<TerminalPicture> cells_;
    int row_ = 0;
    int column_ = 0;
    bool wrap_pending_ = false;
    bool cursor_visible_ = true;
    TerminalPicture pen_;
    int scrolled_ = 0;
    std::vector<std::string> not_understood_;
};

}  // namespace quelvandor::testing
