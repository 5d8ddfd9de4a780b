// The table and the JSON of a date under every correlation.
#include "cli/comparison.hpp"

#include "calendar/ceremonies.hpp"
#include "calendar/name_tables.hpp"
#include "cli/day_words.hpp"
#include "cli/text_columns.hpp"

namespace quelvandor {
namespace {

// Where each column begins: each after the longest text of the one before it, so that the
// longest ceremony ("Tezcatlipoca & Omacatl") ends in column 80.
constexpr std::size_t count_column = 9;          // after "vaillant"
constexpr std::size_t solar_column = 25;         // after "13 cozcaquahtli"
constexpr std::size_t bearer_column = 46;        // after "20 Tlacaxipeualitzli"
constexpr std::size_t ceremony_column = 58;      // after "year bearer"

constexpr std::string_view how_they_differ =
    "Fixed new year's day, leap day passed over; caso: unbroken count, drifting year";

std::string row(const std::string& rule, std::string_view count, std::string_view solar,
                std::string_view bearer, std::string_view ceremony) {
    return in_columns({{0, rule},
                       {count_column, count},
                       {solar_column, solar},
                       {bearer_column, bearer},
                       {ceremony_column, ceremony}}) +
           "\n";
}

std::string row_of(GregorianDate date, const RuleChoice& rule) {
    const DayPlace place = place_of_day(date, rule.correlation);
    const std::string bearer = place.year_bearer ? count_words(*place.year_bearer) : "-";
    if (place.uncounted) return row(rule.name, "-", "uncounted leap day", bearer, "");
    const DayWords words = day_words(place);
    const int ceremony = moveable_ceremony(place.count.number, place.count.sign);
    return row(rule.name, words.count, words.solar, bearer,
               ceremony == 0 ? "" : NameTables::ceremony_patrons[CeremonyIndex{ceremony}]);
}

}  // namespace

std::vector<RuleChoice> compared_rules(const std::optional<RuleChoice>& custom) {
    std::vector<RuleChoice> rules = named_rules();
    if (custom) rules.push_back(*custom);
    return rules;
}

std::string comparison_text(GregorianDate date, const std::vector<RuleChoice>& rules) {
    std::string text = iso_date(date) + "\n";
    text += row("rule", "count", "twenty-day month", "year bearer", "ceremony");
    for (const RuleChoice& rule : rules) text += row_of(date, rule);
    return text + std::string(how_they_differ) + "\n";
}

Json comparison_json(GregorianDate date, const std::vector<RuleChoice>& rules) {
    Json correlations = Json::array();
    for (const RuleChoice& rule : rules) {
        Json day = day_json(date, rule);
        // Said once for all of them.
        day.erase("date");
        day.erase("weekday");
        correlations.push_back(std::move(day));
    }
    return {{"date", iso_date(date)}, {"correlations", correlations}};
}

}  // namespace quelvandor
