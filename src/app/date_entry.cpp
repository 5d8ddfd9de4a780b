// The date dialogue. Every prompt offers a value: an empty line (0) or a negative answer keeps
// it, a whole answer above 0 replaces it, and a positive fraction is refused and asked again at
// the same prompt, so no screen ever works on a fractional date. A refused month or day offers
// nothing, so the prompt asks again until a value is typed.
#include "app/date_entry.hpp"

#include <cmath>
#include <string>
#include <string_view>

#include "calendar/gregorian.hpp"
#include "i18n/cp437.hpp"
#include "i18n/translate.hpp"
#include "screens/range_messages.hpp"

namespace quelvandor {
namespace {

// What an answer does to the value offered: 0 or less keeps it.
enum class AnswerEffect { keep, replace, refuse };

AnswerEffect effect_of(double answer) {
    if (!(answer > 0)) return AnswerEffect::keep;
    return answer == std::floor(answer) ? AnswerEffect::replace : AnswerEffect::refuse;
}

// Asks `prompt` until the answer is not a fraction; gives the value typed, or the one offered
// when the answer keeps it. Values beyond `largest` come back as `largest` + 1 so that they
// stay refusable without overflowing an int.
std::optional<int> ask_field(Console& console, std::string_view prompt, std::optional<int> offered,
                             int largest, AskedRange asked,
                             std::optional<PromptPlace> place = std::nullopt) {
    for (;;) {
        const double answer =
            place ? console.read_number_in_place(*place, prompt, QuestionMark::yes, asked)
                  : console.read_number(prompt, QuestionMark::yes, asked);
        switch (effect_of(answer)) {
            case AnswerEffect::keep: return offered;
            case AnswerEffect::replace:
                return answer > largest ? largest + 1 : static_cast<int>(answer);
            case AnswerEffect::refuse: break;
        }
    }
}

// The header, and the computer's date the prompts offer.
TodayFields write_header(Console& console) {
    console.write_line();
    console.write_line(cells_of(_("use enter for current computer calendar values")));
    console.write_line();
    return today_fields(console.today_text());
}

// A refused year stays offered: Enter at the next prompt refuses it again.
int enter_year(Console& console, int offered) {
    int year = offered;
    for (;;) {
        console.write_line();
        console.write_line();
        year = *ask_field(console, cells_of(_("year")), year, last_supported_year,
                          AskedRange{first_supported_year, last_supported_year});
        if (year < first_supported_year) {
            warn_too_early(console, true);
        } else if (year > last_supported_year) {
            warn_too_late(console, true);
        } else {
            return year;
        }
    }
}

int enter_month_of_year(Console& console, int offered) {
    std::optional<int> month = offered;
    for (;;) {
        month = ask_field(console, cells_of(_("month")), month, 12, AskedRange{1, 12});
        if (month && 1 <= *month && *month <= 12) return *month;
        month.reset();
    }
}

int enter_day_of_month(Console& console, int year, int month, int offered,
                       std::optional<PromptPlace> place) {
    const int days = days_in_month(month, is_leap_year(year));
    std::optional<int> day = offered;
    for (;;) {
        day = ask_field(console, cells_of(_("day")), day, 31, AskedRange{1, days}, place);
        if (day && 1 <= *day && *day <= days) return *day;
        day.reset();
    }
}

}  // namespace

GregorianDate enter_date(Console& console) {
    const TodayFields today = write_header(console);
    const int year = enter_year(console, today.year);
    const int month = enter_month_of_year(console, today.month);
    return {year, month, enter_day_of_month(console, year, month, today.day, std::nullopt)};
}

GregorianDate enter_month(Console& console) {
    const TodayFields today = write_header(console);
    const int year = enter_year(console, today.year);
    return {year, enter_month_of_year(console, today.month), 1};
}

GregorianDate enter_day(Console& console, int year, int month, std::optional<PromptPlace> place) {
    return {year, month, enter_day_of_month(console, year, month, 1, place)};
}

}  // namespace quelvandor
