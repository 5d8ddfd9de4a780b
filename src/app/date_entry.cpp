// The date dialogue. Every prompt offers the field's value as it stands: an empty line (0) or a
// negative answer keeps it, a whole answer above 0 replaces it, and a positive fraction is
// refused and asked again at the same prompt, so no screen ever works on a fractional date.
#include "app/date_entry.hpp"

#include <cmath>
#include <string>
#include <string_view>

#include "calendar/gregorian.hpp"
#include "calendar/solar_year.hpp"
#include "i18n/cp437.hpp"
#include "i18n/translate.hpp"
#include "screens/range_messages.hpp"

namespace quelvandor {
namespace {

// What an answer does to the field it is asked for: 0 or less keeps it.
enum class AnswerEffect { keep, replace, refuse };

AnswerEffect effect_of(double answer) {
    if (!(answer > 0)) return AnswerEffect::keep;
    return answer == std::floor(answer) ? AnswerEffect::replace : AnswerEffect::refuse;
}

// Asks `prompt` until the answer is not a fraction; gives the field's new value, which is the
// old one when the answer keeps it. Values beyond `largest` come back as `largest` + 1 so that
// they stay refusable without overflowing an int.
int ask_field(Console& console, std::string_view prompt, int field, int largest,
              std::optional<PromptPlace> place = std::nullopt) {
    for (;;) {
        const double answer = place ? console.read_number_in_place(*place, prompt, QuestionMark::yes)
                                    : console.read_number(prompt, QuestionMark::yes);
        switch (effect_of(answer)) {
            case AnswerEffect::keep: return field;
            case AnswerEffect::replace:
                return answer > largest ? largest + 1 : static_cast<int>(answer);
            case AnswerEffect::refuse: break;
        }
    }
}

void write_header(Console& console, CalendarState& state) {
    console.write_line();
    console.write_line(cells_of(_("use enter for current computer calendar values")));
    console.write_line();
    const TodayFields today = today_fields(console.today_text());
    state.year = today.year;
    state.month = today.month;
    state.day = today.day;
}

void enter_year(Console& console, CalendarState& state) {
    // A refused year is the default of the next prompt; it is held here so that the state
    // only ever holds a supported year.
    int year = state.year;
    for (;;) {
        console.write_line();
        console.write_line();
        year = ask_field(console, cells_of(_("year")), year, last_supported_year);
        if (year < first_supported_year) {
            warn_too_early(console, true);
        } else if (year > last_supported_year) {
            warn_too_late(console, true);
        } else {
            break;
        }
    }
    state.year = year;
    state.leap_year = is_leap_year(year);
}

void enter_month_of_year(Console& console, CalendarState& state) {
    do {
        state.month = check_month(ask_field(console, cells_of(_("month")), state.month, 12));
    } while (state.month < 0);
    state.day_of_year = month_start(state.month, state.leap_year);
}

}  // namespace

void enter_date(Console& console, CalendarState& state) {
    write_header(console, state);
    enter_year(console, state);
    enter_month_of_year(console, state);
    enter_day(console, state);
}

void enter_month(Console& console, CalendarState& state) {
    write_header(console, state);
    enter_year(console, state);
    enter_month_of_year(console, state);
    state.day = 1;
}

void enter_day(Console& console, CalendarState& state, std::optional<PromptPlace> place) {
    for (;;) {
        const int day = ask_field(console, cells_of(_("day")), state.day, 31, place);
        // Below 1 only after a refusal left -1 standing.
        state.day = day < 1 ? day : check_day(day, state.month, state.leap_year);
        if (state.day >= 1) break;
    }
    state.day_of_year = month_start(state.month, state.leap_year) + state.day;
    place_in_solar_year(state);
}

}  // namespace quelvandor
