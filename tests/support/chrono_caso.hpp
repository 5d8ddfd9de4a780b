// Caso's correlation worked out with <chrono> alone, from its definition, so that the tests
// do not lean on the calendar code they check: the count runs on from 1 coatl on 1521-08-23
// through every day; the vague years of 365 days are laid end to end from the one that holds
// that day (its 202nd day, 2 Xocotl Uetzi), each Izcalli, Atlcoualco, ... Tititl, then the
// Nemontemi; a year is named by the count of the last day of its Tititl.
#pragma once

#include <array>
#include <chrono>
#include <optional>

namespace quelvandor::test_dates {

// The twenty-day months in the order the vague year runs through them, by the numbers the
// other rules give them (Atlcoualco 1 ... Izcalli 18), and the Nemontemi (19) at the end.
inline constexpr std::array<int, 19> vague_year_months{18, 1, 2,  3,  4,  5,  6,  7,  8, 9,
                                                       10, 11, 12, 13, 14, 15, 16, 17, 19};

struct CasoChronoPlace {
    int number;            // 1..13
    int sign;              // 1..20
    int vague_day;         // 1..365 from 1 Izcalli
    int month;             // by the other rules' numbers: 1..18, 19 the Nemontemi
    int month_day;         // 1..20, 1..5 in the Nemontemi
    std::optional<std::array<int, 2>> bearer;  // number and sign; none in the Nemontemi
};

inline std::chrono::sys_days fall_of_tenochtitlan_days() {
    using namespace std::chrono;
    return sys_days{year{1521} / August / 23};
}

inline CasoChronoPlace caso_chrono_place(std::chrono::sys_days date) {
    using namespace std::chrono;
    const auto floor_mod = [](long long value, long long cycle) {
        return static_cast<int>((value % cycle + cycle) % cycle);
    };
    const auto count_at = [&](sys_days day) {
        const long long since = (day - fall_of_tenochtitlan_days()).count();
        return std::array<int, 2>{floor_mod(since, 13) + 1, floor_mod(since + 4, 20) + 1};
    };
    // 1 Izcalli of the year that holds the fall: 201 days before it.
    const sys_days first_izcalli = fall_of_tenochtitlan_days() - days{201};
    const long long since_first = (date - first_izcalli).count();
    const long long whole_years = (since_first - floor_mod(since_first, 365)) / 365;
    const sys_days year_start = first_izcalli + days{365 * whole_years};
    const int vague_day = static_cast<int>((date - year_start).count()) + 1;

    CasoChronoPlace place{};
    const std::array<int, 2> count = count_at(date);
    place.number = count[0];
    place.sign = count[1];
    place.vague_day = vague_day;
    place.month = vague_year_months[static_cast<std::size_t>((vague_day - 1) / 20)];
    place.month_day = (vague_day - 1) % 20 + 1;
    if (place.month != 19) place.bearer = count_at(year_start + days{18 * 20 - 1});
    return place;
}

inline CasoChronoPlace caso_chrono_place(int year, int month, int day) {
    return caso_chrono_place(std::chrono::sys_days{
        std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
        std::chrono::day{static_cast<unsigned>(day)}});
}

}  // namespace quelvandor::test_dates
