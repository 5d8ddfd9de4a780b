// The day analysis's key loop.
#include "screens/day/day_analysis.hpp"

#include <string>

#include "calendar/gregorian.hpp"
#include "i18n/cp437.hpp"
#include "i18n/translate.hpp"
#include "screens/day/day_report.hpp"
#include "screens/range_messages.hpp"

namespace quelvandor {
namespace {

std::string options_line() {
    return cells_of(_("options: eXit to dos, Restart, Menu, Previous day, Next day, mOnth"));
}

void show_day(Console& console, GregorianDate date, const Correlation& correlation) {
    write_day_analysis(console, date, place_of_day(date, correlation));
    console.locate(25, 1);
    console.write_text(options_line());
}

// Moves the working date one day; false when that leaves the supported range, in which case
// the date stays the one shown and the limit's message is written over the report.
bool step_day(Console& console, GregorianDate& date, bool forward) {
    const GregorianDate stepped = forward ? next_day(date) : previous_day(date);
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
    date = stepped;
    return true;
}

}  // namespace

DayAnalysisExit day_analysis_loop(Console& console, GregorianDate& date,
                                  const Correlation& correlation) {
    show_day(console, date, correlation);
    for (;;) {
        const char key = command_letter(console.wait_key());
        switch (key) {
            case 'r': return DayAnalysisExit::restart;
            case 'm': return DayAnalysisExit::main_menu;
            case 'o': return DayAnalysisExit::month_view;
            case 'x': return DayAnalysisExit::end;
            case 'n':
            case 'p':
                if (step_day(console, date, key == 'n')) show_day(console, date, correlation);
                break;
            default: break;
        }
    }
}

}  // namespace quelvandor
