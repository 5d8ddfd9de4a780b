// The calendar worked out from dates alone: where each solar year begins, how long it is, and
// how many counted days lie between a date and a day whose number and sign are known.
#include "soak/calendar_oracle.hpp"

#include "support/chrono_caso.hpp"

#include <array>
#include <utility>

namespace quelvandor::soak {

using namespace std::chrono;

namespace {

constexpr year common_year{2001};

// Known day: under every rule the solar year begun in 1987 opens on number 1, sign 13.
constexpr int anchor_year = 1987;
constexpr int anchor_number = 1;
constexpr int anchor_sign = 13;

int floor_mod(long long value, int divisor) {
    const long long r = value % divisor;
    return static_cast<int>(r < 0 ? r + divisor : r);
}

sys_days new_years_day_in(int y, month_day day) {
    return sys_days{year{y} / day.month() / day.day()};
}

}  // namespace

month_day new_years_day(int offset) {
    const year_month_day date{sys_days{common_year / January / 1} + days{offset}};
    return date.month() / date.day();
}

int offset_of(month_day day) {
    return static_cast<int>(
        (sys_days{common_year / day.month() / day.day()} - sys_days{common_year / January / 1})
            .count());
}

OracleDay place_of(year_month_day date, int offset) {
    const month_day first = new_years_day(offset);
    const sys_days day{date};
    int start_year = static_cast<int>(date.year());
    if (day < new_years_day_in(start_year, first)) --start_year;
    const sys_days start = new_years_day_in(start_year, first);
    const auto length = (new_years_day_in(start_year + 1, first) - start).count();
    const int solar_day = static_cast<int>((day - start).count()) + 1;

    // Every solar year holds 365 counted days; the uncounted one is passed over.
    const long long counted = 365LL * (start_year - anchor_year) + solar_day - 1;
    return {solar_day, floor_mod(anchor_number - 1 + counted, 13) + 1,
            floor_mod(anchor_sign - 1 + counted, 20) + 1, length == 366 && solar_day == 366};
}

OracleDay place_of(year_month_day date, ChosenRule rule) {
    if (rule) return place_of(date, *rule);
    const test_dates::CasoChronoPlace caso = test_dates::caso_chrono_place(sys_days{date});
    return {20 * (caso.month - 1) + caso.month_day, caso.number, caso.sign, false};
}

std::string rule_name(ChosenRule rule) {
    return rule ? "offset " + std::to_string(*rule) : std::string("Caso's correlation");
}

bool is_festival_day(int solar_month, int solar_month_day) {
    // By twenty-day month 1..18: the day that carries "FD".
    constexpr std::array<int, 18> festival_days{1, 1, 1, 1, 1, 1, 1, 1, 1,
                                                1, 1, 20, 20, 20, 19, 20, 10, 10};
    if (solar_month < 1 || solar_month > 18) return false;
    return festival_days[static_cast<std::size_t>(solar_month - 1)] == solar_month_day;
}

std::optional<const char*> ceremony_on(int number, int sign) {
    // Day k of the count, counted from 1 at number 1, sign 1, has number k mod 13 and sign
    // k mod 20; these are the days with a ceremony, and the deity honoured on each.
    constexpr std::array<std::pair<int, const char*>, 14> ceremonies{{
        {17, "Tonatiuh"},
        {20, "Xochiquetzal"},
        {27, "the Cihuapipilti"},
        {28, "Izquitecatl"},
        {40, "(unknown)"},
        {53, "Quetzalcoatl"},
        {66, "Tezcatlipoca"},
        {79, "the Cihuapipilti"},
        {82, "(unknown)"},
        {93, "Tezcatlipoca & Omacatl"},
        {118, "Huitzilopochtli"},
        {131, "the Cihuapipilti"},
        {173, "Xiuhtecutli"},
        {209, "Chalchihuitlicue"},
    }};
    for (const auto& [k, deity] : ceremonies) {
        if ((k - 1) % 13 + 1 == number && (k - 1) % 20 + 1 == sign) return deity;
    }
    return std::nullopt;
}

}  // namespace quelvandor::soak
