#include "cli/commands/ics.hpp"

#include <algorithm>
#include <optional>

#include "calendar/date_texts.hpp"
#include "calendar/failure.hpp"
#include "formats/typed_values.hpp"
#include "cli/commands/parsed_command.hpp"
#include "cli/commands/shared_values.hpp"
#include "i18n/message_format.hpp"
#include "i18n/translate.hpp"
#include "cli/source_date.hpp"
#include "formats/calendar_file.hpp"
#include "i18n/utf8_catalogue.hpp"

namespace quelvandor {
namespace {

constexpr auto ics_shapes = shapes_of(ics_options);

// The time every event is stamped with: SOURCE_DATE_EPOCH's seconds when it is set.
std::time_t stamp_of(const CommandContext& context) { return source_date_or(context, context.now); }

}  // namespace

const CommandEntry ics_command{
    "ics", N_("An iCalendar file of the count: an all-day event for every day"),
    N_("Example: quelvandor ics --from 2025-01-01 --to 2026-12-31 > aztec.ics"), ics_shapes,
    &run_with<IcsOptions, ics_options, read_calendar_file>};

// The range of the file: this year when neither end is given, the rest of the year of --from
// when --to is left out, the start of the year of --to when --from is; the years as the run's
// calendar names them, within the rule's dates.
CalendarFileRequest read_calendar_file(const IcsOptions& typed,
                                       const CommandContext& context) {
    const CountChoice choice = count_choice(typed.rule, typed.anchor, typed.calendar);
    const DateReading reading = choice.reading();
    const auto year_of = [&](GregorianDate date) {
        return civil_date_of(date, choice.calendar).year;
    };
    const auto this_year = [&] { return year_of(supported_today(context, reading)); };
    const std::optional<GregorianDate> from =
        typed.from ? std::optional(parse_date(*typed.from, "--from", reading)) : std::nullopt;
    const std::optional<GregorianDate> to =
        typed.to ? std::optional(parse_date(*typed.to, "--to", reading)) : std::nullopt;
    // Every year has a 1 January and a 31 December in either calendar.
    const GregorianDate first =
        from ? *from
             : std::max(*date_named(to ? year_of(*to) : this_year(), 1, 1, choice.calendar),
                        reading.span.first);
    const GregorianDate last =
        to ? *to
           : std::min(*date_named(from ? year_of(*from) : this_year(), 12, 31, choice.calendar),
                      reading.span.last);
    if (last < first) {
        throw Failure::refusal(format_message(
            _("--from %1$s comes after --to %2$s: the range runs from --from to --to"),
            {written_date(first, choice.calendar), written_date(last, choice.calendar)}));
    }
    if (first < first_calendar_file_date) {
        throw Failure::refusal(format_message(
            // TRANSLATORS: %1$s the first day of the range, %2$s 0001-01-01 of the Gregorian
            // calendar, both as the run writes dates. RFC 5545 is the iCalendar standard.
            _("the range begins with %1$s, before %2$s (0001-01-01 of the Gregorian calendar): "
              "an iCalendar file (RFC 5545) writes its dates in the Gregorian calendar with a "
              "year of four digits, 0001 to 9999"),
            {written_date(first, choice.calendar),
             written_date(first_calendar_file_date, choice.calendar)}));
    }
    return {first, last, choice.rule, choice.calendar, stamp_of(context)};
}

void write_ics(const CalendarFileRequest& request, const CommandContext& context,
              const Output& out) {
    const Rule rule = request.rule;
    // iCalendar's text is UTF-8, whatever the terminal could show.
    const CatalogueInUtf8 event_texts;
    const auto offset = rule.year_start_offset();
    // The name shown in the user's language; the events' UIDs keep the rule's key.
    const std::string rule_name = rule_name_of(rule, request.calendar);
    const std::string name =
        // TRANSLATORS: the calendar's name in a calendar app: %1$s the rule, %2$s its new year's
        // day as MM-DD.
        offset ? format_message(_("Aztec count (%1$s, new year %2$s)"),
                                {rule_name, new_year_text(*offset)})
               // TRANSLATORS: the calendar's name in a calendar app for a rule without a fixed
               // new year's day: %s the rule.
               : format_message(_("Aztec count (%s)"), {rule_name});
    write_calendar_file({name, context.version, request.stamp}, request.first, request.last,
                        rule, out, request.calendar);
}

}  // namespace quelvandor
