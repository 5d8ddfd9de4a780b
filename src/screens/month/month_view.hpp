// The month calendar screen: the grid of the working month filled from its description, the
// twenty-day months beside the week rows, and the keys that step, open a day or leave.
#pragma once

#include "calendar/calendar_state.hpp"
#include "console/console.hpp"
#include "reports/month_description.hpp"

namespace quelvandor {

// Where the month view hands control on. Every way out leaves the foreground brown.
enum class MonthViewExit {
    main_menu,
    // The day prompt for the shown month at `month_day_prompt`, then its day analysis: `day`
    // is 1 and `leap_year` and `day_of_year` (the month's start) are set.
    day_entry,
    end,
};

// The day prompt of the "d" key: on row 24, below a legend that may reach row 23, asked again
// there after a refusal so that nothing scrolls; "Redo from start" takes the options line.
inline constexpr PromptPlace month_day_prompt{24, 1, 25};

// Every day's cell, in the order of the days: ceremony marker, month-start mark, "FD" mark,
// count text (or "leap day").
void fill_month(Console& console, const MonthDescription& description);

// "month" above the column, then each week row's twenty-day month and its patron.
void list_solar_months(Console& console, const MonthDescription& description);

// The whole screen of a month under a correlation, as a new drawing.
void draw_month(Console& console, int year, int month, const Correlation& correlation);

// The whole screen of the month of state.year and state.month, as a new drawing; the state
// is left describing the 1st.
void show_month(Console& console, CalendarState& state);

// Shows the month of the working date and handles its keys until one leads away.
MonthViewExit month_view_loop(Console& console, CalendarState& state);

}  // namespace quelvandor
