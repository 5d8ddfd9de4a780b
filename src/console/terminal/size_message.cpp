// Wording from the fullest to the barest, each tried in turn until one fits.
#include "console/terminal/size_message.hpp"

#include <optional>

#include "i18n/cp437.hpp"
#include "i18n/message_format.hpp"
#include "i18n/translate.hpp"

namespace quelvandor {

namespace {

// Within a wording, '_' joins words that stay on one line ("80 x 25"); it shows as a blank.
constexpr char joined_blank = '_';

// Greedy wrapping of paragraphs into lines of at most `columns`, each paragraph starting on
// a line of its own; nothing when a word is wider than the window.
std::optional<std::vector<std::string>> wrap(const std::vector<std::string>& paragraphs,
                                             std::size_t columns) {
    std::vector<std::string> lines;
    for (const std::string& paragraph : paragraphs) {
        std::string line;
        std::size_t start = 0;
        while (start < paragraph.size()) {
            std::size_t end = paragraph.find(' ', start);
            if (end == std::string::npos) end = paragraph.size();
            std::string word = paragraph.substr(start, end - start);
            start = end + 1;
            if (word.size() > columns) return std::nullopt;
            for (char& c : word) {
                if (c == joined_blank) c = ' ';
            }
            if (!line.empty() && line.size() + 1 + word.size() > columns) {
                lines.push_back(line);
                line.clear();
            }
            line += line.empty() ? word : " " + word;
        }
        lines.push_back(line);
    }
    return lines;
}

}  // namespace

std::vector<std::string> size_message_lines(int columns, int rows) {
    const std::string size = std::to_string(columns) + "_x_" + std::to_string(rows);
    // TRANSLATORS: the message of a window too small for the screen; "_" joins what must stay
    // on one line. It is written as it stands, so it keeps to letters without accents.
    const std::string ask = ascii_from_utf8(_("Please make the window at least 80_x_25."));
    const std::vector<std::vector<std::string>> wordings{
        // TRANSLATORS: %s the window's size, as 40_x_10.
        {ask, format_message(ascii_from_utf8(_("This one is %s.")), {size})},
        {ask},
        {ascii_from_utf8(_("At least 80_x_25."))},
        {"80 x 25"},
        {"80x25"},
    };
    const auto width = static_cast<std::size_t>(columns > 0 ? columns : 1);
    const auto height = static_cast<std::size_t>(rows > 0 ? rows : 1);
    for (const auto& wording : wordings) {
        if (auto lines = wrap(wording, width); lines && lines->size() <= height) return *lines;
    }
    return {std::string("80x25").substr(0, width)};
}

}  // namespace quelvandor
