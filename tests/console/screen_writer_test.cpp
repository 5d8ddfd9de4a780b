// The screen writer's bytes, played into a small terminal: after every update the terminal
// must show each cell's glyph and colours, under every colour support, with few or many of
// the usual controls; and the bytes themselves where their length is the point.
#include "console/terminal/screen_writer.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "console/screen_model.hpp"
#include "console/terminal/terminal_colours.hpp"
#include "console/terminal/terminfo.hpp"
#include "small_terminal.hpp"
#include "terminal_type.hpp"

namespace quelvandor {
namespace {

using testing::SmallTerminal;
using testing::TerminalPicture;

// Fills in a control sequence with one or two numbers. A form with a single %d ignores b, as
// printf ignores surplus arguments. The text is cut at 31 characters, which the short forms used
// here do not reach.
std::string formatted(const char* form, int a, int b = 0) {
    char text[32];
    std::snprintf(text, sizeof text, form, a, b);
    return text;
}

// The controls of xterm, with colours as a terminal of `colours` sets them.
TerminalControls xterm_controls(ColourSupport colours) {
    TerminalControls c;
    c.clear_screen = "\x1b[H\x1b[2J";
    c.reset_attributes = "\x1b(B\x1b[m";
    c.hide_cursor = "\x1b[?25l";
    c.show_cursor = "\x1b[?12l\x1b[?25h";
    c.carriage_return = "\r";
    c.cursor_down = "\n";
    c.cursor_right = "\x1b[C";
    c.cursor_left = "\b";
    c.cursor_home = "\x1b[H";
    c.clear_to_line_end = "\x1b[K";
    c.bold = "\x1b[1m";
    c.reverse = "\x1b[7m";
    // These three tell the writer how the terminal behaves rather than what to send: erased cells
    // take the background in use, and a character in the last column leaves the cursor there until
    // the next one arrives. Tests change defers_wrap to get a terminal that wraps at once.
    c.erases_with_background = true;
    c.wraps_at_margin = true;
    c.defers_wrap = true;
    // The writer counts rows and columns from 0 and the sequences count from 1, so move_to(19, 39)
    // gives ESC[20;40H. The relative moves below take a plain count and need no such step.
    c.move_to = [](int row, int column) { return formatted("\x1b[%d;%dH", row + 1, column + 1); };
    c.move_to_column = [](int column) { return formatted("\x1b[%dG", column + 1); };
    c.move_to_row = [](int row) { return formatted("\x1b[%dd", row + 1); };
    c.move_right = [](int count) { return formatted("\x1b[%dC", count); };
    c.move_left = [](int count) { return formatted("\x1b[%dD", count); };
    // Makes the function that sets one of the two colours: base 30 for the foreground, 40 for the
    // background. What n means depends on the colour support, so the form is chosen anew at each
    // call.
    const auto set = [colours](int base) {
        return [colours, base](int n) {
            switch (colours) {
                // Here n packs red, green and blue in one number, eight bits each. 0x0080FF as a
                // foreground gives ESC[38:2::0:128:255m.
                case ColourSupport::direct: {
                    char text[40];
                    std::snprintf(text, sizeof text, "\x1b[%d:2::%d:%d:%dm", base + 8, n >> 16,
                                  n >> 8 & 0xFF, n & 0xFF);
                    return std::string(text);
                }
                case ColourSupport::palette_256: return formatted("\x1b[%d;5;%dm", base + 8, n);
                // The upper eight colours have a range of their own, 60 above the base: foreground
                // 9 becomes 30 + 60 + 9 - 8 = 91, while 1 is simply 31.
                case ColourSupport::sixteen:
                    return n < 8 ? formatted("\x1b[%dm", base + n)
                                 : formatted("\x1b[%dm", base + 60 + n - 8);
                default: return formatted("\x1b[%dm", base + n);
            }
        };
    };
    // Without colours both functions stay empty, and bare_controls copies them in that state.
    if (colours != ColourSupport::none) {
        c.set_foreground = set(30);
        c.set_background = set(40);
    }
    return c;
}

// Only what a full-screen terminal cannot do without: no relative movement, no erasing of
// part of a row.
TerminalControls bare_controls(ColourSupport colours) {
    const TerminalControls full = xterm_controls(colours);
    // Starts from an empty set and copies over just the controls kept, so the others stay empty,
    // which stands for a terminal that lacks them. A control added to xterm_controls does not turn
    // up here by itself.
    TerminalControls c;
    c.clear_screen = full.clear_screen;
    c.reset_attributes = "\x1b[0m";
    c.hide_cursor = full.hide_cursor;
    c.show_cursor = full.show_cursor;
    c.bold = full.bold;
    c.reverse = full.reverse;
    c.move_to = full.move_to;
    c.set_foreground = full.set_foreground;
    c.set_background = full.set_background;
    return c;
}

// What a cell must look like on a terminal of `colours`: a blank shows its background only.
struct Look {
    // The glyph must agree for any cell. The two colours are the terminal's own numbers for the
    // support in use, with -1 where no colour was set.
    char32_t glyph;
    int foreground;
    int background;
    bool bold;
    bool reverse;
};

Look expected_look(const TerminalCell& cell, ColourSupport colours) {
    // Without colours a light foreground shows as bold and a background other than black as
    // reverse video. A cell that also asks for reverse turns it back: blue with reverse gives true
    // != true, so it is shown plain.
    if (colours == ColourSupport::none) {
        return {cell.glyph, -1, -1, is_light(cell.foreground),
                (cell.background != Colour::black) != cell.reverse};
    }
    return {cell.glyph, terminal_colour(cell.foreground, colours),
            terminal_colour(cell.background, colours), needs_bold(cell.foreground, colours),
            cell.reverse};
}

bool looks_alike(const Look& wanted, const TerminalPicture& seen) {
    if (wanted.glyph != seen.glyph || wanted.background != seen.background ||
        wanted.reverse != seen.reverse) {
        return false;
    }
    // A blank shows nothing of its foreground or weight, so the writer may leave those as they
    // were. Under reverse video the foreground fills the cell and has to agree again.
    const bool blank = wanted.glyph == U' ' && !wanted.reverse;
    return blank || (wanted.foreground == seen.foreground && wanted.bold == seen.bold);
}

// The first cell that the terminal shows otherwise than `frame` asks, described; empty when
// all agree. `skip_last_cell`: the bottom right cell of a terminal that cannot write it.
std::string first_difference(const SmallTerminal& terminal, const Frame& frame,
                             ColourSupport colours, bool skip_last_cell = false) {
    for (int row = 0; row < screen_rows; ++row) {
        for (int column = 0; column < screen_columns; ++column) {
            // A terminal that wraps at once would scroll if its bottom right cell were written, so
            // the writer leaves that cell alone and its contents prove nothing.
            if (skip_last_cell && row == screen_rows - 1 && column == screen_columns - 1) continue;
            const TerminalCell& cell =
                frame[static_cast<std::size_t>(row * screen_columns + column)];
            const TerminalPicture& seen = terminal.at(row, column);
            // Stops at the first difference, going row by row. The text counts rows and columns
            // from 1, as put_text does, though the loops count from 0.
            if (!looks_alike(expected_look(cell, colours), seen)) {
                return "cell " + std::to_string(row + 1) + "," + std::to_string(column + 1) +
                       ": wanted U+" + std::to_string(static_cast<int>(cell.glyph)) + " in " +
                       std::to_string(colour_number(cell.foreground)) + " on " +
                       std::to_string(colour_number(cell.background)) + ", shown U+" +
                       std::to_string(static_cast<int>(seen.glyph)) + " fg " +
                       std::to_string(seen.foreground) + " bg " + std::to_string(seen.background) +
                       (seen.bold ? " bold" : "") + (seen.reverse ? " reverse" : "");
            }
        }
    }
    return {};
}

Frame blank_frame(Colour background = Colour::black) {
    Frame frame;
    frame.fill({U' ', Colour::white, background});
    return frame;
}

void put_text(Frame& frame, int row, int column, std::u32string_view text, Colour foreground,
              Colour background = Colour::black) {
    // Row and column count from 1, so row 3, column 1 is index 160. Nothing here stops at column
    // 80: a longer text would run on into the next row, and callers keep theirs short enough.
    for (const char32_t glyph : text) {
        frame[static_cast<std::size_t>((row - 1) * screen_columns + column - 1)] = {
            glyph, foreground, background};
        ++column;
    }
}

// A screen changed as the program's screens change: texts written over, cleared, lines drawn,
// now and then a new background for everything.
Frame changed_frame(const Frame& from, std::mt19937& random) {
    Frame frame = from;
    // Both ends are included, so pick(0, 9) == 0 comes true about once in ten. The calls that
    // index the arrays below must match their lengths, 0 to 7 for the colours and 0 to 9 for the
    // glyphs.
    const auto pick = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    static constexpr Colour foregrounds[] = {Colour::brown,  Colour::green,    Colour::cyan,
                                             Colour::yellow, Colour::grey,     Colour::bright_white,
                                             Colour::white,  Colour::light_red};
    static constexpr char32_t glyphs[] = {U'a', U'Z', U'7', U'#', U' ',
                                          U' ', U'─', U'║', U'┼', U'·'};
    // A new background touches all 2000 cells while the glyphs stay, so an update must repaint
    // cells whose characters have not changed.
    if (pick(0, 9) == 0) {
        const Colour background = pick(0, 1) == 0 ? Colour::black : Colour::blue;
        for (TerminalCell& cell : frame) cell.background = background;
    }
    for (int change = pick(1, 12); change > 0; --change) {
        const int row = pick(1, screen_rows);
        int column = pick(1, screen_columns);
        const int length = pick(1, 30);
        const Colour foreground = foregrounds[pick(0, 7)];
        // A quarter of the runs are blank from end to end, which gives the writer stretches that
        // it may erase instead of writing blanks.
        const bool blanking = pick(0, 3) == 0;
        const bool reverse = pick(0, 9) == 0;
        // A run mostly takes the background of its row's first cell, so it blends in with the row.
        // About one in eight is red and leaves an island of another background.
        const Colour background =
            pick(0, 7) == 0
                ? Colour::red
                : frame[static_cast<std::size_t>((row - 1) * screen_columns)].background;
        // A run that would pass column 80 is cut there and does not go on in the next row.
        for (int i = 0; i < length && column <= screen_columns; ++i, ++column) {
            const char32_t glyph = blanking ? U' ' : glyphs[pick(0, 9)];
            frame[static_cast<std::size_t>((row - 1) * screen_columns + column - 1)] = {
                glyph, foreground, background, reverse};
        }
    }
    return frame;
}

// One kind of terminal to draw on. wraps_at_once is the opposite of defers_wrap and goes to both
// the controls and the small terminal, which must agree. Without clears the clear_screen control
// is emptied. The size may exceed 80 x 25.
struct TerminalSetup {
    const char* name;
    ColourSupport colours;
    bool bare;
    bool wraps_at_once;
    bool clears;
    int rows;
    int columns;
};

// Five colour supports with six terminals each make 30 setups of 60 updates. Writer and terminal
// live through all 60, so each update is worked out from what the writer believes is on the
// screen, and a wrong belief shows up in a later step.
TEST(ScreenWriter, EveryUpdateShowsTheFrameExactly) {
    const ColourSupport supports[] = {ColourSupport::none, ColourSupport::eight,
                                      ColourSupport::sixteen, ColourSupport::palette_256,
                                      ColourSupport::direct};
    std::vector<TerminalSetup> setups;
    for (const ColourSupport colours : supports) {
        setups.push_back({"xterm 80 x 25", colours, false, false, true, 25, 80});
        setups.push_back({"xterm 100 x 30", colours, false, false, true, 30, 100});
        setups.push_back({"bare 80 x 25", colours, true, false, true, 25, 80});
        setups.push_back({"wrapping at once 80 x 25", colours, false, true, true, 25, 80});
        setups.push_back({"bare, wrapping at once", colours, true, true, true, 25, 80});
        setups.push_back({"bare, without a clear", colours, true, false, false, 25, 80});
    }
    for (const TerminalSetup& setup : setups) {
        TerminalControls controls =
            setup.bare ? bare_controls(setup.colours) : xterm_controls(setup.colours);
        controls.defers_wrap = !setup.wraps_at_once;
        if (!setup.clears) controls.clear_screen.clear();
        ScreenWriter writer(controls, setup.colours);
        // On the 100 x 30 terminal the comparison still looks at rows 0 to 24 and columns 0 to 79,
        // so the frame has to sit in the top left corner there.
        writer.set_terminal_size(setup.rows, setup.columns);
        SmallTerminal terminal(setup.rows, setup.columns, !setup.wraps_at_once);
        // The seed is the same for each setup and no draw depends on the setup, so all of them get
        // the same 60 frames. A failure in one setup alone then points to its controls or colours.
        std::mt19937 random(7);
        Frame frame = blank_frame();
        for (int step = 0; step < 60; ++step) {
            frame = changed_frame(frame, random);
            std::optional<CursorSpot> cursor;
            // Every third step shows the cursor, at a spot that moves about: step 12 asks for row
            // 13, column 4. The steps between must hide it again.
            if (step % 3 == 0) cursor = CursorSpot{1 + step % 25, 1 + (step * 7) % 81};
            // Halfway through, the writer drops what it knows while the terminal still shows the
            // last picture, so this update has to succeed without relying on any of it.
            if (step == 30) writer.forget();
            terminal.take(writer.draw(frame, cursor));
            const std::string where = std::string(setup.name) + ", colour support " +
                                      std::to_string(static_cast<int>(setup.colours)) + ", step " +
                                      std::to_string(step);
            ASSERT_EQ(first_difference(terminal, frame, setup.colours, setup.wraps_at_once), "")
                << where;
            ASSERT_EQ(terminal.scrolled(), 0) << where;
            // front() would be undefined on an empty list. It is reached only when the assertion
            // fails, because Googletest evaluates the streamed part in that case alone.
            ASSERT_TRUE(terminal.not_understood().empty())
                << where << ": " << terminal.not_understood().front();
            ASSERT_EQ(terminal.cursor_visible(), cursor.has_value()) << where;
            if (cursor) {
                EXPECT_EQ(terminal.cursor_row(), cursor->row - 1) << where;
                EXPECT_EQ(terminal.cursor_column(), std::min(cursor->column, 80) - 1) << where;
            }
        }
    }
}

// The descriptions the machine has of terminals the program meets, read as the program reads
// them, drive the same updates.
TEST(ScreenWriter, DrawsWithTheStringsOfRealTerminalDescriptions) {
    // Reads the terminal description in force at the moment, so one must be loaded before the
    // call. A failed ASSERT leaves only this lambda, and the loop goes on to the next description.
    const auto drive = [](const char* name) {
        const ColourSupport colours = colour_support_of(terminal_colour_count(), true);
        const TerminalControls controls = terminal_controls();
        ScreenWriter writer(controls, colours);
        // The small terminal takes its wrapping from the same description as the writer. If the
        // two differed, a character in column 80 would put the cursor where the writer does not
        // expect it.
        SmallTerminal terminal(25, 80, controls.defers_wrap);
        std::mt19937 random(11);
        Frame frame = blank_frame();
        for (int step = 0; step < 40; ++step) {
            frame = changed_frame(frame, random);
            terminal.take(writer.draw(frame, std::nullopt));
            const bool wraps_at_once = controls.wraps_at_margin && !controls.defers_wrap;
            ASSERT_EQ(first_difference(terminal, frame, colours, wraps_at_once), "")
                << name << ", step " << step;
            ASSERT_TRUE(terminal.not_understood().empty())
                << name << ": " << terminal.not_understood().front();
            ASSERT_EQ(terminal.scrolled(), 0) << name;
        }
    };
    for (const char* name : {"xterm-256color", "xterm", "tmux-256color", "linux"}) {
        // The description is needed while drive runs, so this object has to live to the end of the
        // loop's turn.
        const testing::TerminalType type(name);
        // Which descriptions are installed differs between machines, so a missing one is reported
        // and passed over without failing the test.
        if (!type.loaded()) {
            std::printf("no description of %s here\n", name);
            continue;
        }
        drive(name);
    }
    // The program's own set, for a terminal no description names.
    use_built_in_description();
    drive("the built-in set");
    // The description is shared by the whole program, so the built-in set is taken out again
    // before other tests run.
    unload_terminal_description();
}

// A writer that has drawn `first` on an 80 x 25 xterm and left the cursor at the top left;
// `update` draws with the cursor hidden and gives the bytes before the hiding.
struct DrawnScreen {
    // The first draw runs in the body, when both members exist. It leaves the writer knowing the
    // cursor's place and the colours in use, and the exact bytes expected by the tests below
    // depend on both.
    explicit DrawnScreen(const Frame& first, ColourSupport colours = ColourSupport::palette_256)
        : writer(xterm_controls(colours), colours) {
        terminal.take(writer.draw(first, CursorSpot{1, 1}));
    }
    std::string update(const Frame& next) {
        std::string bytes = writer.draw(next, std::nullopt);
        terminal.take(bytes);
        const std::string hiding = "\x1b[?25l";
        // The hiding comes last, and only when the cursor was showing, so the first update has it
        // and a second does not. The terminal receives the full bytes; only the returned copy is
        // shortened.
        if (bytes.ends_with(hiding)) bytes.resize(bytes.size() - hiding.size());
        return bytes;
    }
    ScreenWriter writer;
    SmallTerminal terminal{25, 80};
};

TEST(ScreenWriter, WritesNothingForAChangeNoOneCanSee) {
    Frame first = blank_frame();
    put_text(first, 3, 1, U"a b", Colour::brown);
    DrawnScreen screen(first);
    screen.update(first);
    Frame next = first;
    next[2 * screen_columns + 1].foreground = Colour::yellow;  // the blank between a and b
    // This cell is blank too, so neither change can be seen. Going back to the first frame must
    // send nothing either, whether or not the writer took note of the new colours.
    next[0].foreground = Colour::cyan;
    EXPECT_EQ(screen.update(next), "");
    EXPECT_EQ(screen.update(first), "");
}

TEST(ScreenWriter, ReachesEachChangeByItsShortestWay) {
    Frame first = blank_frame();
    put_text(first, 5, 1, U"abcdefghij", Colour::brown);
    put_text(first, 6, 1, U"abcdefghij", Colour::brown);
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> changed;  // row, column of cells turned into 'X'
        std::string bytes;
    };
    // Each case starts at the top left with brown in use, so no colour is sent. To reach row 5,
    // column 2, four line feeds and the "a" take 5 bytes against 6 for ESC[5;2H. From column 9 of
    // row 5 to column 3 of row 6, return, line feed and "ab" take 4. One cell on, a blank costs 1
    // byte and ESC[C costs 3.
    const Case cases[] = {
        {"far away: the full address", {{20, 40}}, "\x1b[20;40HX"},
        {"down by line feeds, the unchanged cells on the way written again",
         {{5, 2}, {5, 5}},
         "\n\n\n\naXcdX"},
        {"further along the row", {{5, 1}, {5, 30}}, "\n\n\n\nX\x1b[28CX"},
        {"the row below, further left", {{5, 8}, {6, 3}}, "\x1b[5;8HX\r\nabX"},
        {"the start of the row below", {{5, 8}, {6, 1}}, "\x1b[5;8HX\r\nX"},
        {"next to each other", {{6, 4}, {6, 5}}, "\x1b[6;4HXX"},
        {"one cell on", {{1, 2}}, " X"},
    };
    for (const Case& c : cases) {
        // A new screen for each case puts the cursor back at the top left; after another case's
        // update the shortest way would be a different one.
        DrawnScreen screen(first);
        Frame next = first;
        for (const auto& [row, column] : c.changed) {
            put_text(next, row, column, U"X", Colour::brown);
        }
        EXPECT_EQ(screen.update(next), c.bytes) << c.what;
        EXPECT_EQ(first_difference(screen.terminal, next, ColourSupport::palette_256), "");
    }
}

TEST(ScreenWriter, ChangesColoursOnlyWhereTheyChangeAndInOneSequence) {
    struct Case {
        const char* what;
        ColourSupport colours;
        std::vector<TerminalCell> row_2;  // from column 1
        std::string bytes;
    };
    // The cells start in row 2, so the bytes begin with one line feed. With eight colours a light
    // red is red plus bold. Leaving bold takes a reset (0), which also drops the colours, so 31
    // and 40 both follow in the same sequence. The green of the blank is not sent, as nobody would
    // see it.
    const Case cases[] = {
        {"foreground and background together",
         ColourSupport::palette_256,
         {{U'a', Colour::green, Colour::blue}, {U'b', Colour::green, Colour::blue}},
         "\n\x1b[38;5;34;48;5;19mab"},
        {"a blank keeps the foreground in use",
         ColourSupport::palette_256,
         {{U'A', Colour::red, Colour::black},
          {U' ', Colour::green, Colour::black},
          {U'B', Colour::red, Colour::black}},
         "\n\x1b[38;5;124mA B"},
        {"eight colours: bold for the light one, a reset to leave it",
         ColourSupport::eight,
         {{U'A', Colour::light_red, Colour::black}, {U'B', Colour::red, Colour::black}},
         "\n\x1b[31;1mA\x1b[0;31;40mB"},
        {"no colours: reverse video for a background",
         ColourSupport::none,
         {{U'A', Colour::white, Colour::black}, {U'B', Colour::white, Colour::blue}},
         "\nA\x1b[7mB"},
        {"reverse video asked for, in colours",
         ColourSupport::palette_256,
         {{U'A', Colour::green, Colour::black}, {U'1', Colour::green, Colour::black, true}},
         "\n\x1b[38;5;34mA\x1b[7m1"},
        {"reverse video asked for, without colours",
         ColourSupport::none,
         {{U'A', Colour::white, Colour::black}, {U'1', Colour::white, Colour::black, true}},
         "\nA\x1b[7m1"},
    };
    for (const Case& c : cases) {
        DrawnScreen screen(blank_frame(), c.colours);
        Frame next = blank_frame();
        // Index 80 is the first cell of row 2; the remaining cells stay as in the blank frame
        // already on the terminal.
        for (std::size_t i = 0; i < c.row_2.size(); ++i) next[screen_columns + i] = c.row_2[i];
        EXPECT_EQ(screen.update(next), c.bytes) << c.what;
        EXPECT_EQ(first_difference(screen.terminal, next, c.colours), "") << c.what;
    }
}

TEST(ScreenWriter, ErasesTheRestOfARowThatTurnsBlank) {
    Frame first = blank_frame();
    put_text(first, 3, 1, U"hello world", Colour::brown);
    DrawnScreen screen(first);
    // Two line feeds reach row 3, and the three bytes of ESC[K replace eleven blanks. This works
    // because black is the background in use and the erased cells take it.
    EXPECT_EQ(screen.update(blank_frame()), "\n\n\x1b[K");
    EXPECT_EQ(first_difference(screen.terminal, blank_frame(), ColourSupport::palette_256), "");
}

TEST(ScreenWriter, DrawsColumnsOfTwoColoursOneColourAfterTheOther) {
    Frame next = blank_frame();
    // Going row by row would change colour for each of the 36 texts. Two changes in all mean that
    // the eighteen green ones are written first and the cyan ones after them, or the other way
    // round.
    for (int row = 3; row <= 20; ++row) {
        put_text(next, row, 10, U"green", Colour::green);
        put_text(next, row, 40, U"cyan", Colour::cyan);
    }
    DrawnScreen screen(blank_frame());
    const std::string bytes = screen.update(next);
    std::size_t colour_changes = 0;
    for (std::size_t at = bytes.find("\x1b[38;5;"); at != std::string::npos;
         at = bytes.find("\x1b[38;5;", at + 1)) {
        ++colour_changes;
    }
    EXPECT_EQ(colour_changes, 2u) << bytes;
    EXPECT_EQ(first_difference(screen.terminal, next, ColourSupport::palette_256), "");
}

TEST(ScreenWriter, DrawsEverythingAgainOnceTheTerminalIsForgotten) {
    Frame frame = blank_frame(Colour::blue);
    put_text(frame, 3, 5, U"┌──┐ text", Colour::yellow, Colour::blue);
    DrawnScreen screen(frame);
    // These bytes go to the terminal behind the writer's back and upset the text, the colours and
    // the cursor's place together. Without forget() the writer would find nothing in the frame to
    // change.
    screen.terminal.take("\x1b[3;10H\x1b[41mWRITTEN OVER\x1b[0m\n\n\n");
    screen.writer.forget();
    // Draws directly because update() would ask for a hidden cursor, and here its place has to be
    // right as well.
    const std::string bytes = screen.writer.draw(frame, CursorSpot{4, 7});
    screen.terminal.take(bytes);
    // After forget() the colours in use are unknown, so the reset must come before anything that
    // is written or erased.
    EXPECT_TRUE(bytes.starts_with("\x1b(B\x1b[m")) << bytes;
    EXPECT_EQ(first_difference(screen.terminal, frame, ColourSupport::palette_256), "");
    EXPECT_EQ(screen.terminal.cursor_row(), 3);
    EXPECT_EQ(screen.terminal.cursor_column(), 6);
    EXPECT_TRUE(screen.terminal.cursor_visible());
}

TEST(ScreenWriter, CentresTheRequestForRoomAndDrawsInFullAfterIt) {
    const ColourSupport colours = ColourSupport::palette_256;
    ScreenWriter writer(xterm_controls(colours), colours);
    writer.set_terminal_size(10, 30);
    SmallTerminal small(10, 30);
    small.take(writer.draw_message({"ab", "cde"}));
    // Two lines on 10 rows start at (10 - 2) / 2 = 4, counted from 0. "ab" starts in column (30 -
    // 2) / 2 = 14, and "cde" in 13, with the half dropped.
    EXPECT_EQ(small.at(4, 14).glyph, U'a');
    EXPECT_EQ(small.at(4, 15).glyph, U'b');
    EXPECT_EQ(small.at(5, 13).glyph, U'c');
    EXPECT_FALSE(small.cursor_visible());

    Frame frame = blank_frame();
    put_text(frame, 1, 1, U"back", Colour::brown);
    writer.set_terminal_size(25, 80);
    SmallTerminal full(25, 80);
    // Text the writer knows nothing of. "back" covers only its first four letters, so the rest
    // goes away only if the draw after a message and a new size repaints the whole screen.
    full.take("\x1b[1;1Hleft over");
    full.take(writer.draw(frame, std::nullopt));
    EXPECT_EQ(first_difference(full, frame, colours), "");
}

TEST(ScreenWriter, ACursorThatCannotBeHiddenWaitsWhereItIsParked) {
    const ColourSupport colours = ColourSupport::palette_256;
    TerminalControls controls = xterm_controls(colours);
    // An empty string means that the terminal has no such control. Both are emptied, so the cursor
    // stays in sight throughout.
    controls.hide_cursor.clear();
    controls.show_cursor.clear();
    ScreenWriter writer(controls, colours);
    SmallTerminal terminal(25, 80);
    Frame frame = blank_frame();
    put_text(frame, 25, 1, U"options: Next", Colour::brown);
    put_text(frame, 10, 40, U"15", Colour::cyan);
    // "options: Next" has 13 characters, so column 14 is the cell right after it, where a visible
    // cursor looks as if it waited for input.
    const CursorSpot end_of_options{25, 14};
    terminal.take(writer.draw(frame, std::nullopt, end_of_options));
    EXPECT_EQ(terminal.cursor_row(), 24);
    EXPECT_EQ(terminal.cursor_column(), 13);
    // After an update elsewhere it comes back; with nothing to update, nothing is sent.
    put_text(frame, 10, 40, U"16", Colour::cyan);
    terminal.take(writer.draw(frame, std::nullopt, end_of_options));
    EXPECT_EQ(terminal.cursor_row(), 24);
    EXPECT_EQ(terminal.cursor_column(), 13);
    // The cursor is already parked and the frame is unchanged, so even the move back to the
    // parking spot must be left out.
    EXPECT_EQ(writer.draw(frame, std::nullopt, end_of_options), "");
    EXPECT_EQ(first_difference(terminal, frame, colours), "");
}

TEST(ScreenWriter, ACursorThatCanBeHiddenIsHiddenWhereverItIsParked) {
    Frame frame = blank_frame();
    put_text(frame, 10, 40, U"15", Colour::cyan);
    DrawnScreen plain(blank_frame());
    DrawnScreen parked(blank_frame());
    const std::string bytes = parked.writer.draw(frame, std::nullopt, CursorSpot{25, 14});
    parked.terminal.take(bytes);
    // Both screens begin in the same state, so equal bytes show that the parking spot is ignored
    // when hiding works: no move is sent for a cursor nobody sees.
    EXPECT_EQ(bytes, plain.writer.draw(frame, std::nullopt));
    EXPECT_FALSE(parked.terminal.cursor_visible());
}

// The week browser's caption and the connector that ends on its row's top pixel row, as the
// terminal shows them: the caption row holds the caption alone.
TEST(ScreenWriter, ALineEndingOnACaptionsEdgeLeavesTheCaptionRowAsWritten) {
    ScreenModel screen;
    screen.set_color(Colour::green);
    screen.locate(19, 11);
    screen.write_text("Week of One cipactli");
    screen.set_color(Colour::yellow);
    // Pixel row 140 is in the middle of row 18 (136..143), and 144 is the first pixel row of the
    // caption's row 19. Columns 172 and 173 share one cell, so the two strokes down form a single
    // line that reaches one pixel into a letter.
    screen.draw_line(172, 140, 273, 140);
    screen.draw_line(172, 140, 172, 144);
    screen.draw_line(173, 140, 173, 144);
    const ColourSupport colours = ColourSupport::palette_256;
    ScreenWriter writer(xterm_controls(colours), colours);
    SmallTerminal terminal(25, 80);
    terminal.take(writer.draw(frame_of(screen, Glyphs::utf8), std::nullopt));
    std::u32string caption_row;
    // Thirty-one cells take in the ten blanks before the caption, its 20 characters and the blank
    // after it, so a line sign on either side would show as well.
    for (int column = 0; column < 31; ++column) caption_row += terminal.at(18, column).glyph;
    EXPECT_TRUE(caption_row == U"          Week of One cipactli ");
    // The line goes right and down from here, which makes a corner in row 18. The pixel that
    // reaches into row 19 must not add a sign there, although it was drawn after the text.
    EXPECT_EQ(terminal.at(17, 21).glyph, U'┌');
    EXPECT_EQ(terminal.at(17, 22).glyph, U'─');
}

// On a 1 x 1 terminal the only cell is also the bottom right one. With deferred wrapping the "8"
// can stand there; a terminal that wraps at once would scroll it away, so the cell has to stay
// blank.
TEST(ScreenWriter, LeavesTheOnlyCellOfATerminalThatWouldScrollAlone) {
    for (const bool defers_wrap : {true, false}) {
        TerminalControls controls = xterm_controls(ColourSupport::palette_256);
        controls.defers_wrap = defers_wrap;
        ScreenWriter writer(controls, ColourSupport::palette_256);
        writer.set_terminal_size(1, 1);
        SmallTerminal one(1, 1, defers_wrap);
        one.take(writer.draw_message({"8"}));
        EXPECT_EQ(one.scrolled(), 0) << defers_wrap;
        EXPECT_EQ(one.at(0, 0).glyph, defers_wrap ? U'8' : U' ') << defers_wrap;
    }
}

// A terminal in ISO-8859-1 takes the Spanish letters and marks as Latin-1's own bytes and the
// lines as ASCII; one in ASCII takes the letters without accents, the opening mark as a blank.
TEST(ScreenWriter, WritesTheBytesOfTheTerminalsCharacters) {
    ScreenModel screen;
    screen.locate(1, 1);
    // The model holds these as single bytes of its own character set: 0xa8 for the opening mark,
    // 0xa2 for ó, 0xa4 for ñ and 0x9d for the yen sign. frame_of turns them into glyphs for the
    // set asked for.
    screen.write_text("\xa8opci\xa2n? se\xa4or \x9d");
    // The line is in row 6, away from the text, so the byte check below covers line signs too.
    screen.draw_line(0, 40, 100, 40);
    const ColourSupport colours = ColourSupport::palette_256;
    struct Case {
        Glyphs glyphs;
        std::string text;
    };
    const Case cases[] = {{Glyphs::latin1, "\xbfopci\xf3n? se\xf1or \xa5"},
                          {Glyphs::ascii, " opcion? senor Y"},
                          {Glyphs::utf8, "¿opción? señor ¥"}};
    for (const Case& c : cases) {
        ScreenWriter writer(xterm_controls(colours), colours, c.glyphs);
        // The same glyph set goes to frame_of and to the writer: one chooses the glyphs and the
        // other their bytes, so the two have to agree.
        const std::string bytes = writer.draw(frame_of(screen, c.glyphs), std::nullopt);
        EXPECT_NE(bytes.find(c.text), std::string::npos) << static_cast<int>(c.glyphs);
        // In UTF-8 the letters and line signs take several bytes of 0x80 and above, so the check
        // for single bytes does not apply.
        if (c.glyphs == Glyphs::utf8) continue;
        for (const char byte : bytes) {
            // Where char is signed, 0xbf is negative and would pass as less than 0x80; as unsigned
            // char it is 191 and gets checked. In Latin-1 such a byte is allowed only if the
            // expected text contains it, in ASCII not at all.
            const auto code = static_cast<unsigned char>(byte);
            EXPECT_TRUE(code < 0x80 || (c.glyphs == Glyphs::latin1 && c.text.find(byte) !=
                                                                          std::string::npos))
                << int(code);
        }
    }
}

}  // namespace
}  // namespace quelvandor
