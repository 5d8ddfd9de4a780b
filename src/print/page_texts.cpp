// The phrases of the printed pages, one literal each.
#include "print/page_texts.hpp"

#include <array>

#include "calendar/calendar_expects.hpp"
#include "calendar/name_tables.hpp"
#include "calendar/year_start_rules.hpp"

namespace quelvandor {

std::string filled(std::string_view phrase, std::initializer_list<std::string_view> values) {
    std::string text;
    std::size_t next = 0;
    for (std::size_t i = 0; i < phrase.size(); ++i) {
        // [i, j]: "%%", "%s", or "%" digits "$s".
        std::size_t j = i + 1;
        if (phrase[i] != '%' || j == phrase.size()) {
            text += phrase[i];
            continue;
        }
        if (phrase[j] == '%') {
            text += '%';
            i = j;
            continue;
        }
        std::size_t position = 0;
        for (; j < phrase.size() && phrase[j] >= '0' && phrase[j] <= '9'; ++j) {
            position = position * 10 + static_cast<std::size_t>(phrase[j] - '0');
        }
        const bool numbered =
            position > 0 && j + 1 < phrase.size() && phrase[j] == '$' && phrase[j + 1] == 's';
        if (numbered) {
            ++j;
        } else if (position != 0 || phrase[j] != 's') {
            text += phrase[i];  // no conversion: the percent sign stands for itself
            continue;
        }
        const std::size_t index = numbered ? position - 1 : next++;
        if (index < values.size()) text += *(values.begin() + index);
        i = j;
    }
    return text;
}

std::string_view gregorian_month_name(int month) {
    static constexpr std::array<std::string_view, 12> names{
        "January", "February", "March",     "April",   "May",      "June",
        "July",    "August",   "September", "October", "November", "December"};
    calendar_expects(1 <= month && month <= 12);
    return names[static_cast<std::size_t>(month - 1)];
}

std::string_view weekday_name(int column) {
    static constexpr std::array<std::string_view, 7> names{
        "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    calendar_expects(0 <= column && column <= 6);
    return names[static_cast<std::size_t>(column)];
}

namespace {

std::string month_and_day(NewYearsDay day) {
    return filled("%1$s %2$s", {gregorian_month_name(day.month), std::to_string(day.day)});
}

}  // namespace

std::string PageTexts::rule_line(std::string_view rule_name, const Correlation& correlation) {
    const auto offset = fixed_year_start_offset(correlation);
    if (!offset) return "Caso's correlation: a count unbroken by leap days";
    return filled("%1$s rule: new year's day on %2$s",
                  {rule_name, month_and_day(new_years_day_of(*offset))});
}

std::string PageTexts::month_title(int year, int month) {
    return filled("%1$s %2$s", {gregorian_month_name(month), std::to_string(year)});
}

std::string PageTexts::months_running_label() { return "Twenty-day months"; }

std::string PageTexts::list_separator() { return "  \u00B7  "; }

std::string PageTexts::full_date(GregorianDate date) {
    return filled("%1$s %2$s, %3$s", {gregorian_month_name(date.month), std::to_string(date.day),
                                   std::to_string(date.year)});
}

std::string PageTexts::solar_month_place(SolarMonth month, int day) {
    return filled("%1$s %2$s", {NameTables::solar_month_names[month], std::to_string(day)});
}

std::string PageTexts::leap_day() { return "leap day"; }

std::string PageTexts::uncounted() { return "uncounted: no number, no sign"; }

std::string PageTexts::ceremony_for(std::string_view deity) {
    return filled("ceremony for %s", {deity});
}

std::string PageTexts::legend() {
    return "In each day: the Gregorian day; its place in the twenty-day month; the number of "
           "the 260-day count in digits and in dots, as the codices write it; the sign and its "
           "meaning. A bar: the first day of a twenty-day month, with its patron. Shaded: the "
           "Nemontemi.";
}

std::string PageTexts::subtitle() { return "The calendar of the Aztecs of Mexico"; }

std::string PageTexts::bearer_line(DayOfCount bearer) {
    return filled("Year bearer: %1$s %2$s (%3$s)",
                  {std::to_string(bearer.number.value()), NameTables::sign_names[bearer.sign],
                   NameTables::sign_translations[bearer.sign]});
}

std::string PageTexts::vague_year_start(GregorianDate first_izcalli) {
    return filled("The vague year from 1 Izcalli, %s:", {full_date(first_izcalli)});
}

std::string PageTexts::year_before(DayOfCount bearer, GregorianDate tititl_ends) {
    return filled("Until %1$s, the year %2$s %3$s (%4$s); the five Nemontemi that follow belong "
                  "to no year.",
                  {full_date(tititl_ends), std::to_string(bearer.number.value()),
                   NameTables::sign_names[bearer.sign], NameTables::sign_translations[bearer.sign]});
}

std::string PageTexts::table_heading_month() { return "Twenty-day month"; }
std::string PageTexts::table_heading_from() { return "From"; }
std::string PageTexts::table_heading_to() { return "To"; }
std::string PageTexts::table_heading_patron() { return "Patron"; }

std::string PageTexts::uncounted_row() { return "Uncounted leap day"; }

std::string PageTexts::title_note(const Correlation& correlation) {
    if (!fixed_year_start_offset(correlation)) {
        return "The vague year of 365 days, every year: eighteen twenty-day months from Izcalli "
               "to Tititl and the five Nemontemi, so that it begins a day earlier every four "
               "years. Its days carry the 260-day count, a number 1 to 13 and one of twenty "
               "signs, both advancing each day, leap days included.";
    }
    return "The solar year of 365 days: eighteen twenty-day months and the five Nemontemi. "
           "Its days carry the 260-day count, a number 1 to 13 and one of twenty signs, both "
           "advancing each day; a Gregorian leap day is passed over.";
}

std::string PageTexts::document_title(int year, std::string_view rule_name,
                                      const Correlation& correlation) {
    if (!fixed_year_start_offset(correlation)) {
        return filled("Aztec calendar %s (Caso's correlation)", {std::to_string(year)});
    }
    return filled("Aztec calendar %1$s (%2$s rule)", {std::to_string(year), rule_name});
}

}  // namespace quelvandor
