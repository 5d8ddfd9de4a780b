// The conversion sequence over CalendarState, built on the pure functions of its header.
#include "calendar/solar_year.hpp"

namespace quelvandor {

void place_in_solar_year(CalendarState& state) noexcept {
    // The rule reads leap_year from the state; a stale flag would shift every day after February.
    calendar_expects(state.leap_year == is_leap_year(state.year));
    state.solar_day = solar_day_of(state.year, state.day_of_year, state.year_start_offset);
}

void convert_date(CalendarState& state) noexcept {
    state.year_count = year_count_of(state.year, state.day_of_year, state.year_start_offset);
    state.cycle_year = cycle_year_of(state.year_count);
    const DayOfCount count = day_of_count(state.cycle_year, state.solar_day);
    state.number = count.number.value();
    state.sign = count.sign.value();
}

void run_conversion_sequence(CalendarState& state) noexcept {
    state.leap_year = is_leap_year(state.year);
    calendar_expects(state.month >= 1 && check_month(state.month) == state.month);
    state.day_of_year = day_of_year(state.month, state.day, state.leap_year);
    place_in_solar_year(state);
    convert_date(state);
}

CalendarState converted_date(int year, int month, int day, int year_start_offset) noexcept {
    CalendarState state{};
    state.year = year;
    state.month = month;
    state.day = day;
    state.year_start_offset = year_start_offset;
    run_conversion_sequence(state);
    return state;
}

}  // namespace quelvandor
