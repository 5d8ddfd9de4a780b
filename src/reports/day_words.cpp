// The words of a counted day.
#include "reports/day_words.hpp"

#include "calendar/ceremonies.hpp"
#include "calendar/name_tables.hpp"
#include "i18n/message_format.hpp"
#include "i18n/translate.hpp"

namespace quelvandor {

std::string count_words(DayOfCount count) {
    return std::to_string(count.number.value()) + " " +
           std::string(NameTables::sign_names[count.sign]);
}

DayWords day_words(const DayPlace& day) {
    const DayNumber number = day.count.number;
    const DaySign sign = day.count.sign;
    DayWords words{count_words(day.count),
                   std::to_string(day.solar_month_day) + " " +
                       std::string(NameTables::solar_month_names[day.solar_month]),
                   {}};
    if (const int ceremony = moveable_ceremony(number, sign); ceremony != 0) {
        const CeremonyIndex index{ceremony};
        // The screens' "(unknown)" is no deity's name.
        words.ceremony =
            ceremony_patron_recorded(index)
                ? format_message(
                      // TRANSLATORS: %s the deity a moveable ceremony honours.
                      _("ceremony of %s"), {translated_name(NameTables::ceremony_patrons[index])})
                : std::string(_("moveable ceremony"));
    }
    return words;
}

}  // namespace quelvandor
