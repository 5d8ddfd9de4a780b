// The small terminal's reading of bytes. It wraps and erases as xterm does: a character in
// the last column leaves the cursor there until the next one comes (or, built so, wraps at
// once), and erasing paints the current background.
#include "small_terminal.hpp"

#include <algorithm>
#include <charconv>

namespace quelvandor::testing {

namespace {

// The numbers of a parameter string split at ';', an empty one counting as 0.
std::vector<int> numbers_of(std::string_view parameters) {
    std::vector<int> numbers;
    std::size_t start = 0;
    while (start <= parameters.size()) {
        std::size_t end = parameters.find(';', start);
        if (end == std::string_view::npos) end = parameters.size();
        const std::string_view part = parameters.substr(start, end - start);
        int value = 0;
        std::from_chars(part.data(), part.data() + part.size(), value);
        numbers.push_back(value);
        start = end + 1;
    }
    return numbers;
}

int first_or(const std::vector<int>& numbers, int fallback) {
    return numbers.empty() || numbers[0] == 0 ? fallback : numbers[0];
}

}  // namespace

SmallTerminal::SmallTerminal(int rows, int columns, bool defers_wrap)
    : rows_(rows),
      columns_(columns),
      defers_wrap_(defers_wrap),
      cells_(static_cast<std::size_t>(rows * columns)) {}

const TerminalPicture& SmallTerminal::at(int row, int column) const {
    return cells_[static_cast<std::size_t>(row * columns_ + column)];
}

void SmallTerminal::erase(int row, int from, int to) {
    TerminalPicture blank;
    blank.background = pen_.background;
    for (int column = from; column < to; ++column) {
        cells_[static_cast<std::size_t>(row * columns_ + column)] = blank;
    }
}

void SmallTerminal::line_feed() {
    if (row_ + 1 < rows_) {
        ++row_;
        return;
    }
    ++scrolled_;
    std::rotate(cells_.begin(), cells_.begin() + columns_, cells_.end());
    erase(rows_ - 1, 0, columns_);
}

void SmallTerminal::put(char32_t glyph) {
    if (wrap_pending_) {
        wrap_pending_ = false;
        column_ = 0;
        line_feed();
    }
    TerminalPicture cell = pen_;
    cell.glyph = glyph;
    cells_[static_cast<std::size_t>(row_ * columns_ + column_)] = cell;
    if (column_ + 1 < columns_) {
        ++column_;
    } else if (defers_wrap_) {
        wrap_pending_ = true;
    } else {
        column_ = 0;
        line_feed();
    }
}

void SmallTerminal::select_graphic_rendition(std::string_view parameters) {
    // xterm's direct colour form with colons: 38:2::r:g:b.
    if (parameters.find(':') != std::string_view::npos) {
        std::string plain(parameters);
        for (std::size_t at; (at = plain.find("::")) != std::string::npos;) plain.erase(at, 1);
        std::replace(plain.begin(), plain.end(), ':', ';');
        select_graphic_rendition(plain);
        return;
    }
    const std::vector<int> numbers = numbers_of(parameters);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const int n = numbers[i];
        const auto extended = [&](int& colour) {
            if (i + 2 < numbers.size() && numbers[i + 1] == 5) {
                colour = numbers[i + 2];
                i += 2;
            } else if (i + 4 < numbers.size() && numbers[i + 1] == 2) {
                colour = numbers[i + 2] << 16 | numbers[i + 3] << 8 | numbers[i + 4];
                i += 4;
            } else {
                not_understood_.push_back("SGR " + std::string(parameters));
                i = numbers.size();
            }
        };
        if (n == 0) {
            pen_ = TerminalPicture{};
        } else if (n == 1) {
            pen_.bold = true;
        } else if (n == 22) {
            pen_.bold = false;
        } else if (n == 7) {
            pen_.reverse = true;
        } else if (n == 27) {
            pen_.reverse = false;
        } else if (n >= 30 && n <= 37) {
            pen_.foreground = n - 30;
        } else if (n >= 90 && n <= 97) {
            pen_.foreground = n - 90 + 8;
        } else if (n >= 40 && n <= 47) {
            pen_.background = n - 40;
        } else if (n >= 100 && n <= 107) {
            pen_.background = n - 100 + 8;
        } else if (n == 39) {
            pen_.foreground = -1;
        } else if (n == 49) {
            pen_.background = -1;
        } else if (n == 38) {
            extended(pen_.foreground);
        } else if (n == 48) {
            extended(pen_.background);
        } else {
            not_understood_.push_back("SGR " + std::string(parameters));
        }
    }
}

void SmallTerminal::control_sequence(std::string_view parameters, char final_byte,
                                     bool private_mode) {
    const std::vector<int> numbers = numbers_of(parameters);
    const bool mode = final_byte == 'h' || final_byte == 'l';
    if (private_mode) {
        // Of the cursor's looks (blinking 12, the Linux console's shape with 'c') only its
        // visibility (25) is kept.
        if (mode && !numbers.empty() && numbers[0] == 25) {
            cursor_visible_ = final_byte == 'h';
        } else if (!((mode && numbers[0] == 12) || final_byte == 'c')) {
            not_understood_.push_back("CSI ?" + std::string(parameters) + final_byte);
        }
        return;
    }
    // screen's and tmux's very visible cursor.
    if (mode && numbers.size() == 1 && numbers[0] == 34) return;
    const auto clamp_row = [this](int row) { return std::clamp(row, 0, rows_ - 1); };
    const auto clamp_column = [this](int column) { return std::clamp(column, 0, columns_ - 1); };
    if (final_byte != 'm' && final_byte != 'K') wrap_pending_ = false;
    switch (final_byte) {
        case 'H':
            row_ = clamp_row(first_or(numbers, 1) - 1);
            column_ = clamp_column((numbers.size() > 1 && numbers[1] > 0 ? numbers[1] : 1) - 1);
            break;
        case 'G': column_ = clamp_column(first_or(numbers, 1) - 1); break;
        case 'd': row_ = clamp_row(first_or(numbers, 1) - 1); break;
        case 'C': column_ = clamp_column(column_ + first_or(numbers, 1)); break;
        case 'D': column_ = clamp_column(column_ - first_or(numbers, 1)); break;
        case 'A': row_ = clamp_row(row_ - first_or(numbers, 1)); break;
        case 'B': row_ = clamp_row(row_ + first_or(numbers, 1)); break;
        case 'K':
            if (numbers.empty() || numbers[0] == 0) {
                erase(row_, column_, columns_);
            } else {
                not_understood_.push_back("EL " + std::string(parameters));
            }
            break;
        case 'J':
            if (numbers[0] == 0 || numbers[0] == 2) {
                const int first = numbers[0] == 0 ? row_ + 1 : 0;
                if (numbers[0] == 0) erase(row_, column_, columns_);
                for (int row = first; row < rows_; ++row) erase(row, 0, columns_);
            } else {
                not_understood_.push_back("ED " + std::string(parameters));
            }
            break;
        case 'm': select_graphic_rendition(parameters); break;
        default: not_understood_.push_back("CSI " + std::string(parameters) + final_byte);
    }
}

void SmallTerminal::take(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte == 0x1b) {
            if (i + 1 < bytes.size() && bytes[i + 1] == '[') {
                std::size_t end = i + 2;
                const bool private_mode = end < bytes.size() && bytes[end] == '?';
                if (private_mode) ++end;
                const std::size_t start = end;
                while (end < bytes.size() && !(bytes[end] >= 0x40 && bytes[end] <= 0x7e)) ++end;
                if (end >= bytes.size()) {
                    not_understood_.push_back("unfinished CSI");
                    return;
                }
                control_sequence(bytes.substr(start, end - start), bytes[end], private_mode);
                i = end;
            } else if (i + 2 < bytes.size() && bytes[i + 1] == '(' && bytes[i + 2] == 'B') {
                i += 2;  // the usual character set, already the only one in use
            } else {
                not_understood_.push_back("ESC " + std::string(bytes.substr(i + 1, 1)));
                ++i;
            }
        } else if (byte == '\r') {
            column_ = 0;
            wrap_pending_ = false;
        } else if (byte == '\n') {
            wrap_pending_ = false;
            line_feed();
        } else if (byte == '\b') {
            wrap_pending_ = false;
            column_ = std::max(0, column_ - 1);
        } else if (byte == 0x0f) {
            // Shift in: the usual character set, as with ESC ( B.
        } else if (byte < 0x20 || byte == 0x7f) {
            not_understood_.push_back("control " + std::to_string(byte));
        } else if (byte < 0x80) {
            put(byte);
        } else {
            // UTF-8: a lead byte and its continuation bytes.
            const int length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : 2;
            if (i + static_cast<std::size_t>(length) > bytes.size()) {
                not_understood_.push_back("cut UTF-8");
                return;
            }
            char32_t glyph = byte & (length == 2 ? 0x1F : length == 3 ? 0x0F : 0x07);
            for (int k = 1; k < length; ++k) {
                glyph = glyph << 6 |
                        (static_cast<unsigned char>(bytes[i + static_cast<std::size_t>(k)]) & 0x3F);
            }
            put(glyph);
            i += static_cast<std::size_t>(length - 1);
        }
    }
}

}  // namespace quelvandor::testing
