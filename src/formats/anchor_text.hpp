// An anchor written as the command line takes it: '1521-08-13 = 1 coatl, 2 Xocotl Uetzi', the
// names as the name tables spell them.
#pragma once

#include <string>

#include "calendar/civil_date.hpp"
#include "calendar/continuous_count.hpp"
#include "calendar/date_texts.hpp"
#include "calendar/name_tables.hpp"

namespace quelvandor {

inline std::string anchor_text(const Anchor& anchor, DateCalendar calendar) {
    const SolarMonth month = twenty_day_month_of(anchor.vague_day);
    return written_date(anchor.date, calendar) + " = " +
           std::to_string(anchor.count.number.value()) + ' ' +
           std::string(NameTables::sign_names[anchor.count.sign]) + ", " +
           std::to_string(twenty_day_month_day_of(anchor.vague_day)) + ' ' +
           std::string(NameTables::solar_month_names[month]);
}

}  // namespace quelvandor
