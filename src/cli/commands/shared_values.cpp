#include "cli/commands/shared_values.hpp"

#include "calendar/date_texts.hpp"
#include "calendar/failure.hpp"
#include "cli/arguments.hpp"
#include "i18n/message_format.hpp"
#include "i18n/translate.hpp"

namespace quelvandor {

GregorianDate supported_today(GregorianDate today) {
    if (!is_supported(today)) {
        throw Failure::refusal(format_message(
            _("today, %s, is outside the supported dates 1940-01-01 to 2099-12-31: give a date"),
            {iso_date(today)}));
    }
    return today;
}

Rule rule_of(const TypedText& typed) { return !typed ? Rule::standard() : parse_rule(*typed); }

}  // namespace quelvandor
