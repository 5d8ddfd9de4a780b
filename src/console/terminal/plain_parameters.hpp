// The parameterised strings of cursor movement filled in without tiparm, where they use only
// its plainest codes: almost every terminal spells them "\e[%i%p1%d;%p2%dH" and the like, and
// tiparm takes as long to fill in one as drawing a dozen cells.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quelvandor {

// `capability` with %p1 and %p2 taking `first` and `second`, as tiparm fills it in; nothing
// where it uses a code other than %p1, %p2, %d, %i and %%, which tiparm is left to fill in.
std::optional<std::string> fill_plain_parameters(std::string_view capability, int first,
                                                 int second = 0);

}  // namespace quelvandor
