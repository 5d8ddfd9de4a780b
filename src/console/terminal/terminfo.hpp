// What the terminal's description is asked directly: whether it can place the cursor at all,
// and how to hand it back when the program crashes, where endwin can no longer run.
#pragma once

namespace quelvandor {

// A full-screen program needs cursor addressing; a "dumb" terminal has none.
bool can_address_cursor();

// Before the terminal is taken over: remember its modes.
void save_modes_for_crash();
// Once the terminal is set up: install the handlers that restore it on a fatal signal.
void prepare_crash_restore();
// After the terminal is handed back the normal way.
void forget_crash_restore();

}  // namespace quelvandor
