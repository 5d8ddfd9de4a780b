// Fuzz target: the command line, as arguments cut from the input at NUL bytes, read by one
// parser as the program reads them. Any arguments are either a request or an answer in a
// status the usage documents, with a message for every refusal; nothing printed carries an
// escape or control byte to the terminal. The requests that print a single day or table are
// carried out too; searches and calendar files, which work through many days, are left to the
// tests.
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "cli/command_line.hpp"
#include "fuzz_check.hpp"

namespace {

using namespace quelvandor;
using fuzzing::check;

// Line feeds, and the CR LF that ends every line of an iCalendar file, but no other control.
bool printable_text(const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const bool line_end = text[i] == '\n' || (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n');
        if ((byte < 0x20 && !line_end) || byte == 0x7f) return false;
    }
    return true;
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
        check(outcome->status == 0 || outcome->status == 2, "an answer at once is help or a refusal");
        check(outcome->status != 2 || !outcome->err.empty(), "a refusal says why");
        check(outcome->status != 0 || !outcome->out.empty(), "help and version print");
        check(printable_text(outcome->err), "a message carries no control byte");
        check(printable_text(outcome->out), "the output carries no control byte");
        return 0;
    }
    const Request& request = std::get<Request>(read);
    if (std::holds_alternative<DayRequest>(request) || std::holds_alternative<HoursRequest>(request)) {
        std::string out;
        carry_out(request, context, [&out](std::string_view piece) { out += piece; });
        check(printable_text(out), "the output carries no control byte");
    }
    return 0;
}
