// Queries of the terminal's terminfo description, kept apart because term.h defines
// capability names as macros.
//
// For a crash, what endwin would do, done with async-signal-safe calls only: the terminal's
// own strings to reset colours, show the cursor and leave the alternate screen, then the
// modes it had before the program started; then the signal takes its course.
#include "console/terminal/terminfo.hpp"

#include <curses.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstring>

namespace quelvandor {

namespace {

termios original_modes{};
bool original_modes_saved = false;
char restore_text[256];
std::size_t restore_length = 0;

// A string capability of the terminal, or nothing where it has none.
const char* string_capability(const char* capability) {
    const char* text = tigetstr(capability);
    return text == reinterpret_cast<const char*>(-1) ? nullptr : text;
}

constexpr std::array crash_signals{SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGSYS, SIGTRAP};

extern "C" void restore_after_crash(int signal_number) {
    if (restore_length > 0) {
        [[maybe_unused]] const auto written = write(STDOUT_FILENO, restore_text, restore_length);
    }
    if (original_modes_saved) tcsetattr(STDIN_FILENO, TCSANOW, &original_modes);
    signal(signal_number, SIG_DFL);
    raise(signal_number);
}

}  // namespace

bool can_address_cursor() { return string_capability("cup") != nullptr; }

void save_modes_for_crash() { original_modes_saved = tcgetattr(STDIN_FILENO, &original_modes) == 0; }

void prepare_crash_restore() {
    restore_length = 0;
    for (const char* capability : {"sgr0", "cnorm", "rmcup"}) {
        const char* text = string_capability(capability);
        if (text == nullptr) continue;
        const std::size_t length = std::strlen(text);
        if (restore_length + length > sizeof restore_text) break;
        std::memcpy(restore_text + restore_length, text, length);
        restore_length += length;
    }
    for (const int signal_number : crash_signals) {
        struct sigaction action {};
        action.sa_handler = restore_after_crash;
        sigemptyset(&action.sa_mask);
        action.sa_flags = static_cast<int>(SA_RESETHAND | SA_NODEFER);
        sigaction(signal_number, &action, nullptr);
    }
}

void forget_crash_restore() {
    for (const int signal_number : crash_signals) signal(signal_number, SIG_DFL);
    restore_length = 0;
    original_modes_saved = false;
}

}  // namespace quelvandor
