// Walks the day analysis day by day through years under many year-start rules and checks
// every report against the conversion of the date it shows.
#include <gtest/gtest.h>

#include <string>

#include "calendar/ceremonies.hpp"
#include "calendar/name_tables.hpp"
#include "calendar/solar_year.hpp"
#include "support/session.hpp"

namespace quelvandor {
namespace {

using testing::Session;

// The month, day and year of a report's date line, "date:  Mmm dd  yyyy".
struct ShownDate {
    int year = 0, month = 0, day = 0;
};

ShownDate read_date_line(const std::string& row) {
    ShownDate shown;
    const std::string date = row.substr(7);
    for (int m = 1; m <= 12; ++m) {
        const std::string_view abbreviation = month_abbreviation(m);
        if (date.compare(0, abbreviation.size(), abbreviation) == 0) {
            shown.month = m;
            const std::string rest = date.substr(abbreviation.size());
            shown.day = std::stoi(rest);
            shown.year = std::stoi(rest.substr(rest.find("  ") + 2));
            break;
        }
    }
    return shown;
}

// The start prompt's answers that choose the rule with this offset.
void choose_rule(Session& s, int offset) {
    switch (offset) {
        case 32: s.keys.type_line(""); return;
        case 59: s.keys.type_lines({"1", "1"}); return;
        case 42: s.keys.type_lines({"1", "2"}); return;
        default: break;
    }
    int month = 12;
    while (month_start(month, 0) > offset) --month;
    s.keys.type_lines({"1", "3", std::to_string(month),
                       std::to_string(offset - month_start(month, 0) + 1)});
}

TEST(DaySweep, EveryReportAgreesWithTheConversionOfItsDate) {
    const int offsets[] = {0, 1, 31, 32, 42, 58, 59, 60, 100, 200, 333, 364};
    constexpr int steps = 3 * 366;  // from November 1995: three whole years and a leap day
    for (const int offset : offsets) {
        Session s;
        choose_rule(s, offset);
        s.keys.type_lines({"2", "1995", "11", "1"});
        s.keys.type(std::string(steps, 'n'));
        // Each report is checked as it is drawn, before the next key is read.
        int checked = 0;
        s.keys.on_present([&](const ScreenModel& screen) {
            if (screen.row_text(25).rfind("options: eXit", 0) != 0) return;
            const ShownDate shown = read_date_line(screen.row_text(1));
            const CalendarState expected =
                converted_date(shown.year, shown.month, shown.day, offset);
            const std::string where = std::to_string(offset) + ": " + screen.row_text(1);
            ++checked;
            if (expected.solar_day == uncounted_solar_day) {
                EXPECT_EQ(screen.row_text(2), "leap year day - uncounted") << where;
                EXPECT_EQ(screen.row_text(3), "") << where;
                return;
            }
            const DayNumber number{expected.number};
            const DaySign sign{expected.sign};
            EXPECT_EQ(screen.row_text(2).substr(1, NameTables::number_names[number].size()),
                      NameTables::number_names[number])
                << where;
            EXPECT_EQ(screen.row_text(2).substr(22), NameTables::sign_names[sign]) << where;
            EXPECT_EQ(std::stoi(screen.row_text(3)), expected.number) << where;
            const SolarMonth month = solar_month(expected.solar_day);
            if (month == nemontemi) {
                EXPECT_EQ(screen.row_text(4), "the Nemontemi - the five useless days") << where;
                EXPECT_EQ(screen.row_text(5), "") << where;
            } else {
                EXPECT_EQ(screen.row_text(4),
                          "day " + std::to_string(solar_month_day(expected.solar_day)) +
                              " in the month of " +
                              std::string(NameTables::solar_month_names[month]))
                    << where;
                EXPECT_EQ(screen.row_text(5),
                          "honoring " + std::string(NameTables::month_patrons[month]))
                    << where;
            }
        });
        s.run();
        EXPECT_EQ(checked, steps + 1) << "offset " << offset;
        EXPECT_EQ(s.app.state.year, 1998) << "offset " << offset;
    }
}

}  // namespace
}  // namespace quelvandor
