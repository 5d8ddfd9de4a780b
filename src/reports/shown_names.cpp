// Looking the name tables' texts up in the catalogue.
#include "reports/shown_names.hpp"

#include "i18n/cp437.hpp"
#include "i18n/message_format.hpp"
#include "i18n/translate.hpp"

namespace quelvandor {

std::string shown_text(std::string_view table_text) {
    return cells_of(translated_name(table_text));
}

std::string shown_month_abbreviation(int month) {
    const std::string table = cells_of(_(NameTables::month_abbreviations.data()));
    // A catalogue's table that is not twelve abbreviations of four cells, December's three, is
    // not used.
    if (table.size() != NameTables::month_abbreviations.size()) {
        return std::string(month_abbreviation(month));
    }
    return table.substr(static_cast<std::size_t>(4 * (month - 1)), 4);
}

std::string shown_month_short_name(int month) {
    std::string name = shown_month_abbreviation(month);
    name.erase(name.find_last_not_of(' ') + 1);
    return name;
}

std::string shown_date(int year, int month, int day) {
    const std::string day_digits = std::to_string(day);
    const std::string year_digits = std::to_string(year);
    // The values are offered in several forms and a language uses those it needs, so the
    // message is no C format that must use them all.
    // TRANSLATORS: a date line: %1$s is the month's abbreviation as the table holds it (four
    // cells, three for December), %2$s the day and %3$s the year with a blank on either side;
    // %4$s is the abbreviation without its padding, %5$s the day and %6$s the year alone.
    /* xgettext:no-c-format */
    return format_message(cells_of(_("%1$s%2$s%3$s")),
                          {shown_month_abbreviation(month), ' ' + day_digits + ' ',
                           ' ' + year_digits + ' ', shown_month_short_name(month), day_digits,
                           year_digits});
}

}  // namespace quelvandor
