// The description of a month's cells and listing: every month of 1940..2099 under every
// year-start offset against the places of its dates worked out with <chrono>, and the months
// the calendar's users know by heart.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <sstream>
#include <string>
#include <vector>

#include "calendar/ceremonies.hpp"
#include "calendar/solar_year.hpp"
#include "reports/month_description.hpp"
#include "support/chrono_calendar.hpp"
#include "support/chrono_caso.hpp"
#include "support/chrono_julian.hpp"
#include "support/fault_collector.hpp"

namespace quelvandor {
namespace {

using test_dates::ChronoPlace;

// moveable_ceremony for every number and sign, looked up once: the sweep asks millions of times.
const std::array<std::array<int, 21>, 14>& ceremony_table() {
    static const auto table = [] {
        std::array<std::array<int, 21>, 14> t{};
        for (int number = 1; number <= 13; ++number) {
            for (int sign = 1; sign <= 20; ++sign) {
                t[std::size_t(number)][std::size_t(sign)] =
                    moveable_ceremony(DayNumber{number}, DaySign{sign});
            }
        }
        return t;
    }();
    return table;
}

// What a cell must show, from the place of its date alone.
DayCell expected_cell(const ChronoPlace& place) {
    DayCell cell;
    cell.count = {DayNumber{place.number}, DaySign{place.sign}};
    cell.solar_month = SolarMonth{test_dates::twenty_day_month(place.solar_day)};
    cell.solar_month_day = test_dates::day_in_twenty_day_month(place.solar_day);
    if (place.solar_day == 366) {
        cell.uncounted = true;  // "leap day" and no mark; its count is not shown
        return cell;
    }
    cell.month_start = cell.solar_month_day == 1;
    cell.fd_day = is_fd_day(cell.solar_month, cell.solar_month_day);
    cell.ceremony = ceremony_table()[std::size_t(place.number)][std::size_t(place.sign)];
    return cell;
}

std::string describe_fault(const DayCell& shown, const DayCell& expected) {
    std::ostringstream text;
    const auto show = [&text](const char* which, const DayCell& c) {
        text << which << ": uncounted " << c.uncounted << ", " << c.count.number.value() << " "
             << c.count.sign.value() << ", month " << c.solar_month.value() << " day "
             << c.solar_month_day << ", start " << c.month_start << ", FD " << c.fd_day
             << ", ceremony " << c.ceremony << " (marker " << c.ceremony_order << "); ";
    };
    show("shown", shown);
    show("expected", expected);
    return text.str();
}

TEST(MonthDescription, EveryCellAndListedRowAgreesWithThePlaceOfItsDate) {
    using namespace std::chrono;
    using test_dates::sys_days_of;
    const sys_days first_date = sys_days_of(first_supported_year, 1, 1);
    const sys_days last_date = sys_days_of(last_supported_year, 12, 31);
    testing::FaultCollector faults;
    for (int offset = 0; offset <= 364; ++offset) {
        const std::vector<ChronoPlace> places = test_dates::chrono_places(offset);
        // The place of a supported date, and of the Sunday after December 2099's last week row.
        const auto place_of = [&](sys_days date) {
            return date <= last_date ? places[std::size_t((date - first_date).count())]
                                     : test_dates::chrono_place(date, offset);
        };
        for (int year = first_supported_year; year <= last_supported_year; ++year) {
            for (int month = 1; month <= 12; ++month) {
                const MonthDescription description = describe_month(year, month, offset);
                const sys_days first_day = sys_days_of(year, month, 1);
                const int length = static_cast<int>(unsigned{
                    year_month_day_last{std::chrono::year{year} / std::chrono::month{unsigned(month)} /
                                        last}
                        .day()});
                const auto check = [&](bool holds, const char* what, long day,
                                       const std::string& detail = {}) {
                    faults.check(holds, what, " at offset ", offset, ", ", year, "-", month, "-",
                                 day, detail);
                };
                check(description.layout.month_length == length, "month length", 1);
                if (description.layout.month_length != length) continue;
                int ceremonies = 0;
                for (int d = 1; d <= length; ++d) {
                    DayCell expected = expected_cell(place_of(first_day + days{d - 1}));
                    if (expected.ceremony != 0) expected.ceremony_order = ceremonies++;
                    const DayCell& shown = description.day(d);
                    // The uncounted day shows "leap day" and no count.
                    if (expected.uncounted) expected.count = shown.count;
                    if (shown != expected) {
                        check(false, "cell", d, ": " + describe_fault(shown, expected));
                    }
                }
                check(description.ceremony_count == ceremonies, "ceremony count", 1);
                // The legend has rows 19 to 23.
                check(ceremonies <= max_ceremonies_in_month, "legend rows", 1);
                // Row 1 lists the month in force on the 1st, every later row the one in force
                // on its Sunday; a sixth row comes only with a sixth week.
                const int weekday_of_first = static_cast<int>(weekday{first_day}.c_encoding());
                const int weeks = (weekday_of_first + length + 6) / 7;
                check(description.listed_rows == (weeks == 6 ? 6 : 5), "listed rows", 1);
                for (int row = 1; row <= description.listed_rows; ++row) {
                    const sys_days sunday =
                        row == 1 ? first_day : first_day - days{weekday_of_first - 7 * (row - 1)};
                    const SolarMonth expected{
                        test_dates::twenty_day_month(place_of(sunday).solar_day)};
                    check(description.listed_months[std::size_t(row - 1)] == expected,
                          "listed twenty-day month", (sunday - first_day).count() + 1);
                }
            }
        }
    }
    EXPECT_EQ(faults.count(), 0) << "first: " << faults.first();
}

// Under Caso's correlation every cell from the oracle's place of its date, and every week
// row's listing from the oracle's place of its Sunday; there is no uncounted day.
TEST(MonthDescription, EveryMonthUnderCasosCorrelationAgreesWithTheOracle) {
    using namespace std::chrono;
    using test_dates::sys_days_of;
    testing::FaultCollector faults;
    for (int year = first_supported_year; year <= last_supported_year; ++year) {
        for (int month = 1; month <= 12; ++month) {
            const MonthDescription description = describe_month(year, month, caso_count);
            const sys_days first_day = sys_days_of(year, month, 1);
            int ceremonies = 0;
            for (int d = 1; d <= description.layout.month_length; ++d) {
                const test_dates::CasoChronoPlace place =
                    test_dates::caso_chrono_place(first_day + days{d - 1});
                DayCell expected;
                expected.count = {DayNumber{place.number}, DaySign{place.sign}};
                expected.solar_month = SolarMonth{place.month};
                expected.solar_month_day = place.month_day;
                expected.month_start = place.month_day == 1;
                expected.fd_day = is_fd_day(expected.solar_month, place.month_day);
                expected.ceremony = ceremony_table()[std::size_t(place.number)][std::size_t(place.sign)];
                if (expected.ceremony != 0) expected.ceremony_order = ceremonies++;
                const DayCell& shown = description.day(d);
                faults.check(shown == expected, year, "-", month, "-", d, ": ",
                             describe_fault(shown, expected));
            }
            const int weekday_of_first = static_cast<int>(weekday{first_day}.c_encoding());
            for (int row = 1; row <= description.listed_rows; ++row) {
                const sys_days sunday =
                    row == 1 ? first_day : first_day - days{weekday_of_first - 7 * (row - 1)};
                faults.check(description.listed_months[std::size_t(row - 1)] ==
                                 SolarMonth{test_dates::caso_chrono_place(sunday).month},
                             year, "-", month, ": listed row ", row);
            }
        }
    }
    EXPECT_EQ(faults.count(), 0) << "first: " << faults.first();
}

// Every month of the count's span as historians name it (Julian to 1582-10-04): each cell the
// place of its own date, October 1582 with its 21 days in a row, and beside each row the
// twenty-day month of the day in its Sunday column, the days running on past the month's end.
TEST(MonthDescription, EveryHistoriansMonthOfTheCountAgreesWithTheOracle) {
    using namespace std::chrono;
    testing::FaultCollector faults;
    for (int year = -2999; year <= 3000; ++year) {
        for (int month = 1; month <= 12; ++month) {
            const MonthDescription description = describe_month(
                days_of_month(year, month, DateCalendar::automatic), caso_count);
            const std::vector<test_dates::NamedDay> named =
                test_dates::month_days(year, month, test_dates::Reckoning::historians);
            const int length = static_cast<int>(named.size());
            faults.check(description.layout.month_length == length, year, "-", month, ": length");
            if (description.layout.month_length != length) continue;
            int ceremonies = 0;
            for (int d = 1; d <= length; ++d) {
                const test_dates::NamedDay& day = named[static_cast<std::size_t>(d - 1)];
                const test_dates::CasoChronoPlace place = test_dates::caso_chrono_place(day.day);
                DayCell expected;
                expected.count = {DayNumber{place.number}, DaySign{place.sign}};
                expected.solar_month = SolarMonth{place.month};
                expected.solar_month_day = place.month_day;
                expected.month_start = place.month_day == 1;
                expected.fd_day = is_fd_day(expected.solar_month, place.month_day);
                expected.ceremony = ceremony_table()[std::size_t(place.number)][std::size_t(place.sign)];
                if (expected.ceremony != 0) expected.ceremony_order = ceremonies++;
                faults.check(description.day(d) == expected && description.shown.day(d).number ==
                                                                   day.number,
                             year, "-", month, " at ", d, ": ",
                             describe_fault(description.day(d), expected));
            }
            const sys_days first_day = named.front().day;
            const int weekday_of_first = static_cast<int>(weekday{first_day}.c_encoding());
            faults.check(description.layout.first_column == weekday_of_first, year, "-", month,
                         ": first column");
            for (int row = 1; row <= description.listed_rows; ++row) {
                const sys_days sunday =
                    row == 1 ? first_day : first_day - days{weekday_of_first - 7 * (row - 1)};
                faults.check(description.listed_months[std::size_t(row - 1)] ==
                                 SolarMonth{test_dates::caso_chrono_place(sunday).month},
                             year, "-", month, ": listed row ", row);
            }
        }
    }
    EXPECT_EQ(faults.count(), 0) << "first: " << faults.first();
}

DayOfCount count(int number, int sign) { return {DayNumber{number}, DaySign{sign}}; }

std::vector<int> listed(const MonthDescription& description) {
    std::vector<int> months;
    for (int row = 0; row < description.listed_rows; ++row) {
        months.push_back(description.listed_months[std::size_t(row)].value());
    }
    return months;
}

std::vector<int> ceremony_days(const MonthDescription& description) {
    std::vector<int> days;
    for (int d = 1; d <= description.layout.month_length; ++d) {
        if (description.day(d).ceremony != 0) days.push_back(d);
    }
    return days;
}

TEST(MonthDescription, February1997UnderTheStandardRule) {
    const MonthDescription feb = describe_month(1997, 2, standard_year_start_offset);
    EXPECT_TRUE(feb.day(1).uncounted);
    EXPECT_FALSE(feb.day(1).month_start || feb.day(1).fd_day);
    const DayCell& second = feb.day(2);
    EXPECT_FALSE(second.uncounted);
    EXPECT_EQ(second.count, count(11, 3));  // 11 calli
    EXPECT_EQ(second.solar_month, SolarMonth{1});
    EXPECT_EQ(second.solar_month_day, 1);
    EXPECT_TRUE(second.month_start && second.fd_day);
    EXPECT_EQ(feb.day(28).count, count(11, 9));
    EXPECT_EQ(listed(feb), (std::vector<int>{19, 1, 1, 1, 2}));
    EXPECT_EQ(ceremony_days(feb), (std::vector<int>{5, 18, 21}));
    EXPECT_EQ(feb.day(21).ceremony_order, 2);
}

// June 1995 runs from count day 232 to count day 1 (1 cipactli): no ceremony falls in it.
// July 1995 holds four.
TEST(MonthDescription, June1995HoldsNoCeremonyAndJuly1995Four) {
    const MonthDescription june = describe_month(1995, 6, standard_year_start_offset);
    EXPECT_EQ(june.layout.first_column, 4);  // a Thursday
    EXPECT_EQ(june.day(1).solar_month, SolarMonth{6});
    EXPECT_EQ(june.day(1).solar_month_day, 20);
    EXPECT_EQ(june.day(1).count, count(11, 12));
    EXPECT_EQ(june.day(2).solar_month, SolarMonth{7});
    EXPECT_TRUE(june.day(2).month_start && june.day(2).fd_day);
    EXPECT_EQ(june.day(30).count, count(1, 1));
    EXPECT_EQ(june.ceremony_count, 0);
    EXPECT_TRUE(ceremony_days(june).empty());

    const MonthDescription july = describe_month(1995, 7, standard_year_start_offset);
    EXPECT_EQ(july.ceremony_count, 4);
    // July d is count day d + 1; the ceremonies fall on count days 17, 20, 27 and 28.
    EXPECT_EQ(ceremony_days(july), (std::vector<int>{16, 19, 26, 27}));
    EXPECT_EQ(describe_month(1944, 4, standard_year_start_offset).ceremony_count, 5);
}

// Under other rules the uncounted day can fall inside a month; it shows "leap day" wherever it
// is, and every day after it carries its own count.
TEST(MonthDescription, TheUncountedDayWhereverTheRulePutsIt) {
    struct Case {
        const char* name;
        int offset, year, month, uncounted_day;
        DayOfCount day_after;
    };
    const Case cases[] = {
        {"offset 42: February 11, 1997", 42, 1997, 2, 11, count(11, 3)},
        {"offset 59: February 29, 1996", 59, 1996, 2, 29, count(10, 18)},  // March 1 after it
        {"offset 60: March 1, 1996", 60, 1996, 3, 1, count(10, 18)},
        {"offset 32: February 1, 2001", 32, 2001, 2, 1, count(2, 3)},
    };
    for (const Case& c : cases) {
        const MonthDescription description = describe_month(c.year, c.month, c.offset);
        for (int d = 1; d <= description.layout.month_length; ++d) {
            EXPECT_EQ(description.day(d).uncounted, d == c.uncounted_day) << c.name << ", " << d;
        }
        // The day after: the next cell, or the 1st of the next month.
        const bool last = c.uncounted_day == description.layout.month_length;
        const DayCell next = last ? describe_month(c.year, c.month + 1, c.offset).day(1)
                                  : description.day(c.uncounted_day + 1);
        EXPECT_EQ(next.count, c.day_after) << c.name;
        EXPECT_EQ(next.solar_month, SolarMonth{1}) << c.name;
        EXPECT_TRUE(next.month_start) << c.name;
    }
    // Under offset 42 the day before the uncounted one is the last of the Nemontemi.
    const MonthDescription feb = describe_month(1997, 2, 42);
    EXPECT_EQ(feb.day(10).solar_month, nemontemi);
    EXPECT_EQ(feb.day(10).solar_month_day, 5);
    EXPECT_EQ(feb.day(10).count, count(10, 2));
}

// Each week row names the twenty-day month in force on its Sunday, however many begin within
// the week before it.
TEST(MonthDescription, TheListingFollowsTheSundays) {
    struct Case {
        const char* name;
        int offset, year, month;
        std::vector<int> listed;
    };
    const Case cases[] = {
        {"standard rule, February 1997", 32, 1997, 2, {19, 1, 1, 1, 2}},
        {"offset 42, February 1997", 42, 1997, 2, {18, 18, 19, 1, 1}},
        {"offset 42, February 2096: its third row starts on Atlcoualco 1", 42, 2096, 2,
         {18, 18, 1, 1, 1}},
        {"standard rule, March 1997: six rows", 32, 1997, 3, {2, 2, 2, 3, 3, 3}},
        {"standard rule, February 1987: the fifth Sunday is March 1", 32, 1987, 2,
         {19, 1, 1, 2, 2}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(listed(describe_month(c.year, c.month, c.offset)), c.listed) << c.name;
    }
}

}  // namespace
}  // namespace quelvandor
