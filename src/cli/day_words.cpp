// The words of a counted day.
#include "cli/day_words.hpp"

#include "calendar/ceremonies.hpp"
#include "calendar/name_tables.hpp"
#include "calendar/solar_year.hpp"
#include "i18n/message_format.hpp"
#include "i18n/translate.hpp"

namespace quelvandor {

DayWords day_words(const CalendarState& day) {
    const DayNumber number{day.number};
    const DaySign sign{day.sign};
    DayWords words{std::to_string(day.number) + " " + std::string(NameTables::sign_names[sign]),
                   std::to_string(solar_month_day(day.solar_day)) + " " +
                       std::string(NameTables::solar_month_names[solar_month(day.solar_day)]),
                   {}};
    if (const int ceremony = moveable_ceremony(number, sign); ceremony != 0) {
        // TRANSLATORS: %s the deity a moveable ceremony honours.
        words.ceremony = format_message(
            _("ceremony of %s"), {translated(NameTables::ceremony_patrons[CeremonyIndex{ceremony}].data())});
    }
    return words;
}

}  // namespace quelvandor
