// The parser of the one subcommand that runs, as a command's table declares it: every option
// fills the member of the command's own options that the table names, and the options read
// make the request.
#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "cli/commands/option_table.hpp"
#include "cli/requests.hpp"

namespace quelvandor {

class ParsedCommand {
public:
    virtual ~ParsedCommand() = default;

    virtual void declare_text(const OptionShape& shape, TypedText& text) = 0;
    virtual void declare_flag(const OptionShape& shape, bool& given) = 0;
    // Reads the arguments into what was declared; throws the parser's refusals.
    virtual void parse() = 0;
    virtual const CommandContext& context() const = 0;

    std::optional<Request> request;
};

template <typename... Requests>
std::variant<Requests...> as_variant(std::variant<Requests...> request) {
    return request;
}

template <typename One>
std::variant<One> as_variant(One request) {
    return std::variant<One>(std::move(request));
}

// A command's `run`: its options declared from `table`, parsed, then read by `read`.
template <typename Options, const auto& table, auto read>
void run_with(ParsedCommand& parsed) {
    Options options;
    for (const auto& option : table) {
        std::visit(
            [&](auto field) {
                using Field = std::remove_cvref_t<decltype(options.*field)>;
                if constexpr (std::is_same_v<Field, bool>) {
                    parsed.declare_flag(option.shape, options.*field);
                } else {
                    parsed.declare_text(option.shape, options.*field);
                }
            },
            option.field);
    }
    parsed.parse();
    std::visit([&parsed](auto&& request) { parsed.request = std::move(request); },
               as_variant(read(options, parsed.context())));
}

}  // namespace quelvandor
