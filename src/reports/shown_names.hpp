// The name tables' texts as the screens show them: in the user's language where the text is
// one of ours (a sign's meaning, a Gregorian month), as they stand where it is a Nahuatl word,
// and always as the cells of code page 437.
#pragma once

#include <string>

#include "calendar/day_count.hpp"
#include "calendar/name_tables.hpp"

namespace quelvandor {

// The text of a table row, which is always a whole literal, looked up in the catalogue.
std::string shown_text(std::string_view table_text);

// Four cells a month, three for December, as the table of abbreviations holds them.
std::string shown_month_abbreviation(int month);
// The same without the blank that pads it.
std::string shown_month_short_name(int month);

// "Jun  15  2024 " in English: the month, the day and the year, as a date line shows them.
std::string shown_date(int year, int month, int day);

}  // namespace quelvandor
