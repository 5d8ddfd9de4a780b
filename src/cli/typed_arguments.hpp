// What the command line was given, as typed: the subcommand and the text of each of its
// options, before any of them is read.
#pragma once

#include <optional>
#include <string>

namespace quelvandor {

enum class Subcommand { day, month, find, hours, ics, print, compare };

// The text of an option or argument, or nothing when it was not given: an empty text was
// given, and is read (and refused) like any other.
using TypedText = std::optional<std::string>;

struct TypedArguments {
    Subcommand subcommand = Subcommand::day;
    TypedText date;
    TypedText month;
    TypedText rule;
    bool json = false;
    // find, and ics's range
    TypedText number, sign, solar_month, month_day, same_as, from, to, count;
    bool ceremony = false;
    bool previous = false;
    // hours
    TypedText sunrise, sunset, next_sunrise, at, zone;
    // print
    TypedText year_or_month, output, paper;
};

}  // namespace quelvandor
