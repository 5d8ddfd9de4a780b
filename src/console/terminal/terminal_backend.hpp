// The backend for a real terminal: renders the screen model with its own writer, reads keys from
// standard input, and looks after signals, resizing and suspension.
#pragma once

#include <memory>
#include <string>

#include "console/backend.hpp"
#include "i18n/glyphs.hpp"

namespace quelvandor {

// Takes up the user's locale, as every output of the program writes in it, except for its
// numbers, which keep the decimal point; the glyphs its character set writes.
Glyphs adopt_user_locale();

// Today's date by the local clock, as MM-DD-YYYY.
std::string local_today_text();

class TerminalBackend : public Backend {
public:
    // Takes over the terminal; nothing, with `error` set, when stdin or stdout is not one
    // or its type is unknown.
    static std::unique_ptr<TerminalBackend> open(std::string& error);
    ~TerminalBackend() override;

    TerminalBackend(const TerminalBackend&) = delete;
    TerminalBackend& operator=(const TerminalBackend&) = delete;

    void present(const ScreenModel& screen, bool show_cursor) override;
    std::optional<Key> next_key(KeyWait wait) override;
    std::string today_text() override;
    void exit_program() override;
    void ring_bell() override;

    // Whether the program is ending because the terminal went away (end of input, or an
    // error reading it after a hang-up).
    bool input_lost() const noexcept;

    struct State;

private:
    explicit TerminalBackend(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

}  // namespace quelvandor
