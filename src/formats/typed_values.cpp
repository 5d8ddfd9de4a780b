// Reading dates, months, rules and times from the command line.
#include "formats/typed_values.hpp"

#include <array>
#include <cstdio>
#include <optional>
#include <vector>

#include "calendar/ascii_text.hpp"
#include "formats/name_lookup.hpp"
#include "calendar/failure.hpp"
#include "i18n/printable.hpp"
#include "i18n/message_format.hpp"
#include "i18n/translate.hpp"

namespace quelvandor {
namespace {


// The whole number of exactly `digits` decimal digits at `text[at]`, or nothing.
std::optional<int> digits_at(std::string_view text, std::size_t at, std::size_t digits) {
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
        const auto field = digits_at(text, at, widths[i]);
        if (!field) return std::nullopt;
        fields[i] = *field;
        at += widths[i];
    }
    if (at != text.size()) return std::nullopt;
    return fields;
}

// HH:MM, or H:MM with a one-digit hour as a clock is often written.
std::optional<std::array<int, 2>> clock_fields(std::string_view text) {
    if (const auto fields = fields_of<2>(text, {2, 2}, ':')) return fields;
    return fields_of<2>(text, {1, 2}, ':');
}

std::string quoted(std::string_view text) { return quoted_printable(text, 40); }

}  // namespace

GregorianDate parse_date(std::string_view text, std::string_view what) {
    const auto fields = fields_of<3>(text, {4, 2, 2}, '-');
    const std::string shown = quoted(text);
    if (!fields) {
        throw Failure::refusal(format_message(
            // TRANSLATORS: in the date refusals %1$s names the value ("date", "--from") and %2$s is the
            // value as typed, in quotes.
            _("bad %1$s %2$s: a date is YYYY-MM-DD, from 1940-01-01 to 2099-12-31"), {what, shown}));
    }
    const GregorianDate date{(*fields)[0], (*fields)[1], (*fields)[2]};
    if (date.month < 1 || date.month > 12 || date.day < 1 ||
        date.day > days_in_month(date.month, is_leap_year(date.year))) {
        // TRANSLATORS: in the date refusals %1$s names the value ("date", "--from") and %2$s is the
        // value as typed, in quotes.
        throw Failure::refusal(format_message(_("bad %1$s %2$s: there is no such day; a date is "
                                          "YYYY-MM-DD, from 1940-01-01 to 2099-12-31"),
                                        {what, shown}));
    }
    if (!is_supported(date)) {
        throw Failure::refusal(format_message(
            // TRANSLATORS: in the date refusals %1$s names the value ("date", "--from") and %2$s is the
            // value as typed, in quotes.
            _("%1$s %2$s is out of range: dates go from 1940-01-01 to 2099-12-31"), {what, shown}));
    }
    return date;
}

YearMonth parse_year_month(std::string_view text) {
    const auto fields = fields_of<2>(text, {4, 2}, '-');
    if (!fields || (*fields)[1] < 1 || (*fields)[1] > 12) {
        throw Failure::refusal(format_message(_("bad month %s: a month is YYYY-MM, from 1940-01 to 2099-12"),
                                        {quoted(text)}));
    }
    const YearMonth month{(*fields)[0], (*fields)[1]};
    if (month.year < first_supported_year || month.year > last_supported_year) {
        throw Failure::refusal(format_message(
            _("month %s is out of range: months go from 1940-01 to 2099-12"), {quoted(text)}));
    }
    return month;
}

Rule parse_rule(std::string_view text) {
    const std::string name = folded_name(text);
    for (const NamedRule& rule : named_rules) {
        if (name == rule.key) return Rule::named(rule.id);
    }
    const std::string accepted =
        _("a rule is sahagun, duran, vaillant, caso or a custom new year's day as MM-DD");
    if (const auto fields = fields_of<2>(text, {2, 2}, '-')) {
        const int month = (*fields)[0];
        const int day = (*fields)[1];
        if (month < 1 || month > 12 || day < 1 || day > days_in_month(month, 0)) {
            throw Failure::refusal(format_message(
                _("bad new year's day %s: it is a day of a common year as MM-DD (February 29 has "
                  "none)"),
                {quoted(text)}));
        }
        return Rule::with_new_year(year_start_offset_of({month, day}));
    }
    std::vector<std::string_view> keys;
    for (const NamedRule& rule : named_rules) keys.push_back(rule.key);
    if (const auto near = nearest_name(text, keys)) {
        // TRANSLATORS: %1$s the rule as typed, %2$s the nearest rule's name, %3$s what a rule is.
        throw Failure::refusal(format_message(_("unknown rule %1$s; did you mean '%2$s'? (%3$s)"),
                                        {quoted(text), *near, accepted}));
    }
    throw Failure::refusal(format_message(_("unknown rule %1$s; %2$s"), {quoted(text), accepted}));
}

int parse_clock_time(std::string_view text, std::string_view what, int first, int last) {
    const auto fields = clock_fields(text);
    const int minutes = fields ? (*fields)[0] * 60 + (*fields)[1] : -1;
    if (!fields || (*fields)[0] > 23 || (*fields)[1] > 59 || minutes < first || minutes > last) {
        // TRANSLATORS: %1$s the option, %2$s its value as typed, %3$s and %4$s the first and the
        // last time it may be.
        throw Failure::refusal(format_message(_("bad %1$s %2$s: it is HH:MM from %3$s to %4$s"),
                                        {what, quoted(text), clock_text(first), clock_text(last)}));
    }
    return minutes;
}

}  // namespace quelvandor
