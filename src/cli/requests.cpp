// Reading each subcommand's arguments into its request, and carrying the request out.
#include "cli/requests.hpp"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>
#include <utility>

#include "calendar/day_place.hpp"
#include "cli/calendar_file.hpp"
#include "cli/comparison.hpp"
#include "cli/day_json.hpp"
#include "cli/day_words.hpp"
#include "cli/elapsed_hours.hpp"
#include "cli/hours_command.hpp"
#include "cli/name_lookup.hpp"
#include "cli/place_argument.hpp"
#include "cli/print_command.hpp"
#include "cli/screen_text.hpp"
#include "cli/source_date.hpp"
#include "cli/sun_hours.hpp"
#include "cli/text_columns.hpp"
#include "cli/usage_error.hpp"
#include "console/printable.hpp"

namespace quelvandor {
namespace {

// Today's date where a command's date is left out; the clock may stand outside the dates the
// calendar is worked out for.
GregorianDate supported_today(GregorianDate today) {
    if (!is_supported(today)) {
        throw UsageError("today, " + iso_date(today) +
                         ", is outside the supported dates 1940-01-01 to 2099-12-31: give a date");
    }
    return today;
}

GregorianDate supported_today(const CommandContext& context) {
    return supported_today(context.today);
}

RuleChoice rule_of(const TypedArguments& typed) {
    return !typed.rule ? standard_rule() : parse_rule(*typed.rule);
}

std::string json_text(const Json& json) { return json.dump(2) + "\n"; }

DayRequest read_day(const TypedArguments& typed, const CommandContext& context) {
    const GregorianDate date = !typed.date ? supported_today(context) : parse_date(*typed.date);
    return {date, rule_of(typed), typed.json};
}

std::string print(const DayRequest& request, const CommandContext& context) {
    if (request.json) return json_text(day_json(request.date, request.rule));
    return day_text(request.date, request.rule.correlation, context.glyphs);
}

MonthRequest read_month(const TypedArguments& typed, const CommandContext& context) {
    const YearMonth month = !typed.month
                                ? YearMonth{supported_today(context).year, context.today.month}
                                : parse_year_month(*typed.month);
    return {month, rule_of(typed), typed.json};
}

std::string print(const MonthRequest& request, const CommandContext& context) {
    const YearMonth month = request.month;
    const RuleChoice& rule = request.rule;
    if (!request.json) return month_text(month, rule.correlation, context.glyphs);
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
            throw UsageError("--same-as gives the number and sign; it cannot go with --number or "
                             "--sign");
        }
        const GregorianDate date = parse_date(*typed.same_as, "--same-as date");
        const DayPlace day = place_of_day(date, correlation);
        if (day.uncounted) {
            throw UsageError("--same-as " + iso_date(date) +
                             " is the uncounted leap day under this rule: it has no number or sign");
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
                                             nemontemi_month ? "--month-day of the Nemontemi"
                                                             : "--month-day",
                                             1, nemontemi_month ? 5 : 20);
    }
    query.ceremony = typed.ceremony;
    if (query.empty()) {
        throw UsageError("find needs at least one of --number, --sign, --month, --month-day, "
                         "--ceremony or --same-as");
    }
    return query;
}

// A found date as a line: the date, the count, the day of the twenty-day month and the
// ceremony, in columns.
std::string found_line(GregorianDate date, const Correlation& correlation) {
    // Where each column begins: the count after the date, the day of the twenty-day month after
    // the longest count, the ceremony after the longest month's name.
    constexpr std::size_t count_column = 12;
    constexpr std::size_t solar_column = count_column + 18;
    constexpr std::size_t ceremony_column = solar_column + 22;
    const DayWords words = day_words(place_of_day(date, correlation));
    return in_columns({{0, iso_date(date)},
                       {count_column, words.count},
                       {solar_column, words.solar},
                       {ceremony_column, words.ceremony}}) +
           "\n";
}

FindRequest read_find(const TypedArguments& typed, const CommandContext& context) {
    const RuleChoice rule = rule_of(typed);
    const DayQuery query = query_of(typed, rule.correlation);
    const GregorianDate from =
        !typed.from ? supported_today(context) : parse_date(*typed.from, "--from");
    const int count =
        !typed.count ? 1 : parse_whole_number(*typed.count, "--count", 1, 58440);
    const SearchDirection direction =
        typed.previous ? SearchDirection::backward : SearchDirection::forward;
    return {query, from, direction, count, rule, typed.json};
}

Printed print(const FindRequest& request, const CommandContext&) {
    const RuleChoice& rule = request.rule;
    const DayQuery& query = request.query;
    const GregorianDate from = request.from;
    const bool previous = request.direction == SearchDirection::backward;
    const std::vector<GregorianDate> found =
        find_days(query, rule.correlation, from, request.direction, request.count);

    const std::string under = " under the " + rule.name + " rule";
    const std::string what = describe(query);
    const std::string range_end =
        previous ? "the dates begin with 1940-01-01" : "the dates end with 2099-12-31";
    if (found.empty()) {
        if (!occurs_in_supported_range(query, rule.correlation)) {
            throw NothingFound{"no day from 1940 to 2099 is " + what + under};
        }
        throw NothingFound{"no day " + std::string(previous ? "before " : "after ") +
                           iso_date(from) + " is " + what + under + ": " + range_end};
    }
    // Fewer than asked: the search reached the end of the supported dates.
    const bool ran_out = static_cast<int>(found.size()) < request.count;
    const std::string note = ran_out ? "only " + std::to_string(found.size()) + " of " +
                                           std::to_string(request.count) + ": " + range_end
                                     : std::string();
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
    for (const GregorianDate date : found) text += found_line(date, rule.correlation);
    return {text, note};
}

Request read_hours(const TypedArguments& typed, const CommandContext& context) {
    if (!typed.at) {
        if (typed.date || typed.zone) {
            throw UsageError("--date and --tz go with --at LAT,LON");
        }
        if (!typed.sunrise || !typed.sunset) {
            throw UsageError("hours needs --sunrise and --sunset, or --at LAT,LON");
        }
        return HoursRequest{typed_sun_times(*typed.sunrise, *typed.sunset, typed.next_sunrise),
                            typed.json};
    }
    if (typed.sunrise || typed.sunset || typed.next_sunrise) {
        throw UsageError("--at works the times out itself; it cannot go with --sunrise, --sunset "
                         "or --next-sunrise");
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
        const std::string_view remedy = zone_to_give ? "; give the place's zone with --tz" : "";
        throw NothingFound{none->message + std::string(remedy)};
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
    return place_text(request.place) + " on " + iso_date(request.date) + " (" +
           request.zone.name() + "): sunrise " + clock_text(sun.sunrise) + ", sunset " +
           clock_text(sun.sunset) + ", next sunrise " + clock_text(sun.next_sunrise) + "\n\n" +
           hour_table_text(table, context.glyphs);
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
        throw UsageError("--from " + iso_date(first) + " comes after --to " + iso_date(last) +
                         ": the range runs from --from to --to");
    }
    return {first, last, rule_of(typed), stamp_of(context)};
}

// The file goes out an event at a time, as it is made; it has no note.
std::string write(const CalendarFileRequest& request, const CommandContext& context,
                  const Output& out) {
    const RuleChoice& rule = request.rule;
    const auto offset = fixed_year_start_offset(rule.correlation);
    const std::string name = "Aztec count (" + rule.name +
                             (offset ? ", new year " + new_year_text(*offset) : "") + ")";
    write_calendar_file({name, context.version, request.stamp}, request.first, request.last,
                        rule, out);
    return {};
}

std::string print(const PrintRequest& request, const CommandContext& context) {
    return carry_out_print(request, context);
}

CompareRequest read_compare(const TypedArguments& typed, const CommandContext& context) {
    const GregorianDate date = !typed.date ? supported_today(context) : parse_date(*typed.date);
    std::optional<RuleChoice> custom;
    if (typed.rule) {
        custom = parse_rule(*typed.rule);
        if (custom->name != "custom") {
            throw UsageError("compare shows " + custom->name +
                             " already; --rule adds a custom new year's day as MM-DD");
        }
    }
    return {date, compared_rules(custom), typed.json};
}

std::string print(const CompareRequest& request, const CommandContext&) {
    if (request.json) return json_text(comparison_json(request.date, request.rules));
    return comparison_text(request.date, request.rules);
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
