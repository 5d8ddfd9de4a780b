// The operations every screen draws and reads through: the screen model's drawing, line
// entry with its "Redo from start" refusal, key polling and the date.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "console/backend.hpp"
#include "console/screen_model.hpp"

namespace quelvandor {

enum class QuestionMark { no, yes };

// Where the cursor goes when Enter ends a typed line: to the next row, as an answer moves on,
// or nowhere, for a prompt that must not move the screen.
enum class LineEnd { next_row, stay };

// The longest answer a prompt accepts, from its first character that is not a blank; a
// number needs far fewer characters. Blanks before it may make the line up to a row long.
inline constexpr std::size_t max_entry_length = 40;
inline constexpr std::size_t longest_entry_line = screen_columns;

// A prompt that is asked at one place, for a screen that must not scroll: the prompt's row,
// its column, and the row for "Redo from start".
struct PromptPlace {
    int row;
    int column;
    int redo_row;
};

// The fields of today_text (mm-dd-yyyy): the numbers formed by its first two characters,
// its fourth and fifth and its last four; 0 for one the text is too short to hold.
struct TodayFields {
    int month = 0;
    int day = 0;
    int year = 0;
};
TodayFields today_fields(std::string_view today_text);

// The whole numbers a prompt asks for, which the refusal of a line that is not a number may
// name.
struct AskedRange {
    int low;
    int high;
};

// The refusal of a line that is not a number, as cells; a language may say what to type,
// with the range when the prompt gives it.
std::string redo_from_start(std::optional<AskedRange> asked = std::nullopt);
// A prompt as it is written, with its question mark in the language's form where it has one.
std::string prompt_text(std::string_view prompt, QuestionMark question_mark);

class Console {
public:
    explicit Console(Backend& backend) : backend_(backend) {}

    ScreenModel& screen() noexcept { return screen_; }
    const ScreenModel& screen() const noexcept { return screen_; }

    void set_mode(Layout layout) { screen_.set_mode(layout); }
    void clear_screen() { screen_.clear_screen(); }
    void set_color(Colour foreground) { screen_.set_color(foreground); }
    void set_color(Colour foreground, Colour background) { screen_.set_color(foreground, background); }
    void set_reverse(bool reverse) { screen_.set_reverse(reverse); }
    void locate(int row, int column) { screen_.locate(row, column); }
    int cursor_row() const noexcept { return screen_.cursor_row(); }
    int cursor_column() const noexcept { return screen_.cursor_column(); }
    void write_text(std::string_view text) { screen_.write_text(text); }
    void write_line(std::string_view text = {}) { screen_.write_line(text); }
    void write_number(double value) { screen_.write_number(value); }
    void write_number_line(double value) { screen_.write_number_line(value); }
    void tab_to(int column) { screen_.tab_to(column); }
    void write_spaces(int count) { screen_.write_spaces(count); }
    void draw_box(double x1, double y1, double x2, double y2) { screen_.draw_box(x1, y1, x2, y2); }
    void draw_line(double x1, double y1, double x2, double y2) { screen_.draw_line(x1, y1, x2, y2); }

    // Asks until a line holds one number (an empty line is 0).
    double read_number(std::string_view prompt, QuestionMark question_mark,
                       std::optional<AskedRange> asked = std::nullopt);
    // The typed line as it stands.
    std::string read_text(std::string_view prompt, QuestionMark question_mark);
    // As read_number, but always at `place`: its row is cleared before each asking, the answer
    // has only the room left on that row, and Enter leaves the cursor after it. For a line
    // that is not a number, "Redo from start" stands on the place's redo row until one is.
    double read_number_in_place(const PromptPlace& place, std::string_view prompt,
                                QuestionMark question_mark,
                                std::optional<AskedRange> asked = std::nullopt);

    // The next key, or empty text when none is waiting.
    Key poll_key();
    // The next key, waiting for it without using the processor: what a key loop calls
    // instead of polling without pause.
    Key wait_key();

    std::string today_text() { return backend_.today_text(); }
    void exit_program();

private:
    // One typed line with the editing keys, echoed from the cursor on; at most `longest`
    // characters.
    std::string read_line(LineEnd end, std::size_t longest);
    void write_prompt(std::string_view prompt, QuestionMark question_mark);
    void clear_row(int row);
    Key next_key(KeyWait wait, bool show_cursor);

    Backend& backend_;
    ScreenModel screen_;
    std::uint64_t presented_revision_ = ~std::uint64_t{0};
    bool presented_cursor_ = false;
};

}  // namespace quelvandor
