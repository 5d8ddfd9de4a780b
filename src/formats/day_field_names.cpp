#include "formats/day_field_names.hpp"

#include "calendar/day_place.hpp"
#include "formats/day_json.hpp"
#include "formats/flat_fields.hpp"

namespace quelvandor {

std::vector<std::string> day_field_names(const Rule& rule) {
    // A common year has no uncounted day, and the five days outside Caso's years come once in
    // 365: a few steps from its first day reach a day of every field.
    GregorianDate date{2001, 1, 1};
    while (true) {
        const DayPlace place = place_of_day(date, rule.correlation());
        if (!place.uncounted && place.year_bearer) break;
        date = next_day(date);
    }
    return flat_names(day_json(date, rule));
}

}  // namespace quelvandor
