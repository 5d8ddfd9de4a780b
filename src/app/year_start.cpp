// The year-start rules: three named correlations with their new year's days, a day the user
// types, and Caso's correlation.
#include "app/year_start.hpp"

#include <cmath>

#include "calendar/gregorian.hpp"
#include "i18n/cp437.hpp"
#include "i18n/translate.hpp"
#include "screens/day/day_report.hpp"

namespace quelvandor {
namespace {

// The answer as a whole number of [low, high], or nothing for anything else, fractions
// included; an empty line gives 0.
std::optional<int> whole_answer(double answer, int low, int high) {
    if (answer != std::floor(answer) || answer < low || answer > high) return std::nullopt;
    return static_cast<int>(answer);
}

}  // namespace

Rule choose_year_start(Console& console, int working_year) {
    for (;;) {
        // TRANSLATORS: the five choices stand one under the other, their numbers in one column.
        console.write_line(cells_of(_("year start date: 0=Sahagun (Feb 2)")));
        console.write_line(cells_of(_("                 1=Duran (Mar 1)")));
        console.write_line(cells_of(_("                 2=Vaillant (Feb 12)")));
        console.write_line(cells_of(_("                 3=Custom")));
        console.write_line(cells_of(_("                 4=Caso")));
        const double answer =
            console.read_number(cells_of(_("choice")), QuestionMark::yes, AskedRange{0, 4});
        switch (whole_answer(answer, 0, 4).value_or(-1)) {
            case 0: return Rule::standard();
            case 1: return Rule::named(RuleId::duran);
            case 2: return Rule::named(RuleId::vaillant);
            case 3:
                return Rule::with_new_year(
                    year_start_offset_of(enter_custom_new_year(console, working_year)));
            case 4: return Rule::named(RuleId::caso);
            default: console.write_line(cells_of(_("invalid")));
        }
    }
}

NewYearsDay enter_custom_new_year(Console& console, int working_year) {
    console.write_line(cells_of(_("(custom) first day of the year:")));
    // Each answer stands for itself, so an empty line (0) is refused like any other month or
    // day that does not exist; so is a fraction.
    std::optional<int> month;
    while (!month) {
        month = whole_answer(
            console.read_number(cells_of(_("month")), QuestionMark::yes, AskedRange{1, 12}), 1, 12);
    }
    std::optional<int> day;
    while (!day) {
        // Counted in a common year: February 29 is refused.
        const int last_day = days_in_month(*month, 0);
        day = whole_answer(console.read_number(cells_of(_("day")), QuestionMark::yes,
                                               AskedRange{1, last_day}),
                           1, last_day);
    }
    console.write_text(cells_of(_("new year's day = ")));
    // The working year, which no new year's day has: 0 before any date was entered.
    write_date_line(console, GregorianDate{working_year, *month, *day});
    return {*month, *day};
}

}  // namespace quelvandor
