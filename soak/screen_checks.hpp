// What the soak checks on a presented screen: the cells it may hold at all, and, on the
// screens that show a date or a week, every text against the independent calendar.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "calendar/gregorian_date.hpp"
#include "calendar/rule.hpp"
#include "console/screen_model.hpp"

namespace quelvandor::soak {

// The key-loop screens, told apart by their options lines.
enum class ScreenKind { other, day_analysis, month_view, week_browser, hour_table };

ScreenKind kind_of(const ScreenModel& screen);

// What the screen says it shows, read off its title rows.
std::optional<std::chrono::year_month_day> day_shown(const ScreenModel& screen);
std::optional<std::chrono::year_month> month_shown(const ScreenModel& screen);
std::optional<int> week_shown(const ScreenModel& screen);  // the sign of its day numbered 1

// Each gives the first thing found wrong, or nothing.
// Any screen: the cursor on the 80 x 25 screen, every cell a glyph the screens draw, in one
// of the sixteen colours.
std::optional<std::string> check_cells(const ScreenModel& screen);
// The working date supported and the date shown, its place in its ranges; the rule the one
// chosen.
std::optional<std::string> check_state(const std::optional<GregorianDate>& date, Rule rule,
                                       std::chrono::year_month_day shown, std::optional<int> offset);
std::optional<std::string> check_day_analysis(const ScreenModel& screen, std::optional<int> offset);
std::optional<std::string> check_month_view(const ScreenModel& screen, std::optional<int> offset);
std::optional<std::string> check_week_browser(const ScreenModel& screen);

// The main menu's row 25: the new year's day of the rule the dialogue chose, or Caso's line.
std::optional<std::string> check_menu_rule(const ScreenModel& screen, std::optional<int> offset);

// The three times the hours screen asks to confirm, in minutes after midnight, as read off
// the three rows above the confirmation prompt on `prompt_row`; nothing unless all three
// show whole minutes.
struct SunClock {
    int sunrise;
    int sunset;
    int next_sunrise;  // after the next day's midnight
};
std::optional<SunClock> sun_times_shown(const ScreenModel& screen, int prompt_row);
// The table of the hours worked out again from the confirmed times, in whole minutes.
std::optional<std::string> check_hour_table(const ScreenModel& screen, const SunClock& times);

}  // namespace quelvandor::soak
