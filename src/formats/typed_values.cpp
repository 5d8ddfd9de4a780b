// Reading dates, months, rules and times from the command line.
#include "formats/typed_values.hpp"

#include <array>
#include <cstdio>
#include <exception>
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

namespace {

// A whole number of at most `max_digits` digits with an optional sign, the whole text.
std::optional<int> signed_number(std::string_view text, std::size_t max_digits) {
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || text.size() > max_digits) return std::nullopt;
    const auto value = digits_at(text, 0, text.size());
    if (!value) return std::nullopt;
    return negative ? -*value : *value;
}

// The year of [-]YYYY-MM[-DD]: four digits, with a minus before a year before 1 (or a plus
// after it), and the rest of the text after it.
std::optional<int> year_of(std::string_view& text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const auto year = digits_at(text, 0, 4);
    if (!year) return std::nullopt;
    text.remove_prefix(4);
    return negative ? -*year : *year;
}

// A day number far beyond any span, read whole so that the refusal can say it is out of range.
constexpr std::size_t day_number_digits = 8;

std::optional<GregorianDate> day_number_date(std::string_view text) {
    if (text.starts_with("jd:")) {
        const auto number = signed_number(text.substr(3), day_number_digits);
        if (!number) return std::nullopt;
        return date_of(JulianDayNumber{*number});
    }
    const auto number = signed_number(text.substr(3), day_number_digits);
    if (!number) return std::nullopt;
    return date_of(RataDie{*number});
}

std::string span_text(const DateReading& reading) {
    return format_message(
        // TRANSLATORS: the dates a run takes: %1$s the first, %2$s the last.
        _("from %1$s to %2$s"),
        {span_end_text(reading.span.first, reading.calendar),
         span_end_text(reading.span.last, reading.calendar)});
}

[[noreturn]] void refuse_out_of_span(std::string_view what, const std::string& shown,
                                     const DateReading& reading) {
    if (reading.span == fixed_new_year_span) {
        const DateReading caso{reading.calendar, continuous_count_span};
        throw Failure::refusal(format_message(
            // TRANSLATORS: %1$s names the value ("date", "--from"), %2$s is the value as typed;
            // %3$s the dates a fixed new year's day takes and %4$s those of Caso's count.
            _("%1$s %2$s is out of range: a fixed new year's day counts %3$s; --rule caso "
              "counts %4$s"),
            {what, shown, span_text(reading), span_text(caso)}));
    }
    throw Failure::refusal(format_message(
        // TRANSLATORS: %1$s names the value ("date", "--from"), %2$s is the value as typed,
        // %3$s the dates taken ("from ... to ...").
        _("%1$s %2$s is out of range: dates go %3$s"), {what, shown, span_text(reading)}));
}

}  // namespace

namespace {

// The first month that begins on or after `date`, and the last that ends on or before it.
CivilDate whole_month_from(GregorianDate date, DateCalendar calendar) {
    CivilDate month = civil_date_of(date, calendar);
    if (month.day == 1) return month;
    if (++month.month == 13) {
        month.month = 1;
        ++month.year;
    }
    month.day = 1;
    return month;
}

CivilDate whole_month_to(GregorianDate date, DateCalendar calendar) {
    CivilDate month = civil_date_of(date, calendar);
    if (civil_date_of(next_day(date), calendar).month != month.month) return month;
    if (--month.month == 0) {
        month.month = 12;
        --month.year;
    }
    return month;
}

}  // namespace

std::string months_text(const DateReading& reading) {
    // The months whose every day lies within the span: in one calendar the span's ends may
    // fall inside a month.
    const CivilDate first_month = whole_month_from(reading.span.first, reading.calendar);
    const CivilDate last_month = whole_month_to(reading.span.last, reading.calendar);
    return format_message(
        _("from %1$s to %2$s"),
        {iso_date(first_month.year, first_month.month, 1).substr(0, first_month.year < 0 ? 8 : 7),
         iso_date(last_month.year, last_month.month, 1).substr(0, last_month.year < 0 ? 8 : 7)});
}

std::string span_end_text(GregorianDate date, DateCalendar calendar) {
    return written_date(date, calendar);
}

GregorianDate parse_date(std::string_view text, std::string_view what, const DateReading& reading) {
    const std::string shown = quoted(text);
    const std::string_view typed = without_blanks_around(text);
    const std::string forms = format_message(
        // TRANSLATORS: what a date is: %s the dates taken ("from ... to ..."); -YYYY is a year
        // before 1 (0000 is 1 BCE), jd:N a Julian Day Number, rd:N a Rata Die.
        _("a date is YYYY-MM-DD (-YYYY before the year 1), jd:N or rd:N, %s"),
        {span_text(reading)});
    if (typed.starts_with("jd:") || typed.starts_with("rd:")) {
        const auto date = day_number_date(typed);
        if (!date) {
            // TRANSLATORS: in the date refusals %1$s names the value ("date", "--from"), %2$s is
            // the value as typed, in quotes, and %3$s what a date is.
            throw Failure::refusal(format_message(_("bad %1$s %2$s: %3$s"), {what, shown, forms}));
        }
        if (!reading.span.contains(*date)) refuse_out_of_span(what, shown, reading);
        return *date;
    }
    std::string_view rest = typed;
    const auto year = year_of(rest);
    // The year read, the rest is read in its place in the ISO form, where 0000 stands for it.
    const auto fields = fields_of<3>(std::string("0000") + std::string(rest), {4, 2, 2}, '-');
    if (!year || !fields) {
        throw Failure::refusal(format_message(_("bad %1$s %2$s: %3$s"), {what, shown, forms}));
    }
    const int month = (*fields)[1];
    const int day = (*fields)[2];
    const auto date = date_named(*year, month, day, reading.calendar);
    if (!date) {
        if (reading.calendar == DateCalendar::automatic &&
            date_named(*year, month, day, DateCalendar::gregorian)) {
            throw Failure::refusal(format_message(
                // TRANSLATORS: %1$s names the value, %2$s is the value as typed: a day of the
                // ten that the Gregorian reform passed over.
                _("bad %1$s %2$s: there is no such day: the Julian calendar ended on 1582-10-04 "
                  "and the Gregorian began on 1582-10-15 (--calendar gregorian or julian reads "
                  "every date in one calendar)"),
                {what, shown}));
        }
        throw Failure::refusal(format_message(
            // TRANSLATORS: in the date refusals %1$s names the value ("date", "--from"), %2$s is
            // the value as typed, in quotes, and %3$s what a date is.
            _("bad %1$s %2$s: there is no such day; %3$s"), {what, shown, forms}));
    }
    if (!reading.span.contains(*date)) refuse_out_of_span(what, shown, reading);
    return *date;
}

YearMonth parse_year_month(std::string_view text, const DateReading& reading) {
    const std::string shown = quoted(text);
    std::string_view rest = without_blanks_around(text);
    const auto year = year_of(rest);
    // As in parse_date, 0000 stands for the year read.
    const auto fields = fields_of<2>(std::string("0000") + std::string(rest), {4, 2}, '-');
    const CivilDate first_month = whole_month_from(reading.span.first, reading.calendar);
    const CivilDate last_month = whole_month_to(reading.span.last, reading.calendar);
    const std::string months = months_text(reading);
    if (!year || !fields || (*fields)[1] < 1 || (*fields)[1] > 12) {
        throw Failure::refusal(format_message(
            // TRANSLATORS: %1$s the month as typed, in quotes; %2$s the months taken.
            _("bad month %1$s: a month is YYYY-MM (-YYYY before the year 1), %2$s"),
            {shown, months}));
    }
    const YearMonth month{*year, (*fields)[1]};
    const auto before = [](int y1, int m1, int y2, int m2) { return y1 < y2 || (y1 == y2 && m1 < m2); };
    if (before(month.year, month.month, first_month.year, first_month.month) ||
        before(last_month.year, last_month.month, month.year, month.month)) {
        throw Failure::refusal(format_message(
            // TRANSLATORS: %1$s the month as typed, in quotes; %2$s the months taken.
            _("month %1$s is out of range: months go %2$s"), {shown, months}));
    }
    return month;
}

// A month beyond a fixed new year's dates that the continuous count takes is refused naming
// that count; any other as the fixed new year's dates refuse it.
YearMonth parse_counted_month(std::string_view text, const DateReading& reading) {
    if (reading.span != fixed_new_year_span) return parse_year_month(text, reading);
    try {
        return parse_year_month(text, reading);
    } catch (const Failure&) {
        const std::exception_ptr refusal = std::current_exception();
        const DateReading counted{reading.calendar, continuous_count_span};
        try {
            parse_year_month(text, counted);
        } catch (const Failure&) {
            std::rethrow_exception(refusal);
        }
        throw Failure::refusal(format_message(
            // TRANSLATORS: %1$s the month as typed, in quotes; %2$s the months a fixed new year's
            // day takes and %3$s those of Caso's count ("from ... to ...").
            _("month %1$s is out of range: a fixed new year's day counts months %2$s; --rule caso "
              "counts %3$s"),
            {quoted_printable(text, 40), months_text(reading), months_text(counted)}));
    }
}

DateCalendar parse_calendar(std::string_view text) {
    const std::string name = folded_name(text);
    if (name == "auto") return DateCalendar::automatic;
    if (name == "gregorian") return DateCalendar::gregorian;
    if (name == "julian") return DateCalendar::julian;
    throw Failure::refusal(format_message(
        // TRANSLATORS: %s the calendar as typed; auto, gregorian and julian are typed as they
        // stand.
        _("unknown calendar %s; a calendar is auto (Julian before 1582-10-15, Gregorian from "
          "then on), gregorian or julian"),
        {quoted(text)}));
}

Anchor parse_anchor(std::string_view text, DateCalendar calendar) {
    const std::string shown = quoted(text);
    const std::string form =
        _("an anchor is 'DATE = NUMBER SIGN, DAY MONTH', as '1521-08-13 = 1 coatl, 2 Xocotl "
          "Uetzi'");
    const std::size_t equals = text.find('=');
    const std::size_t comma = text.find(',', equals == std::string_view::npos ? 0 : equals);
    if (equals == std::string_view::npos || comma == std::string_view::npos) {
        // TRANSLATORS: %1$s the anchor as typed, in quotes; %2$s what an anchor is.
        throw Failure::refusal(format_message(_("bad --anchor %1$s: %2$s"), {shown, form}));
    }
    const GregorianDate date =
        parse_date(without_blanks_around(text.substr(0, equals)), "--anchor",
                   {calendar, continuous_count_span});
    // The first word names the number and the rest the sign; the first word after the comma
    // the day and the rest the month, whose names may have two words.
    const auto split = [&](std::string_view part) {
        part = without_blanks_around(part);
        const std::size_t blank = part.find_first_of(" \t");
        if (blank == std::string_view::npos) {
            throw Failure::refusal(format_message(_("bad --anchor %1$s: %2$s"), {shown, form}));
        }
        return std::pair{part.substr(0, blank), without_blanks_around(part.substr(blank))};
    };
    const auto [number, sign] = split(text.substr(equals + 1, comma - equals - 1));
    const auto [day, month] = split(text.substr(comma + 1));
    const DayOfCount count{parse_day_number(number), parse_day_sign(sign)};
    const SolarMonth solar_month = parse_solar_month(month);
    const int day_of_month = parse_whole_number(day, C_("twenty-day month", "day"), 1, 20);
    const auto vague_day = vague_year_day_of(solar_month, day_of_month);
    if (!vague_day) {
        throw Failure::refusal(format_message(
            // TRANSLATORS: %1$s the anchor as typed, in quotes: its day of the month is past the
            // month's end.
            _("bad --anchor %1$s: the Nemontemi have five days and the other months twenty"),
            {shown}));
    }
    return {date, count, *vague_day};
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

CountChoice count_choice(const std::optional<std::string>& rule,
                         const std::optional<std::string>& anchor,
                         const std::optional<std::string>& calendar) {
    const DateCalendar dates = calendar ? parse_calendar(*calendar) : DateCalendar::automatic;
    if (rule && anchor) {
        throw Failure::refusal(_("--rule and --anchor each name the count: give one of them"));
    }
    if (anchor) return {dates, Rule::anchored(parse_anchor(*anchor, dates))};
    return {dates, rule ? parse_rule(*rule) : Rule::standard()};
}

}  // namespace quelvandor
