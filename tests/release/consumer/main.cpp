// Christmas Eve 2026 under Caso's correlation: its place in the 260-day count, then the day as
// the command line's `day --json` writes it.
#include <iostream>

#include <quelvandor/calendar/day_place.hpp>
#include <quelvandor/calendar/name_tables.hpp>
#include <quelvandor/calendar/rule.hpp>
#include <quelvandor/formats/day_json.hpp>

int main() {
    using namespace quelvandor;
    const GregorianDate christmas_eve{2026, 12, 24};
    const DayPlace place = place_of_day(christmas_eve, caso_count);
    std::cout << place.count.number.value() << ' ' << NameTables::sign_names[place.count.sign]
              << '\n';
    std::cout << day_json(christmas_eve, Rule::named(RuleId::caso)).dump(2) << '\n';
}
