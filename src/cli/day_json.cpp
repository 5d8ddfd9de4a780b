// Writing a day and its rule as JSON.
#include "cli/day_json.hpp"

#include <array>

#include "calendar/ceremonies.hpp"
#include "calendar/name_tables.hpp"
#include "calendar/solar_year.hpp"
#include "calendar/year_bearer.hpp"

namespace quelvandor {
namespace {

// By weekday_of: 0 is Monday.
constexpr std::array<const char*, 7> weekday_names{
    "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

Json text_or_null(std::string_view text) { return text.empty() ? Json() : Json(text); }

}  // namespace

Json rule_json(const RuleChoice& rule) {
    return {{"name", rule.name}, {"new_year", new_year_text(rule.offset)}};
}

Json day_json(GregorianDate date, const RuleChoice& rule) {
    const CalendarState state = converted_date(date.year, date.month, date.day, rule.offset);
    Json day;
    day["date"] = iso_date(date);
    day["weekday"] = weekday_names[static_cast<std::size_t>(
        weekday_of(date.year, date.month, date.day))];
    day["rule"] = rule_json(rule);
    day["uncounted"] = state.solar_day == uncounted_solar_day;
    if (state.solar_day == uncounted_solar_day) return day;

    const DayNumber number{state.number};
    const DaySign sign{state.sign};
    const SolarMonth month = solar_month(state.solar_day);
    const DaySign week_sign = week_first_sign(number, sign);
    const int ceremony = moveable_ceremony(number, sign);
    day["number"] = state.number;
    day["number_name"] = NameTables::number_names[number];
    day["sign"] = state.sign;
    day["sign_name"] = NameTables::sign_names[sign];
    day["sign_meaning"] = NameTables::sign_translations[sign];
    day["solar_month"] = month.value();
    day["solar_month_name"] = NameTables::solar_month_names[month];
    day["solar_month_day"] = solar_month_day(state.solar_day);
    day["solar_day"] = state.solar_day;
    const DayOfCount bearer = year_bearer(state.cycle_year);
    day["year_bearer"] = {{"number", bearer.number.value()},
                          {"sign", bearer.sign.value()},
                          {"sign_name", NameTables::sign_names[bearer.sign]}};
    day["cycle_year"] = state.cycle_year;
    day["honoring"] = text_or_null(NameTables::month_patrons[month]);
    day["day_ruler"] = NameTables::day_rulers[sign];
    day["week"] = {{"sign", week_sign.value()},
                   {"sign_name", NameTables::sign_names[week_sign]},
                   {"ruler", NameTables::week_rulers[week_sign]}};
    day["ceremony"] =
        ceremony == 0 ? Json() : Json(NameTables::ceremony_patrons[CeremonyIndex{ceremony}]);
    return day;
}

}  // namespace quelvandor
