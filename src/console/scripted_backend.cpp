// The scripted backend's key queue.
#include "console/scripted_backend.hpp"

namespace quelvandor {

void ScriptedBackend::type(std::string_view keys) {
    for (const char c : keys) keys_.emplace_back(1, c);
}

void ScriptedBackend::type_line(std::string_view line) {
    type(line);
    keys_.emplace_back("\r");
}

void ScriptedBackend::type_lines(std::initializer_list<std::string_view> lines) {
    for (const std::string_view line : lines) type_line(line);
}

void ScriptedBackend::press(Key key) { keys_.push_back(std::move(key)); }

void ScriptedBackend::present(const ScreenModel& screen, bool show_cursor) {
    ++presents_;
    cursor_shown_ = show_cursor;
    if (watcher_) watcher_(screen);
}

std::optional<Key> ScriptedBackend::next_key(KeyWait wait) {
    if (keys_.empty()) {
        if (wait == KeyWait::yes) throw InputEnded{};
        return std::nullopt;
    }
    Key key = std::move(keys_.front());
    keys_.pop_front();
    return key;
}

}  // namespace quelvandor
