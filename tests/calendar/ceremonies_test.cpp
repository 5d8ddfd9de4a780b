// Weeks, week rulers, moveable ceremonies, "FD" days and ceremony markers.
#include "calendar/ceremonies.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <vector>

namespace quelvandor {
namespace {

// The day of the 260-day count numbered from 1 at 1 cipactli.
DayOfCount count_day(int day_of_count) {
    return advance({DayNumber{1}, DaySign{1}}, day_of_count - 1);
}

TEST(MoveableCeremony, FallsOnTheFourteenDaysEachHonouringItsDeity) {
    struct Case {
        int number, sign;
        std::string_view sign_name;
        int index;
        std::string_view patron;
    };
    const Case cases[] = {
        {4, 17, "ollin", 1, "Tonatiuh"},
        {7, 20, "xochitl", 2, "Xochiquetzal"},
        {2, 8, "tochtli", 4, "Izquitecatl"},
        {1, 20, "xochitl", 5, "(unknown)"},
        {1, 13, "acatl", 6, "Quetzalcoatl"},
        {1, 6, "miquiztli", 7, "Tezcatlipoca"},
        {1, 7, "mazatl", 8, "the Cihuapipilti"},
        {1, 11, "ozmatli", 8, "the Cihuapipilti"},
        {1, 19, "quiahuitl", 8, "the Cihuapipilti"},
        {4, 2, "ehecatl", 9, "(unknown)"},
        {2, 13, "acatl", 10, "Tezcatlipoca & Omacatl"},
        {1, 18, "tecpatl", 11, "Huitzilopochtli"},
        {4, 13, "acatl", 13, "Xiuhtecutli"},
        {1, 9, "atl", 14, "Chalchihuitlicue"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.number << " " << c.sign_name);
        const DaySign sign{c.sign};
        EXPECT_EQ(NameTables::sign_names[sign], c.sign_name);
        const int index = moveable_ceremony(DayNumber{c.number}, sign);
        EXPECT_EQ(index, c.index);
        if (index != 0) {
            EXPECT_EQ(NameTables::ceremony_patrons[CeremonyIndex{index}], c.patron);
        }
    }
    EXPECT_EQ(moveable_ceremony(DayNumber{3}, DaySign{12}), 0);
}

TEST(MoveableCeremony, FallsOnTheListedDaysOfTheCountAndOnNoOthers) {
    std::vector<int> ceremony_days;
    for (int d = 1; d <= 260; ++d) {
        const DayOfCount day = count_day(d);
        const int index = moveable_ceremony(day.number, day.sign);
        if (index == 0) continue;
        ceremony_days.push_back(d);
        EXPECT_NE(index, 3) << "day " << d;
        EXPECT_NE(index, 12) << "day " << d;
        const int number = day.number.value();
        EXPECT_TRUE(number == 1 || number == 2 || number == 4 || number == 7) << "day " << d;
    }
    const std::vector<int> listed{17, 20, 27, 28, 40, 53, 66, 79, 82, 93, 118, 131, 173, 209};
    EXPECT_EQ(ceremony_days, listed);
}

// A month view has legend rows and markers for five ceremonies; the count runs round, so a
// month may straddle the end of one 260-day round and the start of the next.
TEST(MoveableCeremony, NoThirtyOneConsecutiveDaysHoldMoreThanFive) {
    int most = 0;
    for (int first = 1; first <= 260; ++first) {
        int held = 0;
        for (int d = first; d < first + 31; ++d) {
            const DayOfCount day = count_day(d);
            if (moveable_ceremony(day.number, day.sign) != 0) ++held;
        }
        EXPECT_LE(held, 5) << "31 days from day " << first;
        most = std::max(most, held);
    }
    EXPECT_EQ(most, 5) << "the fifth marker is needed";
}

TEST(Week, OpensOnTheDayNumberedOneBeforeTheDay) {
    struct Case {
        int number, sign, first_sign;
    };
    const Case cases[] = {{13, 12, 20}, {13, 1, 9}, {1, 17, 17}, {7, 3, 17}};
    for (const Case& c : cases) {
        EXPECT_EQ(week_first_sign(DayNumber{c.number}, DaySign{c.sign}), DaySign{c.first_sign})
            << c.number << " " << c.sign;
    }
    for (int d = 1; d <= 260; ++d) {
        const DayOfCount day = count_day(d);
        const int days_into_week = day.number.value() - 1;
        const DayOfCount opening = count_day((d - 1 - days_into_week + 260) % 260 + 1);
        EXPECT_EQ(opening.number, DayNumber{1}) << "day " << d;
        EXPECT_EQ(week_first_sign(day.number, day.sign), opening.sign) << "day " << d;
    }
}

TEST(Week, RulerIsTheRulerOfTheOpeningSign) {
    EXPECT_EQ(week_ruler_of(DayNumber{13}, DaySign{12}), "Huehuecoyotl");
    EXPECT_EQ(week_ruler_of(DayNumber{1}, DaySign{8}), "Xiuhtecutli & Itzli");
    EXPECT_EQ(week_ruler_of(DayNumber{13}, DaySign{1}), "Chalchiuhtotolin");
}

TEST(FdDay, IsTheOneMarkedDayOfEachTwentyDayMonth) {
    // Marked day of months 1..19; 0: the Nemontemi have none.
    const int fd_day[] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 20, 20, 20, 19, 20, 10, 10, 0};
    for (int month = 1; month <= 19; ++month) {
        for (int day = 1; day <= 20; ++day) {
            EXPECT_EQ(is_fd_day(SolarMonth{month}, day), day == fd_day[month - 1])
                << "month " << month << ", day " << day;
        }
    }
}

TEST(CeremonyMarker, FollowsTheCeremoniesAlreadyMarkedInTheMonth) {
    struct Case {
        int ceremony_count;
        int character_code, colour;
    };
    const Case cases[] = {{0, 15, 14}, {1, 21, 13}, {2, 157, 7},
                          {3, 18, 11}, {4, 42, 15}, {9, 42, 15}};
    for (const Case& c : cases) {
        EXPECT_EQ(ceremony_marker(c.ceremony_count), (CeremonyMarker{c.character_code, c.colour}))
            << "ceremony_count " << c.ceremony_count;
    }
}

}  // namespace
}  // namespace quelvandor
