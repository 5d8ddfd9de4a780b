// Turns the bytes a terminal sends into keys: characters as themselves, the cursor, function
// and Alt keys as a NUL and a code, and nothing of any other escape sequence, string or
// malformed byte left over to be typed as text.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "console/backend.hpp"

namespace quelvandor {

class KeyDecoder {
public:
    // Queues bytes as they were read from the terminal.
    void add(std::string_view bytes);

    // The next whole key in what has been queued, or nothing once the queue is used up; a
    // sequence may then have begun whose end is still to come.
    std::optional<Key> next();

    // Whether what the queue ends with may go on in bytes still to come: a sequence begun
    // (an Escape, a control sequence or string, a character of several bytes), or a CR
    // whose LF would belong to it.
    bool awaits_more() const noexcept {
        return state_ != State::ground || after_carriage_return_;
    }

    // The input paused: an Escape on its own is the Escape key (and ESC [ is Alt-[); anything
    // else unfinished is dropped, and a LF from now on is an Enter of its own.
    std::optional<Key> end_pause();

    // Forgets everything queued and any sequence begun.
    void clear() noexcept;

private:
    enum class State {
        ground,
        escape,                  // ESC
        control_sequence,        // ESC [ or ESC O, then parameters and a final byte
        linux_function_key,      // ESC [ [, the Linux console's F1 to F5
        control_string,          // ESC ] (OSC), ESC P (DCS) and the like, up to BEL or ST
        control_string_escape,   // an ESC inside a control string: ST when a backslash follows
        utf8,                    // a character of several bytes
    };

    // What one byte does: perhaps it ends a key, and perhaps it must be looked at again in
    // the state it left behind (it ended a sequence it cannot belong to).
    struct Step {
        std::optional<Key> key;
        bool consumed = true;
    };

    Step step(unsigned char byte);
    Step step_ground(unsigned char byte);
    Step step_escape(unsigned char byte);
    Step step_control_sequence(unsigned char byte);
    Step start_utf8(unsigned char lead);
    Step step_utf8(unsigned char byte);

    std::string queued_;
    std::size_t position_ = 0;
    State state_ = State::ground;
    bool after_carriage_return_ = false;

    // Inside a control sequence: ESC O rather than ESC [, its parameter bytes as far as they
    // matter, whether any intermediate byte came, and how many bytes it has so far.
    bool single_shift_ = false;
    std::string parameters_;
    bool has_intermediate_ = false;
    std::size_t sequence_length_ = 0;

    // Inside a character of several bytes: continuation bytes still due and the range the
    // next one must lie in (the lead byte narrows the first one).
    int utf8_remaining_ = 0;
    unsigned char utf8_low_ = 0x80;
    unsigned char utf8_high_ = 0xBF;
};

}  // namespace quelvandor
