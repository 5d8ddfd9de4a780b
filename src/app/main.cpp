// quelvandor: the calendar of the Aztecs of Mexico, in a terminal.
#include <cstdio>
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
    "  --help     show this text and exit\n"
    "  --version  show the version and exit\n";

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1) {
        const std::string_view argument = argv[1];
        if (argc == 2 && argument == "--help") {
            std::fputs(usage.data(), stdout);
            return 0;
        }
        if (argc == 2 && argument == "--version") {
            std::puts("quelvandor " QUELVANDOR_VERSION);
            return 0;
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
    return 0;
}
