// A subcommand as one table: each option's form, the kind of its value and its help, from
// which the parser, the check of misused options, the help and the shell completions are all
// made. The texts are marked for the catalogue and looked up only where they are shown.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "i18n/marked.hpp"

namespace CLI {
class App;
}

namespace quelvandor {

struct CommandContext;

// The text of an option or argument, or nothing when it was not given: an empty text was
// given, and is read (and refused) like any other.
using TypedText = std::optional<std::string>;

// What an option's value is, as a completion offers it; a flag has none.
enum class ValueKind {
    flag,
    date,
    month,
    period,
    rule,
    custom_rule,
    calendar,
    anchor,
    name,
    number,
    time,
    place,
    zone,
    file,
    paper,
    shell,
    text,  // a text of the user's own, such as a template
};

// An option as typed: "--rule", "-o,--output", or a positional argument's (translated) name.
struct OptionShape {
    std::string_view form;
    ValueKind kind;
    const char* help;  // marked, looked up for the help alone

    constexpr bool positional() const { return !form.starts_with('-'); }
    constexpr bool takes_value() const { return kind != ValueKind::flag; }
};

// An option and the member of a subcommand's options it fills.
template <typename Options>
struct Option {
    OptionShape shape;
    std::variant<TypedText Options::*, bool Options::*> field;
};

template <typename Options, std::size_t N>
constexpr std::array<OptionShape, N> shapes_of(const std::array<Option<Options>, N>& table) {
    std::array<OptionShape, N> shapes{};
    for (std::size_t i = 0; i < N; ++i) shapes[i] = table[i].shape;
    return shapes;
}

// The options the day, month, find, ics and print subcommands share.
template <typename Options>
constexpr Option<Options> rule_option(TypedText Options::* field) {
    return {{"--rule", ValueKind::rule,
             N_("correlation: sahagun (default, Feb 2), duran (Mar 1), vaillant (Feb 12), MM-DD "
                "or caso")},
            field};
}

template <typename Options>
constexpr Option<Options> anchor_option(TypedText Options::* field) {
    return {{"--anchor", ValueKind::anchor,
             N_("a continuous count of your own: 'DATE = NUMBER SIGN, DAY MONTH' (caso is "
                "'1521-08-13 = 1 coatl, 2 Xocotl Uetzi')")},
            field};
}

template <typename Options>
constexpr Option<Options> calendar_option(TypedText Options::* field) {
    return {{"--calendar", ValueKind::calendar,
             N_("dates read and written: auto (default: Julian before 1582-10-15), gregorian or "
                "julian")},
            field};
}

template <typename Options>
constexpr Option<Options> json_option(bool Options::* field) {
    return {{"--json", ValueKind::flag, N_("one JSON document instead of text")}, field};
}

// The parser of one subcommand: declares its options on `command`, lets `parse` read the
// arguments into them, and reads the request they make. `with_help` says whether the help's
// texts are wanted, which are looked up only then.
class ParsedCommand;

struct CommandEntry {
    std::string_view name;
    const char* about;   // marked
    const char* footer;  // marked
    std::span<const OptionShape> options;
    // Set up on the subcommand's app, parses, and returns the request (see parsed_command.hpp).
    void (*run)(ParsedCommand& parsed);

    // The option (not a positional) named exactly so, if the subcommand takes it.
    const OptionShape* option_named(std::string_view name) const;
};

}  // namespace quelvandor
