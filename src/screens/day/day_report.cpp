// The report of one day: its count, its place in the solar year, its rulers and its ceremony.
#include "screens/day/day_report.hpp"

#include <string>

#include "calendar/ceremonies.hpp"
#include "calendar/name_tables.hpp"
#include "calendar/solar_year.hpp"
#include "i18n/cp437.hpp"
#include "console/number_form.hpp"
#include "i18n/message_format.hpp"
#include "i18n/translate.hpp"
#include "screens/shown_names.hpp"

namespace quelvandor {

void write_date_line(Console& console, GregorianDate date) {
    console.write_line(shown_date(date.year, date.month, date.day));
}

void write_day_report(Console& console, GregorianDate date, const DayPlace& place) {
    console.clear_screen();
    console.write_text(cells_of(_("date:  ")));
    write_date_line(console, date);
    if (place.uncounted) {
        console.write_line(cells_of(_("leap year day - uncounted")));
        return;
    }

    const DayNumber number = place.count.number;
    const DaySign sign = place.count.sign;
    // Row 2: the number's name from column 2, the sign's from column 23.
    const std::string_view number_name = NameTables::number_names[number];
    console.write_text(" ");
    console.write_text(number_name);
    console.write_spaces(21 - static_cast<int>(number_name.size()));
    console.write_line(NameTables::sign_names[sign]);
    // Row 3: the number's last digit in column 3, the sign's meaning under its name.
    if (number.value() < 10) console.write_text(" ");
    console.write_number(number.value());
    console.write_spaces(18);
    console.write_text(shown_text(NameTables::sign_translations[sign]));
    console.write_text(" #");
    console.write_line(format_number(sign.value()).substr(1));

    const SolarMonth month = place.solar_month;
    if (month == nemontemi) {
        console.write_line(cells_of(_("the Nemontemi - the five useless days")));
    } else {
        // TRANSLATORS: %1$s the day of the twenty-day month with a blank on either side, %2$s
        // the month's Nahuatl name.
        console.write_line(format_message(
            cells_of(_("day%1$sin the month of %2$s")),
            {format_number(place.solar_month_day) + ' ', NameTables::solar_month_names[month]}));
        // TRANSLATORS: %s the deity or deities the twenty-day month honours.
        console.write_line(format_message(cells_of(_("honoring %s")),
                                          {shown_text(NameTables::month_patrons[month])}));
    }
    console.write_line();
    console.write_line(
        format_message(cells_of(_("day ruler - %s")), {NameTables::day_rulers[sign]}));
    console.write_line();

    const DaySign week_sign = week_first_sign(number, sign);
    // TRANSLATORS: %s the sign of the day numbered 1 that opens the thirteen-day week.
    console.write_line(
        format_message(cells_of(_("week of 1 %s")), {NameTables::sign_names[week_sign]}));
    console.write_line(
        format_message(cells_of(_("week ruler - %s")), {NameTables::week_rulers[week_sign]}));
    console.write_line();
}

void write_day_analysis(Console& console, GregorianDate date, const DayPlace& place) {
    write_day_report(console, date, place);
    write_ceremony_lines(console, place.count.number, place.count.sign);
}

void write_ceremony_lines(Console& console, DayNumber number, DaySign sign) {
    const int index = moveable_ceremony(number, sign);
    if (index == 0) {
        console.write_line();
        console.write_line();
        return;
    }
    console.write_line(cells_of(_("day of moveable ceremony ")));
    console.write_line(format_message(
        cells_of(_("in honor  of %s")),
        {shown_text(NameTables::ceremony_patrons[CeremonyIndex{index}])}));
}

}  // namespace quelvandor
