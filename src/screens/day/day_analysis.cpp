// The day analysis's key loop.
#include "screens/day/day_analysis.hpp"

#include <string>

#include "calendar/gregorian.hpp"
#include "calendar/solar_year.hpp"
#include "screens/day/day_report.hpp"
#include "calendar/gregorian_date.hpp"
#include "screens/range_messages.hpp"
#include "i18n/cp437.hpp"
#include "i18n/translate.hpp"

namespace quelvandor {
namespace {

std::string options_line() {
    return cells_of(_("options: eXit to dos, Restart, Menu, Previous day, Next day, mOnth"));
}

void show_day(Console& console, CalendarState& state) {
    convert_date(state);
    write_day_analysis(console, state);
    console.locate(25, 1);
    console.write_text(options_line());
}

// Moves the working date one day; false when that leaves the supported range, in which case
// the date stays the one shown and the limit's message is written over the report.
bool step_day(Console& console, CalendarState& state, bool forward) {
    const GregorianDate shown{state.year, state.month, state.day};
    const GregorianDate stepped = forward ? next_day(shown) : previous_day(shown);
    if (stepped.year < first_supported_year || stepped.year > last_supported_year) {
        console.locate(18, 10);
        if (forward) {
            warn_too_late(console, false);
        } else {
            warn_too_early(console, false);
        }
        // The key loop waits with the cursor where the options line ends, as after a drawing.
        console.locate(25, static_cast<int>(options_line().size()) + 1);
        return false;
    }
    state.year = stepped.year;
    state.month = stepped.month;
    state.day = stepped.day;
    state.leap_year = is_leap_year(state.year);
    state.day_of_year = day_of_year(state.month, state.day, state.leap_year);
    place_in_solar_year(state);
    return true;
}

}  // namespace

DayAnalysisExit day_analysis_loop(Console& console, CalendarState& state) {
    show_day(console, state);
    for (;;) {
        const char key = command_letter(console.wait_key());
        switch (key) {
            case 'r': return DayAnalysisExit::restart;
            case 'm': return DayAnalysisExit::main_menu;
            case 'o': return DayAnalysisExit::month_view;
            case 'x': return DayAnalysisExit::end;
            case 'n':
            case 'p':
                if (step_day(console, state, key == 'n')) show_day(console, state);
                break;
            default: break;
        }
    }
}

}  // namespace quelvandor
