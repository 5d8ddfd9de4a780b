// Writing a day and its rule as JSON, from the values of the day's report.
#include "formats/day_json.hpp"

#include <array>

#include "calendar/date_texts.hpp"
#include "calendar/name_tables.hpp"

namespace quelvandor {
namespace {

// By weekday_of: 0 is Monday.
constexpr std::array<const char*, 7> weekday_names{
    "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

Json text_or_null(std::string_view text) { return text.empty() ? Json() : Json(text); }

}  // namespace

Json rule_json(Rule rule) {
    const auto offset = rule.year_start_offset();
    return {{"name", rule.key()}, {"new_year", offset ? Json(new_year_text(*offset)) : Json()}};
}

Json day_json(GregorianDate date, Rule rule) {
    return day_json(day_facts(date, place_of_day(date, rule.correlation())), rule);
}

Json day_json(const DayFacts& report, Rule rule) {
    const GregorianDate date = report.date;
    const DayPlace& place = report.place;
    const DayNames& names = report.names;
    Json day;
    day["date"] = iso_date(date);
    day["weekday"] = weekday_names[static_cast<std::size_t>(
        weekday_of(date.year, date.month, date.day))];
    day["rule"] = rule_json(rule);
    day["uncounted"] = place.uncounted;
    if (place.uncounted) return day;

    day["number"] = place.count.number.value();
    day["number_name"] = names.number;
    day["sign"] = place.count.sign.value();
    day["sign_name"] = names.sign;
    day["sign_meaning"] = names.sign_meaning;
    day["solar_month"] = place.solar_month.value();
    day["solar_month_name"] = names.solar_month;
    day["solar_month_day"] = place.solar_month_day;
    day["solar_day"] = place.solar_day;
    // Caso's Nemontemi belong to no named year.
    if (const auto bearer = place.year_bearer) {
        day["year_bearer"] = {{"number", bearer->number.value()},
                              {"sign", bearer->sign.value()},
                              {"sign_name", NameTables::sign_names[bearer->sign]}};
        day["cycle_year"] = *report.cycle_year;
    } else {
        day["year_bearer"] = nullptr;
        day["cycle_year"] = nullptr;
    }
    day["honoring"] = text_or_null(names.honoring);
    day["day_ruler"] = names.day_ruler;
    day["week"] = {{"sign", report.week_sign.value()},
                   {"sign_name", names.week_sign},
                   {"ruler", names.week_ruler}};
    // The deity where the table records one: a moveable ceremony without a known deity is
    // still a ceremony.
    day["ceremony"] = text_or_null(names.ceremony);
    day["moveable_ceremony"] = report.ceremony != 0;
    return day;
}

}  // namespace quelvandor
