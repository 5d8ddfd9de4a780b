// The plain parameterised strings filled in as tiparm fills them in: every cursor movement and
// colour string of every terminal described on this machine, over the whole screen, against
// tiparm itself; and the codes left to tiparm.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <system_error>

#include "console/terminal/plain_parameters.hpp"
#include "terminal_type.hpp"

// After the program's headers: terminfo's defines every capability's name as a macro.
#include <curses.h>
#include <term.h>

namespace quelvandor {
namespace {

using testing::TerminalType;

// The names of the descriptions in the directories terminfo reads.
std::set<std::string> described_terminals() {
    std::set<std::string> names;
    for (const char* directory : {"/etc/terminfo", "/lib/terminfo", "/usr/share/terminfo"}) {
        std::error_code error;
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(directory, error)) {
            if (entry.is_regular_file(error)) names.insert(entry.path().filename().string());
        }
    }
    return names;
}

TEST(PlainParameters, EveryDescribedTerminalsMovesAndColoursAreFilledInAsTiparmDoes) {
    int filled = 0;
    bool xterm_moves_filled = false;
    for (const std::string& name : described_terminals()) {
        const TerminalType type(name.c_str());
        if (!type.loaded()) continue;
        for (const char* capability : {"cup", "hpa", "vpa", "cuf", "cub", "setaf", "setab"}) {
            char* text = tigetstr(capability);
            if (text == nullptr || text == reinterpret_cast<char*>(-1)) continue;
            const bool two = std::string(capability) == "cup";
            for (int first = 0; first < (two ? 25 : 256); ++first) {
                for (int second = 0; second < (two ? 80 : 1); ++second) {
                    const auto plain = fill_plain_parameters(text, first, second);
                    if (!plain) continue;
                    ++filled;
                    const char* expected = tiparm(text, first, second);
                    ASSERT_NE(expected, nullptr) << name << " " << capability;
                    ASSERT_EQ(*plain, expected)
                        << name << " " << capability << "(" << first << ", " << second << ")";
                }
            }
            if (name == "xterm-256color" && two) {
                xterm_moves_filled = fill_plain_parameters(text, 0, 0).has_value();
            }
        }
    }
    EXPECT_GT(filled, 0);
    if (described_terminals().contains("xterm-256color")) {
        EXPECT_TRUE(xterm_moves_filled);
    }
}

TEST(PlainParameters, CodesBeyondThePlainOnesAreLeftToTiparm) {
    struct Case {
        const char* capability;
        int first;
        int second;
        std::optional<std::string> filled;
    };
    const Case cases[] = {
        {"\x1b[%i%p1%d;%p2%dH", 0, 0, "\x1b[1;1H"},
        {"\x1b[%i%p1%d;%p2%dH", 24, 79, "\x1b[25;80H"},
        {"\x1b[%p2%p1%d;%dH", 3, 7, "\x1b[3;7H"},  // popped in the reverse order
        {"100%%%p1%d", 5, 0, "100%5"},
        {"\x1b[%p1%dC$<2>", 12, 0, "\x1b[12C$<2>"},  // delays are the caller's to drop
        {"\x1b[%p1%02dC", 1, 0, std::nullopt},
        {"\x1b[%?%p1%{8}%<%t3%p1%d%em", 1, 0, std::nullopt},
        {"\x1b[%p3%dC", 1, 0, std::nullopt},
        {"\x1b[%dC", 1, 0, std::nullopt},  // nothing pushed
        {"\x1b[%i%i%p1%dC", 1, 0, std::nullopt},
        {"\x1b[%p1%p1%p1%p1%p1%d", 1, 0, std::nullopt},  // deeper than the stack
        {"\x1b[%", 1, 0, std::nullopt},
        {"\x1b[%p", 1, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fill_plain_parameters(c.capability, c.first, c.second), c.filled)
            << c.capability;
    }
}

}  // namespace
}  // namespace quelvandor
