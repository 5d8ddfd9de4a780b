// What the command line was given, as typed: the subcommand and the text of each of its
// options, before any of them is read.
#pragma once

#include <string>

namespace quelvandor {

enum class Subcommand { day, month, find, hours, ics, compare };

struct TypedArguments {
    Subcommand subcommand = Subcommand::day;
    std::string date;
    std::string month;
    std::string rule;
    bool json = false;
    // find, and ics's range
    std::string number, sign, solar_month, month_day, same_as, from, to, count;
    bool ceremony = false;
    bool previous = false;
    // hours
    std::string sunrise, sunset, next_sunrise, at, zone;
};

}  // namespace quelvandor
