// The clock-time text written at the cursor.
#include "screens/hours/clock_time.hpp"

namespace quelvandor {

void write_clock_time(Console& console, int hour, int minutes, std::string_view half) {
    console.write_text(clock_time_text(hour, minutes, half));
}

void write_clock_time(Console& console, const ClockTime& time) {
    write_clock_time(console, time.hour, time.minutes, time.afternoon ? "PM" : "AM");
}

}  // namespace quelvandor
