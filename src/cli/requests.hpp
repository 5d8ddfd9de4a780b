// The subcommands' requests: the typed arguments read strictly into the values they name
// (a refusal is a UsageError), then carried out into the text or JSON to print.
#pragma once

#include <ctime>
#include <string>
#include <variant>
#include <vector>

#include "time/sun_events.hpp"
#include "cli/arguments.hpp"
#include "cli/command_context.hpp"
#include "reports/day_search.hpp"
#include "time/local_time.hpp"
#include "cli/print_command.hpp"
#include "cli/typed_arguments.hpp"
#include "time/hour_division.hpp"

namespace quelvandor {

struct DayRequest {
    GregorianDate date;
    Rule rule;
    bool json;
};

struct MonthRequest {
    YearMonth month;
    Rule rule;
    bool json;
};

struct FindRequest {
    DayQuery query;
    GregorianDate from;
    SearchDirection direction;
    int count;
    Rule rule;
    bool json;
};

// The hours from typed times.
struct HoursRequest {
    SunTimes times;
    bool json;
};

// The hours of a place, whose sun is worked out when the request is carried out.
struct PlaceHoursRequest {
    Coordinates place;
    GregorianDate date;
    LocalZone zone;
    bool zone_given;  // with --tz, rather than from TZ or the system
    bool json;
};

struct CalendarFileRequest {
    GregorianDate first;
    GregorianDate last;
    Rule rule;
    std::time_t stamp;
};

// A date under every named correlation and a custom one.
struct CompareRequest {
    GregorianDate date;
    std::vector<Rule> rules;
    bool json;
};

using Request = std::variant<DayRequest, MonthRequest, FindRequest, HoursRequest,
                             PlaceHoursRequest, CalendarFileRequest, PrintRequest,
                             CompareRequest>;

// Nothing to print: a search that found no date, a place where the sun does not rise or set.
struct NothingFound {
    std::string message;
};

Request read_request(const TypedArguments& typed, const CommandContext& context);

// What a request prints on standard output, and a note for standard error when it did less
// than was asked (a search that ran out of dates before finding them all).
struct Printed {
    std::string out;
    std::string note = {};
};

// What the request prints, handed to `out` (the calendar file an event at a time), and the
// note for standard error; throws NothingFound before anything is written, or OutputFailed
// for a file not written.
std::string carry_out(const Request& request, const CommandContext& context, const Output& out);

}  // namespace quelvandor
