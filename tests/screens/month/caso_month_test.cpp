// The month calendar under Caso's correlation, chosen in the year-start dialogue: October 2026
// with the end of the Nemontemi and 1 Izcalli, a leap year's February with no uncounted day, and
// the keys that step, open a day and come back with the correlation held.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendar/name_tables.hpp"
#include "reports/month_layout.hpp"
#include "support/chrono_caso.hpp"
#include "support/session.hpp"

namespace quelvandor {
namespace {

using testing::Session;

// The choices, Caso's correlation, menu choice 1, a year and a month, then `keys`.
void show_caso_month(Session& s, int year, int month, std::string_view keys = "") {
    s.keys.type_lines({"1", "4", "1", std::to_string(year), std::to_string(month)});
    s.keys.type(keys);
    s.run();
}

std::string cell_text(const Session& s, int row, int column_of_week) {
    return s.text(row, 12 + 9 * column_of_week, 9);
}

// The count text of every day of a shown month, as Caso's count worked out with <chrono> has it.
void expect_counts_of_the_month(const Session& s, int year, int month) {
    const MonthLayout layout = lay_out_month(year, month);
    for (int day = 1; day <= layout.month_length; ++day) {
        const test_dates::CasoChronoPlace place = test_dates::caso_chrono_place(year, month, day);
        std::string expected =
            std::to_string(place.number) + (place.number < 10 ? "  " : " ") +
            std::string(NameTables::sign_names[DaySign{place.sign}].substr(0, 5));
        expected.resize(8, ' ');
        const GridCell cell = grid_cell_of_day(layout, day);
        EXPECT_EQ(s.text(count_row(cell), count_column(cell), 8), expected)
            << year << '-' << month << '-' << day;
        // The month-start mark on the first day of each twenty-day month and of the Nemontemi.
        const std::string mark = s.text(count_row(cell) + 1, count_column(cell) - 1, 9);
        EXPECT_EQ(mark == "  day 1  ", place.month_day == 1) << year << '-' << month << '-' << day;
    }
}

TEST(CasoMonthView, October2026ThroughTheDialogue) {
    Session s;
    show_caso_month(s, 2026, 10);
    EXPECT_EQ(s.row(1), "Oct  2026");
    EXPECT_EQ(s.row(25), "options: eXit to dos, Menu, Previous month, Next month, Day analysis");
    // The 1st is a Thursday: Nemontemi 4 and 5 on the 1st and 2nd, 1 Izcalli on the 3rd.
    EXPECT_EQ(cell_text(s, 4, 4), "        1");
    EXPECT_EQ(cell_text(s, 5, 4), " 5  malin");
    EXPECT_EQ(cell_text(s, 6, 4), "         ");
    EXPECT_EQ(cell_text(s, 5, 5), " 6  acatl");
    EXPECT_EQ(cell_text(s, 6, 5), "         ");
    EXPECT_EQ(cell_text(s, 5, 6), " 7  ocelo");
    EXPECT_EQ(cell_text(s, 6, 6), "  day 1  ");
    EXPECT_EQ(s.colour_at(6, 68), Colour::yellow);
    EXPECT_EQ(s.text(4, 1, 11), "Nemontemi  ");
    EXPECT_EQ(s.text(7, 1, 11), "Izcalli    ");
    expect_counts_of_the_month(s, 2026, 10);
    for (int r = 4; r <= 18; ++r) {
        EXPECT_EQ(s.row(r).find("leap day"), std::string::npos) << "row " << r;
    }
}

// Caso's count has no uncounted day: under the standard rule February 1, 1997 is one; under
// Caso every day of a February, a leap year's or the one after it, carries its count.
TEST(CasoMonthView, NoLeapDayInAFebruary) {
    for (const int year : {2024, 2025, 1997}) {
        Session s;
        show_caso_month(s, year, 2);
        for (int r = 4; r <= 21; ++r) {
            EXPECT_EQ(s.row(r).find("leap day"), std::string::npos) << year << " row " << r;
        }
        expect_counts_of_the_month(s, year, 2);
    }
    Session standard;
    standard.keys.type_lines({"", "1", "1997", "2"});
    standard.run();
    EXPECT_EQ(cell_text(standard, 5, 6), " leap day");
}

// P and N step with the correlation held; D opens the day analysis under it, and O comes back
// to the month, still under Caso.
TEST(CasoMonthView, TheKeysKeepTheCorrelation) {
    Session s;
    show_caso_month(s, 2026, 10, "pnnn");
    EXPECT_EQ(s.row(1), "Dec 2026");
    expect_counts_of_the_month(s, 2026, 12);

    Session back;
    show_caso_month(back, 2026, 10, "p");
    EXPECT_EQ(back.row(1), "Sept 2026");
    expect_counts_of_the_month(back, 2026, 9);

    Session day;
    show_caso_month(day, 2026, 12, "d24\r");
    EXPECT_EQ(day.row(1), "date:  Dec 24  2026");
    EXPECT_EQ(day.row(4), "day 3 in the month of Uei Tocoztli");

    Session month_again;
    show_caso_month(month_again, 2026, 12, "d24\ro");
    EXPECT_EQ(month_again.row(1), "Dec 2026");
    expect_counts_of_the_month(month_again, 2026, 12);
    EXPECT_EQ(month_again.app.date, (GregorianDate{2026, 12, 1}));
}

}  // namespace
}  // namespace quelvandor
