// The soak: the whole program, session after session, on the input mix, with every
// presented screen checked. A failure names the step and prints the keys that reproduce it.
#pragma once

#include <cstdint>
#include <string>

namespace quelvandor::soak {

struct SoakFigures {
    long steps = 0;
    long sessions = 0;
    long screens_checked = 0;  // presents
    long day_analyses = 0;     // key-loop screens checked against the oracle
    long month_views = 0;
    long week_views = 0;
    long hour_tables = 0;
    long uncounted_days = 0;
    long limit_messages = 0;
    long rules[5] = {};  // day analyses and month views under offsets 32, 59, 42, others, Caso
};

struct SoakResult {
    bool passed = true;
    SoakFigures figures;
};

// Runs `steps` steps from `seed` and reports on standard output. While it runs, standard
// output and standard error are caught, since the program must write nothing there.
SoakResult run_soak(long steps, std::uint64_t seed);

}  // namespace quelvandor::soak
