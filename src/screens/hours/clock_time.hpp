// The clock-time text of the hours screen: 11 characters, the hour right-aligned in three,
// " : ", two-digit minutes, a blank and "AM" or "PM".
#pragma once

#include <string_view>

#include "console/console.hpp"
#include "reports/hour_table_rows.hpp"
#include "time/hour_division.hpp"

namespace quelvandor {

void write_clock_time(Console& console, int hour, int minutes, std::string_view half);
void write_clock_time(Console& console, const ClockTime& time);

}  // namespace quelvandor
