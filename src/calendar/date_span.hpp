// The first and the last date a count is worked out for.
#pragma once

#include "calendar/gregorian_date.hpp"
#include "calendar/julian.hpp"

namespace quelvandor {

struct DateSpan {
    GregorianDate first;
    GregorianDate last;

    constexpr bool contains(GregorianDate date) const noexcept {
        return first <= date && date <= last;
    }

    friend constexpr bool operator==(DateSpan, DateSpan) noexcept = default;
};

inline constexpr DateSpan fixed_new_year_span{first_supported_date, last_supported_date};

// 1 January 3000 BCE, as historians write it (Julian), to 31 December 3000 CE.
inline constexpr DateSpan continuous_count_span{gregorian_date_of(JulianDate{-2999, 1, 1}),
                                                GregorianDate{3000, 12, 31}};

// Three millennia before the year 1 the Julian calendar runs 24 days ahead of the Gregorian.
static_assert(continuous_count_span.first == GregorianDate{-3000, 12, 8});

}  // namespace quelvandor
