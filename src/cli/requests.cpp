// Reading each subcommand's arguments into its request, and carrying the request out.
#include "cli/requests.hpp"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>
#include <utility>

#include "calendar/date_texts.hpp"
#include "calendar/day_place.hpp"
#include "formats/calendar_file.hpp"
#include "formats/comparison.hpp"
#include "formats/day_json.hpp"
#include "reports/day_words.hpp"
#include "time/elapsed_hours.hpp"
#include "cli/hours_command.hpp"
#include "cli/name_lookup.hpp"
#include "cli/place_argument.hpp"
#include "cli/print_command.hpp"
#include "cli/screen_text.hpp"
#include "cli/source_date.hpp"
#include "time/sun_hours.hpp"
#include "formats/text_columns.hpp"
#include "calendar/usage_error.hpp"
#include "console/cell_view.hpp"
#include "i18n/printable.hpp"
#include "i18n/message_format.hpp"
#include "i18n/translate.hpp"
#include "i18n/utf8_catalogue.hpp"

namespace quelvandor {
namespace {

// Today's date where a command's date is left out; the clock may stand outside the dates the
// calendar is worked out for.
GregorianDate supported_today(GregorianDate today) {
    if (!is_supported(today)) {
        throw UsageError(format_message(
            _("today, %s, is outside the supported dates 1940-01-01 to 2099-12-31: give a date"),
            {iso_date(today)}));
    }
    return today;
}

GregorianDate supported_today(const CommandContext& context) {
    return supported_today(context.today);
}

Rule rule_of(const TypedArguments& typed) {
    return !typed.rule ? Rule::standard() : parse_rule(*typed.rule);
}

std::string json_text(const Json& json) { return json.dump(2) + "\n"; }

DayRequest read_day(const TypedArguments& typed, const CommandContext& context) {
    const GregorianDate date = !typed.date ? supported_today(context) : parse_date(*typed.date);
    return {date, rule_of(typed), typed.json};
}

std::string print(const DayRequest& request, const CommandContext& context) {
    if (request.json) return json_text(day_json(request.date, request.rule));
    return day_text(request.date, request.rule.correlation(), context.glyphs);
}

MonthRequest read_month(const TypedArguments& typed, const CommandContext& context) {
    const YearMonth month = !typed.month
                                ? YearMonth{supported_today(context).year, context.today.month}
                                : parse_year_month(*typed.month);
    return {month, rule_of(typed), typed.json};
}

std::string print(const MonthRequest& request, const CommandContext& context) {
    const YearMonth month = request.month;
    const Rule rule = request.rule;
    if (!request.json) return month_text(month, rule.correlation(), context.glyphs);
    Json days = Json::array();
    const int length = days_in_month(month.month, is_leap_year(month.year));
    for (int day = 1; day <= length; ++day) {
        days.push_back(day_json({month.year, month.month, day}, rule));
    }
    return json_text(
        {{"year", month.year}, {"month", month.month}, {"rule", rule_json(rule)}, {"days", days}});
}

// The fields of a search as typed, checked against each other.
DayQuery query_of(const TypedArguments& typed, const Correlation& correlation) {
    DayQuery query;
    if (typed.same_as) {
        if (typed.number || typed.sign) {
            throw UsageError(
                _("--same-as gives the number and sign; it cannot go with --number or --sign"));
        }
        const GregorianDate date = parse_date(*typed.same_as, _("--same-as date"));
        const DayPlace day = place_of_day(date, correlation);
        if (day.uncounted) {
            throw UsageError(format_message(_("--same-as %s is the uncounted leap day under this "
                                              "rule: it has no number or sign"),
                                            {iso_date(date)}));
        }
        query.number = day.count.number;
        query.sign = day.count.sign;
    }
    if (typed.number) query.number = parse_day_number(*typed.number);
    if (typed.sign) query.sign = parse_day_sign(*typed.sign);
    if (typed.solar_month) query.month = parse_solar_month(*typed.solar_month);
    if (typed.month_day) {
        const bool nemontemi_month = query.month && *query.month == nemontemi;
        query.month_day = parse_whole_number(*typed.month_day,
                                             nemontemi_month ? _("--month-day of the Nemontemi")
                                                             : "--month-day",
                                             1, nemontemi_month ? 5 : 20);
    }
    query.ceremony = typed.ceremony;
    if (query.empty()) {
        throw UsageError(_("find needs at least one of --number, --sign, --month, --month-day, "
                           "--ceremony or --same-as"));
    }
    return query;
}

// A found date as a line: the date, the count, the day of the twenty-day month and the
// ceremony, in columns.
std::string found_line(GregorianDate date, const Correlation& correlation, Glyphs glyphs) {
    // Where each column begins: the count after the date, the day of the twenty-day month after
    // the longest count, the ceremony after the longest month's name.
    constexpr std::size_t count_column = 12;
    constexpr std::size_t solar_column = count_column + 18;
    constexpr std::size_t ceremony_column = solar_column + 22;
    const DayWords words = day_words(place_of_day(date, correlation));
    return text_for(in_columns({{0, iso_date(date)},
                                {count_column, words.count},
                                {solar_column, words.solar},
                                {ceremony_column, words.ceremony}}),
                    glyphs) +
           "\n";
}

FindRequest read_find(const TypedArguments& typed, const CommandContext& context) {
    const Rule rule = rule_of(typed);
    const DayQuery query = query_of(typed, rule.correlation());
    const GregorianDate from =
        !typed.from ? supported_today(context) : parse_date(*typed.from, "--from");
    const int count =
        !typed.count ? 1 : parse_whole_number(*typed.count, "--count", 1, 58440);
    const SearchDirection direction =
        typed.previous ? SearchDirection::backward : SearchDirection::forward;
    return {query, from, direction, count, rule, typed.json};
}

Printed print(const FindRequest& request, const CommandContext& context) {
    const Rule rule = request.rule;
    const DayQuery& query = request.query;
    const GregorianDate from = request.from;
    const bool previous = request.direction == SearchDirection::backward;
    const std::vector<GregorianDate> found =
        find_days(query, rule.correlation(), from, request.direction, request.count);

    const std::string rule_name =
        rule.is_custom() ? C_("rule", "custom") : std::string(rule.key());
    const std::string what = describe(query);
    if (found.empty()) {
        if (!occurs_in_supported_range(query, rule.correlation())) {
            // TRANSLATORS: %1$s the fields searched for, as "3 acatl on 7 Toxcatl", %2$s the rule's
            // name, %3$s the date the search started from.
            throw NothingFound{format_message(_("no day from 1940 to 2099 is %1$s under the %2$s rule"),
                                              {what, rule_name})};
        }
        throw NothingFound{format_message(
            // TRANSLATORS: %1$s the fields searched for, as "3 acatl on 7 Toxcatl", %2$s the rule's
            // name, %3$s the date the search started from.
            previous ? _("no day before %3$s is %1$s under the %2$s rule: the dates begin with "
                         "1940-01-01")
                     // TRANSLATORS: %1$s the fields searched for, as "3 acatl on 7 Toxcatl", %2$s the rule's
                     // name, %3$s the date the search started from.
                     : _("no day after %3$s is %1$s under the %2$s rule: the dates end with "
                         "2099-12-31"),
            {what, rule_name, iso_date(from)})};
    }
    // Fewer than asked: the search reached the end of the supported dates.
    const bool ran_out = static_cast<int>(found.size()) < request.count;
    const std::string note =
        !ran_out ? std::string()
                 : format_message(
                       previous ? translated_plural(
                                      // TRANSLATORS: %1$s the dates found, %2$s the dates asked for.
                                      "only %1$s of %2$s: the dates begin with 1940-01-01",
                                      "only %1$s of %2$s: the dates begin with 1940-01-01",
                                      found.size())
                                : translated_plural(
                                      // TRANSLATORS: %1$s the dates found, %2$s the dates asked for.
                                      "only %1$s of %2$s: the dates end with 2099-12-31",
                                      "only %1$s of %2$s: the dates end with 2099-12-31",
                                      found.size()),
                       {std::to_string(found.size()), std::to_string(request.count)});
    if (request.json) {
        Json dates = Json::array();
        for (const GregorianDate date : found) dates.push_back(day_json(date, rule));
        return {json_text({{"rule", rule_json(rule)},
                           {"count", request.count},
                           {"ran_out", ran_out},
                           {"dates", dates}}),
                note};
    }
    std::string text;
    for (const GregorianDate date : found) {
        text += found_line(date, rule.correlation(), context.glyphs);
    }
    return {text, note};
}

Request read_hours(const TypedArguments& typed, const CommandContext& context) {
    if (!typed.at) {
        if (typed.date || typed.zone) {
            throw UsageError(_("--date and --tz go with --at LAT,LON"));
        }
        if (!typed.sunrise || !typed.sunset) {
            throw UsageError(_("hours needs --sunrise and --sunset, or --at LAT,LON"));
        }
        return HoursRequest{typed_sun_times(*typed.sunrise, *typed.sunset, typed.next_sunrise),
                            typed.json};
    }
    if (typed.sunrise || typed.sunset || typed.next_sunrise) {
        throw UsageError(_("--at works the times out itself; it cannot go with --sunrise, "
                           "--sunset or --next-sunrise"));
    }
    const Coordinates place = parse_place(*typed.at);
    LocalZone zone =
        !typed.zone ? LocalZone::from_environment() : LocalZone::named(*typed.zone);
    const bool zone_given = typed.zone.has_value();
    const GregorianDate date = typed.date ? parse_date(*typed.date, "--date")
                               : zone_given ? supported_today(zone.today())
                                            : supported_today(context);
    return PlaceHoursRequest{place, date, std::move(zone), zone_given, typed.json};
}

std::string print(const HoursRequest& request, const CommandContext& context) {
    const HourTable table = divide_hours(request.times);
    if (request.json) return json_text(hour_table_json(request.times, table));
    return hour_table_text(table, context.glyphs);
}

// The three times of the table for a place, worked out for its local date.
std::string print(const PlaceHoursRequest& request, const CommandContext& context) {
    const auto worked_out = sun_hours(request.place, request.date, request.zone);
    if (const auto* none = std::get_if<NoSunHours>(&worked_out)) {
        // The zone of TZ or of the system may well not be the place's.
        const bool zone_to_give =
            none->reason == NoSunHoursReason::outside_the_table && !request.zone_given;
        // TRANSLATORS: %s the refusal it adds to.
        throw NothingFound{zone_to_give ? format_message(_("%s; give the place's zone with --tz"),
                                                         {none->message})
                                        : none->message};
    }
    const SunHours& sun = std::get<SunHours>(worked_out);
    const SunTimes times = sun_times_of(sun.sunrise, sun.sunset, sun.next_sunrise);
    const HourTable table = elapsed_hour_table(sun.at, request.zone);
    if (request.json) {
        Json json = {{"date", iso_date(request.date)},
                     {"zone", request.zone.name()},
                     {"latitude", request.place.latitude},
                     {"longitude", request.place.longitude}};
        json.update(hour_table_json(times, table));
        return json_text(json);
    }
    const std::string times_line = format_message(
        // TRANSLATORS: %1$s the place, %2$s the date, %3$s the time zone, then the three times.
        _("%1$s on %2$s (%3$s): sunrise %4$s, sunset %5$s, next sunrise %6$s"),
        {place_text(request.place), iso_date(request.date), request.zone.name(),
         clock_text(sun.sunrise), clock_text(sun.sunset), clock_text(sun.next_sunrise)});
    return text_for(times_line, context.glyphs) + "\n\n" + hour_table_text(table, context.glyphs);
}

// The time every event is stamped with: SOURCE_DATE_EPOCH's seconds when it is set.
std::time_t stamp_of(const CommandContext& context) { return source_date_or(context, context.now); }

// The range of the file: this year when neither end is given, the rest of the year of --from
// when --to is left out, the start of the year of --to when --from is.
CalendarFileRequest read_calendar_file(const TypedArguments& typed,
                                       const CommandContext& context) {
    const auto this_year = [&context] { return supported_today(context).year; };
    const std::optional<GregorianDate> from =
        typed.from ? std::optional(parse_date(*typed.from, "--from")) : std::nullopt;
    const std::optional<GregorianDate> to =
        typed.to ? std::optional(parse_date(*typed.to, "--to")) : std::nullopt;
    const GregorianDate first = from ? *from : GregorianDate{to ? to->year : this_year(), 1, 1};
    const GregorianDate last = to ? *to : GregorianDate{from ? from->year : this_year(), 12, 31};
    if (last < first) {
        throw UsageError(format_message(
            _("--from %1$s comes after --to %2$s: the range runs from --from to --to"),
            {iso_date(first), iso_date(last)}));
    }
    return {first, last, rule_of(typed), stamp_of(context)};
}

// The file goes out an event at a time, as it is made; it has no note.
std::string write(const CalendarFileRequest& request, const CommandContext& context,
                  const Output& out) {
    const Rule rule = request.rule;
    // iCalendar's text is UTF-8, whatever the terminal could show.
    const CatalogueInUtf8 event_texts;
    const auto offset = rule.year_start_offset();
    const std::string name =
        // TRANSLATORS: the calendar's name in a calendar app: %1$s the rule, %2$s its new year's
        // day as MM-DD.
        offset ? format_message(_("Aztec count (%1$s, new year %2$s)"),
                                {rule.key(), new_year_text(*offset)})
               // TRANSLATORS: the calendar's name in a calendar app for a rule without a fixed
               // new year's day: %s the rule.
               : format_message(_("Aztec count (%s)"), {rule.key()});
    write_calendar_file({name, context.version, request.stamp}, request.first, request.last,
                        rule, out);
    return {};
}

std::string print(const PrintRequest& request, const CommandContext& context) {
    return carry_out_print(request, context);
}

CompareRequest read_compare(const TypedArguments& typed, const CommandContext& context) {
    const GregorianDate date = !typed.date ? supported_today(context) : parse_date(*typed.date);
    std::optional<Rule> custom;
    if (typed.rule) {
        custom = parse_rule(*typed.rule);
        if (!custom->is_custom()) {
            throw UsageError(format_message(
                // TRANSLATORS: %s the name of a correlation compare always shows.
                _("compare shows %s already; --rule adds a custom new year's day as MM-DD"),
                {custom->key()}));
        }
    }
    return {date, compared_rules(custom), typed.json};
}

std::string print(const CompareRequest& request, const CommandContext& context) {
    if (request.json) return json_text(comparison_json(request.date, request.rules));
    return text_for(comparison_text(request.date, request.rules), context.glyphs);
}

// Every output but the calendar file is short, and made whole before it is written.
template <typename ShortRequest>
std::string write(const ShortRequest& request, const CommandContext& context, const Output& out) {
    Printed printed{print(request, context)};
    out(printed.out);
    return std::move(printed.note);
}

}  // namespace

Request read_request(const TypedArguments& typed, const CommandContext& context) {
    switch (typed.subcommand) {
        case Subcommand::day: return read_day(typed, context);
        case Subcommand::month: return read_month(typed, context);
        case Subcommand::find: return read_find(typed, context);
        case Subcommand::hours: return read_hours(typed, context);
        case Subcommand::compare: return read_compare(typed, context);
        case Subcommand::ics: break;
        case Subcommand::print: return read_print(typed, context);
    }
    return read_calendar_file(typed, context);
}

std::string carry_out(const Request& request, const CommandContext& context, const Output& out) {
    return std::visit([&](const auto& r) { return write(r, context, out); }, request);
}

}  // namespace quelvandor
