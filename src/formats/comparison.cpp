// The table and the JSON of a date under every correlation.
#include "formats/comparison.hpp"

#include "calendar/ceremonies.hpp"
#include "calendar/date_texts.hpp"
#include "calendar/failure.hpp"
#include "calendar/name_tables.hpp"
#include "reports/day_words.hpp"
#include "formats/anchor_text.hpp"
#include "formats/text_columns.hpp"
#include "formats/typed_values.hpp"
#include "i18n/message_format.hpp"
#include "i18n/translate.hpp"

namespace quelvandor {
namespace {

// Where each column begins: each after the longest text of the one before it, so that the
// longest ceremony ("Tezcatlipoca & Omacatl") ends in column 80. A translation keeps its
// headings and its texts within the same widths.
constexpr std::size_t count_column = 9;          // after "vaillant"
constexpr std::size_t solar_column = 25;         // after "13 cozcaquahtli"
constexpr std::size_t bearer_column = 46;        // after "20 Tlacaxipeualitzli"
constexpr std::size_t ceremony_column = 58;      // after "year bearer"


std::string row(std::string_view rule, std::string_view count, std::string_view solar,
                std::string_view bearer, std::string_view ceremony) {
    return in_columns({{0, rule},
                       {count_column, count},
                       {solar_column, solar},
                       {bearer_column, bearer},
                       {ceremony_column, ceremony}}) +
           "\n";
}

std::string row_of(GregorianDate date, const Rule& rule) {
    const DayPlace place = place_of_day(date, rule.correlation());
    const std::string bearer = place.year_bearer ? count_words(*place.year_bearer) : "-";
    const std::string name = rule.is_custom()   ? C_("rule", "custom")
                             : rule.own_anchor() ? C_("rule", "anchor")
                                                 : std::string(rule.key());
    if (place.uncounted) {
        // TRANSLATORS: twenty cells at most, in the column of the twenty-day month.
        return row(name, "-", C_("comparison", "uncounted leap day"), bearer, "");
    }
    const DayWords words = day_words(place);
    const int ceremony = moveable_ceremony(place.count.number, place.count.sign);
    if (ceremony == 0) return row(name, words.count, words.solar, bearer, "");
    // The deity; "moveable ceremony" where the table records none, as the screens' "(unknown)"
    // is no deity's name.
    const CeremonyIndex index{ceremony};
    return row(name, words.count, words.solar, bearer,
               ceremony_patron_recorded(index)
                   ? translated_name(NameTables::ceremony_patrons[index])
                   : std::string_view(_("moveable ceremony")));
}

}  // namespace

std::vector<Rule> compared_rules(std::optional<Rule> custom) {
    std::vector<Rule> rules;
    for (const NamedRule& rule : named_rules) rules.push_back(Rule::named(rule.id));
    if (custom) rules.push_back(*custom);
    return rules;
}

Rule typed_custom_rule(std::string_view text) {
    const Rule rule = parse_rule(text);
    if (!rule.is_custom()) {
        throw Failure::refusal(format_message(
            // TRANSLATORS: %s the name of a correlation compare always shows.
            _("compare shows %s already; --rule adds a custom new year's day as MM-DD"),
            {rule.key()}));
    }
    return rule;
}

std::optional<Rule> typed_added_rule(const std::optional<std::string>& rule,
                                     const std::optional<std::string>& anchor,
                                     DateCalendar calendar) {
    if (rule && anchor) {
        throw Failure::refusal(_("--rule and --anchor each add a row: give one of them"));
    }
    if (anchor) return Rule::anchored(parse_anchor(*anchor, calendar));
    if (rule) return typed_custom_rule(*rule);
    return std::nullopt;
}

std::vector<Rule> rules_counting(GregorianDate date, const std::vector<Rule>& rules) {
    std::vector<Rule> counting;
    for (const Rule& rule : rules) {
        if (rule.span().contains(date)) counting.push_back(rule);
    }
    return counting;
}

std::string comparison_text(GregorianDate date, const std::vector<Rule>& rules,
                            DateCalendar calendar) {
    std::string text = written_date(date, calendar) + "\n";
    // TRANSLATORS: the table's headings, at most 8, 15, 20, 11 and 22 cells.
    text += row(_("rule"), _("count"), C_("heading", "twenty-day month"), _("year bearer"),
                _("ceremony"));
    const std::vector<Rule> counting = rules_counting(date, rules);
    for (const Rule& rule : counting) text += row_of(date, rule);
    for (const Rule& rule : counting) {
        if (const auto anchor = rule.own_anchor()) {
            // TRANSLATORS: under the table, the anchor of the row named "anchor": %s as typed
            // on the command line, '1521-08-13 = 1 coatl, 2 Xocotl Uetzi'.
            text += format_message(_("anchor: %s"), {anchor_text(*anchor, calendar)}) + "\n";
        }
    }
    if (counting.size() < rules.size()) {
        // TRANSLATORS: the line under the table of a date outside 1940-2099, 80 cells at most.
        return text + _("The fixed new year's days count 1940-2099 only and are not shown; caso: "
                        "unbroken count") +
               "\n";
    }
    // TRANSLATORS: the line under the table, 80 cells at most.
    return text + _("Fixed new year's day, leap day passed over; caso: unbroken count, drifting "
                    "year") +
           "\n";
}

Json comparison_json(GregorianDate date, const std::vector<Rule>& rules, DateCalendar calendar) {
    Json correlations = Json::array();
    Json left_out = Json::array();
    Json said_once;
    for (const Rule& rule : rules) {
        if (!rule.span().contains(date)) {
            left_out.push_back(rule_json(rule, calendar));
            continue;
        }
        Json day = day_json(date, rule, calendar);
        // Said once for all of them.
        for (const char* key : {"date", "calendar", "jd", "rd", "weekday"}) {
            said_once[key] = day[key];
            day.erase(key);
        }
        correlations.push_back(std::move(day));
    }
    return {{"date", said_once["date"]},
            {"calendar", said_once["calendar"]},
            {"jd", said_once["jd"]},
            {"rd", said_once["rd"]},
            {"weekday", said_once["weekday"]},
            {"correlations", correlations},
            // The rules whose dates do not reach this one.
            {"not_counting", left_out}};
}

}  // namespace quelvandor
