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
#include <utility>
#include <vector>

#include "app/exit_status.hpp"
#include "app/message_catalogue.hpp"
#include "app/spine.hpp"
#include "calendar/failure.hpp"
#include "cli/command_line.hpp"
#include "console/console.hpp"
#include "time/local_time.hpp"
#include "i18n/printable.hpp"
#include "i18n/message_format.hpp"
#include "i18n/translate.hpp"
#include "console/terminal/terminal_backend.hpp"

#ifndef QUELVANDOR_VERSION
#define QUELVANDOR_VERSION "unknown"
#endif

namespace {

// The exit status when the terminal went away, as a hang-up gives.
constexpr int terminal_lost_status = 128 + 1;

// Standard output could not take what was written; the command stops there.
quelvandor::Failure output_lost(int error) {
    // TRANSLATORS: %s the system's reason.
    const char* message = _("cannot write to standard output: %s");
    return quelvandor::Failure::not_written(
        quelvandor::format_message(message, {std::strerror(error)}));
}

// Hands the piece to standard output's buffer; a Failure when it cannot be written.
void write_out(std::string_view piece) {
    if (std::fwrite(piece.data(), 1, piece.size(), stdout) != piece.size() || std::ferror(stdout)) {
        throw output_lost(errno);
    }
}

// A message of the program on standard error, in the characters of the locale.
void complain(std::string_view message, quelvandor::Glyphs glyphs) {
    const std::string line =
        "quelvandor: " + (glyphs == quelvandor::Glyphs::utf8
                              ? quelvandor::printable_text(message, 400,
                                                           quelvandor::ShownCharacters::utf8)
                              : quelvandor::printable_text(message, 400, glyphs));
    std::fprintf(stderr, "%s\n", line.c_str());
}

quelvandor::GregorianDate local_today() {
    const quelvandor::TodayFields today = quelvandor::today_fields(quelvandor::local_today_text());
    return {today.year, today.month, today.day};
}

// TZ read once for every subcommand: today is the date of its zone, and a TZ that names no
// zone is refused where a command needs it. Without TZ, the C library's date is the system
// zone's, and the zone is read only by a command that needs it.
void read_zone_of_run(quelvandor::CommandContext& context) {
    if (std::getenv("TZ") == nullptr) {
        context.today = local_today();
        return;
    }
    try {
        quelvandor::LocalZone zone = quelvandor::LocalZone::from_environment();
        context.today = zone.today();
        context.zone = std::move(zone);
    } catch (const quelvandor::Failure& refusal) {
        context.today = local_today();
        context.zone = refusal;
    }
}

int run_command_line(int argc, char** argv) {
    const quelvandor::Glyphs glyphs = quelvandor::adopt_user_locale();
    quelvandor::use_catalogue_characters(glyphs != quelvandor::Glyphs::ascii);
    const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
    quelvandor::CommandContext context{
        {}, glyphs, QUELVANDOR_VERSION, std::time(nullptr), epoch ? epoch : "", isatty(STDOUT_FILENO) == 1};
    read_zone_of_run(context);
    try {
        const quelvandor::CommandOutcome outcome = quelvandor::run_command_line(
            std::vector<std::string>(argv + 1, argv + argc), context, write_out);
        std::fputs(outcome.err.c_str(), stderr);
        if (std::fflush(stdout) != 0) throw output_lost(errno);
        return quelvandor::exit_status(outcome.failure);
    } catch (const quelvandor::Failure& failure) {
        complain(failure.message(), glyphs);
        return quelvandor::exit_status(failure.kind());
    }
}

}  // namespace

int main(int argc, char** argv) {
    quelvandor::open_message_catalogue();
    if (argc > 1) return run_command_line(argc, argv);

    // A terminal that cannot be taken is refused on standard error, in the locale's characters;
    // the screens then draw from UTF-8 whatever the terminal.
    const quelvandor::Glyphs glyphs = quelvandor::adopt_user_locale();
    quelvandor::use_catalogue_characters(glyphs != quelvandor::Glyphs::ascii);
    std::string error;
    auto backend = quelvandor::TerminalBackend::open(error);
    quelvandor::use_catalogue_characters(true);
    if (!backend) {
        complain(error, glyphs);
        return quelvandor::exit_status(quelvandor::FailureKind::refused);
    }
    quelvandor::Console console(*backend);
    quelvandor::App app{console};
    quelvandor::run_program(app);
    return backend->input_lost() ? terminal_lost_status : 0;
}
