// Weights are rough: enough sensible answers to reach every screen and both ends of the
// range, enough nonsense at every prompt to try each refusal.
#include "soak/input_mix.hpp"

#include <array>
#include <cstdio>
#include <string_view>

namespace quelvandor::soak {

namespace {

constexpr std::array<std::string_view, 16> escape_sequences{
    "\x1b[A", "\x1b[B", "\x1b[C", "\x1b[D", "\x1bOP", "\x1b[15~", "\x1b[3~", "\x1b[1;5C",
    "\x1b[[A", "\x1b]0;title\x07", "\x1bP1$r0m\x1b\\", "\x1b[200~", "\x1b[201~",
    "\x1b[?1;2c", "\x1bOM", "\x1b[38;5;196;48;5;21;1;4;7;9999999999m",
};

constexpr std::array<std::string_view, 22> odd_answers{
    "",           "abc",       "x",          "-1",         "-2099",   "2.5",
    "0.5",        "1.5",       "0.0000001",  ".5",         "-.5",     "+3",
    "1,2",        "1 2",       "1e3",        "inf",        "nan",     "   ",
    "99999999999999999999999", "1000000000000000000000000000000000000000", "0x10", "12abc",
};

}  // namespace

std::string InputMix::printable(int length) {
    std::string text;
    for (int i = 0; i < length; ++i) text += static_cast<char>(between(' ', '~'));
    return text;
}

std::string InputMix::escape_sequence() {
    std::string sequence(escape_sequences[static_cast<std::size_t>(below(escape_sequences.size()))]);
    // Now and then cut short, or a lone Escape.
    if (chance(10)) sequence.resize(static_cast<std::size_t>(below(static_cast<int>(sequence.size()))));
    return chance(5) ? std::string("\x1b") : sequence;
}

// Bytes a line may hold besides what it means: control bytes, Backspace, Delete, broken
// UTF-8 and terminal replies.
std::string InputMix::noise() {
    switch (below(5)) {
        case 0: return std::string(1, static_cast<char>(below(32)));
        case 1: return std::string(static_cast<std::size_t>(between(1, 3)), chance(50) ? '\b' : '\x7f');
        case 2: return std::string(1, static_cast<char>(between(0x80, 0xff)));
        case 3: return "\xc3\xa9";
        default: return escape_sequence();
    }
}

std::string InputMix::odd_answer() {
    switch (below(6)) {
        case 0: return printable(between(41, 200));  // beyond the longest line
        case 1: return std::string(static_cast<std::size_t>(between(30, 60)), '9');
        case 2: return printable(between(1, 12));
        case 3: return std::string(1, '-').append(number(1, 100000));
        default: return std::string(odd_answers[static_cast<std::size_t>(below(odd_answers.size()))]);
    }
}

std::string InputMix::valid_answer(Prompt prompt) {
    switch (prompt) {
        case Prompt::start: return chance(35) ? "1" : chance(80) ? "" : "0";
        case Prompt::rule_choice: return number(0, 4);
        case Prompt::custom_month: return number(1, 12);
        case Prompt::custom_day: return number(1, 31);
        case Prompt::menu_choice: {
            const int choice = below(100);
            return choice < 30 ? "1" : choice < 65 ? "2" : choice < 80 ? "3" : choice < 90 ? "4" : "";
        }
        case Prompt::year:
            // The ends of the range often, so that steps reach past them.
            if (chance(30)) return chance(50) ? number(1940, 1941) : number(2098, 2099);
            return chance(90) ? number(1940, 2099) : number(1930, 2110);
        case Prompt::month: return chance(10) ? "" : number(1, 12);
        case Prompt::day: return chance(10) ? "" : number(1, 31);
        case Prompt::week_number: return number(0, 13);
        case Prompt::week_sign: return number(1, 20);
        case Prompt::sun_hour: return number(1, 12);
        case Prompt::sun_minutes: return number(0, 59);
        case Prompt::confirmation: return chance(70) ? (chance(50) ? "Y" : "y") : (chance(50) ? "N" : "n");
        case Prompt::unknown: break;
    }
    return number(0, 12);
}

std::string InputMix::line_for(Prompt prompt) {
    std::string line = chance(75) ? valid_answer(prompt) : odd_answer();
    // Bytes slipped in anywhere, typing mended with Backspace, or a paste of several lines.
    if (chance(10)) {
        line.insert(static_cast<std::size_t>(below(static_cast<int>(line.size()) + 1)), noise());
    }
    if (chance(3)) line = printable(between(1, 5)) + std::string(static_cast<std::size_t>(between(1, 6)), '\b') + line;
    if (chance(3)) {
        line += chance(50) ? "\r\n" : "\n";
        line += valid_answer(prompt);
    }
    return line + (chance(5) ? "\r\n" : "\r");
}

std::string InputMix::command(const char* letters, const int* weights, int count) {
    int pick = below(100);
    for (int i = 0; i < count; ++i) {
        if (pick < weights[i]) {
            const char letter = letters[i];
            return std::string(1, chance(15) ? static_cast<char>(letter - 'a' + 'A') : letter);
        }
        pick -= weights[i];
    }
    return std::string();
}

std::string InputMix::keys_for(ScreenKind screen) {
    // Keys the screen ignores: stray letters, digits, Enter, escape sequences, pastes.
    if (chance(12)) {
        switch (below(4)) {
            case 0: return printable(1);
            case 1: return noise();
            case 2: return chance(50) ? "\r" : printable(between(2, 30));
            default: return escape_sequence();
        }
    }
    if (held_key_ != 0 && chance(85)) return std::string(1, held_key_);
    held_key_ = 0;
    std::string key;
    switch (screen) {
        case ScreenKind::day_analysis: {
            static constexpr int weights[] = {40, 40, 6, 6, 5, 1};
            key = command("npomrx", weights, 6);
            break;
        }
        case ScreenKind::month_view: {
            static constexpr int weights[] = {40, 40, 12, 6, 1};
            key = command("npdmx", weights, 5);
            break;
        }
        case ScreenKind::week_browser: {
            static constexpr int weights[] = {35, 35, 20, 10};
            key = command("npcm", weights, 4);
            break;
        }
        case ScreenKind::hour_table: {
            static constexpr int weights[] = {85, 10};
            key = command("mx", weights, 2);
            break;
        }
        case ScreenKind::other: key = printable(1); break;
    }
    // Walks of many days or months at a time reach the ends of the range.
    if ((key == "n" || key == "p") && chance(20)) held_key_ = key[0];
    return key.empty() ? printable(1) : key;
}

std::string InputMix::today() {
    char text[16];
    const int y = chance(5) ? between(1900, 2200) : between(1940, 2099);
    std::snprintf(text, sizeof text, "%02d-%02d-%04d", between(1, 12), between(1, 28), y);
    return text;
}

long InputMix::session_length() { return chance(50) ? between(20, 400) : between(400, 20000); }

}  // namespace quelvandor::soak
