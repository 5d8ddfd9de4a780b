// The words of a counted day.
#include "cli/day_words.hpp"

#include "calendar/ceremonies.hpp"
#include "calendar/name_tables.hpp"

namespace quelvandor {

DayWords day_words(const DayPlace& day) {
    const DayNumber number = day.count.number;
    const DaySign sign = day.count.sign;
    DayWords words{std::to_string(number.value()) + " " +
                       std::string(NameTables::sign_names[sign]),
                   std::to_string(day.solar_month_day) + " " +
                       std::string(NameTables::solar_month_names[day.solar_month]),
                   {}};
    if (const int ceremony = moveable_ceremony(number, sign); ceremony != 0) {
        words.ceremony = "ceremony of " +
                         std::string(NameTables::ceremony_patrons[CeremonyIndex{ceremony}]);
    }
    return words;
}

}  // namespace quelvandor
