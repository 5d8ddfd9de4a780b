// A counted day in the words the command line prints it with, for the search's lines and the
// calendar file's summaries.
#pragma once

#include <string>

#include "calendar/day_place.hpp"

namespace quelvandor {

struct DayWords {
    std::string count;     // "3 malinalli"
    std::string solar;     // "15 Tecuilhuitontli", or "3 Nemontemi"
    std::string ceremony;  // "ceremony of Xiuhtecutli", "moveable ceremony", or empty
};

// "3 malinalli"
std::string count_words(DayOfCount count);

// The words of a day that is not the uncounted one.
DayWords day_words(const DayPlace& day);

}  // namespace quelvandor
