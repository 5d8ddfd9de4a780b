// Prompt texts and the answers each stage of the year-start dialogue accepts.
#include "soak/dialogue.hpp"

#include <chrono>
#include <cmath>
#include <cstdlib>

#include "soak/calendar_oracle.hpp"

namespace quelvandor::soak {

namespace {

bool ends_with(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

bool is_whole(double value, double low, double high) {
    return value == std::floor(value) && value >= low && value <= high;
}

}  // namespace

std::optional<double> answer_value(std::string_view line) {
    while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
    while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
    if (line.empty()) return 0.0;
    std::size_t i = line[0] == '+' || line[0] == '-' ? 1 : 0;
    std::size_t digits = 0;
    bool point = false;
    for (; i < line.size(); ++i) {
        if (line[i] >= '0' && line[i] <= '9') {
            ++digits;
        } else if (line[i] == '.' && !point) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0) return std::nullopt;
    return std::strtod(std::string(line).c_str(), nullptr);
}

Prompt RuleTracker::prompt_at(const ScreenModel& screen) const {
    std::string before = screen.row_text(screen.cursor_row());
    before.resize(static_cast<std::size_t>(screen.cursor_column() - 1), ' ');
    const bool custom = stage_ == Stage::custom_month || stage_ == Stage::custom_day;
    if (ends_with(before, "or 1 for choices ")) return Prompt::start;
    if (ends_with(before, "choice? ")) {
        return screen.row_text(1) == "options:" ? Prompt::menu_choice : Prompt::rule_choice;
    }
    if (ends_with(before, "year? ")) return Prompt::year;
    if (ends_with(before, "month? ")) return custom ? Prompt::custom_month : Prompt::month;
    if (ends_with(before, "day? ")) return custom ? Prompt::custom_day : Prompt::day;
    if (ends_with(before, "number? ")) return Prompt::week_number;
    if (ends_with(before, "sign #? ")) return Prompt::week_sign;
    if (ends_with(before, "HOUR? ")) return Prompt::sun_hour;
    if (ends_with(before, "MINUTES? ")) return Prompt::sun_minutes;
    if (ends_with(before, "(Y/N)? ")) return Prompt::confirmation;
    return Prompt::unknown;
}

void RuleTracker::prompt_shown(Prompt prompt) {
    // The start prompt puts the standard rule back before it asks; the menu ends the dialogue.
    if (prompt == Prompt::start) {
        offset_ = 32;
        stage_ = Stage::none;
    }
    if (prompt == Prompt::menu_choice) stage_ = Stage::none;
}

void RuleTracker::line_entered(Prompt prompt, std::string_view echo) {
    const auto value = answer_value(echo);
    if (!value) return;  // "Redo from start": the same prompt again
    const double v = *value;
    switch (prompt) {
        case Prompt::start:
            if (v == 1) stage_ = Stage::choosing;
            break;
        case Prompt::rule_choice:
            if (stage_ != Stage::choosing) break;
            if (v == 0 || v == 1 || v == 2) {
                offset_ = v == 0 ? 32 : v == 1 ? 59 : 42;
                stage_ = Stage::none;
            } else if (v == 3) {
                stage_ = Stage::custom_month;
            } else if (v == 4) {
                offset_.reset();
                stage_ = Stage::none;
            }
            break;
        case Prompt::custom_month:
            if (is_whole(v, 1, 12)) {
                custom_month_ = static_cast<unsigned>(v);
                stage_ = Stage::custom_day;
            }
            break;
        case Prompt::custom_day: {
            using namespace std::chrono;
            const month m{custom_month_};
            const auto days = static_cast<unsigned>(year_month_day_last{year{2001} / m / last}.day());
            if (is_whole(v, 1, days)) {
                offset_ = offset_of(m / day{static_cast<unsigned>(v)});
                stage_ = Stage::none;
            }
            break;
        }
        default: break;
    }
}

}  // namespace quelvandor::soak
