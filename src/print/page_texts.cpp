// The phrases of the printed pages, one literal each.
#include "print/page_texts.hpp"

#include <array>

#include "calendar/calendar_expects.hpp"
#include "calendar/name_tables.hpp"
#include "calendar/rule.hpp"
#include "i18n/message_format.hpp"
#include "i18n/translate.hpp"

namespace quelvandor {

std::string filled(std::string_view phrase, std::initializer_list<std::string_view> values) {
    return format_message(phrase, values);
}

std::string capitalized(std::string_view text) {
    std::string result{text};
    if (result.empty()) return result;
    const auto first = static_cast<unsigned char>(result[0]);
    if ('a' <= first && first <= 'z') {
        result[0] = static_cast<char>(first - ('a' - 'A'));
    } else if (first == 0xC3 && result.size() > 1) {
        // U+00E0..U+00FE, two bytes 0xC3 0xA0..0xBE, less the division sign U+00F7.
        const auto second = static_cast<unsigned char>(result[1]);
        if (0xA0 <= second && second <= 0xBE && second != 0xB7) {
            result[1] = static_cast<char>(second - 0x20);
        }
    }
    return result;
}

std::string_view gregorian_month_name(int month) {
    static constexpr std::array<const char*, 12> names{
        N_("January"), N_("February"), N_("March"),     N_("April"),   N_("May"),      N_("June"),
        N_("July"),    N_("August"),   N_("September"), N_("October"), N_("November"), N_("December")};
    calendar_expects(1 <= month && month <= 12);
    return _(names[static_cast<std::size_t>(month - 1)]);
}

std::string weekday_name(int column) {
    static constexpr std::array<const char*, 7> names{
        N_("Sunday"),   N_("Monday"), N_("Tuesday"), N_("Wednesday"),
        N_("Thursday"), N_("Friday"), N_("Saturday")};
    calendar_expects(0 <= column && column <= 6);
    return capitalized(_(names[static_cast<std::size_t>(column)]));
}

namespace {

std::string month_and_day(NewYearsDay day) {
    // TRANSLATORS: a new year's day: %1$s the month's name, %2$s the day.
    return filled(C_("new year's day", "%1$s %2$s"), {gregorian_month_name(day.month),
                                                    std::to_string(day.day)});
}

}  // namespace

std::string PageTexts::rule_line(std::string_view rule_name, const Correlation& correlation) {
    const auto offset = fixed_year_start_offset(correlation);
    if (!offset) return _("Caso's correlation: a count unbroken by leap days");
    return filled(_("%1$s rule: new year's day on %2$s"),
                  {rule_name, month_and_day(new_years_day_of(*offset))});
}

namespace {

std::string month_and_year(int year, int month) {
    // TRANSLATORS: a month page's title: %1$s the month's name, %2$s the year.
    return filled(C_("month and year", "%1$s %2$s"), {gregorian_month_name(month), std::to_string(year)});
}

}  // namespace

std::string PageTexts::month_title(int year, int month) {
    return capitalized(month_and_year(year, month));
}

std::string PageTexts::months_running_label() { return _("Twenty-day months"); }

std::string PageTexts::list_separator() { return "  \u00B7  "; }

std::string PageTexts::full_date(GregorianDate date) {
    // TRANSLATORS: a date: %1$s the month's name, %2$s the day, %3$s the year.
    return filled(_("%1$s %2$s, %3$s"), {gregorian_month_name(date.month), std::to_string(date.day),
                                   std::to_string(date.year)});
}

std::string PageTexts::solar_month_place(SolarMonth month, int day) {
    // TRANSLATORS: a day's place: %1$s the twenty-day month's name, %2$s the day in it.
    return filled(C_("twenty-day month and day", "%1$s %2$s"),
                  {NameTables::solar_month_names[month], std::to_string(day)});
}

std::string PageTexts::leap_day() { return _("leap day"); }

std::string PageTexts::uncounted() { return _("uncounted: no number, no sign"); }

std::string PageTexts::ceremony_for(std::string_view deity) {
    return filled(_("ceremony for %s"), {translated_name(deity)});
}

std::string PageTexts::week_lord(std::string_view deity) {
    // TRANSLATORS: on the first day of a thirteen-day week (trecena): %s its ruling deity.
    return filled(_("week lord: %s"), {translated_name(deity)});
}

std::string PageTexts::moveable_ceremony() { return _("moveable ceremony"); }

std::string PageTexts::legend_gregorian_day() { return _("the Gregorian day"); }

std::string PageTexts::legend_solar_place() {
    return _("the day's place in its twenty-day month");
}

std::string PageTexts::legend_number() {
    return _("the number of the count, in digits and in dots by fives");
}

std::string PageTexts::legend_sign() { return _("the day sign: its picture, name and meaning"); }

std::string PageTexts::legend_notes() {
    return _("the deities of the day: a patron, a week's lord, a ceremony");
}

std::string PageTexts::legend_month_start() {
    return _("the first day of a twenty-day month, with its patron");
}

std::string PageTexts::legend_week_start() {
    return _("the first day of a thirteen-day week, with its lord");
}

std::string PageTexts::legend_nemontemi() { return _("the five Nemontemi days"); }

std::string PageTexts::legend_empty_cell() { return _("no day of this month"); }

std::string PageTexts::legend_uncounted() { return _("the uncounted leap day"); }

std::string PageTexts::subtitle() { return _("The calendar of the Aztecs of Mexico"); }

std::string PageTexts::bearer_line(DayOfCount bearer) {
    // TRANSLATORS: a year's bearer: %1$s its number, %2$s its sign, %3$s the sign's meaning.
    return filled(C_("bearer and meaning", "%1$s %2$s (%3$s)"),
                  {std::to_string(bearer.number.value()), NameTables::sign_names[bearer.sign],
                   translated_name(NameTables::sign_translations[bearer.sign])});
}

namespace {

std::string count_text(DayOfCount count) {
    return std::to_string(count.number.value()) + " " +
           std::string(NameTables::sign_names[count.sign]);
}

std::string day_of_month(GregorianDate date) {
    // TRANSLATORS: a day of a month without its year: %1$s the month's name, %2$s the day.
    return filled(C_("day and month", "%1$s %2$s"),
                  {gregorian_month_name(date.month), std::to_string(date.day)});
}

}  // namespace

std::string PageTexts::bearer_until(DayOfCount bearer, GregorianDate last) {
    // TRANSLATORS: the year a month's first days lie in: %1$s its bearer ("13 calli"), %2$s
    // the year's last day in the month ("February 1").
    return filled(_("%1$s to %2$s"), {count_text(bearer), day_of_month(last)});
}

std::string PageTexts::bearer_from(DayOfCount bearer, GregorianDate first) {
    // TRANSLATORS: the year a month's later days lie in: %1$s its bearer ("1 tochtli"), %2$s
    // the year's first day in the month ("February 2").
    return filled(_("%1$s from %2$s"), {count_text(bearer), day_of_month(first)});
}

std::string PageTexts::bearer_whole(DayOfCount bearer) {
    // TRANSLATORS: the one year a whole month lies in: %s its bearer ("1 tochtli").
    return filled(_("The year %s"), {count_text(bearer)});
}

std::string PageTexts::year_bearer() { return C_("title page", "Year bearer"); }

std::string PageTexts::year_bearer_until(GregorianDate last) {
    // TRANSLATORS: heading the bearer of the solar year that runs within the Gregorian year
    // up to %s ("February 1").
    return filled(_("Year bearer until %s"), {day_of_month(last)});
}

std::string PageTexts::year_bearer_from(GregorianDate first) {
    // TRANSLATORS: heading the bearer of the solar year that runs from %s ("February 2") to
    // the Gregorian year's end.
    return filled(_("Year bearer from %s"), {day_of_month(first)});
}

std::string PageTexts::nemontemi_of_no_year(GregorianDate first, GregorianDate last) {
    // TRANSLATORS: beginning a line of the title page, under Caso's correlation: %1$s and
    // %2$s the Nemontemi's first and last days ("September 28", "October 2").
    return filled(_("%1$s to %2$s: the Nemontemi, of no year"),
                  {day_of_month(first), day_of_month(last)});
}

std::string PageTexts::uncounted_of_no_year(GregorianDate day) {
    // TRANSLATORS: beginning a line of the title page: %s the uncounted day ("February 1").
    return filled(_("%s: the uncounted leap day, of no year"), {day_of_month(day)});
}

std::string PageTexts::table_year(DayOfCount bearer) {
    // TRANSLATORS: heading the rows of one solar year in the title page's table: %1$s and
    // %2$s its bearer's number and sign, %3$s the sign's meaning.
    return filled(C_("table's year", "The year %1$s %2$s (%3$s)"),
                  {std::to_string(bearer.number.value()), NameTables::sign_names[bearer.sign],
                   translated_name(NameTables::sign_translations[bearer.sign])});
}

std::string PageTexts::table_date(GregorianDate date, int year) {
    return date.year == year ? day_of_month(date) : full_date(date);
}

std::string PageTexts::table_legend_nemontemi() { return _("Shaded: the five Nemontemi"); }

std::string PageTexts::table_legend_outside(int year) {
    // TRANSLATORS: %s the year of the title page; the dates of the table outside it are
    // written with their year, in grey.
    return filled(_("A date with its year, in grey, lies outside %s"), {std::to_string(year)});
}

std::string PageTexts::table_heading_month() { return C_("table heading", "Twenty-day month"); }
std::string PageTexts::table_heading_from() { return _("From"); }
std::string PageTexts::table_heading_to() { return _("To"); }
std::string PageTexts::table_heading_patron() { return _("Patron"); }

std::string PageTexts::uncounted_row() { return _("Uncounted leap day"); }

std::string PageTexts::title_note(const Correlation& correlation) {
    if (!fixed_year_start_offset(correlation)) {
        return _("The vague year of 365 days, every year: eighteen twenty-day months from "
                 "Izcalli to Tititl and the five Nemontemi, so that it begins a day earlier every "
                 "four years. Its days carry the 260-day count, a number 1 to 13 and one of twenty "
                 "signs, both advancing each day, leap days included.");
    }
    return _("The solar year of 365 days: eighteen twenty-day months and the five Nemontemi. "
             "Its days carry the 260-day count, a number 1 to 13 and one of twenty signs, both "
             "advancing each day; a Gregorian leap day is passed over.");
}

std::string PageTexts::document_title(int year, std::optional<int> month,
                                      std::string_view rule_name, const Correlation& correlation) {
    // Within the phrase, the month as the language writes it mid-sentence.
    const std::string period = month ? month_and_year(year, *month) : std::to_string(year);
    if (!fixed_year_start_offset(correlation)) {
        // TRANSLATORS: a PDF's title: %s the year, or a month and its year ("October 2026").
        return filled(_("Aztec calendar %s (Caso's correlation)"), {period});
    }
    // TRANSLATORS: a PDF's title: %1$s the year, or a month and its year ("October 2026");
    // %2$s the rule's name.
    return filled(_("Aztec calendar %1$s (%2$s rule)"), {period, rule_name});
}

}  // namespace quelvandor
