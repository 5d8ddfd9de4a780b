// Every text the printed pages write, apart from the calendar's own names (NameTables). Each
// is one whole phrase with printf's places for its values, "%s" for the next and "%2$s" for
// the second, so that a message catalogue can take a phrase as it stands and a translation
// put the values where its language wants them.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "calendar/day_count.hpp"
#include "calendar/day_place.hpp"
#include "calendar/gregorian_date.hpp"

namespace quelvandor {

// The phrase with its places filled: "%s" takes the next value, "%2$s" the second; "%%" is a
// percent sign.
std::string filled(std::string_view phrase, std::initializer_list<std::string_view> values);

// The text with its first letter a capital, as a line that heads a page or a column begins
// in every language ("octubre de 2026" -> "Octubre de 2026"): ASCII and the Latin-1 letters.
std::string capitalized(std::string_view text);

// Full Gregorian month name, 1..12, as it stands within a phrase; and weekday name, 0 Sunday ..
// 6 Saturday, as the column heads it.
std::string_view gregorian_month_name(int month);
std::string weekday_name(int column);

struct PageTexts {
    // The rule as the pages name it ("Sahagun", "Custom") and its new year's day; Caso's
    // correlation, which has none, by what it does instead.
    static std::string rule_line(std::string_view rule_name, const Correlation& correlation);
    // The month page's heading: "October 2026", "Octubre de 2026".
    static std::string month_title(int year, int month);
    static std::string months_running_label();
    // Between the names of the twenty-day months that run through a month.
    static std::string list_separator();
    // "February 2, 2024": a date of the title page's table.
    static std::string full_date(GregorianDate date);
    // "Toxcatl 7": the day's place in its twenty-day month (or the Nemontemi).
    static std::string solar_month_place(SolarMonth month, int day);
    static std::string leap_day();
    static std::string uncounted();
    static std::string ceremony_for(std::string_view deity);
    // On the first day of a thirteen-day week: the deity who rules it.
    static std::string week_lord(std::string_view deity);
    // A ceremony whose deity the name table does not record.
    static std::string moveable_ceremony();
    // The month page's legend, a phrase for each key.
    static std::string legend_gregorian_day();
    static std::string legend_solar_place();
    static std::string legend_number();
    static std::string legend_sign();
    static std::string legend_notes();
    static std::string legend_month_start();
    static std::string legend_week_start();
    static std::string legend_nemontemi();
    static std::string legend_empty_cell();
    static std::string legend_uncounted();

    // The title page.
    static std::string subtitle();
    // A year's bearer with the sign's meaning: "13 calli (house)".
    static std::string bearer_line(DayOfCount bearer);
    // The month heading's years: "13 calli to February 1", "1 tochtli from February 2", and
    // "The year 1 tochtli" for a month that lies in one year.
    static std::string bearer_until(DayOfCount bearer, GregorianDate last);
    static std::string bearer_from(DayOfCount bearer, GregorianDate first);
    static std::string bearer_whole(DayOfCount bearer);
    // Heading a year's bearer, and saying when its year runs within the Gregorian year:
    // "Year bearer until February 1", "Year bearer from February 2".
    static std::string year_bearer();
    static std::string year_bearer_until(GregorianDate last);
    static std::string year_bearer_from(GregorianDate first);
    // The days of the Gregorian year that lie in no solar year.
    static std::string nemontemi_of_no_year(GregorianDate first, GregorianDate last);
    static std::string uncounted_of_no_year(GregorianDate day);
    // The table's heading of a solar year's rows: "The year 13 calli (house)".
    static std::string table_year(DayOfCount bearer);
    // A date of the table of `year`: "February 2" within it, "December 19, 2025" outside.
    static std::string table_date(GregorianDate date, int year);
    static std::string table_legend_nemontemi();
    static std::string table_legend_outside(int year);
    static std::string table_heading_month();
    static std::string table_heading_from();
    static std::string table_heading_to();
    static std::string table_heading_patron();
    static std::string uncounted_row();
    static std::string title_note(const Correlation& correlation);

    // The PDF's title in its document information: of the year, or of the one month it holds.
    static std::string document_title(int year, std::optional<int> month,
                                      std::string_view rule_name, const Correlation& correlation);
};

}  // namespace quelvandor
