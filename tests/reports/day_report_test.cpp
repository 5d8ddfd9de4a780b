// A day's report as a value: its rows cell for cell on the days the day analysis is known by,
// and over every supported date its rows, values and names against <chrono> and the published
// tables of rulers, weeks and ceremonies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendar/name_tables.hpp"
#include "reports/day_report.hpp"
#include "support/chrono_calendar.hpp"

namespace quelvandor {
namespace {

// Eighteen of these after a four-cell number form, " yei" or "  3 ", put the sign at index 22,
// which is column 23.
std::string blanks(std::size_t count) { return std::string(count, ' '); }

// Hands day_report a rule and leaves the place to it, while the sweep over the supported dates
// works out the place first and passes that in.
DayReport standard_report(int year, int month, int day) {
    return day_report({year, month, day}, FixedNewYear{standard_year_start_offset});
}

TEST(DayReport, ACountedDayCellForCell) {
    // June 15, 2024: 3 malinalli, day 15 of Tecuilhuitontli. The cells hold every blank the
    // screen writes: the number form's trailing blank, the blanks that place the sign.
    const DayReport day = standard_report(2024, 6, 15);
    const std::vector<std::string> rows = {
        "date:  June 15  2024 ",
        " yei" + blanks(18) + "malinalli",
        "  3 " + blanks(18) + "grass #12",
        "day 15 in the month of Tecuilhuitontli",
        "honoring Uixtocihuatl",
        "",
        "day ruler - Patecatl",
        "",
        "week of 1 itzcuintli",
        "week ruler - Xipe Totec",
        "",
        "",
        "",
    };
    EXPECT_EQ(day.rows, rows);
    // The index of the first ceremony row splits the 13 rows: 0 to 10 are the report with its
    // closing blank row, 11 and 12 the ceremony. Those two rows are present, though blank, on a
    // day without a ceremony.
    EXPECT_EQ(day.ceremony_row, 11u);
    EXPECT_EQ(day.report_rows().size(), 11u);
    EXPECT_EQ(day.ceremony_rows().size(), 2u);
    // Day 3 of a week is two days after its start, so sign 12 steps back two to 10, itzcuintli.
    EXPECT_EQ(day.week_sign, DaySign{10});
    // Index 0 means no moveable ceremony, and the ceremony's name is then empty.
    EXPECT_EQ(day.ceremony, 0);
    EXPECT_EQ(day.names.number, "yei");
    EXPECT_EQ(day.names.sign_meaning, "grass");
    EXPECT_EQ(day.names.honoring, "Uixtocihuatl");
    EXPECT_EQ(day.names.week_ruler, "Xipe Totec");
    EXPECT_EQ(day.names.ceremony, "");
}

TEST(DayReport, ATwoDigitNumberInTheNemontemi) {
    // January 31, 2024: 10 cozcaquahtli, a day of the Nemontemi, with no "honoring" row.
    const DayReport day = standard_report(2024, 1, 31);
    // Stops the test on a wrong count, since the checks below index into the rows. Without the
    // "honoring" row the day ruler moves up from row 6 to 5 and the ceremony from 11 to 10.
    ASSERT_EQ(day.rows.size(), 12u);
    EXPECT_EQ(day.rows[0], "date:  Jan  31  2024 ");
    // Two digits fill the same four cells as "  3 ", so the sign's column does not move.
    EXPECT_EQ(day.rows[2], " 10 " + blanks(18) + "vulture #16");
    EXPECT_EQ(day.rows[3], "the Nemontemi - the five useless days");
    EXPECT_EQ(day.rows[4], "");
    EXPECT_EQ(day.rows[5], "day ruler - Itzpapalotl");
    EXPECT_EQ(day.ceremony_row, 10u);
    EXPECT_EQ(day.names.honoring, "");
}

TEST(DayReport, TheUncountedDayIsItsDateAndItsNote) {
    const DayReport day = standard_report(1997, 2, 1);
    EXPECT_EQ(day.rows, (std::vector<std::string>{"date:  Feb  1  1997 ",
                                                  "leap year day - uncounted", "", ""}));
    // The split holds here too: two rows of report, then two blank ceremony rows.
    EXPECT_EQ(day.ceremony_row, 2u);
    EXPECT_TRUE(day.place.uncounted);
    EXPECT_EQ(day.cycle_year, std::nullopt);
}

TEST(DayReport, ACeremonyAndDecembersDateLine) {
    // December 13, 2024 is 2 acatl, the day of Tezcatlipoca & Omacatl.
    const DayReport day = standard_report(2024, 12, 13);
    // "Dec" is followed by one blank where "Jan" and "Feb" have two, so this line is one cell
    // shorter than January's.
    EXPECT_EQ(day.rows[0], "date:  Dec 13  2024 ");
    EXPECT_EQ(day.ceremony, 10);
    EXPECT_EQ(day.names.ceremony, "Tezcatlipoca & Omacatl");
    ASSERT_EQ(day.ceremony_rows().size(), 2u);
    EXPECT_EQ(day.ceremony_rows()[0], "day of moveable ceremony ");
    EXPECT_EQ(day.ceremony_rows()[1], "in honor  of Tezcatlipoca & Omacatl");
}

// The published pairs of number and sign of the moveable ceremonies, with their indices.
int published_ceremony(int number, int sign) {
    struct Pair {
        int number, sign, index;
    };
    // No pair occurs twice, so the order of the search does not matter. Several pairs may share an
    // index: 1 with sign 7, 11 or 19 gives 8.
    constexpr Pair pairs[] = {{4, 17, 1}, {7, 20, 2}, {2, 8, 4},  {1, 20, 5},  {1, 13, 6},
                              {1, 6, 7},  {1, 7, 8},  {1, 11, 8}, {1, 19, 8},  {4, 2, 9},
                              {2, 13, 10}, {1, 18, 11}, {4, 13, 13}, {1, 9, 14}};
    for (const Pair& pair : pairs) {
        if (pair.number == number && pair.sign == sign) return pair.index;
    }
    return 0;
}

TEST(DayReport, EverySupportedDateUnderFixedRules) {
    for (const int offset : {standard_year_start_offset, 59, 0, 364}) {
        // Entry i must belong to supported date i, because the loop below reads both lists with
        // one index.
        const std::vector<test_dates::ChronoPlace> places = test_dates::chrono_places(offset);
        const auto& dates = test_dates::supported_dates();
        const DayReportWords words;
        for (std::size_t i = 0; i < dates.size(); ++i) {
            const test_dates::SupportedDate& d = dates[i];
            const test_dates::ChronoPlace& expected = places[i];
            const GregorianDate date{d.year, d.month, d.day};
            const DayReport day =
                day_report(date, place_of_day(date, FixedNewYear{offset}), words);
            // A failed assertion ends the whole sweep, so the message has to name the offset and
            // the date, as in "59 2024-6-15".
            const std::string where = std::to_string(offset) + " " + std::to_string(d.year) +
                                      "-" + std::to_string(d.month) + "-" +
                                      std::to_string(d.day);
            ASSERT_EQ(day.date, date) << where;
            // Solar day 366 marks the uncounted day. It has to leave the loop here, as the checks
            // below expect 12 or 13 rows and a cycle year.
            if (expected.solar_day == 366) {
                ASSERT_EQ(day.rows.size(), 4u) << where;
                ASSERT_EQ(day.rows[1], "leap year day - uncounted") << where;
                continue;
            }
            const int month = test_dates::twenty_day_month(expected.solar_day);
            ASSERT_EQ(day.rows.size(), month == 19 ? 12u : 13u) << where;
            ASSERT_EQ(day.ceremony_row, month == 19 ? 10u : 11u) << where;
            const DaySign sign{expected.sign};
            // Steps back number - 1 signs to the day numbered 1. Adding 20 keeps the remainder
            // from going negative: number 13 with sign 1 gives (1 - 13 + 20) % 20 + 1 = 9.
            const DaySign week_sign{(expected.sign - expected.number + 20) % 20 + 1};
            ASSERT_EQ(day.week_sign, week_sign) << where;
            ASSERT_EQ(day.names.number, NameTables::number_names[DayNumber{expected.number}]);
            ASSERT_EQ(day.names.sign, NameTables::sign_names[sign]) << where;
            ASSERT_EQ(day.names.solar_month, NameTables::solar_month_names[SolarMonth{month}]);
            ASSERT_EQ(day.names.week_sign, NameTables::sign_names[week_sign]) << where;
            ASSERT_EQ(day.names.week_ruler, NameTables::week_rulers[week_sign]) << where;
            ASSERT_EQ(day.names.day_ruler, NameTables::day_rulers[sign]) << where;
            // The sign's name from column 23 and its number after the meaning.
            ASSERT_EQ(day.rows[1].substr(22), day.names.sign) << where;
            // With no '#' in the row, rfind gives npos, and npos + 1 wraps to 0, so the whole row
            // is compared with the number.
            ASSERT_EQ(day.rows[2].substr(day.rows[2].rfind('#') + 1), std::to_string(expected.sign))
                << where;
            ASSERT_EQ(day.rows[month == 19 ? 5 : 6], "day ruler - " + std::string(day.names.day_ruler))
                << where;
            // Looked up from the expected number and sign, not from the report's own, so the two
            // sides stay independent.
            const int ceremony = published_ceremony(expected.number, expected.sign);
            ASSERT_EQ(day.ceremony, ceremony) << where;
            // The first ceremony row is blank exactly when the index is 0.
            ASSERT_EQ(day.ceremony_rows()[0].empty(), ceremony == 0) << where;
            ASSERT_TRUE(day.cycle_year.has_value()) << where;
        }
    }
}

}  // namespace
}  // namespace quelvandor
