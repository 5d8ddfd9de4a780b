// The first half of the hours screen: the six sunrise and sunset values asked, checked,
// shown back and confirmed.
#include <optional>
#include <string>
#include <string_view>

#include "calendar/ascii_text.hpp"
#include "i18n/cp437.hpp"
#include "i18n/translate.hpp"
#include "screens/hours/clock_time.hpp"
#include "screens/hours/hours_screen.hpp"

namespace quelvandor {
namespace {

struct Entry {
    std::string prompt;
    double low;
    double high;
    std::string refusal;
};

Entry hour_entry(const char* prompt) {
    return {cells_of(prompt), 1, 12, cells_of(_("VALUE MUST BE 1 - 12"))};
}
Entry minutes_entry(const char* prompt) {
    return {cells_of(prompt), 0, 59, cells_of(_("VALUE MUST BE 0 - 59"))};
}

enum class BlankLine { no, before_each_ask };

// Asks until the value lies in the entry's range. An explicit 0 (or an empty line) takes
// `instead_of_zero` when one is given, before the range is checked.
double ask(Console& console, const Entry& entry, BlankLine blank_line,
           std::optional<double> instead_of_zero = std::nullopt) {
    for (;;) {
        if (blank_line == BlankLine::before_each_ask) console.write_line();
        double value = console.read_number(
            entry.prompt, QuestionMark::yes,
            AskedRange{static_cast<int>(entry.low), static_cast<int>(entry.high)});
        if (value == 0 && instead_of_zero) value = *instead_of_zero;
        if (value >= entry.low && value <= entry.high) return value;
        console.write_line();
        console.write_line(entry.refusal);
    }
}

SunTimes ask_six_values(Console& console) {
    SunTimes t;
    t.sunrise_hour = ask(console, hour_entry(_("SUNRISE HOUR")), BlankLine::before_each_ask);
    t.sunrise_minutes = ask(console, minutes_entry(_("SUNRISE MINUTES")), BlankLine::no);
    t.sunset_hour = ask(console, hour_entry(_("SUNSET HOUR")), BlankLine::no);
    t.sunset_minutes = ask(console, minutes_entry(_("SUNSET MINUTES")), BlankLine::no);
    console.write_line();
    console.write_line();
    console.write_line(cells_of(
        _("Enter values for next day, or use <enter> alone to enter the same sunrise time")));
    t.next_sunrise_hour = ask(console, hour_entry(_("NEXT-DAY SUNRISE HOUR")),
                              BlankLine::before_each_ask, t.sunrise_hour);
    t.next_sunrise_minutes = ask(console, minutes_entry(_("NEXT-DAY SUNRISE MINUTES")),
                                 BlankLine::no, t.sunrise_minutes);
    return t;
}

void write_confirmation_line(Console& console, std::string_view label, double hour,
                             double minutes, bool afternoon) {
    console.write_text(label);
    // Whole entries show as typed; an entry with a fraction shows the clock time it stands for.
    write_clock_time(console, clock_time_of(hour, minutes, afternoon));
    console.write_line();
}

// The answer is the letter alone, in either case.
bool answers_with(std::string_view answer, std::string_view letter) {
    return answer.size() == 1 && letter.size() == 1 &&
           ascii_lower(answer.front()) == ascii_lower(letter.front());
}

// Y and N are taken in every language, beside the letters the question shows in it.
bool confirmed(Console& console) {
    // TRANSLATORS: the letter that answers yes to "IS THIS CORRECT? (Y/N)", as that question
    // shows it; Y is taken too. One ASCII letter.
    const std::string_view yes = C_("answer", "Y");
    // TRANSLATORS: the letter that answers no to "IS THIS CORRECT? (Y/N)", as that question
    // shows it; N is taken too. One ASCII letter.
    const std::string_view no = C_("answer", "N");
    for (;;) {
        console.write_line();
        const std::string answer = console.read_text(cells_of(_("IS THIS CORRECT? (Y/N)")), QuestionMark::yes);
        if (answers_with(answer, "Y") || answers_with(answer, yes)) return true;
        if (answers_with(answer, "N") || answers_with(answer, no)) return false;
    }
}

// The refusal of times that leave the day or the night without length, which only entries
// with a fraction can give; nothing when both are positive.
std::optional<std::string> order_refusal(const SunTimes& t) {
    if (!(daylight_minutes(t) > 0)) return cells_of(_("SUNSET MUST COME AFTER SUNRISE"));
    if (!(night_minutes(t) > 0)) return cells_of(_("NEXT-DAY SUNRISE MUST COME AFTER SUNSET"));
    return std::nullopt;
}

}  // namespace

SunTimes enter_sun_times(Console& console) {
    console.set_mode(Layout::cells_8x14);
    console.set_color(Colour::magenta);
    console.tab_to(17);
    console.write_line(cells_of(_("HOUR CONVERSION, MESOAMERICAN TO MODERN")));
    console.write_line();
    console.set_color(Colour::cyan);
    console.write_line(
        cells_of(_("Enter Sunrise and Sunset Hours. Sunrise assumes AM, Sunset assumes PM")));
    console.write_line(cells_of(_("Midnight = 12 AM, Noon = 12 PM")));
    console.write_line();
    // Each "N" asks all six again below what stands, without clearing the screen.
    for (;;) {
        const SunTimes t = ask_six_values(console);
        console.write_line();
        console.write_line();
        write_confirmation_line(console, cells_of(_("SUNRISE TIME - ")), t.sunrise_hour, t.sunrise_minutes,
                                false);
        write_confirmation_line(console, cells_of(_("SUNSET TIME - ")), t.sunset_hour, t.sunset_minutes,
                                true);
        write_confirmation_line(console, cells_of(_("NEXT-DAY SUNRISE TIME - ")), t.next_sunrise_hour,
                                t.next_sunrise_minutes, false);
        if (!confirmed(console)) continue;
        const auto refusal = order_refusal(t);
        if (!refusal) return t;
        console.write_line();
        console.write_line(*refusal);
    }
}

HoursExit hours_screen(Console& console) {
    return show_hour_table(console, divide_hours(enter_sun_times(console)));
}

}  // namespace quelvandor
