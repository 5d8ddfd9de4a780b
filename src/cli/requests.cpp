#include "cli/requests.hpp"

#include <utility>

namespace quelvandor {
namespace {

std::string print(const PrintRequest& request, const CommandContext& context) {
    return carry_out_print(request, context);
}

Printed printed(std::string out) { return {std::move(out)}; }
Printed printed(Printed out) { return out; }

// Every output but the calendar file and the table is short, and made whole before it is written.
template <typename ShortRequest>
std::string write(const ShortRequest& request, const CommandContext& context, const Output& out) {
    Printed made = printed(print(request, context));
    out(made.out);
    return std::move(made.note);
}

std::string write(const CalendarFileRequest& request, const CommandContext& context,
                  const Output& out) {
    write_ics(request, context, out);
    return {};
}

std::string write(const TableRequest& request, const CommandContext& context, const Output& out) {
    write_table(request, context, out);
    return {};
}

}  // namespace

std::string carry_out(const Request& request, const CommandContext& context, const Output& out) {
    return std::visit([&](const auto& r) { return write(r, context, out); }, request);
}

}  // namespace quelvandor
