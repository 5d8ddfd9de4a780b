// The days of history counted from the definitions alone, with neither <chrono> nor the
// calendar code under test: the Julian calendar's rule (a leap year every fourth year) and the
// Gregorian rule (not in the centuries, save every fourth), counted year by year and month by
// month and tied together at the reform, where Thursday, 4 October 1582 (Julian) was followed
// by Friday, 15 October 1582 (Gregorian); the Julian Day by its own definition, JD 0 being
// 1 January 4713 BCE (Julian); and the continuous count laid out from one day by floored
// remainders. Two closed formulas of the astronomers (Fliegel and Van Flandern's for the
// Gregorian calendar, its Julian twin) stand beside the count to check it.
// Years are astronomical throughout: year 0 is 1 BCE.
#pragma once

#include <algorithm>
#include <array>
#include <compare>
#include <cstddef>
#include <optional>
#include <ostream>
#include <vector>

namespace quelvandor::test_dates {

struct WrittenDate {
    int year;
    int month;  // 1..12
    int day;    // 1..31

    friend constexpr auto operator<=>(WrittenDate, WrittenDate) noexcept = default;

    friend std::ostream& operator<<(std::ostream& out, WrittenDate d) {
        return out << d.year << '-' << d.month << '-' << d.day;
    }
};

enum class LeapRule : unsigned char { julian, gregorian };

constexpr int floored_mod(long long value, int divisor) {
    return static_cast<int>((value % divisor + divisor) % divisor);  // [0, divisor)
}

constexpr bool is_leap(LeapRule rule, int year) {
    if (floored_mod(year, 4) != 0) return false;
    if (rule == LeapRule::julian) return true;
    return floored_mod(year, 100) != 0 || floored_mod(year, 400) == 0;
}

constexpr int month_length(LeapRule rule, int year, int month) {
    constexpr std::array<int, 12> common{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && is_leap(rule, year)) return 29;
    return common[static_cast<std::size_t>(month - 1)];
}

constexpr int year_length(LeapRule rule, int year) { return is_leap(rule, year) ? 366 : 365; }

constexpr bool exists(LeapRule rule, WrittenDate date) {
    return 1 <= date.month && date.month <= 12 && 1 <= date.day &&
           date.day <= month_length(rule, date.year, date.month);
}

// The next day as the calendar itself is turned: one more day, then the next month, then the
// next year.
constexpr WrittenDate following(LeapRule rule, WrittenDate date) {
    if (date.day < month_length(rule, date.year, date.month)) {
        return {date.year, date.month, date.day + 1};
    }
    if (date.month < 12) return {date.year, date.month + 1, 1};
    return {date.year + 1, 1, 1};
}

// Fliegel and Van Flandern (1968): the Julian Day Number of a Gregorian date, in whole-number
// arithmetic that truncates; right for every year after 4801 BCE.
constexpr long long fliegel_van_flandern_day(WrittenDate d) {
    const long long y = d.year, m = d.month;
    const long long a = (m - 14) / 12;  // -1 in January and February, else 0
    return (1461 * (y + 4800 + a)) / 4 + (367 * (m - 2 - 12 * a)) / 12 -
           (3 * ((y + 4900 + a) / 100)) / 4 + d.day - 32075;
}

// The same for a Julian date; every quotient is of a positive number after 5001 BCE.
constexpr long long julian_formula_day(WrittenDate d) {
    const long long y = d.year, m = d.month;
    return 367 * y - (7 * (y + 5001 + (m - 9) / 7)) / 4 + (275 * m) / 9 + d.day + 1729777;
}

static_assert(fliegel_van_flandern_day({2000, 1, 1}) == 2451545);
static_assert(julian_formula_day({1582, 10, 4}) + 1 == fliegel_van_flandern_day({1582, 10, 15}));

// 1 January of every year in both calendars, as RD (RD 1 is 1 January of the year 1,
// Gregorian), counted a year at a time.
class HistoricalCount {
public:
    static constexpr int first_year = -4713;
    static constexpr int last_year = 3002;

    HistoricalCount()
        : gregorian_starts_(year_starts(LeapRule::gregorian)),
          julian_starts_(year_starts(LeapRule::julian)) {
        // Counted from 1 January 1 of each calendar; the reform ties the Julian count to RD.
        const long long gregorian_reform = rata_die(LeapRule::gregorian, {1582, 10, 15});
        const long long last_julian_day = rata_die(LeapRule::julian, {1582, 10, 4});
        const long long shift = gregorian_reform - 1 - last_julian_day;
        for (long long& start : julian_starts_) start += shift;
        julian_day_of_rata_die_0_ = -rata_die(LeapRule::julian, {-4712, 1, 1});
        thursday_4_october_1582_ = rata_die(LeapRule::julian, {1582, 10, 4});
    }

    long long rata_die(LeapRule rule, WrittenDate date) const {
        long long day = starts(rule)[index(date.year)];
        for (int month = 1; month < date.month; ++month) day += month_length(rule, date.year, month);
        return day + date.day - 1;
    }

    WrittenDate date(LeapRule rule, long long rata_die) const {
        const std::vector<long long>& s = starts(rule);
        // The last year that begins on or before the day.
        const auto after = std::upper_bound(s.begin(), s.end(), rata_die);
        const int year = first_year + static_cast<int>(after - s.begin()) - 1;
        long long day_of_year = rata_die - s[index(year)] + 1;  // [1, 366]
        int month = 1;
        while (day_of_year > month_length(rule, year, month)) {
            day_of_year -= month_length(rule, year, month);
            ++month;
        }
        return {year, month, static_cast<int>(day_of_year)};
    }

    long long julian_day(long long rata_die) const { return rata_die + julian_day_of_rata_die_0_; }
    long long julian_day_of_rata_die_0() const { return julian_day_of_rata_die_0_; }

    // Monday 0 .. Sunday 6, counted from the Thursday before the reform.
    int weekday(long long rata_die) const {
        return floored_mod(rata_die - thursday_4_october_1582_ + 3, 7);
    }

private:
    static std::size_t index(int year) { return static_cast<std::size_t>(year - first_year); }

    static std::vector<long long> year_starts(LeapRule rule) {
        std::vector<long long> s(index(last_year) + 1);
        s[index(1)] = 1;
        for (int year = 1; year < last_year; ++year) {
            s[index(year + 1)] = s[index(year)] + year_length(rule, year);
        }
        for (int year = 1; year > first_year; --year) {
            s[index(year - 1)] = s[index(year)] - year_length(rule, year - 1);
        }
        return s;
    }

    const std::vector<long long>& starts(LeapRule rule) const {
        return rule == LeapRule::gregorian ? gregorian_starts_ : julian_starts_;
    }

    std::vector<long long> gregorian_starts_;
    std::vector<long long> julian_starts_;
    long long julian_day_of_rata_die_0_ = 0;
    long long thursday_4_october_1582_ = 0;
};

inline const HistoricalCount& historical_count() {
    static const HistoricalCount count;
    return count;
}

// The first and last days worked out, 1 January 3000 BCE (Julian) to 31 December 3000.
inline long long first_historical_day() {
    return historical_count().rata_die(LeapRule::julian, {-2999, 1, 1});
}
inline long long last_historical_day() {
    return historical_count().rata_die(LeapRule::gregorian, {3000, 12, 31});
}

// A day every continuous count is fixed by: its RD, its number and sign, and its day of the
// vague year counted from 1 Izcalli.
struct CountAnchor {
    long long rata_die;
    int number;     // 1..13
    int sign;       // 1..20
    int vague_day;  // 1..365
};

// 13 August 1521 (Julian), the fall of Tenochtitlan: 1 coatl, 2 Xocotl Uetzi, the 202nd day
// of the vague year (ten twenty-day months after Izcalli's, then two days).
inline CountAnchor caso_by_definition() {
    return {historical_count().rata_die(LeapRule::julian, {1521, 8, 13}), 1, 5, 10 * 20 + 2};
}

struct CountPlace {
    int number;     // 1..13
    int sign;       // 1..20, 1 cipactli .. 20 xochitl
    int vague_day;  // 1..365 from 1 Izcalli
    // The twenty-day months in the order the vague year runs, Izcalli 1 .. Tititl 18, and the
    // Nemontemi 19.
    int vague_month;
    int month_day;  // 1..20, 1..5 in the Nemontemi
    std::optional<std::array<int, 2>> bearer;  // number and sign; none in the Nemontemi

    // The same month as the fixed year numbers it, Atlcoualco 1 .. Tititl 17, Izcalli 18.
    int fixed_year_month() const {
        if (vague_month == 1) return 18;
        return vague_month == 19 ? 19 : vague_month - 1;
    }
};

inline std::array<int, 2> count_at(const CountAnchor& anchor, long long rata_die) {
    const long long since = rata_die - anchor.rata_die;
    return {floored_mod(anchor.number - 1 + since, 13) + 1,
            floored_mod(anchor.sign - 1 + since, 20) + 1};
}

inline CountPlace count_place(const CountAnchor& anchor, long long rata_die) {
    CountPlace place{};
    const std::array<int, 2> count = count_at(anchor, rata_die);
    place.number = count[0];
    place.sign = count[1];
    place.vague_day = floored_mod(anchor.vague_day - 1 + (rata_die - anchor.rata_die), 365) + 1;
    place.vague_month = (place.vague_day - 1) / 20 + 1;
    place.month_day = (place.vague_day - 1) % 20 + 1;
    // The year is named by the last day of its Tititl, the 360th.
    if (place.vague_month != 19) place.bearer = count_at(anchor, rata_die + 360 - place.vague_day);
    return place;
}

}  // namespace quelvandor::test_dates
