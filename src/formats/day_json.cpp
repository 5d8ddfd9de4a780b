// Writing a day and its rule as JSON, from the values of the day's report.
#include "formats/day_json.hpp"

#include <array>
#include <utility>

#include "calendar/date_texts.hpp"
#include "calendar/name_tables.hpp"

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

Json rule_json(Rule rule) {
    const auto offset = rule.year_start_offset();
    return ObjectBuilder(2)
        .add("name", rule.key())
        .add("new_year", offset ? Json(new_year_text(*offset)) : Json())
        .take();
}

Json day_json(GregorianDate date, Rule rule) {
    return day_json(day_facts(date, place_of_day(date, rule.correlation())), rule);
}

Json day_json(const DayFacts& report, Rule rule) {
    const GregorianDate date = report.date;
    const DayPlace& place = report.place;
    const DayNames& names = report.names;
    ObjectBuilder day(20);
    day.add("date", iso_date(date));
    day.add("weekday", weekday_names[static_cast<std::size_t>(
        weekday_of(date.year, date.month, date.day))]);
    day.add("rule", rule_json(rule));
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
        day.add("cycle_year", *report.cycle_year);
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
