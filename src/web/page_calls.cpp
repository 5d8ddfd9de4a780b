#include "web/page_calls.hpp"

#include <exception>
#include <optional>
#include <string>

#include "calendar/date_texts.hpp"
#include "calendar/failure.hpp"
#include "calendar/gregorian_date.hpp"
#include "calendar/rule.hpp"
#include "formats/comparison.hpp"
#include "formats/day_json.hpp"
#include "formats/found_days.hpp"
#include "formats/name_lookup.hpp"
#include "formats/typed_values.hpp"
#include "i18n/translate.hpp"
#include "reports/month_days.hpp"

namespace quelvandor::page {
namespace {

using Text = std::optional<std::string>;

// The page leaves a field out as the empty text.
Text given(const std::string& text) { return text.empty() ? Text{} : Text{text}; }

template <typename Answer>
std::string answered(Answer answer) {
    try {
        return answer().dump();
    } catch (const Failure& failure) {
        return Json{{"failure", failure.message()}}.dump();
    } catch (const std::exception& thrown) {
        return Json{{"failure", thrown.what()}}.dump();
    }
}

}  // namespace

std::string day(const std::string& date, const std::string& rule) {
    return answered([&] {
        const CountChoice count = count_choice(given(rule), std::nullopt, std::nullopt);
        return day_json(parse_date(date, _("date"), count.reading()), count.rule, count.calendar);
    });
}

// The date a day before or after `date` (-1 or 1), written as the rule's dates are read; the
// day view refuses it, as any date, when it lies beyond the rule's dates.
std::string step(const std::string& date, int by, const std::string& rule) {
    return answered([&] {
        const CountChoice count = count_choice(given(rule), std::nullopt, std::nullopt);
        const GregorianDate from = parse_date(date, _("date"), count.reading());
        const GregorianDate to = by < 0 ? previous_day(from) : next_day(from);
        return Json{{"date", written_date(to, count.calendar)}};
    });
}

// {"year", "month", "rule", "days": [each day's JSON]}, as `month --json` writes it.
std::string month(const std::string& year_month, const std::string& rule) {
    return answered([&] {
        const CountChoice count = count_choice(given(rule), std::nullopt, std::nullopt);
        const YearMonth shown = parse_counted_month(year_month, count.reading());
        const MonthDays days = days_of_month(shown.year, shown.month, count.calendar);
        Json listed = Json::array();
        for (int d = 1; d <= days.count; ++d) {
            listed.push_back(day_json(days.day(d).date, count.rule, count.calendar));
        }
        return Json{{"year", days.year},
                    {"month", days.month},
                    {"rule", rule_json(count.rule, count.calendar)},
                    {"days", listed}};
    });
}

// Every named rule, and the custom new year's day when one is given, as `compare --json`.
std::string compare(const std::string& date, const std::string& custom_rule) {
    return answered([&] {
        const DateReading reading{DateCalendar::automatic, continuous_count_span};
        const GregorianDate compared = parse_date(date, _("date"), reading);
        std::optional<Rule> custom;
        if (!custom_rule.empty()) custom = typed_custom_rule(custom_rule);
        return comparison_json(compared, compared_rules(custom), reading.calendar);
    });
}

// `find --json` and, as "note", what it says when fewer dates were found than asked.
std::string find(const std::string& number, const std::string& sign, const std::string& solar_month,
                 const std::string& month_day, bool ceremony, const std::string& from,
                 bool previous, const std::string& count_text, const std::string& rule) {
    return answered([&] {
        const CountChoice count = count_choice(given(rule), std::nullopt, std::nullopt);
        const DayQuery query = typed_day_query(
            {given(number), given(sign), given(solar_month), given(month_day), std::nullopt,
             ceremony},
            count.rule, count.reading());
        const GregorianDate start = parse_date(from, "--from", count.reading());
        const int asked = count_text.empty() ? 1
                                             : parse_whole_number(count_text, "--count", 1,
                                                                  most_found_days(count.rule));
        const FoundDays found =
            found_days(query, count.rule, count.calendar, start,
                       previous ? SearchDirection::backward : SearchDirection::forward, asked);
        Json answer = found_days_json(found, count.rule, count.calendar, asked);
        answer["note"] = found.note;
        return answer;
    });
}

// The named rules as the page offers them: key, name in the catalogue's language, new year's
// day (null for Caso's count).
std::string rules() {
    return answered([] {
        Json listed = Json::array();
        for (const NamedRule& named : named_rules) {
            const Rule rule = Rule::named(named.id);
            const auto offset = rule.year_start_offset();
            listed.push_back({{"key", named.key},
                              {"name", translated_name(named.display_name)},
                              {"new_year", offset ? Json(new_year_text(*offset)) : Json()}});
        }
        return listed;
    });
}

}  // namespace quelvandor::page

