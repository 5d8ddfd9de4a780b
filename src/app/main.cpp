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

#include "app/message_catalogue.hpp"
#include "app/spine.hpp"
#include "cli/command_line.hpp"
#include "console/cell_view.hpp"
#include "console/console.hpp"
#include "console/printable.hpp"
#include "i18n/message_format.hpp"
#include "i18n/translate.hpp"
#include "console/terminal/terminal_backend.hpp"

#ifndef QUELVANDOR_VERSION
#define QUELVANDOR_VERSION "unknown"
#endif

namespace {

// The exit status when the terminal went away, as a hang-up gives.
constexpr int terminal_lost_status = 128 + 1;

quelvandor::Glyphs glyphs_of_locale() {
    return quelvandor::adopt_user_locale() ? quelvandor::Glyphs::utf8 : quelvandor::Glyphs::ascii;
}

// A message of the program on standard error, in the locale's characters.
void complain(std::string_view message) {
    const quelvandor::ShownCharacters shown = glyphs_of_locale() == quelvandor::Glyphs::utf8
                                                  ? quelvandor::ShownCharacters::utf8
                                                  : quelvandor::ShownCharacters::ascii;
    const std::string line = "quelvandor: " + quelvandor::printable_text(message, 400, shown);
    std::fprintf(stderr, "%s\n", line.c_str());
}

// Writes the text to standard output; false, with a message, when it cannot be written.
bool print(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        // TRANSLATORS: %s the system's reason.
        complain(quelvandor::format_message(_("cannot write to standard output: %s"),
                                            {std::strerror(errno)}));
        return false;
    }
    return true;
}

quelvandor::GregorianDate local_today() {
    const quelvandor::TodayFields today = quelvandor::today_fields(quelvandor::local_today_text());
    return {today.year, today.month, today.day};
}

int run_command_line(int argc, char** argv) {
    const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
    const quelvandor::Glyphs glyphs = glyphs_of_locale();
    quelvandor::use_catalogue_characters(glyphs == quelvandor::Glyphs::utf8);
    const quelvandor::CommandContext context{local_today(), glyphs, QUELVANDOR_VERSION,
                                             std::time(nullptr), epoch ? epoch : "",
                                             isatty(STDOUT_FILENO) == 1};
    const quelvandor::CommandOutcome outcome =
        quelvandor::run_command_line(std::vector<std::string>(argv + 1, argv + argc), context);
    std::fputs(outcome.err.c_str(), stderr);
    if (!outcome.out.empty() && !print(outcome.out)) return 1;
    return outcome.status;
}

}  // namespace

int main(int argc, char** argv) {
    quelvandor::open_message_catalogue();
    if (argc > 1) return run_command_line(argc, argv);

    std::string error;
    auto backend = quelvandor::TerminalBackend::open(error);
    if (!backend) {
        complain(error);
        return 2;
    }
    quelvandor::Console console(*backend);
    quelvandor::App app{console};
    quelvandor::run_program(app);
    return backend->input_lost() ? terminal_lost_status : 0;
}
