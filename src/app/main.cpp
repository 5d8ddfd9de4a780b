// quelvandor: the calendar of the Aztecs of Mexico, in a terminal.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "app/spine.hpp"
#include "console/console.hpp"
#include "console/printable.hpp"
#include "console/terminal/terminal_backend.hpp"

#ifndef QUELVANDOR_VERSION
#define QUELVANDOR_VERSION "unknown"
#endif

namespace {

constexpr std::string_view usage =
    "Usage: quelvandor\n"
    "The calendar of the Aztecs of Mexico, for any date from 1940 to 2099:\n"
    "a month calendar, a day analysis, the twenty thirteen-day weeks and the\n"
    "hours of the day and night. It runs full screen in a terminal of at least\n"
    "80 x 25 and is worked from the keyboard; it takes no options.\n"
    "\n"
    "Each prompt takes a line ended by Enter. The main menu has no exit of its\n"
    "own; the screens of its choices are left with these keys:\n"
    "  1. calendar                     M menu, X exit\n"
    "  2. day analysis                 M menu, R restart, X exit\n"
    "  3. numbers, signs, and weeks    M menu\n"
    "  4. hours of the day and night   M menu, X exit\n"
    "Ctrl-C leaves at any time, with the terminal restored. Ctrl-L draws the\n"
    "screen again. With NO_COLOR set and not empty, the screen has no colours.\n"
    "\n"
    "  --help     show this text and exit\n"
    "  --version  show the version and exit\n";

// The exit status when the terminal went away, as a hang-up gives.
constexpr int terminal_lost_status = 128 + 1;

// Writes the text to standard output; 1, with a message, when it cannot be written.
int print(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "quelvandor: cannot write to standard output: %s\n",
                     std::strerror(errno));
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1) {
        const std::string_view argument = argv[1];
        if (argc == 2 && argument == "--help") return print(usage);
        if (argc == 2 && argument == "--version") {
            return print("quelvandor " QUELVANDOR_VERSION "\n");
        }
        // --help and --version stand alone; the first argument beyond them is the one refused.
        const bool known = argument == "--help" || argument == "--version";
        const std::string_view refused = known ? std::string_view(argv[2]) : argument;
        std::fprintf(stderr, "quelvandor: unexpected argument '%s' (try --help)\n",
                     quelvandor::printable_ascii(refused, 60).c_str());
        return 2;
    }

    std::string error;
    auto backend = quelvandor::TerminalBackend::open(error);
    if (!backend) {
        std::fprintf(stderr, "quelvandor: %s\n", error.c_str());
        return 2;
    }
    quelvandor::Console console(*backend);
    quelvandor::App app{console};
    quelvandor::run_program(app);
    return backend->input_lost() ? terminal_lost_status : 0;
}
