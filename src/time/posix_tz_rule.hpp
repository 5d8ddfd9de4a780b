// The form of a POSIX TZ rule, such as "CST6" or "EST5EDT,M3.2.0,M11.1.0": a standard time's
// name and offset, then, for a zone with daylight saving time, its name, its offset and the
// rules of its start and end. Only the form is read here; the C library applies the rule.
#pragma once

#include <string_view>

namespace quelvandor {

enum class PosixTzForm {
    rule,                           // a whole rule
    daylight_time_without_its_rule, // "EST5EDT": the C library would borrow some zone's rules
    not_a_rule,
};

namespace posix_tz {

// The text still to read; every step takes what it reads off the front.
struct Reader {
    std::string_view rest;

    constexpr bool take(char c) noexcept {
        if (rest.empty() || rest.front() != c) return false;
        rest.remove_prefix(1);
        return true;
    }

    // One to `most` digits, as a number no greater than `largest`.
    constexpr bool number(int most, int largest, int& value) noexcept {
        int digits = 0;
        value = 0;
        while (digits < most && !rest.empty() && rest.front() >= '0' && rest.front() <= '9') {
            value = value * 10 + (rest.front() - '0');
            rest.remove_prefix(1);
            ++digits;
        }
        return digits > 0 && value <= largest;
    }

    constexpr bool number(int most, int largest) noexcept {
        int ignored = 0;
        return number(most, largest, ignored);
    }
};

constexpr bool is_letter(char c) noexcept {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
constexpr bool is_digit(char c) noexcept { return c >= '0' && c <= '9'; }

// "EST", or quoted for names with digits and signs: "<+0545>". At least three characters.
constexpr bool name(Reader& in) noexcept {
    int length = 0;
    if (in.take('<')) {
        while (!in.rest.empty() && (is_letter(in.rest.front()) || is_digit(in.rest.front()) ||
                                    in.rest.front() == '+' || in.rest.front() == '-')) {
            in.rest.remove_prefix(1);
            ++length;
        }
        return length >= 3 && in.take('>');
    }
    while (!in.rest.empty() && is_letter(in.rest.front())) {
        in.rest.remove_prefix(1);
        ++length;
    }
    return length >= 3;
}

// [+-]hh[:mm[:ss]], the hours up to `largest_hour`: 24 for an offset, 167 for the time of a
// change (later than 24:00 or before 00:00 moves it to a neighbouring day).
constexpr bool clock(Reader& in, int largest_hour) noexcept {
    if (!in.take('+')) in.take('-');
    if (!in.number(3, largest_hour)) return false;
    if (in.take(':')) {
        if (!in.number(2, 59)) return false;
        if (in.take(':') && !in.number(2, 59)) return false;
    }
    return true;
}

// Jn (1..365, no February 29), n (0..365, counting it) or Mm.w.d (month, week 1..5 of which 5
// is the last, weekday 0..6 from Sunday), then an optional /time.
constexpr bool change(Reader& in) noexcept {
    if (in.take('J')) {
        int day = 0;
        if (!in.number(3, 365, day) || day == 0) return false;
    } else if (in.take('M')) {
        int month = 0;
        int week = 0;
        if (!in.number(2, 12, month) || month == 0 || !in.take('.')) return false;
        if (!in.number(1, 5, week) || week == 0 || !in.take('.')) return false;
        if (!in.number(1, 6)) return false;
    } else if (!in.number(3, 365)) {
        return false;
    }
    return !in.take('/') || clock(in, 167);
}

}  // namespace posix_tz

constexpr PosixTzForm posix_tz_form(std::string_view text) noexcept {
    using namespace posix_tz;
    Reader in{text};
    if (!name(in) || !clock(in, 24)) return PosixTzForm::not_a_rule;
    if (in.rest.empty()) return PosixTzForm::rule;  // standard time all year
    if (!name(in)) return PosixTzForm::not_a_rule;
    if (!in.rest.empty() && in.rest.front() != ',' && !clock(in, 24)) {
        return PosixTzForm::not_a_rule;
    }
    if (in.rest.empty()) return PosixTzForm::daylight_time_without_its_rule;
    if (!in.take(',') || !change(in) || !in.take(',') || !change(in)) {
        return PosixTzForm::not_a_rule;
    }
    return in.rest.empty() ? PosixTzForm::rule : PosixTzForm::not_a_rule;
}

static_assert(posix_tz_form("EST5EDT,M3.2.0,M11.1.0") == PosixTzForm::rule);
static_assert(posix_tz_form("<+0545>-5:45") == PosixTzForm::rule);
static_assert(posix_tz_form("<-02>2<-01>,M3.5.0/-1,M10.5.0/0") == PosixTzForm::rule);
static_assert(posix_tz_form("CET-1CEST-2") == PosixTzForm::daylight_time_without_its_rule);
static_assert(posix_tz_form("EST5EDT4,M3.2.0") == PosixTzForm::not_a_rule);

}  // namespace quelvandor
