// Writing a day and its rule as JSON, from the values of the day's report.
#include "formats/day_json.hpp"

#include <array>

#include "calendar/date_texts.hpp"
#include "calendar/day_numbers.hpp"
#include "calendar/name_tables.hpp"
#include "formats/anchor_text.hpp"

namespace quelvandor {
namespace {

// By weekday_of: 0 is Monday.
constexpr std::array<const char*, 7> weekday_names{
    "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

Json text_or_null(std::string_view text) { return text.empty() ? Json() : Json(text); }

}  // namespace

Json rule_json(const Rule& rule, DateCalendar calendar) {
    const auto offset = rule.year_start_offset();
    Json json = {{"name", rule.key()}};
    if (const auto anchor = rule.own_anchor()) json["anchor"] = anchor_text(*anchor, calendar);
    json["new_year"] = offset ? Json(new_year_text(*offset)) : Json();
    return json;
}

Json day_json(GregorianDate date, const Rule& rule, DateCalendar calendar) {
    return day_json(day_facts(date, place_of_day(date, rule.correlation()), calendar), rule,
                    calendar);
}

Json day_json(const DayFacts& report, const Rule& rule, DateCalendar calendar) {
    const GregorianDate date = report.date;
    const DayPlace& place = report.place;
    const DayNames& names = report.names;
    Json day;
    day["date"] = iso_date(report.written);
    day["calendar"] = report.written.calendar == CivilCalendar::julian ? "julian" : "gregorian";
    day["jd"] = julian_day_number_of(date).value;
    day["rd"] = rata_die_of(date).value;
    day["weekday"] = weekday_names[static_cast<std::size_t>(weekday_of(date))];
    day["rule"] = rule_json(rule, calendar);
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
