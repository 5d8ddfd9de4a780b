// Fuzz target: the values the command line reads (dates, months, year-start rules, clock
// times), straight from arbitrary text, against readings of their own with std::chrono. The
// first byte chooses the value; a refusal is a Failure and nothing else.
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "formats/typed_values.hpp"
#include "calendar/failure.hpp"
#include "fuzz_check.hpp"

namespace {

using namespace quelvandor;
using namespace std::chrono;
using fuzzing::check;

// The text without the blanks around it, which every value may have as a name may.
std::string_view unblanked(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The numbers of a text shaped exactly like "DDDD-DD-DD" (or its like for the other shapes),
// blanks around it aside, or nothing.
template <std::size_t N>
std::optional<std::array<int, N>> shaped(std::string_view text, const char* shape) {
    text = unblanked(text);
    if (text.size() != std::string_view(shape).size()) return std::nullopt;
    std::array<int, N> numbers{};
    std::size_t n = 0;
    bool in_number = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (shape[i] != 'D') {
            if (text[i] != shape[i]) return std::nullopt;
            in_number = false;
            continue;
        }
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        if (!in_number) ++n;
        in_number = true;
        numbers[n - 1] = numbers[n - 1] * 10 + (text[i] - '0');
    }
    return numbers;
}

bool in_range(year y) { return y >= year{1940} && y <= year{2099}; }

// The day a jd:N or rd:N names (a sign and at most eight digits), blanks around it aside: the
// Rata Die counts from 0001-01-01 as RD 1, which is 719162 days before 1970-01-01, and a Julian
// Day Number is the Rata Die plus 1721425.
std::optional<sys_days> day_number_day(std::string_view text) {
    text = unblanked(text);
    const bool julian_day = text.starts_with("jd:");
    if (!julian_day && !text.starts_with("rd:")) return std::nullopt;
    text.remove_prefix(3);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || text.size() > 8) return std::nullopt;
    long long number = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        number = number * 10 + (c - '0');
    }
    if (negative) number = -number;
    if (julian_day) number -= 1721425;
    return sys_days{days{number - 719163}};
}

template <typename Parse>
bool accepted(Parse parse) {
    try {
        parse();
        return true;
    } catch (const Failure& refusal) {
        check(std::string_view(refusal.what()).size() > 0, "a refusal says why");
        return false;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 4) {
        case 0: {
            // A year of these dates may be written with a plus.
            const std::string_view unsigned_text =
                unblanked(text).starts_with('+') ? unblanked(text).substr(1) : unblanked(text);
            const auto fields = shaped<3>(unsigned_text, "DDDD-DD-DD");
            std::optional<year_month_day> date;
            if (fields) {
                date = year{(*fields)[0]} / month{static_cast<unsigned>((*fields)[1])} /
                       day{static_cast<unsigned>((*fields)[2])};
            } else if (const auto numbered = day_number_day(text)) {
                date = year_month_day{*numbered};
            }
            const bool valid = date && date->ok() && in_range(date->year());
            GregorianDate parsed{};
            check(accepted([&] { parsed = parse_date(text); }) == valid,
                  "a date is taken exactly when it is a real supported YYYY-MM-DD");
            if (valid && fields) {
                check(iso_date(parsed) == unsigned_text, "a date taken writes back as typed");
            }
            if (valid) {
                check(year_month_day{to_sys_days(parsed)} == *date, "a date taken names its day");
            }
            break;
        }
        case 1: {
            const std::string_view unsigned_text =
                unblanked(text).starts_with('+') ? unblanked(text).substr(1) : unblanked(text);
            const auto fields = shaped<2>(unsigned_text, "DDDD-DD");
            const bool valid = fields && (*fields)[1] >= 1 && (*fields)[1] <= 12 &&
                               in_range(year{(*fields)[0]});
            YearMonth parsed{};
            check(accepted([&] { parsed = parse_year_month(text); }) == valid,
                  "a month is taken exactly when it is a supported YYYY-MM");
            if (valid) check(parsed.year == (*fields)[0] && parsed.month == (*fields)[1], "as typed");
            break;
        }
        case 2: {
            Rule rule = Rule::standard();
            if (!accepted([&] { rule = parse_rule(text); })) break;
            const auto rule_offset = rule.year_start_offset();
            check((rule.id() == RuleId::caso) != rule_offset.has_value(),
                  "every rule but caso has a fixed new year's day");
            if (!rule_offset) break;
            check(*rule_offset >= 0 && *rule_offset <= 364, "a rule's offset lies in a common year");
            if (const auto fields = shaped<2>(text, "DD-DD")) {
                const year_month_day day_of{year{2001} / month{static_cast<unsigned>((*fields)[0])} /
                                            day{static_cast<unsigned>((*fields)[1])}};
                check(day_of.ok(), "a custom new year's day is a day of a common year");
                const auto offset = (sys_days{day_of} - sys_days{year{2001} / January / 1}).count();
                check(*rule_offset == offset && new_year_text(*rule_offset) == unblanked(text),
                      "a custom new year's day gives the days before it");
            }
            break;
        }
        default: {
            // The window of accepted times from the text's first two bytes.
            const int earliest = text.empty() ? 0 : static_cast<unsigned char>(text[0]) * 6;
            const int latest = text.size() < 2 ? 1439 : earliest + static_cast<unsigned char>(text[1]) * 6;
            const std::string_view typed = text.substr(text.size() < 2 ? text.size() : 2);
            // A one-digit hour is taken as a clock often writes it.
            const auto fields = shaped<2>(typed, "DD:DD") ? shaped<2>(typed, "DD:DD")
                                                          : shaped<2>(typed, "D:DD");
            const int minutes = fields ? (*fields)[0] * 60 + (*fields)[1] : -1;
            const bool valid = fields && (*fields)[0] <= 23 && (*fields)[1] <= 59 &&
                               minutes >= earliest && minutes <= latest;
            int parsed = -1;
            check(accepted([&] { parsed = parse_clock_time(typed, "time", earliest, latest); }) == valid,
                  "a time is taken exactly when it is HH:MM within its window");
            if (valid) {
                check(parsed == minutes && clock_text(parsed).ends_with(unblanked(typed)),
                      "as typed");
            }
            break;
        }
    }
    return 0;
}
