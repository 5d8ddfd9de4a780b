// The hours' table as a value: its rows placed column for column, the part each cell is of,
// and the start times and rulers of every hour.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/hour_table_rows.hpp"

namespace quelvandor {
namespace {

std::string blanks(std::size_t count) { return std::string(count, ' '); }

// The part of the cells first..last (columns from 1) of a row.
void expect_part(const HourTableRow& row, int first, int last, HourTablePart part) {
    for (int column = first; column <= last; ++column) {
        EXPECT_EQ(row.parts.at(static_cast<std::size_t>(column - 1)), part) << column;
    }
}

TEST(HourTableRows, RowsFromTheTitleDownToTheClosingRule) {
    const HourTableRows table = hour_table_rows(divide_hours({6, 0, 6, 0, 6, 0}));
    const std::vector<HourTableRow>& rows = table.rows;
    ASSERT_EQ(rows.size(), 23u);
    for (const HourTableRow& row : rows) EXPECT_EQ(row.cells.size(), row.parts.size());

    EXPECT_EQ(rows[0].cells, blanks(14) + "THE HOURS OF THE DAY AND NIGHT AND THEIR RULERS");
    expect_part(rows[0], 1, 61, HourTablePart::title);
    EXPECT_EQ(rows[1].cells, "");
    // The blanks before a heading are of its part: the screen writes them in its colour.
    EXPECT_EQ(rows[2].cells, blanks(9) + "DAY HOURS" + blanks(30) + "NIGHT HOURS");
    expect_part(rows[2], 1, 18, HourTablePart::day_heading);
    expect_part(rows[2], 19, 59, HourTablePart::night_heading);
    EXPECT_EQ(rows[3].cells, "    TIME    HOUR   RULER" + blanks(20) + "TIME    HOUR   RULER");
    expect_part(rows[3], 1, 64, HourTablePart::column_headings);
    EXPECT_EQ(rows[4].cells, std::string(38, '_') + "  " + std::string(38, '_'));
    // The start time in columns 1 to 11, the number in 15, the ruler from 18; the night
    // hour's from 41, 55 and 58.
    EXPECT_EQ(rows[5].cells, "  6 : 00 AM   1  Xiuhtecuhtli" + blanks(11) +
                                 "  6 : 00 PM   1  Xiuhtecuhtli");
    EXPECT_EQ(rows[6].cells, "  6 : 55 AM   2  Tlaltecuhtli" + blanks(11) +
                                 "  7 : 20 PM   2  Itzli");
    EXPECT_EQ(rows[8].cells, "");
    // Hour 13 has no night hour beside it; hours 10 to 13 end their numbers in column 15 too.
    EXPECT_EQ(rows[18].cells, "  3 : 13 PM  11  Mictlantecuhtli");
    EXPECT_EQ(rows[20].cells, "");
    EXPECT_EQ(rows[21].cells, "  5 : 04 PM  13  Ilamatecuhtli");
    EXPECT_EQ(rows[22].cells, std::string(78, '_'));
    for (std::size_t r = 4; r < rows.size(); ++r) {
        expect_part(rows[r], 1, static_cast<int>(rows[r].cells.size()), HourTablePart::hours);
    }
}

TEST(HourTableRows, EveryHourInItsRowAndColumns) {
    const HourTable hours = divide_hours({5, 47, 7, 13, 5, 47});
    const HourTableRows table = hour_table_rows(hours);
    for (int k = 1; k <= 13; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        // Five rows of headings, an empty row after every third hour.
        const std::string& row = table.rows.at(static_cast<std::size_t>(4 + k + (k - 1) / 3)).cells;
        EXPECT_EQ(row.substr(0, 11), clock_time_text(hours.day_hours[i])) << k;
        EXPECT_EQ(row.substr(13, 2), (k < 10 ? " " : "") + std::to_string(k)) << k;
        EXPECT_EQ(row.substr(17, day_hour_rulers[i].size()), day_hour_rulers[i]) << k;
        if (k > 9) {
            EXPECT_LT(row.size(), 40u) << k;
            continue;
        }
        EXPECT_EQ(row.substr(40, 11), clock_time_text(hours.night_hours[i])) << k;
        EXPECT_EQ(row.substr(54, 1), std::to_string(k)) << k;
        EXPECT_EQ(row.substr(57), night_hour_rulers[i]) << k;
    }
}

TEST(HourTableRows, ClockTimes) {
    EXPECT_EQ(clock_time_text(0, 40, "AM"), " 12 : 40 AM");
    EXPECT_EQ(clock_time_text(ClockTime{11, 5, true}), " 11 : 05 PM");
    EXPECT_EQ(clock_time_text(ClockTime{6, 0, false}), "  6 : 00 AM");
}

}  // namespace
}  // namespace quelvandor
