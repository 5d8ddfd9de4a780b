// What a command needs from the world, and what it gives back.
#pragma once

#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "calendar/failure.hpp"
#include "calendar/gregorian_date.hpp"
#include "formats/calendar_file.hpp"
#include "i18n/glyphs.hpp"
#include "time/local_time.hpp"

namespace quelvandor {

// The local date, what the output can show, the version, the time of the run (the date of a
// zone named on the command line is read at it) and for the calendar file SOURCE_DATE_EPOCH
// (empty when unset), which stands for the time of the run in a reproducible file.
// The zone TZ names (else the system's), read once for the run, or the refusal of what TZ
// holds; nothing when it is left to be read from this process's TZ where it is needed.
using ZoneOfRun = std::variant<std::monostate, LocalZone, Failure>;

struct CommandContext {
    GregorianDate today;
    Glyphs glyphs = Glyphs::utf8;
    std::string version = {};
    std::time_t now = 0;
    std::string source_date_epoch = {};
    // Whether standard output is a terminal, where print writes no binary file.
    bool output_is_terminal = false;
    // The zone `today` is the date of.
    ZoneOfRun zone = {};
};

// Standard output and standard error of a command, written by the caller, and why it
// stopped short (none: it did what was asked), which the program makes its exit status.
struct CommandOutcome {
    std::optional<FailureKind> failure;
    std::string out;
    std::string err;
};

}  // namespace quelvandor
