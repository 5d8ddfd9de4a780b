// The month calendar screen: the grid of the working month filled from its description, the
// twenty-day months beside the week rows, and the keys that step, open a day or leave.
#pragma once

#include "calendar/day_place.hpp"
#include "calendar/gregorian_date.hpp"
#include "console/console.hpp"
#include "reports/month_description.hpp"

namespace quelvandor {

// Where the month view hands control on. Every way out leaves the foreground brown.
enum class MonthViewExit {
    main_menu,
    // The day prompt for the shown month at `month_day_prompt`, then its day analysis.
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
// The same of a month of any calendar within the correlation's dates.
void draw_month(Console& console, const MonthDays& days, const Correlation& correlation);

// Shows the month of a supported date under a correlation and handles its keys until one
// leads away; `date` is then the 1st of the month last shown.
MonthViewExit month_view_loop(Console& console, GregorianDate& date,
                              const Correlation& correlation);

}  // namespace quelvandor
