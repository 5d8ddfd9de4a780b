#include "formats/found_days.hpp"

#include "calendar/date_texts.hpp"
#include "calendar/day_place.hpp"
#include "calendar/failure.hpp"
#include "calendar/day_numbers.hpp"
#include "formats/name_lookup.hpp"
#include "formats/rule_name.hpp"
#include "formats/typed_values.hpp"
#include "i18n/message_format.hpp"
#include "i18n/translate.hpp"

namespace quelvandor {

int most_found_days(const Rule& rule) {
    const DateSpan span = rule.span();
    return rata_die_of(span.last).value - rata_die_of(span.first).value + 1;
}

DayQuery typed_day_query(const TypedDayQuery& typed, const Rule& rule, const DateReading& reading) {
    const Correlation correlation = rule.correlation();
    DayQuery query;
    if (typed.same_as) {
        if (typed.number || typed.sign) {
            throw Failure::refusal(
                _("--same-as gives the number and sign; it cannot go with --number or --sign"));
        }
        const GregorianDate date = parse_date(*typed.same_as, _("--same-as date"), reading);
        const DayPlace day = place_of_day(date, correlation);
        if (day.uncounted) {
            throw Failure::refusal(format_message(_("--same-as %s is the uncounted leap day under this "
                                              "rule: it has no number or sign"),
                                            {written_date(date, reading.calendar)}));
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

FoundDays found_days(const DayQuery& query, const Rule& rule, DateCalendar calendar,
                     GregorianDate from, SearchDirection direction, int count) {
    const bool previous = direction == SearchDirection::backward;
    std::vector<GregorianDate> found =
        find_days(query, rule.correlation(), from, direction, count);

    const std::string rule_name = rule_name_of(rule, calendar);
    const std::string what = describe(query);
    const DateSpan span = rule.span();
    const std::string first = written_date(span.first, calendar);
    const std::string last = written_date(span.last, calendar);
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
            {what, rule_name, written_date(from, calendar), previous ? first : last}));
    }
    // Fewer than asked: the search reached an end of the rule's dates.
    const bool ran_out = static_cast<int>(found.size()) < count;
    std::string note =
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
                       {std::to_string(found.size()), std::to_string(count),
                        previous ? first : last});
    return {std::move(found), ran_out, std::move(note)};
}

Json found_days_json(const FoundDays& found, const Rule& rule, DateCalendar calendar, int count) {
    Json dates = Json::array();
    for (const GregorianDate date : found.dates) dates.push_back(day_json(date, rule, calendar));
    return {{"rule", rule_json(rule, calendar)},
            {"count", count},
            {"ran_out", found.ran_out},
            {"dates", dates}};
}

}  // namespace quelvandor
