// The screens read back as text and compared with what the independent calendar says they
// must show. The name tables supply the words; which row of a table is the right one comes
// from the oracle alone.
#include "soak/screen_checks.hpp"

#include <array>
#include <cstdio>
#include <string_view>

#include "calendar/name_tables.hpp"
#include "soak/calendar_oracle.hpp"
#include "support/placed_row.hpp"

namespace quelvandor::soak {

using namespace std::chrono;
using quelvandor::testing::row_of;

namespace {

constexpr std::string_view day_options =
    "options: eXit to dos, Restart, Menu, Previous day, Next day, mOnth";
constexpr std::string_view month_options =
    "options: eXit to dos, Menu, Previous month, Next month, Day analysis";
constexpr std::string_view week_options = "press M to return to menu";
constexpr std::string_view hour_table_end = "Press M to return to the menu or X to exit to DOS";
constexpr std::string_view too_early = "This software is not valid for dates before January 1940";
constexpr std::string_view too_late = "This software is not valid for dates beyond December 2099";

constexpr std::array<std::string_view, 12> month_abbreviations{
    "Jan ", "Feb ", "Mar ", "Apr ", "May ", "June", "July", "Aug ", "Sept", "Oct ", "Nov ", "Dec"};

constexpr year_month_day first_day{year{1940} / January / 1};
constexpr year_month_day last_day{year{2099} / December / 31};

std::string text(int value) { return std::to_string(value); }

std::string iso(year_month_day date) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return buffer;
}

std::string differs(std::string_view where, int row, const std::string& shown,
                    const std::string& expected) {
    return std::string(where) + ", row " + text(row) + ": shows '" + shown + "', expected '" +
           expected + "'";
}

std::optional<std::string> expect_row(const ScreenModel& screen, std::string_view where, int row,
                                      const std::string& expected) {
    const std::string shown = screen.row_text(row);
    if (shown == expected) return std::nullopt;
    return differs(where, row, shown, expected);
}

// The characters of columns first..last of a row, blanks included.
std::string columns(const ScreenModel& screen, int row, int first, int last) {
    std::string cells;
    for (int column = first; column <= last; ++column) {
        cells += static_cast<char>(screen.cell(row, column).character);
    }
    return cells;
}

// A text cut or padded with blanks to `width`, as a fixed run of cells shows it.
std::string fitted(std::string_view text_, std::size_t width) {
    std::string cells(text_.substr(0, width));
    cells.resize(width, ' ');
    return cells;
}

std::string trimmed(std::string_view text_) {
    while (!text_.empty() && text_.back() == ' ') text_.remove_suffix(1);
    return std::string(text_);
}

// "1940" from " 1940 ": the console's form of a whole number, its sign position a blank.
std::string number_form(int value) { return std::string(1, ' ').append(text(value)); }

// Month abbreviation (from column `column`) and year, optionally preceded by a day: the date
// line of the day analysis and the title of the month view.
struct DateText {
    unsigned month = 0;
    int day = 0;
    int year = 0;
};

std::optional<DateText> read_date_text(std::string_view row, bool with_day) {
    DateText date;
    for (unsigned m = 1; m <= 12; ++m) {
        if (row.substr(0, month_abbreviations[m - 1].size()) == month_abbreviations[m - 1]) {
            date.month = m;
            row.remove_prefix(month_abbreviations[m - 1].size());
            break;
        }
    }
    if (date.month == 0) return std::nullopt;
    // What follows must be exactly the number forms: " D " (or " DD "), then " YYYY".
    const std::string rest(row);
    if (with_day) {
        if (std::sscanf(rest.c_str(), " %d  %d", &date.day, &date.year) != 2) return std::nullopt;
        if (rest != number_form(date.day) + " " + number_form(date.year)) return std::nullopt;
    } else {
        if (std::sscanf(rest.c_str(), " %d", &date.year) != 1) return std::nullopt;
        if (rest != number_form(date.year)) return std::nullopt;
    }
    return date;
}

int wrapped_sign(int sign) { return (sign - 1 + 20) % 20 + 1; }

std::string sign_name(int sign) { return std::string(NameTables::sign_names[DaySign{sign}]); }

// Rows that must be empty from `column` on.
std::optional<std::string> expect_empty(const ScreenModel& screen, std::string_view where,
                                        int first_row, int last_row, int column = 1) {
    for (int row = first_row; row <= last_row; ++row) {
        const std::string shown = screen.row_text(row);
        if (shown.size() >= static_cast<std::size_t>(column)) {
            return differs(where, row, shown, row_of({{1, shown.substr(0, std::size_t(column - 1))}}));
        }
    }
    return std::nullopt;
}

// A limit message stands only where a step was refused, which only the limit itself allows.
std::optional<std::string> expect_limit_row(const ScreenModel& screen, std::string_view where,
                                            int row, bool at_first, bool at_last) {
    const std::string shown = screen.row_text(row);
    if (shown.empty()) return std::nullopt;
    if (at_first && shown == row_of({{10, too_early}})) return std::nullopt;
    if (at_last && shown == row_of({{10, too_late}})) return std::nullopt;
    return differs(where, row, shown, at_first  ? "(empty or the early limit's message)"
                                      : at_last ? "(empty or the late limit's message)"
                                                : "");
}

}  // namespace

ScreenKind kind_of(const ScreenModel& screen) {
    const std::string last = screen.row_text(25);
    if (last == day_options) return ScreenKind::day_analysis;
    if (last == month_options) return ScreenKind::month_view;
    if (last == row_of({{28, week_options}})) return ScreenKind::week_browser;
    for (int row = 1; row <= screen_rows; ++row) {
        if (screen.row_text(row) == hour_table_end) return ScreenKind::hour_table;
    }
    return ScreenKind::other;
}

std::optional<year_month_day> day_shown(const ScreenModel& screen) {
    const std::string row = screen.row_text(1);
    constexpr std::string_view label = "date:  ";
    if (row.substr(0, label.size()) != label) return std::nullopt;
    const auto date = read_date_text(std::string_view(row).substr(label.size()), true);
    if (!date || date->day < 1 || date->day > 31) return std::nullopt;
    const year_month_day shown{year{date->year}, month{date->month},
                               day{static_cast<unsigned>(date->day)}};
    if (!shown.ok()) return std::nullopt;
    return shown;
}

std::optional<year_month> month_shown(const ScreenModel& screen) {
    const auto date = read_date_text(screen.row_text(1), false);
    if (!date) return std::nullopt;
    return year{date->year} / month{date->month};
}

std::optional<int> week_shown(const ScreenModel& screen) {
    const std::string row = screen.row_text(19);
    for (int sign = 1; sign <= 20; ++sign) {
        // The sign list shares the row from column 38.
        const std::string caption = row_of({{11, "Week of One "}, {23, sign_name(sign)}});
        if (row.substr(0, caption.size()) == caption &&
            (row.size() == caption.size() || row[caption.size()] == ' ')) {
            return sign;
        }
    }
    return std::nullopt;
}

std::optional<std::string> check_cells(const ScreenModel& screen) {
    if (screen.cursor_row() < 1 || screen.cursor_row() > screen_rows ||
        screen.cursor_column() < 1 || screen.cursor_column() > screen_columns + 1) {
        return "the cursor stands at row " + text(screen.cursor_row()) + ", column " +
               text(screen.cursor_column()) + ", off the 80 x 25 screen";
    }
    if (colour_number(screen.foreground()) >= colour_count ||
        colour_number(screen.background()) >= colour_count) {
        return "a colour number outside 0..15";
    }
    for (int row = 1; row <= screen_rows; ++row) {
        for (int column = 1; column <= screen_columns; ++column) {
            const Cell& cell = screen.cell(row, column);
            const int c = cell.character;
            // Printable ASCII and the four pictures the ceremony markers use.
            const bool drawable = (c >= 32 && c <= 126) || c == 15 || c == 18 || c == 21 || c == 157;
            if (!drawable || colour_number(cell.colour) >= colour_count) {
                return "row " + text(row) + ", column " + text(column) + " holds character " +
                       text(c) + " in colour " + text(colour_number(cell.colour));
            }
        }
    }
    return std::nullopt;
}

std::optional<std::string> check_state(const std::optional<GregorianDate>& date, Rule rule,
                                       year_month_day shown, std::optional<int> offset) {
    if (!date) return std::string("a screen shows a date while the program holds none");
    if (!is_supported(*date) || date->month < 1 || date->month > 12 || date->day < 1 ||
        date->day > 31) {
        return std::string("the working date left its ranges");
    }
    const year_month_day held{year{date->year}, month{static_cast<unsigned>(date->month)},
                              day{static_cast<unsigned>(date->day)}};
    if (!held.ok() || held != shown) {
        return "the working date is " + iso(held) + " while the screen shows " + iso(shown);
    }
    if (rule.year_start_offset() != offset) {
        return "the rule in force is " + rule_name(rule.year_start_offset()) +
               ", the dialogue chose " + rule_name(offset);
    }
    // The day's place as the screens take it, in the ranges of the fixed year.
    const DayPlace place = place_of_day(*date, rule.correlation());
    const bool uncounted = place.solar_day == 366;
    const bool fixed_year = rule.year_start_offset().has_value();
    if (place.solar_day < 1 || place.solar_day > 366 || place.uncounted != uncounted ||
        (fixed_year && place.year_bearer.has_value() == uncounted)) {
        return "the place of " + iso(held) + " left its ranges";
    }
    return std::nullopt;
}

std::optional<std::string> check_menu_rule(const ScreenModel& screen, std::optional<int> rule) {
    if (!rule) {
        return expect_row(screen, "main menu under Caso's correlation", 25,
                          "correlation: Caso (no fixed new year's day)");
    }
    const int offset = *rule;
    const month_day first = new_years_day(offset);
    const std::string name = offset == 32 ? "Sahagun" : offset == 59 ? "Duran" : offset == 42 ? "Vaillant" : "custom";
    const std::string expected =
        "new year's day: " + trimmed(month_abbreviations[static_cast<unsigned>(first.month()) - 1]) +
        " " + text(static_cast<int>(static_cast<unsigned>(first.day()))) + " (" + name + ")";
    return expect_row(screen, "main menu under offset " + text(offset), 25, expected);
}

std::optional<std::string> check_day_analysis(const ScreenModel& screen, std::optional<int> offset) {
    const auto shown = day_shown(screen);
    if (!shown) return "the day analysis shows no date: '" + screen.row_text(1) + "'";
    if (*shown < first_day || *shown > last_day) {
        return "the day analysis shows " + iso(*shown) + ", outside 1940..2099";
    }
    const std::string where = "day analysis of " + iso(*shown) + " under " + rule_name(offset);
    const OracleDay place = place_of(*shown, offset);
    int row = 2;
    const auto expect = [&](const std::string& expected) {
        return expect_row(screen, where, row++, trimmed(expected));
    };
    std::optional<std::string> fault;
    if (place.uncounted) {
        fault = expect("leap year day - uncounted");
    } else {
        const DayNumber number{place.number};
        const DaySign sign{place.sign};
        const int week_sign = wrapped_sign(place.sign - place.number + 1);
        const std::string meaning =
            std::string(NameTables::sign_translations[sign]) + " #" + text(place.sign);
        const std::string digits = text(place.number);
        fault = expect(row_of({{2, NameTables::number_names[number]}, {23, sign_name(place.sign)}}));
        if (!fault) {
            fault = expect(row_of({{4 - static_cast<int>(digits.size()), digits}, {23, meaning}}));
        }
        const int m = place.solar_month();
        if (!fault && m == 19) fault = expect("the Nemontemi - the five useless days");
        if (!fault && m < 19) {
            const SolarMonth solar_month{m};
            fault = expect("day" + number_form(place.solar_month_day()) + " in the month of " +
                           std::string(NameTables::solar_month_names[solar_month]));
            if (!fault) {
                fault = expect("honoring " + std::string(NameTables::month_patrons[solar_month]));
            }
        }
        for (const std::string& line :
             {std::string(), "day ruler - " + std::string(NameTables::day_rulers[sign]),
              std::string(), "week of 1 " + sign_name(week_sign),
              "week ruler - " + std::string(NameTables::week_rulers[DaySign{week_sign}]),
              std::string()}) {
            if (!fault) fault = expect(line);
        }
        const auto deity = ceremony_on(place.number, place.sign);
        if (!fault && deity) fault = expect("day of moveable ceremony");
        if (!fault && deity) fault = expect("in honor  of " + std::string(*deity));
    }
    if (!fault) fault = expect_empty(screen, where, row, 17);
    if (!fault) fault = expect_limit_row(screen, where, 18, *shown == first_day, *shown == last_day);
    if (!fault) fault = expect_empty(screen, where, 19, 24);
    return fault;
}

std::optional<std::string> check_month_view(const ScreenModel& screen, std::optional<int> offset) {
    const auto shown = month_shown(screen);
    if (!shown || !shown->ok()) return "the month view shows no month: '" + screen.row_text(1) + "'";
    const year_month first_month = year{1940} / January;
    const year_month last_month = year{2099} / December;
    const std::string where = "month view of " + iso(shown->year() / shown->month() / 1).substr(0, 7) +
                              " under " + rule_name(offset);
    if (*shown < first_month || *shown > last_month) return where + ": outside 1940..2099";

    const auto fault_at = [&](int row, const std::string& cells, const std::string& expected) {
        return differs(where, row, cells, expected);
    };
    const int first_column =
        static_cast<int>(weekday{sys_days{shown->year() / shown->month() / 1}}.c_encoding());
    const int length = static_cast<int>(
        static_cast<unsigned>(year_month_day_last{shown->year() / shown->month() / last}.day()));
    const int cells = first_column + length > 35 ? first_column + length : 35;

    // Every cell of the grid, filled or not: three rows of nine columns.
    int ceremonies = 0;
    std::array<std::string, 5> legend;
    for (int p = 0; p < cells; ++p) {
        const int w = p / 7 + 1;
        const int k = p % 7;
        const int d = p - first_column + 1;
        const int left = 12 + 9 * k;
        std::array<std::string, 3> expected{std::string(9, ' '), std::string(9, ' '),
                                            std::string(9, ' ')};
        int marker_colour = -1;
        if (d >= 1 && d <= length) {
            const year_month_day date = shown->year() / shown->month() / d;
            const OracleDay place = place_of(date, offset);
            const std::string number = text(d);
            expected[0].replace(9 - number.size(), number.size(), number);
            if (place.uncounted) {
                expected[1].replace(1, 8, "leap day");
            } else {
                const std::string count = text(place.number) + (place.number < 10 ? "  " : " ") +
                                          sign_name(place.sign).substr(0, 5);
                expected[1].replace(1, count.size(), count);
                if (place.solar_month_day() == 1) expected[2].replace(2, 5, "day 1");
                if (is_festival_day(place.solar_month(), place.solar_month_day())) {
                    expected[0].replace(4, 2, "FD");
                }
                if (const auto deity = ceremony_on(place.number, place.sign)) {
                    constexpr std::array<int, 5> markers{15, 21, 157, 18, 42};
                    constexpr std::array<int, 5> colours{14, 13, 7, 11, 15};
                    const auto order = static_cast<std::size_t>(ceremonies < 4 ? ceremonies : 4);
                    expected[0][2] = static_cast<char>(markers[order]);
                    marker_colour = colours[order];
                    if (ceremonies < 5) {
                        legend[static_cast<std::size_t>(ceremonies)] =
                            expected[0].substr(2, 1) + " moveable ceremony for " + *deity;
                    }
                    ++ceremonies;
                }
            }
        }
        for (int r = 0; r < 3; ++r) {
            const int row = 3 * w + 1 + r;
            const std::string shown_cells = columns(screen, row, left, left + 8);
            if (shown_cells != expected[static_cast<std::size_t>(r)]) {
                return fault_at(row, shown_cells, expected[static_cast<std::size_t>(r)]) +
                                    " (columns " + text(left) + ".." + text(left + 8) + ")";
            }
        }
        if (marker_colour >= 0 && colour_number(screen.cell(3 * w + 1, left + 2).colour) != marker_colour) {
            return where + ": the ceremony marker of day " + text(d) + " is in colour " +
                   text(colour_number(screen.cell(3 * w + 1, left + 2).colour)) + ", expected " +
                   text(marker_colour);
        }
    }
    if (ceremonies > 5) return where + ": more than five ceremonies in one month";
    for (int i = 0; i < 5; ++i) {
        const int row = 19 + i;
        const std::string shown_legend = trimmed(columns(screen, row, 34, screen_columns));
        if (shown_legend != legend[static_cast<std::size_t>(i)]) {
            return fault_at(row, shown_legend, legend[static_cast<std::size_t>(i)]) + " (from column 34)";
        }
    }

    // Beside each week row, the twenty-day month in force on its Sunday; the first row's on
    // the 1st, whose Sunday may lie in the month before.
    const int rows = cells / 7;
    for (int i = 0; i < rows; ++i) {
        const int sunday = i == 0 ? 1 : 7 * i + 1 - first_column;
        const year_month_day date{sys_days{shown->year() / shown->month() / 1} + days{sunday - 1}};
        const SolarMonth listed{place_of(date, offset).solar_month()};
        const std::array<std::string, 3> group{
            trimmed(fitted(NameTables::solar_month_names[listed], 11)),
            trimmed(fitted(NameTables::month_patrons[listed], 11)), ""};
        for (int r = 0; r < 3; ++r) {
            const int row = 4 + 3 * i + r;
            const std::string shown_text = trimmed(columns(screen, row, 1, 11));
            if (shown_text != group[static_cast<std::size_t>(r)]) {
                return fault_at(row, shown_text, group[static_cast<std::size_t>(r)]) +
                       " (the listing beside week row " + text(i + 1) + ")";
            }
        }
    }
    if (auto fault = expect_row(screen, where, 2,
                                row_of({{16, "Sun     Mon      Tue      Wed      Thu      Fri     Sat"}}))) {
        return fault;
    }
    return expect_limit_row(screen, where, 24, *shown == first_month, *shown == last_month);
}

std::optional<std::string> check_week_browser(const ScreenModel& screen) {
    const auto first = week_shown(screen);
    if (!first) return "the week browser names no week: '" + screen.row_text(19) + "'";
    const std::string where = "week browser, week of One " + sign_name(*first);
    for (int place = 1; place <= 20; ++place) {
        const int row = 3 + place;
        const int sign = wrapped_sign(*first + place - 1);
        const std::string sign_number = text(sign);
        const std::string list = trimmed(columns(screen, row, 38, screen_columns));
        const std::string expected_list =
            row_of({{1, sign_name(sign)},
                    {17, NameTables::sign_translations[DaySign{sign}]},
                    {33 - static_cast<int>(sign_number.size()), sign_number}});
        if (list != expected_list) return differs(where, row, list, expected_list) + " (from column 38)";
        if (place > 13) continue;
        const std::string number = text(place);
        const std::string day = trimmed(columns(screen, row, 1, 37));
        const std::string expected_day =
            row_of({{3, NameTables::number_names[DayNumber{place}]},
                    {26 - static_cast<int>(number.size()), number}});
        if (day != expected_day) return differs(where, row, day, expected_day);
    }
    return std::nullopt;
}

namespace {

// "hh : mm AM" as the clock texts show it; 12 AM is midnight and 12 PM noon.
std::optional<int> read_clock(std::string_view cells, std::string_view half) {
    if (cells.size() != 11 || cells.substr(3, 3) != " : " || cells[8] != ' ' ||
        cells.substr(9) != half) {
        return std::nullopt;
    }
    int hour = 0;
    int minutes = 0;
    const std::string hour_text(cells.substr(0, 3));
    const std::string minute_text(cells.substr(6, 2));
    if (std::sscanf(hour_text.c_str(), "%3d", &hour) != 1 || hour < 1 || hour > 12 ||
        minute_text[0] < '0' || minute_text[0] > '5' || minute_text[1] < '0' || minute_text[1] > '9') {
        return std::nullopt;
    }
    minutes = (minute_text[0] - '0') * 10 + (minute_text[1] - '0');
    return (hour % 12 + (half == "PM" ? 12 : 0)) * 60 + minutes;
}

std::string clock_text(int minute_of_day) {
    const int hour = minute_of_day / 60;
    char text[16];
    std::snprintf(text, sizeof text, "%3d : %02d %s", hour % 12 == 0 ? 12 : hour % 12,
                  minute_of_day % 60, hour >= 12 ? "PM" : "AM");
    return text;
}

}  // namespace

std::optional<SunClock> sun_times_shown(const ScreenModel& screen, int prompt_row) {
    if (prompt_row < 5) return std::nullopt;
    const auto read_row = [&](int row, std::string_view label, std::string_view half) {
        const std::string text_ = screen.row_text(row);
        if (text_.size() != label.size() + 11 || text_.substr(0, label.size()) != label) {
            return std::optional<int>{};
        }
        return read_clock(std::string_view(text_).substr(label.size()), half);
    };
    const auto sunrise = read_row(prompt_row - 4, "SUNRISE TIME - ", "AM");
    const auto sunset = read_row(prompt_row - 3, "SUNSET TIME - ", "PM");
    const auto next = read_row(prompt_row - 2, "NEXT-DAY SUNRISE TIME - ", "AM");
    if (!sunrise || !sunset || !next) return std::nullopt;
    return SunClock{*sunrise, *sunset, *next};
}

std::optional<std::string> check_hour_table(const ScreenModel& screen, const SunClock& times) {
    const std::string where = "hour table from sunrise " + clock_text(times.sunrise) +
                              ", sunset " + clock_text(times.sunset) + ", next sunrise " +
                              clock_text(times.next_sunrise);
    // Each hour begins a whole number of its thirteenths (or ninths) of the daylight (or
    // night) after sunrise (or sunset), the minutes cut, never rounded up.
    const int daylight = times.sunset - times.sunrise;
    const int night = 24 * 60 - times.sunset + times.next_sunrise;
    for (int k = 1; k <= 13; ++k) {
        const int row = 5 + (k - 1) + (k - 1) / 3;
        const std::string day_start = clock_text(times.sunrise + (k - 1) * daylight / 13);
        const std::string shown_day = columns(screen, row, 1, 15);
        const std::string expected_day = fitted(day_start, 15 - text(k).size()) + text(k);
        if (shown_day != expected_day) return differs(where, row, shown_day, expected_day);
        if (k > 9) continue;
        const std::string night_start =
            clock_text((times.sunset + (k - 1) * night / 9) % (24 * 60));
        const std::string shown_night = columns(screen, row, 41, 55);
        const std::string expected_night = fitted(night_start, 14) + text(k);
        if (shown_night != expected_night) {
            return differs(where, row, shown_night, expected_night) + " (from column 41)";
        }
    }
    return std::nullopt;
}

}  // namespace quelvandor::soak
