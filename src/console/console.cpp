// Line entry, key reading and the hand-over to the backend.
#include "console/console.hpp"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

#include "i18n/cp437.hpp"
#include "console/line_editor.hpp"
#include "console/number_form.hpp"
#include "i18n/message_format.hpp"
#include "i18n/translate.hpp"

namespace quelvandor {

std::string redo_from_start(std::optional<AskedRange> asked) {
    if (!asked) return cells_of(_("Redo from start"));
    // TRANSLATORS: the refusal of a line that is not a number at a prompt that asks for a
    // whole number from %1$s to %2$s; the English says only "Redo from start", but the line is
    // asked again and nothing restarts, so a translation may say what to type, with the range.
    return cells_of(format_message(C_("not a number, asked for one of a range", "Redo from start"),
                                   {std::to_string(asked->low), std::to_string(asked->high)}));
}

namespace {

// The typed line as it stands on the screen: written from where the prompt ended, wrapping
// onto the next row and scrolling the screen as any text does. Its start is followed through
// scrolls, so that each redraw lands on the same cells.
class Echo {
public:
    explicit Echo(ScreenModel& screen)
        : screen_(screen),
          row_(screen.cursor_row()),
          column_(screen.cursor_column()),
          scrolls_(screen.scroll_count()) {}

    // The line drawn again over what it showed before, and the cursor at `cursor`.
    void show(const std::string& text, std::size_t cursor) {
        at(start_row(), column_);
        screen_.write_text(text);
        if (shown_ > text.size()) screen_.write_spaces(static_cast<int>(shown_ - text.size()));
        shown_ = text.size();
        place_cursor(cursor);
    }

    // The cursor on the character at `index`, or after the last one.
    void place_cursor(std::size_t index) {
        if (index == 0 && shown_ == 0) {
            at(start_row(), column_);
            return;
        }
        // Past the end, the cursor stands after the last character, which is past column 80
        // when that one filled a row: the next character wraps.
        const bool after_last = index >= shown_;
        const int offset = column_ - 1 + static_cast<int>(after_last ? shown_ - 1 : index);
        at(start_row() + offset / screen_columns, offset % screen_columns + 1 + (after_last ? 1 : 0));
    }

private:
    int start_row() const {
        return row_ - static_cast<int>(screen_.scroll_count() - scrolls_);
    }
    void at(int row, int column) {
        if (column > screen_columns) {
            screen_.locate_past_last_column(row);
        } else {
            screen_.locate(row, column);
        }
    }

    ScreenModel& screen_;
    int row_;
    int column_;  // 81 when the prompt filled its row
    std::uint64_t scrolls_;
    std::size_t shown_ = 0;
};

}  // namespace

namespace {

int date_field(std::string_view today, std::size_t first, std::size_t length) {
    if (today.size() < first + length) return 0;
    int value = 0;
    const char* begin = today.data() + first;
    std::from_chars(begin, begin + length, value);
    return value;
}

}  // namespace

TodayFields today_fields(std::string_view today_text) {
    return {date_field(today_text, 0, 2), date_field(today_text, 3, 2),
            date_field(today_text, today_text.size() >= 4 ? today_text.size() - 4 : 0, 4)};
}

Key Console::next_key(KeyWait wait, bool show_cursor) {
    if (screen_.revision() != presented_revision_ || show_cursor != presented_cursor_) {
        backend_.present(screen_, show_cursor);
        presented_revision_ = screen_.revision();
        presented_cursor_ = show_cursor;
    }
    return backend_.next_key(wait).value_or(Key{});
}

Key Console::poll_key() { return next_key(KeyWait::no, false); }

Key Console::wait_key() {
    for (;;) {
        Key key = next_key(KeyWait::yes, false);
        if (!key.empty()) return key;
    }
}

std::string Console::read_line(LineEnd end, std::size_t longest) {
    // Row 25 lies outside the scrolling area: an echo begun there would wrap onto row 24 and
    // scroll the rows above at every redraw. A line there gets the room left on its row.
    if (screen_.cursor_row() == screen_rows) {
        const int room_on_row = screen_columns + 1 - screen_.cursor_column();
        longest = std::min(longest, static_cast<std::size_t>(std::max(0, room_on_row)));
    }
    Echo echo(screen_);
    LineEditor line(max_entry_length, longest);
    for (;;) {
        switch (line.feed(next_key(KeyWait::yes, true))) {
            case Edit::done:
                echo.place_cursor(line.text().size());
                if (end == LineEnd::next_row) screen_.write_line();
                return line.text();
            case Edit::changed: echo.show(line.text(), line.cursor()); break;
            case Edit::refused: backend_.ring_bell(); break;
            case Edit::none: break;
        }
    }
}

std::string prompt_text(std::string_view prompt, QuestionMark question_mark) {
    if (question_mark == QuestionMark::no) return std::string(prompt);
    // TRANSLATORS: a prompt %s asked as a question, with the blank before the answer.
    return format_message(cells_of(_("%s? ")), {prompt});
}

void Console::write_prompt(std::string_view prompt, QuestionMark question_mark) {
    screen_.write_text(prompt_text(prompt, question_mark));
}

void Console::clear_row(int row) {
    screen_.locate(row, 1);
    screen_.write_spaces(screen_columns);
}

std::string Console::read_text(std::string_view prompt, QuestionMark question_mark) {
    write_prompt(prompt, question_mark);
    return read_line(LineEnd::next_row, longest_entry_line);
}

double Console::read_number(std::string_view prompt, QuestionMark question_mark,
                            std::optional<AskedRange> asked) {
    for (;;) {
        if (const auto value = parse_number_line(read_text(prompt, question_mark))) return *value;
        screen_.write_line(redo_from_start(asked));
    }
}

double Console::read_number_in_place(const PromptPlace& place, std::string_view prompt,
                                     QuestionMark question_mark, std::optional<AskedRange> asked) {
    bool redo_shown = false;
    for (;;) {
        clear_row(place.row);
        screen_.locate(place.row, place.column);
        write_prompt(prompt, question_mark);
        // A character written after column 80 would wrap, and on row 24 scroll the screen.
        const int room_on_row = screen_columns + 1 - screen_.cursor_column();
        const std::string line =
            read_line(LineEnd::stay, static_cast<std::size_t>(std::max(0, room_on_row)));
        const std::optional<double> value = parse_number_line(line);
        if (value && redo_shown) clear_row(place.redo_row);
        if (value) return *value;
        clear_row(place.redo_row);
        screen_.locate(place.redo_row, 1);
        screen_.write_text(redo_from_start(asked));
        redo_shown = true;
    }
}

void Console::exit_program() { backend_.exit_program(); }

}  // namespace quelvandor
