// The search for days by their place in the two counts: the next or the previous dates that
// carry a number, a sign, a day of a twenty-day month or a ceremony.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calendar/day_count.hpp"
#include "calendar/day_place.hpp"
#include "calendar/gregorian_date.hpp"

namespace quelvandor {

// What a day must carry; a field left empty takes any value. The uncounted day matches no
// query.
struct DayQuery {
    std::optional<DayNumber> number;
    std::optional<DaySign> sign;
    std::optional<SolarMonth> month;
    std::optional<int> month_day;  // 1..20, 1..5 in the Nemontemi
    bool ceremony = false;

    bool empty() const noexcept {
        return !number && !sign && !month && !month_day && !ceremony;
    }
};

bool matches(const DayQuery& query, const DayPlace& day) noexcept;

enum class SearchDirection { forward, backward };

// Up to `count` dates of the correlation's span strictly after `from` (strictly before, going backward) that
// match, nearest first, under the correlation.
std::vector<GregorianDate> find_days(const DayQuery& query, const Correlation& correlation,
                                     GregorianDate from, SearchDirection direction, int count);

// Whether any date of the correlation's span matches under it.
bool occurs_in_supported_range(const DayQuery& query, const Correlation& correlation);

// The query in words, as in "3 acatl on 7 Toxcatl" or "numbered 4, a ceremony day".
std::string describe(const DayQuery& query);

}  // namespace quelvandor
