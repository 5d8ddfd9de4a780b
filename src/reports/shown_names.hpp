// The name tables' texts as the screens show them: in the user's language where the text is
// one of ours (a sign's meaning, a Gregorian month), as they stand where it is a Nahuatl word,
// and always as the cells of code page 437.
#pragma once

#include <array>
#include <string>

#include "calendar/civil_date.hpp"
#include "calendar/day_count.hpp"
#include "calendar/name_tables.hpp"

namespace quelvandor {

// The text of a table row, which is always a whole literal, looked up in the catalogue.
std::string shown_text(std::string_view table_text);

// A name table's texts as shown_text gives them, each looked up the first time it is asked
// for and then kept: a calendar file asks for them thousands of times, a day's text for three.
template <typename Row>
class ShownTable {
public:
    explicit ShownTable(const NameTable<Row>& table) : table_(table) {}
    const std::string& operator[](Row row) const {
        const auto i = static_cast<std::size_t>(row.value() - 1);
        if (!looked_up_[i]) {
            texts_[i] = shown_text(table_[row]);
            looked_up_[i] = true;
        }
        return texts_[i];
    }

private:
    const NameTable<Row>& table_;
    mutable std::array<std::string, Row::last> texts_;
    mutable std::array<bool, Row::last> looked_up_{};
};

// Four cells a month, three for December, as the table of abbreviations holds them; a
// translation as it stands, whatever its length.
std::string shown_month_abbreviation(int month);
// The same without the blank that pads it.
std::string shown_month_short_name(int month);

// The words of a date line in the user's language, looked up once for many dates.
struct DateLineWords {
    DateLineWords();

    std::string format;
    std::array<std::string, 12> abbreviations;  // shown_month_abbreviation of each month
    std::string before_common_era;               // "%s BCE"
    std::string julian;                          // "(Julian)"
};

// "Jun  15  2024 " in English: the month, the day and the year, as a date line shows them.
std::string shown_date(int year, int month, int day);
std::string shown_date(const DateLineWords& words, int year, int month, int day);
// A date of either calendar: a year before 1 as "587 BCE", a Julian date marked so.
std::string shown_date(const DateLineWords& words, CivilDate date);

}  // namespace quelvandor
