// Writing a day and its rule as JSON.
#include "formats/day_json.hpp"

#include <array>

#include "calendar/ceremonies.hpp"
#include "calendar/name_tables.hpp"
#include "calendar/day_place.hpp"
#include "calendar/year_bearer.hpp"
#include "calendar/date_texts.hpp"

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
    const DayPlace place = place_of_day(date, rule.correlation());
    Json day;
    day["date"] = iso_date(date);
    day["weekday"] = weekday_names[static_cast<std::size_t>(
        weekday_of(date.year, date.month, date.day))];
    day["rule"] = rule_json(rule);
    day["uncounted"] = place.uncounted;
    if (place.uncounted) return day;

    const DayNumber number = place.count.number;
    const DaySign sign = place.count.sign;
    const SolarMonth month = place.solar_month;
    const DaySign week_sign = week_first_sign(number, sign);
    const int ceremony = moveable_ceremony(number, sign);
    day["number"] = number.value();
    day["number_name"] = NameTables::number_names[number];
    day["sign"] = sign.value();
    day["sign_name"] = NameTables::sign_names[sign];
    day["sign_meaning"] = NameTables::sign_translations[sign];
    day["solar_month"] = month.value();
    day["solar_month_name"] = NameTables::solar_month_names[month];
    day["solar_month_day"] = place.solar_month_day;
    day["solar_day"] = place.solar_day;
    // Caso's Nemontemi belong to no named year.
    if (const auto bearer = place.year_bearer) {
        day["year_bearer"] = {{"number", bearer->number.value()},
                              {"sign", bearer->sign.value()},
                              {"sign_name", NameTables::sign_names[bearer->sign]}};
        day["cycle_year"] = cycle_year_of_bearer(*bearer);
    } else {
        day["year_bearer"] = nullptr;
        day["cycle_year"] = nullptr;
    }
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
