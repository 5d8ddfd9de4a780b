// The working date shared by the screens, the year-start rule in force and what the
// conversion derives from them. Passed by reference; there is no global instance.
#pragma once

namespace quelvandor {

// Offset of the standard year-start rule (Sahagun): new year's day on February 2.
inline constexpr int standard_year_start_offset = 32;

struct CalendarState {
    int year = 0;               // 1940..2099 once a date has been accepted
    int month = 0;              // 1..12; -1 marks a refused entry
    int day = 0;                // 1..31; -1 marks a refused entry
    int leap_year = 0;          // 0 or 1, of the working year
    int day_of_year = 0;        // 1..366; holds the month start between month and day entry
    int year_start_offset = 0;  // days before new year's day, counted as in a common year: 0..364
    int solar_day = 0;          // 1..365; 366 is the uncounted leap day
    int year_count = 0;         // year - 11, one less before new year's day: 1928..2088
    int cycle_year = 0;         // year_count mod 52: 0..51
    int number = 0;             // day number of the 260-day count: 1..13
    int sign = 0;               // day sign of the 260-day count: 1..20

    friend constexpr bool operator==(const CalendarState&, const CalendarState&) = default;
};

}  // namespace quelvandor
