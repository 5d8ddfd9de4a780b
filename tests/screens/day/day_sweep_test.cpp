// Walks the day analysis day by day through years under many year-start rules and checks
// every report against the place of the date it shows, worked out with <chrono>.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "calendar/gregorian.hpp"
#include "calendar/name_tables.hpp"
#include "support/chrono_calendar.hpp"
#include "support/placed_row.hpp"
#include "support/session.hpp"

namespace quelvandor {
namespace {

using testing::row_of;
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

TEST(DaySweep, EveryReportAgreesWithThePlaceOfItsDate) {
    const int offsets[] = {0, 1, 31, 32, 42, 58, 59, 60, 100, 200, 333, 364};
    constexpr int steps = 3 * 366;  // from November 1995: three whole years and a leap day
    for (const int offset : offsets) {
        Session s;
        choose_rule(s, offset);
        s.keys.type_lines({"2", "1995", "11", "1"});
        s.keys.type(std::string(steps, 'n'));
        // Each report is checked as it is drawn, before the next key is read; each shows the
        // day after the one before.
        int checked = 0;
        std::chrono::sys_days last_shown{};
        s.keys.on_present([&](const ScreenModel& screen) {
            if (screen.row_text(25).rfind("options: eXit", 0) != 0) return;
            const ShownDate shown = read_date_line(screen.row_text(1));
            const auto date = test_dates::sys_days_of(shown.year, shown.month, shown.day);
            const std::string where = std::to_string(offset) + ": " + screen.row_text(1);
            if (checked++ > 0) {
                EXPECT_EQ((date - last_shown).count(), 1) << where;
            }
            last_shown = date;
            const test_dates::ChronoPlace expected = test_dates::chrono_place(date, offset);
            if (expected.solar_day == 366) {
                EXPECT_EQ(screen.row_text(2), "leap year day - uncounted") << where;
                EXPECT_EQ(screen.row_text(3), "") << where;
                return;
            }
            const DayNumber number{expected.number};
            const DaySign sign{expected.sign};
            EXPECT_EQ(screen.row_text(2), row_of({{2, NameTables::number_names[number]},
                                                  {23, NameTables::sign_names[sign]}}))
                << where;
            // The number's last digit stands in column 3.
            const std::string digits = std::to_string(expected.number);
            const std::string meaning = std::string(NameTables::sign_translations[sign]) + " #" +
                                        std::to_string(expected.sign);
            EXPECT_EQ(screen.row_text(3),
                      row_of({{4 - static_cast<int>(digits.size()), digits}, {23, meaning}}))
                << where;
            const SolarMonth month{test_dates::twenty_day_month(expected.solar_day)};
            if (month == nemontemi) {
                EXPECT_EQ(screen.row_text(4), "the Nemontemi - the five useless days") << where;
                EXPECT_EQ(screen.row_text(5), "") << where;
            } else {
                EXPECT_EQ(screen.row_text(4),
                          "day " +
                              std::to_string(
                                  test_dates::day_in_twenty_day_month(expected.solar_day)) +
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
        EXPECT_EQ(s.app.date->year, 1998) << "offset " << offset;
    }
}

}  // namespace
}  // namespace quelvandor
