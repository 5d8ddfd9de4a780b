/*
 * Supplies what a command falls back on when an option is left out, today's date, the zone and the
 * standard rule, and throws a refusal where the date or zone cannot be used.
 */
#include "cli/commands/shared_values.hpp"

#include "calendar/date_texts.hpp"
#include "calendar/failure.hpp"
#include "formats/typed_values.hpp"
#include "i18n/message_format.hpp"
#include "i18n/translate.hpp"

namespace quelvandor {

GregorianDate supported_today(GregorianDate today, const DateSpan& span) {
    if (!span.contains(today)) {
        throw Failure::refusal(format_message(
            _("today, %s, is outside the supported dates 1940-01-01 to 2099-12-31: give a date"),
            {iso_date(today)}));
    }
    return today;
}

GregorianDate today_of(const CommandContext& context) {
    // The failure waits in the context until today is asked for, so reading typed dates alone does
    // not raise it here.
    if (const auto* refusal = std::get_if<Failure>(&context.zone)) throw *refusal;
    return context.today;
}

LocalZone zone_of_run(const CommandContext& context) {
    if (const auto* refusal = std::get_if<Failure>(&context.zone)) throw *refusal;
    if (const auto* zone = std::get_if<LocalZone>(&context.zone)) return *zone;
    return LocalZone::from_environment();
}

Rule rule_of(const TypedText& typed) { return !typed ? Rule::standard() : parse_rule(*typed); }


}  // namespace quelvandor
