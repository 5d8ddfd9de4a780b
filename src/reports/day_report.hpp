// A day as the day analysis shows it, worked out once: the report's rows as the screen holds
// them, and the values and names they are made of. The day analysis draws the rows, `day`
// prints them, the calendar file describes its events with them and the JSON reads the values.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/civil_date.hpp"
#include "calendar/day_count.hpp"
#include "calendar/day_place.hpp"
#include "calendar/gregorian_date.hpp"
#include "calendar/name_tables.hpp"
#include "reports/shown_names.hpp"

namespace quelvandor {

// The report's words in the user's language, as cells: looked up once for all the days of a
// run, since a calendar file holds thousands.
struct DayReportWords {
    DayReportWords();

    std::string date;        // "date:  "
    std::string uncounted;   // "leap year day - uncounted"
    std::string nemontemi;   // "the Nemontemi - the five useless days"
    std::string month_day;   // "day%1$sin the month of %2$s"
    std::string honoring;    // "honoring %s"
    std::string day_ruler;   // "day ruler - %s"
    std::string week;        // "week of 1 %s"
    std::string week_ruler;  // "week ruler - %s"
    std::string ceremony;    // "day of moveable ceremony "
    std::string in_honor;    // "in honor  of %s"
    DateLineWords date_line;
    ShownTable<DaySign> sign_meanings{NameTables::sign_translations};
    ShownTable<SolarMonth> month_patrons{NameTables::month_patrons};
    ShownTable<CeremonyIndex> ceremony_patrons{NameTables::ceremony_patrons};
};

// The name tables' own texts of a counted day, as JSON writes them: English and Nahuatl, not
// looked up in the catalogue.
struct DayNames {
    std::string_view number;
    std::string_view sign;
    std::string_view sign_meaning;
    std::string_view solar_month;
    std::string_view honoring;  // empty in the Nemontemi
    std::string_view day_ruler;
    std::string_view week_sign;
    std::string_view week_ruler;
    // The deity honoured; empty on a day without a ceremony, and where the table records none.
    std::string_view ceremony;
};

// What the report is made of: the day's values and the tables' names for them.
struct DayFacts {
    GregorianDate date;
    CivilDate written;  // the date as the run writes it
    DayPlace place;
    DaySign week_sign;  // the sign numbered 1 that opens the day's thirteen-day week
    int ceremony;       // the moveable ceremony's index 1..14, 0 for none
    // The place of the year's bearer in the round of 52 (0 for 1 acatl), where it has one.
    std::optional<int> cycle_year;
    DayNames names;
};

struct DayReport : DayFacts {
    // The day analysis's rows from row 1, code page 437 cells, a row each: the date, the
    // report (only its note on the uncounted day) and from `ceremony_row` on the two ceremony
    // lines, empty on a day without one. A line longer than a row goes on in the next, as the
    // screen wraps it.
    std::vector<std::string> rows;
    std::size_t ceremony_row;

    std::span<const std::string> report_rows() const {
        return std::span(rows).first(ceremony_row);
    }
    std::span<const std::string> ceremony_rows() const {
        return std::span(rows).subspan(ceremony_row);
    }
};

// The rows of the screen that `day` prints and the calendar file describes: 1 to 13.
inline constexpr std::size_t printed_day_rows = 13;

// The values alone, for what writes no rows (JSON).
// `calendar` says how the date is written (the Gregorian calendar throughout 1940-2099 in all but
// the Julian).
DayFacts day_facts(GregorianDate date, const DayPlace& place,
                   DateCalendar calendar = DateCalendar::automatic);

DayReport day_report(GregorianDate date, const DayPlace& place, const DayReportWords& words,
                     DateCalendar calendar = DateCalendar::automatic);
DayReport day_report(GregorianDate date, const DayPlace& place);
DayReport day_report(GregorianDate date, const Correlation& correlation,
                     DateCalendar calendar = DateCalendar::automatic);

}  // namespace quelvandor
