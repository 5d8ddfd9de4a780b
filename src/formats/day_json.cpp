// Writing a day and its rule as JSON, from the values of the day's report.
#include "formats/day_json.hpp"

#include <array>
#include <utility>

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

// An object made member by member, in order: each key is new, so none is looked up, and each
// member is made in place rather than copied out of an initializer list. A table makes
// thousands of days.
class ObjectBuilder {
public:
    explicit ObjectBuilder(std::size_t size) { members().reserve(size); }

    template <typename Value>
    ObjectBuilder& add(const char* key, Value&& value) {
        members().emplace_back(key, std::forward<Value>(value));
        return *this;
    }

    Json take() { return std::move(object_); }

private:
    Json::object_t& members() { return object_.get_ref<Json::object_t&>(); }

    Json object_ = Json::object();
};

}  // namespace

Json rule_json(const Rule& rule, DateCalendar calendar) {
    const auto offset = rule.year_start_offset();
    ObjectBuilder json(3);
    json.add("name", rule.key());
    if (const auto anchor = rule.own_anchor()) json.add("anchor", anchor_text(*anchor, calendar));
    json.add("new_year", offset ? Json(new_year_text(*offset)) : Json());
    return json.take();
}

Json day_json(GregorianDate date, const Rule& rule, DateCalendar calendar) {
    return day_json(day_facts(date, place_of_day(date, rule.correlation()), calendar), rule,
                    calendar);
}

Json day_json(const DayFacts& report, const Rule& rule, DateCalendar calendar) {
    const GregorianDate date = report.date;
    const DayPlace& place = report.place;
    const DayNames& names = report.names;
    ObjectBuilder day(23);
    day.add("date", iso_date(report.written));
    day.add("calendar", report.written.calendar == CivilCalendar::julian ? "julian" : "gregorian");
    day.add("jd", julian_day_number_of(date).value);
    day.add("rd", rata_die_of(date).value);
    day.add("weekday", weekday_names[static_cast<std::size_t>(weekday_of(date))]);
    day.add("rule", rule_json(rule, calendar));
    day.add("uncounted", place.uncounted);
    if (place.uncounted) return day.take();

    day.add("number", place.count.number.value());
    day.add("number_name", names.number);
    day.add("sign", place.count.sign.value());
    day.add("sign_name", names.sign);
    day.add("sign_meaning", names.sign_meaning);
    day.add("solar_month", place.solar_month.value());
    day.add("solar_month_name", names.solar_month);
    day.add("solar_month_day", place.solar_month_day);
    day.add("solar_day", place.solar_day);
    // Caso's Nemontemi belong to no named year.
    if (const auto bearer = place.year_bearer) {
        day.add("year_bearer", ObjectBuilder(3)
                                   .add("number", bearer->number.value())
                                   .add("sign", bearer->sign.value())
                                   .add("sign_name", NameTables::sign_names[bearer->sign])
                                   .take());
        // An anchor of one's own may name its years by bearers outside the round of 52.
        day.add("cycle_year", report.cycle_year ? Json(*report.cycle_year) : Json());
    } else {
        day.add("year_bearer", nullptr);
        day.add("cycle_year", nullptr);
    }
    day.add("honoring", text_or_null(names.honoring));
    day.add("day_ruler", names.day_ruler);
    day.add("week", ObjectBuilder(3)
                        .add("sign", report.week_sign.value())
                        .add("sign_name", names.week_sign)
                        .add("ruler", names.week_ruler)
                        .take());
    // The deity where the table records one: a moveable ceremony without a known deity is
    // still a ceremony.
    day.add("ceremony", text_or_null(names.ceremony));
    day.add("moveable_ceremony", report.ceremony != 0);
    return day.take();
}

}  // namespace quelvandor
