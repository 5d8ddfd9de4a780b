// quelvandor: the calendar of the Aztecs of Mexico, in a terminal. Without arguments it runs
// full screen; with them, the command line answers and prints.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "app/spine.hpp"
#include "cli/command_line.hpp"
#include "console/console.hpp"
#include "console/terminal/terminal_backend.hpp"

#ifndef QUELVANDOR_VERSION
#define QUELVANDOR_VERSION "unknown"
#endif

namespace {

// The exit status when the terminal went away, as a hang-up gives.
constexpr int terminal_lost_status = 128 + 1;

// Writes the text to standard output; false, with a message, when it cannot be written.
bool print(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "quelvandor: cannot write to standard output: %s\n",
                     std::strerror(errno));
        return false;
    }
    return true;
}

quelvandor::GregorianDate local_today() {
    const quelvandor::TodayFields today = quelvandor::today_fields(quelvandor::local_today_text());
    return {today.year, today.month, today.day};
}

int run_command_line(int argc, char** argv) {
    const bool utf8 = quelvandor::adopt_user_locale();
    const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
    const quelvandor::CommandContext context{
        local_today(), utf8 ? quelvandor::Glyphs::utf8 : quelvandor::Glyphs::ascii,
        QUELVANDOR_VERSION, std::time(nullptr), epoch ? epoch : "", isatty(STDOUT_FILENO) == 1};
    const quelvandor::CommandOutcome outcome =
        quelvandor::run_command_line(std::vector<std::string>(argv + 1, argv + argc), context);
    std::fputs(outcome.err.c_str(), stderr);
    if (!outcome.out.empty() && !print(outcome.out)) return 1;
    return outcome.status;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1) return run_command_line(argc, argv);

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
