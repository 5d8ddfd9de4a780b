// The rule a day is counted under: a named correlation, a new year's day of one's own, or a
// continuous count anchored on a day of one's own. One
// table names them all; the command line, the comparison, the help, the year-start dialogue
// and the completions read it, and nothing compares a rule by its name.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "calendar/calendar_expects.hpp"
#include "calendar/day_place.hpp"
#include "calendar/gregorian.hpp"
#include "i18n/marked.hpp"

namespace quelvandor {

enum class RuleId : unsigned char { sahagun, duran, vaillant, caso, custom, anchor };

struct NamedRule {
    RuleId id;
    // As the command line takes it and JSON and a calendar file's UIDs write it.
    std::string_view key;
    // Marked for the catalogue, looked up where shown.
    std::string_view display_name;
    // Days before new year's day, counted as in a common year (0..364); none for Caso's
    // count, whose vague year drifts against the Gregorian one.
    std::optional<int> year_start_offset;
};

// The named rules in the order every list shows them: the fixed new years by the date of
// their proposal, then Caso's correlation.
inline constexpr std::array<NamedRule, 4> named_rules{{
    {RuleId::sahagun, "sahagun", N_("Sahagun"), standard_year_start_offset},  // Feb 2
    {RuleId::duran, "duran", N_("Duran"), 59},                                // Mar 1
    {RuleId::vaillant, "vaillant", N_("Vaillant"), 42},                       // Feb 12
    {RuleId::caso, "caso", N_("Caso"), std::nullopt},
}};

// What a rule of one's own is called where a name is wanted.
inline constexpr std::string_view custom_rule_key = "custom";
inline constexpr std::string_view anchor_rule_key = "anchor";

class Rule {
public:
    static constexpr Rule named(RuleId id) noexcept {
        calendar_expects(id != RuleId::custom && id != RuleId::anchor);
        return Rule{id, named_rule(id).year_start_offset.value_or(no_offset)};
    }

    // A continuous count, with Caso's vague year and year bearers, fixed by a day of one's
    // own. Caso's own anchor given this way is still a rule of one's own, named by its anchor.
    static constexpr Rule anchored(const Anchor& anchor) noexcept {
        Rule rule{RuleId::anchor, no_offset};
        rule.anchor_ = anchor;
        return rule;
    }

    static constexpr Rule standard() noexcept { return named(RuleId::sahagun); }

    // The rule whose new year's day lies `year_start_offset` days into a common year: a named
    // rule's own day is that rule, with its name (the same UIDs in a calendar file).
    static constexpr Rule with_new_year(int year_start_offset) noexcept {
        calendar_expects(0 <= year_start_offset && year_start_offset <= 364);
        for (const NamedRule& rule : named_rules) {
            if (rule.year_start_offset == year_start_offset) return Rule{rule.id, year_start_offset};
        }
        return Rule{RuleId::custom, year_start_offset};
    }

    constexpr RuleId id() const noexcept { return id_; }
    constexpr bool is_custom() const noexcept { return id_ == RuleId::custom; }

    // The anchor of a continuous count given by one; none for the named and fixed rules.
    constexpr std::optional<Anchor> own_anchor() const noexcept {
        if (id_ != RuleId::anchor) return std::nullopt;
        return anchor_;
    }

    constexpr std::string_view key() const noexcept {
        if (id_ == RuleId::anchor) return anchor_rule_key;
        return is_custom() ? custom_rule_key : named_rule(id_).key;
    }

    // Marked for the catalogue; a rule of one's own is "custom", an anchor of one's own
    // "anchor".
    constexpr std::string_view display_name() const noexcept {
        if (id_ == RuleId::anchor) return N_("anchor");
        return is_custom() ? std::string_view(N_("custom")) : named_rule(id_).display_name;
    }

    constexpr std::optional<int> year_start_offset() const noexcept {
        if (offset_ == no_offset) return std::nullopt;
        return offset_;
    }

    constexpr Correlation correlation() const noexcept {
        if (offset_ == no_offset) return ContinuousCount{anchor_};
        return FixedNewYear{offset_};
    }

    // The dates the rule is worked out for.
    constexpr DateSpan span() const noexcept { return span_of(correlation()); }

    friend constexpr bool operator==(const Rule&, const Rule&) noexcept = default;

private:
    static constexpr int no_offset = -1;

    constexpr Rule(RuleId id, int offset) noexcept : id_(id), offset_(offset) {}

    static constexpr const NamedRule& named_rule(RuleId id) noexcept {
        for (const NamedRule& rule : named_rules) {
            if (rule.id == id) return rule;
        }
        calendar_expects(false);
        return named_rules.front();
    }

    RuleId id_;
    int offset_;
    Anchor anchor_ = caso_anchor;  // of a continuous count; Caso's for the fixed rules too
};

// New year's day of an offset, as a month and day of a common year.
struct NewYearsDay {
    int month;  // 1..12
    int day;    // 1..31

    friend constexpr bool operator==(NewYearsDay, NewYearsDay) noexcept = default;
};

constexpr NewYearsDay new_years_day_of(int year_start_offset) noexcept {
    calendar_expects(0 <= year_start_offset && year_start_offset <= 364);
    int month = 12;
    while (month_start(month, 0) > year_start_offset) --month;  // [1, 12]
    return {month, year_start_offset - month_start(month, 0) + 1};
}

// The offset of a new year's day given as a month and day of a common year (February 29 has
// none).
constexpr int year_start_offset_of(NewYearsDay day) noexcept {
    calendar_expects(1 <= day.month && day.month <= 12);
    calendar_expects(1 <= day.day && day.day <= days_in_month(day.month, 0));
    return month_start(day.month, 0) + day.day - 1;  // [0, 364]
}

static_assert(new_years_day_of(standard_year_start_offset) == NewYearsDay{2, 2});
static_assert(new_years_day_of(59) == NewYearsDay{3, 1} && new_years_day_of(42) == NewYearsDay{2, 12});
static_assert(new_years_day_of(0) == NewYearsDay{1, 1} && new_years_day_of(364) == NewYearsDay{12, 31});
static_assert(year_start_offset_of({3, 1}) == 59 && year_start_offset_of({12, 31}) == 364);
static_assert(Rule::with_new_year(59) == Rule::named(RuleId::duran));
static_assert(Rule::with_new_year(60).is_custom() && Rule::with_new_year(60).key() == "custom");
static_assert(!Rule::named(RuleId::caso).year_start_offset());
static_assert(Rule::standard().correlation() == Correlation{FixedNewYear{32}});
static_assert(Rule::named(RuleId::caso).correlation() == Correlation{caso_count});
static_assert(Rule::anchored(caso_anchor).correlation() == Correlation{caso_count});
static_assert(Rule::anchored(caso_anchor) != Rule::named(RuleId::caso));
static_assert(Rule::anchored(caso_anchor).key() == "anchor");
static_assert(Rule::standard().span() == fixed_new_year_span);

}  // namespace quelvandor
