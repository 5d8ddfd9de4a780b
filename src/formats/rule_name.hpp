// A rule as the texts name it: its key, "custom" for a new year's day of one's own, and an
// anchor of one's own as written.
#pragma once

#include <string>

#include "calendar/civil_date.hpp"
#include "calendar/rule.hpp"
#include "formats/anchor_text.hpp"
#include "i18n/translate.hpp"

namespace quelvandor {

inline std::string rule_name_of(const Rule& rule, DateCalendar calendar) {
    if (const auto anchor = rule.own_anchor()) return "'" + anchor_text(*anchor, calendar) + "'";
    return rule.is_custom() ? C_("rule", "custom") : std::string(rule.key());
}

}  // namespace quelvandor
