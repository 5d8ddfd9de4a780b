// The bytes that bring a terminal from what it shows to a new frame of cells: only the cells
// that look different are written, each reached by the shortest cursor movement the terminal
// offers, with its colours set only where they change. Pure: the terminal's strings come in
// as `TerminalControls`, the bytes go out as a string.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "console/cell_view.hpp"
#include "console/colour.hpp"
#include "console/layout.hpp"
#include "console/terminal/cursor_moves.hpp"
#include "console/terminal/rendition.hpp"
#include "console/terminal/terminal_colours.hpp"
#include "console/terminal/terminal_controls.hpp"

namespace quelvandor {

// One character cell as the terminal is to show it: the glyph already chosen for the
// terminal's character set.
struct TerminalCell {
    char32_t glyph = U' ';
    Colour foreground = Colour::white;
    Colour background = Colour::black;
    bool reverse = false;
    friend bool operator==(const TerminalCell&, const TerminalCell&) = default;
};

using Frame = std::array<TerminalCell, screen_rows * screen_columns>;

// The screen model as a display of these glyphs shows it, cell by cell.
Frame frame_of(const ScreenModel& screen, Glyphs glyphs);

// Where the visible cursor is to stand after an update (row and column from 1).
struct CursorSpot {
    int row = 1;
    int column = 1;
};

class ScreenWriter {
public:
    // `glyphs` are the bytes the terminal's characters take: the frames' glyphs are its own.
    ScreenWriter(TerminalControls controls, ColourSupport colours, Glyphs glyphs = Glyphs::utf8);

    // The terminal's size; the screen takes its top left 80 x 25 cells.
    void set_terminal_size(int rows, int columns);

    // The bytes that make the terminal show `frame`, with the cursor at `cursor` or hidden.
    // A terminal that cannot hide its cursor has it put at `parked` instead, where it is
    // least in the way. The first frame, and the first after `forget`, clears the terminal
    // and draws in full.
    std::string draw(const Frame& frame, std::optional<CursorSpot> cursor,
                     std::optional<CursorSpot> parked = std::nullopt);

    // The terminal cleared and these lines centred on it, the cursor hidden.
    std::string draw_message(const std::vector<std::string>& lines);

    // The terminal's contents, colours and cursor are no longer known: another program may
    // have written to it, or it was handed back and taken again.
    void forget();

private:
    struct ShownCell {
        char32_t glyph = U' ';
        Rendition rendition;
    };
    struct Wanted {
        char32_t glyph;
        Rendition rendition;
        // A blank without reverse video shows nothing of its foreground or boldness, so any
        // foreground will do for it.
        bool foreground_unseen;
    };

    Wanted wanted(const TerminalCell& cell) const;
    static Wanted wanted_in(char32_t glyph, const Rendition& rendition);
    static bool looks_same(const ShownCell& shown, const Wanted& wanted);
    bool cell_is_writable(int row, int column) const;

    std::string clear_for(const Frame& frame);
    void draw_in_order(std::string& out, const std::vector<int>& order);
    std::optional<std::vector<int>> grouped_order(const std::vector<int>& changed) const;
    void draw_cell(std::string& out, int row, int column, const Wanted& cell);
    bool clears_rest_of_row(std::string& out, int row, int column);
    void move_cursor(std::string& out, int row, int column);
    std::optional<std::string> rewrite_between(int row, int from, int to) const;
    Rendition chosen_rendition(const Wanted& cell) const;
    void change_rendition(std::string& out, const Rendition& to);
    void advance_cursor();
    void place_cursor(std::string& out, std::optional<CursorSpot> cursor,
                      std::optional<CursorSpot> parked);

    TerminalControls controls_;
    ColourSupport colours_;
    Glyphs glyphs_;
    RenditionChanges renditions_;
    CursorMoves moves_;

    int terminal_rows_ = screen_rows;
    int terminal_columns_ = screen_columns;

    // What the terminal shows and how it stands, as far as the bytes written so far tell.
    struct TerminalState {
        std::array<ShownCell, screen_rows * screen_columns> cells{};
        bool valid = false;
        int cursor_row = -1;     // -1: not known
        int cursor_column = -1;  // -1: not known (after the last column, for one)
        std::optional<Rendition> rendition;
        std::optional<bool> cursor_visible;
    };
    TerminalState state_;
    // Per row of the frame being drawn: the column from which it is blank to its end, in one
    // background.
    std::array<int, screen_rows> blank_tail_{};
    // What each cell of the frame being drawn asks for.
    std::array<Wanted, screen_rows * screen_columns> wanted_{};
};

}  // namespace quelvandor
