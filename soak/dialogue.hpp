// The prompts as the soak recognises them on the screen, and the year-start rule followed
// through the answers the screen echoed, so that the rule is known without asking the
// program's own state.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "console/screen_model.hpp"

namespace quelvandor::soak {

enum class Prompt {
    start,         // Enter for the standard rule, 1 for the choices
    menu_choice,
    rule_choice,
    custom_month,
    custom_day,
    year,
    month,
    day,
    week_number,
    week_sign,
    sun_hour,
    sun_minutes,
    confirmation,
    unknown,
};

// A line as read_number takes it: one decimal number, blanks around it allowed; 0 for a
// blank line; nothing for any other.
std::optional<double> answer_value(std::string_view line);

class RuleTracker {
public:
    // The prompt at the cursor, at the start of a line.
    Prompt prompt_at(const ScreenModel& screen) const;

    // A prompt came up; then the line typed at it, as the screen echoed it.
    void prompt_shown(Prompt prompt);
    void line_entered(Prompt prompt, std::string_view echo);

    // The rule the dialogue chose: the days of a common year before new year's day, none for
    // Caso's correlation.
    std::optional<int> offset() const noexcept { return offset_; }

private:
    enum class Stage { none, choosing, custom_month, custom_day };
    Stage stage_ = Stage::none;
    std::optional<int> offset_ = 32;
    unsigned custom_month_ = 1;
};

}  // namespace quelvandor::soak
