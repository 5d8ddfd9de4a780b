// The calendar's values as a user types them: a number or a name, in any case, with or without
// accents, in any of the spellings taught, a sign also by its meaning in English or Spanish; a
// near miss answered by the name that was probably meant.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/day_count.hpp"

namespace quelvandor {

// Lower case, without accents, blanks, hyphens and underscores: "Uei Tocoztli" and
// "uei-tocoztli" agree, and so do "Durán" and "duran".
std::string folded_name(std::string_view text);

// The candidate a mistyped name most probably meant: the nearest by edit distance, if it is
// near enough to be a slip rather than another word.
std::optional<std::string> nearest_name(std::string_view text,
                                        const std::vector<std::string_view>& candidates);

// Each takes its digits or its name, and refuses anything else with a Failure.
DayNumber parse_day_number(std::string_view text);  // 1..13, ce .. matlactlihuanyei
DaySign parse_day_sign(std::string_view text);      // 1..20, the Nahuatl name or a meaning
SolarMonth parse_solar_month(std::string_view text);  // 1..19, the month's name, Nemontemi

// A whole number of [first, last] written in decimal digits; `what` names it in a refusal.
int parse_whole_number(std::string_view text, std::string_view what, int first, int last);

}  // namespace quelvandor
