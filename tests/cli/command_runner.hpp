// Runs the command line as the program would, with a fixed date, and keeps what it printed.
#pragma once

#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "app/exit_status.hpp"
#include "cli/command_line.hpp"
#include "i18n/translate.hpp"

namespace quelvandor {

// The exit status the program gives the outcome.
inline int status_of(const CommandOutcome& outcome) { return exit_status(outcome.failure); }

}  // namespace quelvandor

namespace quelvandor::testing {

inline constexpr GregorianDate fixed_today{2024, 6, 15};
inline constexpr std::time_t fixed_now = 1718445600;  // 2024-06-15 10:00:00 UTC

// An output in ASCII takes the catalogue's texts in ASCII, as the program does for a locale
// whose characters are ASCII.
inline CommandOutcome run_cli(std::vector<std::string> arguments, Glyphs glyphs = Glyphs::utf8) {
    const bool before = catalogue_texts_in_ascii();
    if (glyphs == Glyphs::ascii) give_catalogue_texts_in_ascii(true);
    CommandOutcome outcome = run_command_line(arguments, {.today = fixed_today,
                                                          .glyphs = glyphs,
                                                          .version = "1.2.3",
                                                          .now = fixed_now,
                                                          .source_date_epoch = {}});
    give_catalogue_texts_in_ascii(before);
    return outcome;
}

inline std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace quelvandor::testing
