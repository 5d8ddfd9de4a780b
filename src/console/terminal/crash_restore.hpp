// Handing the terminal back when the program crashes, where endwin can no longer run.
#pragma once

namespace quelvandor {

// Before the terminal is taken over: remember its modes.
void save_modes_for_crash();
// Once the terminal is set up: install the handlers that restore it on a fatal signal.
void prepare_crash_restore();
// After the terminal is handed back the normal way.
void forget_crash_restore();

}  // namespace quelvandor
