// Reading dates, months, rules and times from the command line.
#include "cli/arguments.hpp"

#include <array>
#include <cstdio>
#include <optional>
#include <utility>

#include "calendar/year_start_rules.hpp"
#include "cli/ascii_text.hpp"
#include "cli/name_lookup.hpp"
#include "cli/usage_error.hpp"
#include "console/printable.hpp"

namespace quelvandor {
namespace {

// Turns command-line words into checked values and throws UsageError, quoting the word and stating
// the accepted form, when one does not fit. Dates, months, clock times and custom new year's days
// go through fields_of() for their shape, and the caller then checks the ranges. Rules are matched
// by name before they are read as MM-DD. Nothing mutable is shared, so the functions can be called
// in any order.
constexpr std::string_view supported_range = "from 1940-01-01 to 2099-12-31";

// The whole number of exactly `digits` decimal digits at `text[at]`, or nothing.
std::optional<int> digits_at(std::string_view text, std::size_t at, std::size_t digits) {
    // This test keeps the loop inside the text; characters after the last digit are left for
    // fields_of() to judge.
    if (text.size() < at + digits) return std::nullopt;
    int value = 0;
    for (std::size_t i = at; i < at + digits; ++i) {
        if (!is_ascii_digit(text[i])) return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// The pieces of a text shaped like `digits[0] sep digits[1] ...`, with blanks around it as a
// name may have, or nothing when its shape differs in any other character.
template <std::size_t N>
std::optional<std::array<int, N>> fields_of(std::string_view text,
                                            const std::array<std::size_t, N>& widths, char sep) {
    text = without_blanks_around(text);
    std::array<int, N> fields{};
    std::size_t at = 0;
    for (std::size_t i = 0; i < N; ++i) {
        if (i > 0) {
            if (at >= text.size() || text[at] != sep) return std::nullopt;
            ++at;
        }
        // With widths 4, 2, 2 the fields of "1996-02-29" start at 0, 5 and 8. "1996-2-29" fails
        // here, since "2-" is not two digits.
        const auto field = digits_at(text, at, widths[i]);
        if (!field) return std::nullopt;
        fields[i] = *field;
        at += widths[i];
    }
    // Without this, "1996-02-291" would pass as the 29th.
    if (at != text.size()) return std::nullopt;
    return fields;
}

std::string quoted(std::string_view text) { return quoted_printable(text, 40); }

}  // namespace

GregorianDate parse_date(std::string_view text, std::string_view what) {
    const auto fields = fields_of<3>(text, {4, 2, 2}, '-');
    const std::string shown = std::string(what) + " " + quoted(text);
    if (!fields) {
        throw UsageError("bad " + shown + ": a date is YYYY-MM-DD, " + std::string(supported_range));
    }
    const GregorianDate date{(*fields)[0], (*fields)[1], (*fields)[2]};
    // The month is tested first, so days_in_month() is asked only about months 1 to 12. Existence
    // comes before range: 1900-02-30 is refused as no such day, 1900-02-28 as out of range.
    if (date.month < 1 || date.month > 12 || date.day < 1 ||
        date.day > days_in_month(date.month, is_leap_year(date.year))) {
        throw UsageError("bad " + shown + ": there is no such day; a date is YYYY-MM-DD, " +
                         std::string(supported_range));
    }
    if (!is_supported(date)) {
        throw UsageError(shown + " is out of range: dates go " + std::string(supported_range));
    }
    return date;
}

YearMonth parse_year_month(std::string_view text) {
    const auto fields = fields_of<2>(text, {4, 2}, '-');
    if (!fields || (*fields)[1] < 1 || (*fields)[1] > 12) {
        throw UsageError("bad month " + quoted(text) +
                         ": a month is YYYY-MM, from 1940-01 to 2099-12");
    }
    const YearMonth month{(*fields)[0], (*fields)[1]};
    // The limits come from the constants but the message spells them out, so both must change
    // together.
    if (month.year < first_supported_year || month.year > last_supported_year) {
        throw UsageError("month " + quoted(text) +
                         " is out of range: months go from 1940-01 to 2099-12");
    }
    return month;
}

RuleChoice standard_rule() {
    return {"sahagun", FixedNewYear{sahagun_year_start.offset}};
}

std::vector<RuleChoice> named_rules() {
    std::vector<RuleChoice> rules;
    for (const NamedYearStart& rule : named_year_starts) {
        rules.push_back({folded_name(rule.name), FixedNewYear{rule.offset}});
    }
    // Caso's count has no fixed new year's day, so it cannot be a row of named_year_starts and is
    // added by hand.
    rules.push_back({"caso", CasoCount{}});
    return rules;
}

RuleChoice parse_rule(std::string_view text) {
    const std::string name = folded_name(text);
    for (RuleChoice& rule : named_rules()) {
        // The vector is a temporary that lives until the loop ends, so its element can be moved
        // out; a plain return through the reference would copy it.
        if (name == rule.name) return std::move(rule);
    }
    const std::string accepted =
        "a rule is sahagun, duran, vaillant, caso or a custom new year's day as MM-DD";
    if (const auto fields = fields_of<2>(text, {2, 2}, '-')) {
        const int month = (*fields)[0];
        const int day = (*fields)[1];
        // Passing 0 as the leap flag refuses 02-29, which year_start_offset_of() does not accept
        // either.
        if (month < 1 || month > 12 || day < 1 || day > days_in_month(month, 0)) {
            throw UsageError("bad new year's day " + quoted(text) +
                             ": it is a day of a common year as MM-DD (February 29 has none)");
        }
        // A new year's day of a named rule is that rule, under its name: the same days, and
        // the same UIDs in a calendar file.
        const int offset = year_start_offset_of({month, day});
        // "03-01" gives offset 59 and comes back as duran; "03-02" gives 60, matches no row and
        // becomes custom.
        for (const NamedYearStart& rule : named_year_starts) {
            if (rule.offset == offset) return {folded_name(rule.name), FixedNewYear{offset}};
        }
        return {"custom", FixedNewYear{offset}};
    }
    std::string message = "unknown rule " + quoted(text) + "; " + accepted;
    // These names are listed by hand, as in the accepted text; a rule added to named_rules() needs
    // adding to both.
    if (const auto near = nearest_name(text, {"sahagun", "duran", "vaillant", "caso"})) {
        message = "unknown rule " + quoted(text) + "; did you mean '" + *near + "'? (" +
                  accepted + ")";
    }
    throw UsageError(message);
}

int parse_clock_time(std::string_view text, std::string_view what, int first, int last) {
    const auto fields = fields_of<2>(text, {2, 2}, ':');
    const std::string range = clock_text(first) + " to " + clock_text(last);
    const int minutes = fields ? (*fields)[0] * 60 + (*fields)[1] : -1;
    // Both limits are inclusive minutes after midnight. The minute field needs its own test
    // because 12:75 would otherwise pass as 795, the same as 13:15.
    if (!fields || (*fields)[0] > 23 || (*fields)[1] > 59 || minutes < first || minutes > last) {
        throw UsageError("bad " + std::string(what) + " " + quoted(text) + ": it is HH:MM from " +
                         range);
    }
    return minutes;
}

std::string new_year_text(int year_start_offset) {
    const NewYearsDay day = new_years_day_of(year_start_offset);
    char text[32];
    // The zero padding gives the two-digit fields parse_rule() requires: offset 42 becomes
    // "02-12", which reads back as vaillant.
    std::snprintf(text, sizeof text, "%02d-%02d", day.month, day.day);
    return text;
}

}  // namespace quelvandor
