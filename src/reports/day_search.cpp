// Scanning the dates of a correlation for a query. Under a fixed new year the pairing of the
// two counts shifts by one day after each uncounted day, so there is no closed formula: 58,440
// days are few enough to scan, and so are the 2.2 million of a continuous count's span.
#include "reports/day_search.hpp"

#include "calendar/ceremonies.hpp"
#include "calendar/name_tables.hpp"
#include "i18n/message_format.hpp"
#include "i18n/translate.hpp"

namespace quelvandor {

bool matches(const DayQuery& query, const DayPlace& day) noexcept {
    if (day.uncounted) return false;
    const DayNumber number = day.count.number;
    const DaySign sign = day.count.sign;
    if (query.number && *query.number != number) return false;
    if (query.sign && *query.sign != sign) return false;
    if (query.month && *query.month != day.solar_month) return false;
    if (query.month_day && *query.month_day != day.solar_month_day) return false;
    if (query.ceremony && moveable_ceremony(number, sign) == 0) return false;
    return true;
}

std::vector<GregorianDate> find_days(const DayQuery& query, const Correlation& correlation,
                                     GregorianDate from, SearchDirection direction, int count) {
    std::vector<GregorianDate> found;
    const bool forward = direction == SearchDirection::forward;
    const DateSpan span = span_of(correlation);
    for (GregorianDate date = forward ? next_day(from) : previous_day(from);
         span.contains(date) && static_cast<int>(found.size()) < count;
         date = forward ? next_day(date) : previous_day(date)) {
        if (matches(query, place_of_day(date, correlation))) {
            found.push_back(date);
        }
    }
    return found;
}

bool occurs_in_supported_range(const DayQuery& query, const Correlation& correlation) {
    return !find_days(query, correlation, previous_day(span_of(correlation).first),
                      SearchDirection::forward, 1)
                .empty();
}

std::string describe(const DayQuery& query) {
    std::string words;
    const auto add = [&words](const std::string& part) {
        if (!words.empty()) words += ' ';
        words += part;
    };
    // Each part of the query is a phrase of its own, with its values in place.
    if (query.number && query.sign) {
        // TRANSLATORS: a day of the count: %1$s its number, %2$s its sign's Nahuatl name.
        add(format_message(_("%1$s %2$s"), {std::to_string(query.number->value()),
                                             NameTables::sign_names[*query.sign]}));
    } else if (query.number) {
        add(format_message(_("numbered %s"), {std::to_string(query.number->value())}));
    } else if (query.sign) {
        add(std::string(NameTables::sign_names[*query.sign]));
    }
    if (query.month && query.month_day) {
        // TRANSLATORS: %1$s the day of the twenty-day month, %2$s the month's name.
        add(format_message(_("on %1$s %2$s"), {std::to_string(*query.month_day),
                                               NameTables::solar_month_names[*query.month]}));
    } else if (query.month) {
        add(format_message(_("in %s"), {NameTables::solar_month_names[*query.month]}));
    } else if (query.month_day) {
        add(format_message(_("on day %s of a twenty-day month"), {std::to_string(*query.month_day)}));
    }
    if (query.ceremony) add(words.empty() ? _("a ceremony day") : _("and a ceremony day"));
    return words;
}

}  // namespace quelvandor
