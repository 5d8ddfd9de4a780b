// Looking the name tables' texts up in the catalogue.
#include "reports/shown_names.hpp"

#include "i18n/cp437.hpp"
#include "i18n/message_format.hpp"
#include "i18n/translate.hpp"

namespace quelvandor {

std::string shown_text(std::string_view table_text) {
    return cells_of(translated_name(table_text));
}

namespace {

std::string_view without_padding(std::string_view abbreviation) {
    const std::size_t end = abbreviation.find_last_not_of(' ');
    return abbreviation.substr(0, end == std::string_view::npos ? 0 : end + 1);
}

// Every month's abbreviation, looked up once.
std::array<std::string, 12> abbreviation_table() {
    std::array<std::string, 12> table;
    for (int month = 1; month <= 12; ++month) {
        table[static_cast<std::size_t>(month - 1)] = shown_month_abbreviation(month);
    }
    return table;
}

}  // namespace

std::string shown_month_abbreviation(int month) {
    // Both views end where their literal does.
    const std::string_view key = NameTables::month_abbreviations[GregorianMonth{month}];
    return cells_of(translated_in(key.data(), month_abbreviation(month).data()));
}

std::string shown_month_short_name(int month) {
    return std::string(without_padding(shown_month_abbreviation(month)));
}

DateLineWords::DateLineWords()
    // The values are offered in several forms and a language uses those it needs, so the
    // message is no C format that must use them all.
    // TRANSLATORS: a date line: %1$s is the month's abbreviation as the table holds it (four
    // cells, three for December), %2$s the day and %3$s the year with a blank on either side;
    // %4$s is the abbreviation without its padding, %5$s the day and %6$s the year alone.
    /* xgettext:no-c-format */
    : format(cells_of(_("%1$s%2$s%3$s"))),
      abbreviations(abbreviation_table()),
      // TRANSLATORS: a year before the year 1: %s is its number counted back from 1 BCE.
      before_common_era(cells_of(_("%s BCE"))),
      // TRANSLATORS: after a date written in the Julian calendar, before 15 October 1582.
      julian(cells_of(_("(Julian)"))) {}

std::string shown_date(int year, int month, int day) {
    return shown_date(DateLineWords{}, year, month, day);
}

namespace {

std::string shown_date(const DateLineWords& words, std::string_view year_text, int month,
                       int day) {
    const std::string day_digits = std::to_string(day);
    const std::string year_digits(year_text);
    const std::string_view abbreviation = words.abbreviations[static_cast<std::size_t>(month - 1)];
    return format_message(words.format,
                          {abbreviation, ' ' + day_digits + ' ', ' ' + year_digits + ' ',
                           without_padding(abbreviation), day_digits, year_digits});
}

}  // namespace

std::string shown_date(const DateLineWords& words, int year, int month, int day) {
    return shown_date(words, std::to_string(year), month, day);
}

std::string shown_date(const DateLineWords& words, CivilDate date) {
    // Astronomical year 0 is 1 BCE.
    const std::string year = date.year >= 1
                                 ? std::to_string(date.year)
                                 : format_message(words.before_common_era, {std::to_string(1 - date.year)});
    std::string text = shown_date(words, year, date.month, date.day);
    if (date.calendar == CivilCalendar::julian) {
        if (!text.empty() && text.back() != ' ') text += ' ';
        text += words.julian;
    }
    return text;
}

}  // namespace quelvandor
