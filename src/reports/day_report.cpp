// The day analysis's rows, cell for cell as the console's writing puts them: numbers in the
// number form (a blank for the sign, the digits, a trailing blank), the names placed by blanks.
#include "reports/day_report.hpp"

#include <algorithm>

#include "calendar/ceremonies.hpp"
#include "calendar/name_tables.hpp"
#include "calendar/year_bearer.hpp"
#include "i18n/cp437.hpp"
#include "i18n/message_format.hpp"
#include "i18n/translate.hpp"
#include "reports/shown_names.hpp"

namespace quelvandor {
namespace {

constexpr std::size_t row_cells = 80;

// A line as written from column 1 and ended by a line break: a row, or more where it wraps.
void add_line(std::vector<std::string>& rows, std::string line) {
    while (line.size() > row_cells) {
        rows.emplace_back(line, 0, row_cells);
        line.erase(0, row_cells);
    }
    rows.push_back(std::move(line));
}

// A whole number in the console's number form without its trailing blank: " 15".
std::string number_form(int value) {
    std::string text(1, value < 0 ? '-' : ' ');
    text += std::to_string(value < 0 ? -value : value);
    return text;
}

DayNames names_of(const DayPlace& place, DaySign week_sign, int ceremony) {
    const DaySign sign = place.count.sign;
    return {NameTables::number_names[place.count.number],
            NameTables::sign_names[sign],
            NameTables::sign_translations[sign],
            NameTables::solar_month_names[place.solar_month],
            NameTables::month_patrons[place.solar_month],
            NameTables::day_rulers[sign],
            NameTables::sign_names[week_sign],
            NameTables::week_rulers[week_sign],
            ceremony == 0 || !ceremony_patron_recorded(CeremonyIndex{ceremony})
                ? std::string_view{}
                : NameTables::ceremony_patrons[CeremonyIndex{ceremony}]};
}

void add_report_lines(std::vector<std::string>& rows, const DayReport& day,
                      const DayReportWords& words) {
    const DayNumber number = day.place.count.number;
    const DaySign sign = day.place.count.sign;
    // Row 2: the number's name from column 2, the sign's from column 23.
    std::string names = " ";
    names += day.names.number;
    names.append(static_cast<std::size_t>(std::max(0, 21 - static_cast<int>(day.names.number.size()))),
                 ' ');
    names += day.names.sign;
    add_line(rows, std::move(names));
    // Row 3: the number's last digit in column 3, the sign's meaning under its name.
    std::string meaning = number.value() < 10 ? " " : "";
    meaning += number_form(number.value());
    meaning += ' ';
    meaning.append(18, ' ');
    meaning += words.sign_meanings[sign];
    meaning += " #";
    meaning += std::to_string(sign.value());
    add_line(rows, std::move(meaning));

    if (day.place.solar_month == nemontemi) {
        add_line(rows, words.nemontemi);
    } else {
        add_line(rows, format_message(words.month_day,
                                      {number_form(day.place.solar_month_day) + ' ',
                                       day.names.solar_month}));
        add_line(rows, format_message(words.honoring, {words.month_patrons[day.place.solar_month]}));
    }
    add_line(rows, {});
    add_line(rows, format_message(words.day_ruler, {day.names.day_ruler}));
    add_line(rows, {});
    add_line(rows, format_message(words.week, {day.names.week_sign}));
    add_line(rows, format_message(words.week_ruler, {day.names.week_ruler}));
    add_line(rows, {});
}

void add_ceremony_lines(std::vector<std::string>& rows, int ceremony,
                        const DayReportWords& words) {
    if (ceremony == 0) {
        add_line(rows, {});
        add_line(rows, {});
        return;
    }
    add_line(rows, words.ceremony);
    add_line(rows, format_message(words.in_honor, {words.ceremony_patrons[CeremonyIndex{ceremony}]}));
}

}  // namespace

DayReportWords::DayReportWords()
    : date(cells_of(_("date:  "))),
      uncounted(cells_of(_("leap year day - uncounted"))),
      nemontemi(cells_of(_("the Nemontemi - the five useless days"))),
      // TRANSLATORS: %1$s the day of the twenty-day month with a blank on either side, %2$s
      // the month's Nahuatl name.
      month_day(cells_of(_("day%1$sin the month of %2$s"))),
      // TRANSLATORS: %s the deity or deities the twenty-day month honours.
      honoring(cells_of(_("honoring %s"))),
      day_ruler(cells_of(_("day ruler - %s"))),
      // TRANSLATORS: %s the sign of the day numbered 1 that opens the thirteen-day week.
      week(cells_of(_("week of 1 %s"))),
      week_ruler(cells_of(_("week ruler - %s"))),
      ceremony(cells_of(_("day of moveable ceremony "))),
      in_honor(cells_of(_("in honor  of %s"))) {}

DayFacts day_facts(GregorianDate date, const DayPlace& place, DateCalendar calendar) {
    const DayNumber number = place.count.number;
    const DaySign sign = place.count.sign;
    const DaySign week_sign = week_first_sign(number, sign);
    // The uncounted day's count is the fixed year's sign 3, on which no ceremony falls.
    const int ceremony = moveable_ceremony(number, sign);
    // An anchor of one's own may give its years bearers outside the round of 52.
    const bool in_round = place.year_bearer && is_year_bearer(*place.year_bearer);
    return {date,
            civil_date_of(date, calendar),
            place,
            week_sign,
            ceremony,
            in_round ? std::optional<int>{cycle_year_of_bearer(*place.year_bearer)} : std::nullopt,
            names_of(place, week_sign, ceremony)};
}

DayReport day_report(GregorianDate date, const DayPlace& place, const DayReportWords& words,
                     DateCalendar calendar) {
    DayReport day{day_facts(date, place, calendar), {}, 0};
    day.rows.reserve(printed_day_rows);
    add_line(day.rows, words.date + shown_date(words.date_line, day.written));
    if (place.uncounted) {
        add_line(day.rows, words.uncounted);
    } else {
        add_report_lines(day.rows, day, words);
    }
    day.ceremony_row = day.rows.size();
    add_ceremony_lines(day.rows, day.ceremony, words);
    return day;
}

DayReport day_report(GregorianDate date, const DayPlace& place) {
    return day_report(date, place, DayReportWords{});
}

DayReport day_report(GregorianDate date, const Correlation& correlation, DateCalendar calendar) {
    return day_report(date, place_of_day(date, correlation), DayReportWords{}, calendar);
}

}  // namespace quelvandor
