// The year-start rules: three named correlations and a day the user types.
#include "app/year_start.hpp"

#include <cmath>

#include "calendar/gregorian.hpp"
#include "calendar/rule.hpp"
#include "i18n/cp437.hpp"
#include "i18n/translate.hpp"
#include "screens/day/day_report.hpp"

namespace quelvandor {
namespace {

// The answer as a whole number of [low, high], or `refused` for anything else, fractions
// included; an empty line gives 0.
int whole_answer(double answer, int low, int high, int refused) {
    if (answer != std::floor(answer) || answer < low || answer > high) return refused;
    return static_cast<int>(answer);
}

}  // namespace

void choose_year_start(Console& console, CalendarState& state) {
    for (;;) {
        // TRANSLATORS: the four choices stand one under the other, their numbers in one column.
        console.write_line(cells_of(_("year start date: 0=Sahagun (Feb 2)")));
        console.write_line(cells_of(_("                 1=Duran (Mar 1)")));
        console.write_line(cells_of(_("                 2=Vaillant (Feb 12)")));
        console.write_line(cells_of(_("                 3=Custom")));
        switch (whole_answer(console.read_number(cells_of(_("choice")), QuestionMark::yes), 0, 3,
                             -1)) {
            case 0: return;
            case 1: state.year_start_offset = *Rule::named(RuleId::duran).year_start_offset(); return;
            case 2: state.year_start_offset = *Rule::named(RuleId::vaillant).year_start_offset(); return;
            case 3: enter_custom_new_year(console, state); return;
            default: console.write_line(cells_of(_("invalid")));
        }
    }
}

void enter_custom_new_year(Console& console, CalendarState& state) {
    console.write_line(cells_of(_("(custom) first day of the year:")));
    // Each answer replaces the field, so an empty line (0) is refused like any other month or
    // day that does not exist; so is a fraction.
    do {
        const double answer = console.read_number(cells_of(_("month")), QuestionMark::yes);
        state.month = check_month(whole_answer(answer, 0, 12, refused_entry));
    } while (state.month < 0);
    do {
        const double answer = console.read_number(cells_of(_("day")), QuestionMark::yes);
        const int day = whole_answer(answer, 1, 31, refused_entry);
        // Counted in a common year: February 29 is refused.
        state.day = day < 1 ? refused_entry : check_day(day, state.month, 0);
    } while (state.day < 1);
    state.year_start_offset = year_start_offset_of({state.month, state.day});
    console.write_text(cells_of(_("new year's day = ")));
    write_date_line(console, state);
}

}  // namespace quelvandor
