// The description of a month's cells and listing: every month of 1940..2099 under every
// year-start offset against the conversion of each date, and the months the calendar's users
// know by heart.
#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>

#include "calendar/ceremonies.hpp"
#include "calendar/solar_year.hpp"
#include "screens/month/month_description.hpp"

namespace quelvandor {
namespace {

// Keeps the first fault of a sweep and counts the rest; a broken rule would otherwise report
// hundreds of thousands of times.
class Faults {
public:
    void check(bool holds, int offset, int year, int month, int day, const std::string& what) {
        if (holds || count_++ > 0) return;
        std::ostringstream text;
        text << what << " at offset " << offset << ", " << year << "-" << month << "-" << day;
        first_ = text.str();
    }
    int count() const { return count_; }
    const std::string& first() const { return first_; }

private:
    int count_ = 0;
    std::string first_;
};

// The twenty-day month in force on a date, by the conversion sequence.
SolarMonth month_in_force(int year, int month, int day, int offset) {
    return solar_month(converted_date(year, month, day, offset).solar_day);
}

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

// What a cell must show, from the conversion sequence over its date alone.
DayCell expected_cell(int year, int month, int day, int offset) {
    const CalendarState date = converted_date(year, month, day, offset);
    DayCell cell;
    cell.count = day_of_count(date);
    cell.solar_month = solar_month(date.solar_day);
    cell.solar_month_day = solar_month_day(date.solar_day);
    if (date.solar_day == uncounted_solar_day) {
        cell.uncounted = true;  // "leap day" and no mark
        return cell;
    }
    cell.month_start = cell.solar_month_day == 1;
    cell.fd_day = is_fd_day(cell.solar_month, cell.solar_month_day);
    cell.ceremony = ceremony_table()[std::size_t(date.number)][std::size_t(date.sign)];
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

TEST(MonthDescription, EveryCellAndListedRowAgreesWithTheConversionOfItsDate) {
    Faults faults;
    for (int offset = 0; offset <= 364; ++offset) {
        for (int year = first_supported_year; year <= last_supported_year; ++year) {
            for (int month = 1; month <= 12; ++month) {
                const MonthDescription description = describe_month(year, month, offset);
                const MonthLayout& layout = description.layout;
                int ceremonies = 0;
                for (int d = 1; d <= layout.month_length; ++d) {
                    DayCell expected = expected_cell(year, month, d, offset);
                    if (expected.ceremony != 0) expected.ceremony_order = ceremonies++;
                    const DayCell& shown = description.day(d);
                    if (shown != expected) {
                        faults.check(false, offset, year, month, d,
                                     describe_fault(shown, expected).c_str());
                    }
                }
                if (description.ceremony_count != ceremonies) {
                    faults.check(false, offset, year, month, 1, "ceremony count");
                }
                // The legend has rows 19 to 23.
                if (ceremonies > 5) faults.check(false, offset, year, month, 1, "legend rows");
                if (description.listed_rows != (layout.spill_days > 0 ? 6 : 5)) {
                    faults.check(false, offset, year, month, 1, "listed rows");
                }
                for (int row = 1; row <= description.listed_rows; ++row) {
                    const int sunday = sunday_of_week_row(layout, row);
                    // Past the end only in a February: the Sunday is in March.
                    const SolarMonth expected =
                        sunday <= layout.month_length
                            ? month_in_force(year, month, sunday, offset)
                            : month_in_force(year, month + 1, sunday - layout.month_length,
                                             offset);
                    if (description.listed_months[std::size_t(row - 1)] != expected) {
                        faults.check(false, offset, year, month, sunday,
                                     "listed twenty-day month");
                    }
                }
            }
        }
    }
    EXPECT_EQ(faults.count(), 0) << "first: " << faults.first();
}

}  // namespace
}  // namespace quelvandor
