#include "formats/found_days.hpp"

#include "calendar/date_texts.hpp"
#include "calendar/day_place.hpp"
#include "calendar/failure.hpp"
#include "formats/name_lookup.hpp"
#include "formats/typed_values.hpp"
#include "i18n/message_format.hpp"
#include "i18n/translate.hpp"

namespace quelvandor {

DayQuery typed_day_query(const TypedDayQuery& typed, const Correlation& correlation) {
    DayQuery query;
    if (typed.same_as) {
        if (typed.number || typed.sign) {
            throw Failure::refusal(
                _("--same-as gives the number and sign; it cannot go with --number or --sign"));
        }
        const GregorianDate date = parse_date(*typed.same_as, _("--same-as date"));
        const DayPlace day = place_of_day(date, correlation);
        if (day.uncounted) {
            throw Failure::refusal(format_message(_("--same-as %s is the uncounted leap day under this "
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
        throw Failure::refusal(_("find needs at least one of --number, --sign, --month, --month-day, "
                           "--ceremony or --same-as"));
    }
    return query;
}

FoundDays found_days(const DayQuery& query, Rule rule, GregorianDate from,
                     SearchDirection direction, int count) {
    const bool previous = direction == SearchDirection::backward;
    std::vector<GregorianDate> found =
        find_days(query, rule.correlation(), from, direction, count);

    const std::string rule_name =
        rule.is_custom() ? C_("rule", "custom") : std::string(rule.key());
    const std::string what = describe(query);
    if (found.empty()) {
        if (!occurs_in_supported_range(query, rule.correlation())) {
            throw Failure::nothing_found(format_message(
                // TRANSLATORS: %1$s the fields searched for, as "3 acatl on 7 Toxcatl", %2$s the
                // rule's name.
                _("no day from 1940 to 2099 is %1$s under the %2$s rule"), {what, rule_name}));
        }
        throw Failure::nothing_found(format_message(
            // TRANSLATORS: %1$s the fields searched for, as "3 acatl on 7 Toxcatl", %2$s the rule's
            // name, %3$s the date the search started from.
            previous ? _("no day before %3$s is %1$s under the %2$s rule: the dates begin with "
                         "1940-01-01")
                     // TRANSLATORS: %1$s the fields searched for, as "3 acatl on 7 Toxcatl", %2$s the rule's
                     // name, %3$s the date the search started from.
                     : _("no day after %3$s is %1$s under the %2$s rule: the dates end with "
                         "2099-12-31"),
            {what, rule_name, iso_date(from)}));
    }
    // Fewer than asked: the search reached the end of the supported dates.
    const bool ran_out = static_cast<int>(found.size()) < count;
    std::string note =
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
                       {std::to_string(found.size()), std::to_string(count)});
    return {std::move(found), ran_out, std::move(note)};
}

Json found_days_json(const FoundDays& found, Rule rule, int count) {
    Json dates = Json::array();
    for (const GregorianDate date : found.dates) dates.push_back(day_json(date, rule));
    return {{"rule", rule_json(rule)}, {"count", count}, {"ran_out", found.ran_out}, {"dates", dates}};
}

}  // namespace quelvandor
