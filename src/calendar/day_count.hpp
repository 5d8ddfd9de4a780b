// The small whole-number values of the calendar, each held with its range: the day number and
// day sign of the 260-day count, the twenty-day month of the solar year and the index of a
// moveable ceremony.
#pragma once

#include "calendar/calendar_expects.hpp"

namespace quelvandor {

// A whole number that cannot leave [First, Last]; Tag keeps values of different cycles apart.
template <int First, int Last, typename Tag>
class CalendarValue {
public:
    static constexpr int first = First;
    static constexpr int last = Last;

    constexpr explicit CalendarValue(int value) noexcept : value_{value} {
        calendar_expects(first <= value && value <= last);
    }

    constexpr int value() const noexcept { return value_; }

    friend constexpr bool operator==(CalendarValue, CalendarValue) noexcept = default;

private:
    int value_;
};

using DayNumber = CalendarValue<1, 13, struct DayNumberTag>;
using DaySign = CalendarValue<1, 20, struct DaySignTag>;
using SolarMonth = CalendarValue<1, 19, struct SolarMonthTag>;        // 19 is the Nemontemi
using CeremonyIndex = CalendarValue<1, 14, struct CeremonyIndexTag>;  // the deity honoured

inline constexpr SolarMonth nemontemi{19};

// The sign a count of signs reaches, for any whole number: the cycle of twenty runs on past 20
// to 1 and back from 1 to 20.
constexpr DaySign wrapped_sign(int sign) noexcept {
    return DaySign{((sign - 1) % 20 + 20) % 20 + 1};  // [1, 20]
}

static_assert(wrapped_sign(21) == DaySign{1} && wrapped_sign(0) == DaySign{20});
static_assert(wrapped_sign(-19) == DaySign{1} && wrapped_sign(20) == DaySign{20});

// A day of the 260-day count.
struct DayOfCount {
    DayNumber number;
    DaySign sign;

    friend constexpr bool operator==(DayOfCount, DayOfCount) noexcept = default;
};

// The day `days` further on, or back where `days` is negative: number and sign advance
// together, each in its own cycle.
constexpr DayOfCount advance(DayOfCount d, int days) noexcept {
    const int number_from_1 = (d.number.value() - 1 + days % 13 + 13) % 13;  // [0, 12]
    return {DayNumber{number_from_1 + 1}, wrapped_sign(d.sign.value() + days % 20)};
}

static_assert(advance({DayNumber{13}, DaySign{20}}, 1) == DayOfCount{DayNumber{1}, DaySign{1}});
static_assert(advance({DayNumber{1}, DaySign{1}}, 260) == DayOfCount{DayNumber{1}, DaySign{1}});
static_assert(advance({DayNumber{1}, DaySign{1}}, -1) == DayOfCount{DayNumber{13}, DaySign{20}});
static_assert(advance({DayNumber{1}, DaySign{1}}, -260) == DayOfCount{DayNumber{1}, DaySign{1}});

}  // namespace quelvandor
