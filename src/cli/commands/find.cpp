#include "cli/commands/find.hpp"

#include <string_view>
#include <vector>

#include "calendar/date_texts.hpp"
#include "calendar/day_place.hpp"
#include "calendar/failure.hpp"
#include "formats/typed_values.hpp"
#include "cli/commands/parsed_command.hpp"
#include "cli/commands/shared_values.hpp"
#include "i18n/message_format.hpp"
#include "i18n/translate.hpp"
#include "formats/name_lookup.hpp"
#include "console/cell_view.hpp"
#include "formats/day_json.hpp"
#include "formats/text_columns.hpp"
#include "reports/day_words.hpp"

namespace quelvandor {
namespace {

constexpr auto find_shapes = shapes_of(find_options);

// The fields of a search as typed, checked against each other.
DayQuery query_of(const FindOptions& typed, const CountChoice& choice) {
    const Correlation correlation = choice.rule.correlation();
    DayQuery query;
    if (typed.same_as) {
        if (typed.number || typed.sign) {
            throw Failure::refusal(
                _("--same-as gives the number and sign; it cannot go with --number or --sign"));
        }
        const GregorianDate date =
            parse_date(*typed.same_as, _("--same-as date"), choice.reading());
        const DayPlace day = place_of_day(date, correlation);
        if (day.uncounted) {
            throw Failure::refusal(format_message(_("--same-as %s is the uncounted leap day under this "
                                              "rule: it has no number or sign"),
                                            {written_date(date, choice.calendar)}));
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
        throw Failure::refusal(_("find needs at least one of --number, --sign, --month, --month-day, "
                           "--ceremony or --same-as"));
    }
    return query;
}

// A found date as a line: the date, the count, the day of the twenty-day month and the
// ceremony, in columns.
std::string found_line(GregorianDate date, const Correlation& correlation, DateCalendar calendar,
                       Glyphs glyphs) {
    // Where each column begins: the count after the date, the day of the twenty-day month after
    // the longest count, the ceremony after the longest month's name.
    constexpr std::size_t count_column = 12;
    constexpr std::size_t solar_column = count_column + 18;
    constexpr std::size_t ceremony_column = solar_column + 22;
    const DayWords words = day_words(place_of_day(date, correlation));
    return text_for(in_columns({{0, written_date(date, calendar)},
                                {count_column, words.count},
                                {solar_column, words.solar},
                                {ceremony_column, words.ceremony}}),
                    glyphs) +
           "\n";
}

}  // namespace

const CommandEntry find_command{
    "find", N_("The next dates that carry every field given (strictly after --from)"),
    N_("Example: quelvandor find --number 1 --sign acatl --count 3"), find_shapes,
    &run_with<FindOptions, find_options, read_find>};

FindRequest read_find(const FindOptions& typed, const CommandContext& context) {
    const CountChoice choice = count_choice(typed.rule, typed.anchor, typed.calendar);
    const DayQuery query = query_of(typed, choice);
    const GregorianDate from = !typed.from ? supported_today(context, choice.reading())
                                           : parse_date(*typed.from, "--from", choice.reading());
    // As many as the span has days.
    const DateSpan span = choice.rule.span();
    const int days = rata_die_of(span.last).value - rata_die_of(span.first).value + 1;
    const int count = !typed.count ? 1 : parse_whole_number(*typed.count, "--count", 1, days);
    const SearchDirection direction =
        typed.previous ? SearchDirection::backward : SearchDirection::forward;
    return {query, from, direction, count, choice.rule, choice.calendar, typed.json};
}

Printed print(const FindRequest& request, const CommandContext& context) {
    const Rule rule = request.rule;
    const DayQuery& query = request.query;
    const GregorianDate from = request.from;
    const bool previous = request.direction == SearchDirection::backward;
    const std::vector<GregorianDate> found =
        find_days(query, rule.correlation(), from, request.direction, request.count);

    const std::string rule_name = rule_name_of(rule, request.calendar);
    const std::string what = describe(query);
    const DateSpan span = rule.span();
    const std::string first = written_date(span.first, request.calendar);
    const std::string last = written_date(span.last, request.calendar);
    if (found.empty()) {
        if (!occurs_in_supported_range(query, rule.correlation())) {
            throw Failure::nothing_found(format_message(
                // TRANSLATORS: %1$s the fields searched for, as "3 acatl on 7 Toxcatl", %2$s the
                // rule's name, %3$s and %4$s the first and the last date of the rule.
                _("no day from %3$s to %4$s is %1$s under the %2$s rule"),
                {what, rule_name, first, last}));
        }
        throw Failure::nothing_found(format_message(
            // TRANSLATORS: %1$s the fields searched for, as "3 acatl on 7 Toxcatl", %2$s the rule's
            // name, %3$s the date the search started from, %4$s the first date of the rule.
            previous ? _("no day before %3$s is %1$s under the %2$s rule: the dates begin with %4$s")
                     // TRANSLATORS: %1$s the fields searched for, as "3 acatl on 7 Toxcatl", %2$s the rule's
                     // name, %3$s the date the search started from, %4$s the last date of the rule.
                     : _("no day after %3$s is %1$s under the %2$s rule: the dates end with %4$s"),
            {what, rule_name, written_date(from, request.calendar), previous ? first : last}));
    }
    // Fewer than asked: the search reached the end of the supported dates.
    const bool ran_out = static_cast<int>(found.size()) < request.count;
    const std::string note =
        !ran_out ? std::string()
                 : format_message(
                       previous ? translated_plural(
                                      // TRANSLATORS: %1$s the dates found, %2$s the dates asked for,
                                      // %3$s the first date of the rule.
                                      "only %1$s of %2$s: the dates begin with %3$s",
                                      "only %1$s of %2$s: the dates begin with %3$s",
                                      found.size())
                                : translated_plural(
                                      // TRANSLATORS: %1$s the dates found, %2$s the dates asked for,
                                      // %3$s the last date of the rule.
                                      "only %1$s of %2$s: the dates end with %3$s",
                                      "only %1$s of %2$s: the dates end with %3$s",
                                      found.size()),
                       {std::to_string(found.size()), std::to_string(request.count),
                        previous ? first : last});
    if (request.json) {
        Json dates = Json::array();
        for (const GregorianDate date : found) {
            dates.push_back(day_json(date, rule, request.calendar));
        }
        return {json_text({{"rule", rule_json(rule, request.calendar)},
                           {"count", request.count},
                           {"ran_out", ran_out},
                           {"dates", dates}}),
                note};
    }
    std::string text;
    for (const GregorianDate date : found) {
        text += found_line(date, rule.correlation(), request.calendar, context.glyphs);
    }
    return {text, note};
}

}  // namespace quelvandor
