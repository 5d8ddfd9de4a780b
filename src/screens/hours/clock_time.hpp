// The clock-time text of the hours screen: 11 characters, the hour right-aligned in three,
// " : ", two-digit minutes, a blank and "AM" or "PM".
#pragma once

#include <string>
#include <string_view>

#include "console/console.hpp"
#include "time/hour_division.hpp"

namespace quelvandor {

// hour 0..11, 0 written as 12 (the hour after midnight or noon); minutes 0..59.
std::string clock_time_text(int hour, int minutes, std::string_view half);

void write_clock_time(Console& console, int hour, int minutes, std::string_view half);
void write_clock_time(Console& console, const ClockTime& time);

}  // namespace quelvandor
