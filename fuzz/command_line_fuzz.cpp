// Fuzz target: the command line, as arguments cut from the input at NUL bytes, read by one
// parser as the program reads them. Any arguments are either a request or an answer in a
// status the usage documents, with a message for every refusal that says what was wrong in
// the program's words, never the parser library's; nothing printed carries an escape or
// control byte to the terminal. The requests that print a single day, a month, a table or a
// comparison are carried out too, and the days a day or month prints, read back from their
// JSON, are checked against the tests' own <chrono> calendars of either correlation; searches
// and calendar files, which work through many days, and printed pages, which write files, are
// left to the tests.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/exit_status.hpp"
#include "cli/command_line.hpp"
#include "formats/day_json.hpp"
#include "fuzz_check.hpp"
#include "support/chrono_calendar.hpp"
#include "support/chrono_caso.hpp"
#include "support/chrono_julian.hpp"

namespace {

using namespace quelvandor;
using fuzzing::check;

int status_of(const CommandOutcome& outcome) { return exit_status(outcome.failure); }

// Line feeds, and the CR LF that ends every line of an iCalendar file, but no other control.
bool printable_text(const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const bool line_end = text[i] == '\n' || (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n');
        if ((byte < 0x20 && !line_end) || byte == 0x7f) return false;
    }
    return true;
}

std::string carried_out(const Request& request, const CommandContext& context) {
    std::string out;
    const std::string note =
        carry_out(request, context, [&out](std::string_view piece) { out += piece; });
    check(printable_text(out), "the output carries no control byte");
    check(printable_text(note), "a note carries no control byte");
    return out;
}

// A day as the JSON gives it, against its date's place worked out with <chrono> alone.
void check_day(const Json& day, const Correlation& correlation) {
    using namespace std::chrono;
    // The date by its Rata Die, whichever calendar writes it (1970-01-01 is RD 719163).
    const sys_days days{std::chrono::days{day.at("rd").get<int>() - 719163}};
    static constexpr const char* weekdays[] = {"Monday", "Tuesday", "Wednesday", "Thursday",
                                               "Friday", "Saturday", "Sunday"};
    check(day.at("weekday") == weekdays[weekday{days}.iso_encoding() - 1], "the weekday");
    const std::optional<int> year_start_offset = fixed_year_start_offset(correlation);
    if (!year_start_offset) {
        const test_dates::CasoChronoPlace place = test_dates::caso_chrono_place(days);
        check(day.at("uncounted") == false, "Caso's years leave no day uncounted");
        check(day.at("number") == place.number, "the day's number under Caso");
        check(day.at("sign") == place.sign, "the day's sign under Caso");
        check(day.at("solar_month") == place.month, "the twenty-day month under Caso");
        check(day.at("solar_month_day") == place.month_day, "the day of its month under Caso");
        return;
    }
    const test_dates::ChronoPlace place = test_dates::chrono_place(days, *year_start_offset);
    const bool uncounted = place.solar_day == 366;
    check(day.at("uncounted") == uncounted, "the uncounted day is the 366th of its solar year");
    if (uncounted) return;
    check(day.at("number") == place.number, "the day's number");
    check(day.at("sign") == place.sign, "the day's sign");
    check(day.at("solar_day") == place.solar_day, "the day of the solar year");
    check(day.at("solar_month") == test_dates::twenty_day_month(place.solar_day),
          "the twenty-day month");
    check(day.at("solar_month_day") == test_dates::day_in_twenty_day_month(place.solar_day),
          "the day of its twenty-day month");
}

// The day or month again as JSON, whichever way it was asked, and each of its days checked.
void check_days(Request request, const CommandContext& context) {
    if (auto* day = std::get_if<DayRequest>(&request)) {
        day->json = true;
        check_day(Json::parse(carried_out(request, context)), day->rule.correlation());
    } else if (auto* month = std::get_if<MonthRequest>(&request)) {
        month->json = true;
        const Json days = Json::parse(carried_out(request, context)).at("days");
        const test_dates::Reckoning reckoning =
            month->calendar == DateCalendar::julian      ? test_dates::Reckoning::julian
            : month->calendar == DateCalendar::gregorian ? test_dates::Reckoning::gregorian
                                                         : test_dates::Reckoning::historians;
        check(days.size() ==
                  test_dates::month_days(month->month.year, month->month.month, reckoning).size(),
              "every day of the month");
        for (const Json& d : days) check_day(d, month->rule.correlation());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> arguments(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            arguments.emplace_back();
        } else {
            arguments.back() += static_cast<char>(data[i]);
        }
    }
    if (arguments.size() > 16) return -1;  // beyond any command line the program knows

    static const CommandContext context{GregorianDate{2024, 6, 15}, Glyphs::ascii, "fuzz"};
    static CommandLine command_line(context.version);
    const auto read = command_line.read(arguments, context);
    if (const auto* outcome = std::get_if<CommandOutcome>(&read)) {
        check(status_of(*outcome) == 0 || status_of(*outcome) == 2, "an answer at once is help or a refusal");
        check(status_of(*outcome) != 2 || !outcome->err.empty(), "a refusal says why");
        check(status_of(*outcome) != 0 || !outcome->out.empty(), "help and version print");
        check(printable_text(outcome->err), "a message carries no control byte");
        check(!outcome->err.starts_with("quelvandor: cannot read these arguments"),
              "every refusal the parser makes is told by what was wrong");
        check(printable_text(outcome->out), "the output carries no control byte");
        return 0;
    }
    const Request& request = std::get<Request>(read);
    if (std::holds_alternative<DayRequest>(request) ||
        std::holds_alternative<MonthRequest>(request) ||
        std::holds_alternative<HoursRequest>(request) ||
        std::holds_alternative<CompareRequest>(request)) {
        carried_out(request, context);
        check_days(request, context);
    }
    return 0;
}
