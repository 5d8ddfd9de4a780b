// The clock-time text.
#include "screens/hours/clock_time.hpp"

#include <cstdio>

namespace quelvandor {

std::string clock_time_text(int hour, int minutes, std::string_view half) {
    char text[32];
    std::snprintf(text, sizeof text, "%3d : %02d ", hour == 0 ? 12 : hour, minutes);
    std::string result = text;
    result += half;
    return result;
}

void write_clock_time(Console& console, int hour, int minutes, std::string_view half) {
    console.write_text(clock_time_text(hour, minutes, half));
}

void write_clock_time(Console& console, const ClockTime& time) {
    write_clock_time(console, time.hour, time.minutes, time.afternoon ? "PM" : "AM");
}

}  // namespace quelvandor
