// terminal_bench: runs the built program in an 80 x 25 pseudo-terminal, as a user's terminal
// would, and reports how soon its first screen is complete, how many bytes a few updates
// write, the CPU it takes while waiting for a key, its peak memory and how it ends on SIGTERM.
#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "changed_cells.hpp"
#include "escape_text.hpp"
#include "proc_readers.hpp"
#include "program_in_terminal.hpp"

namespace {

using namespace bench;

constexpr std::string_view title_text = "THE QUELVANDOR";
constexpr std::string_view start_prompt_text =
    "Press enter for standard start date (Sahagun) or 1 for choices";
constexpr std::string_view menu_heading_text = "options:";
constexpr std::string_view menu_prompt_text = "choice? ";

// The first screen is taken as complete once this long has passed without a byte; the time
// reported is that of the last byte, so the wait itself is not counted.
constexpr auto first_screen_quiet = milliseconds(100);
// What a key causes is taken to be over once the program has been silent this long.
constexpr auto update_quiet = milliseconds(200);

constexpr double first_screen_goal_ms = 20.0;
constexpr double peak_memory_goal_mb = 8.0;
constexpr int sigterm_exit_status = 128 + SIGTERM;

struct Options {
    std::string program_path;
    int runs = 20;
    double idle_seconds = 10.0;
    std::string yardstick_path;  // a hello world, run in turn with the program
};

constexpr std::string_view usage =
    "Usage: terminal_bench path/to/quelvandor [--runs N] [--idle-seconds S] [--vs HELLO]\n"
    "Runs the program in an 80 x 25 pseudo-terminal and reports the time to its first\n"
    "complete screen (N runs, default 20), the bytes written per screen update, the CPU\n"
    "used while it waits S seconds for a key (default 10), its peak memory, and its exit\n"
    "status on SIGTERM. With --vs, a hello world that prints \"hello, world\" runs in the\n"
    "same terminal before each run, and the first screen's time is given as a ratio to\n"
    "its time, run by run. Exits 0 when every goal is met, 1 when one is missed or a reply\n"
    "lacks the text it should show, 2 when the program cannot be measured.\n";

double milliseconds_between(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Milliseconds from the fork of the hello world to its last byte.
double time_to_hello(const std::string& path, Clock::time_point overall_deadline) {
    ProgramInTerminal hello(path, overall_deadline);
    hello.wait_for_text("hello, world", 0);
    hello.read_until_quiet(first_screen_quiet);
    return milliseconds_between(hello.started(), hello.last_byte());
}

// Milliseconds from the fork to the last byte of the start screen.
double time_to_first_screen(ProgramInTerminal& program) {
    program.wait_for_text(title_text, 0);
    program.wait_for_text(start_prompt_text, 0);
    program.read_until_quiet(first_screen_quiet);
    return milliseconds_between(program.started(), program.last_byte());
}

struct Update {
    std::string_view what;
    std::string_view keys;
    std::vector<std::string_view> expected_texts;
};

struct UpdateMeasure {
    std::size_t bytes = 0;
    double last_byte_ms = 0;
    std::vector<std::string_view> missing_texts;
};

UpdateMeasure measure_update(ProgramInTerminal& program, const Update& update) {
    const std::size_t before = program.output().size();
    const Clock::time_point sent = Clock::now();
    program.send(update.keys);
    program.read_until_quiet(update_quiet);
    UpdateMeasure measure;
    const std::string_view reply = std::string_view(program.output()).substr(before);
    measure.bytes = reply.size();
    if (measure.bytes > 0) measure.last_byte_ms = milliseconds_between(sent, program.last_byte());
    for (const std::string_view text : update.expected_texts) {
        if (!shows_text(reply, text)) measure.missing_texts.push_back(text);
    }
    return measure;
}

double median_of(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

const char* verdict(bool met) { return met ? "met" : "MISSED"; }

std::optional<Options> parse_options(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const bool has_value = i + 1 < argc;
        if (argument == "--runs" && has_value) {
            char* end = nullptr;
            const long runs = std::strtol(argv[++i], &end, 10);
            if (*end != '\0' || runs < 1 || runs > 10'000) return std::nullopt;
            options.runs = static_cast<int>(runs);
        } else if (argument == "--idle-seconds" && has_value) {
            char* end = nullptr;
            const double seconds = std::strtod(argv[++i], &end);
            if (*end != '\0' || !(seconds >= 0 && seconds <= 3600)) return std::nullopt;
            options.idle_seconds = seconds;
        } else if (argument == "--vs" && has_value) {
            options.yardstick_path = argv[++i];
        } else if (options.program_path.empty() && !argument.starts_with("-")) {
            options.program_path = argument;
        } else {
            return std::nullopt;
        }
    }
    if (options.program_path.empty()) return std::nullopt;
    return options;
}

// Watches the program for `duration` without sending a key and prints the CPU it took; true
// when it took none.
bool report_idle(ProgramInTerminal& program, Clock::duration duration) {
    const std::size_t output_before_idle = program.output().size();
    const auto ticks_before = cpu_ticks(program.pid());
    const auto nanoseconds_before = on_cpu_nanoseconds(program.pid());
    program.read_throughout(duration);
    const auto ticks_after = cpu_ticks(program.pid());
    const auto nanoseconds_after = on_cpu_nanoseconds(program.pid());
    const std::size_t idle_bytes = program.output().size() - output_before_idle;
    if (!ticks_before || !ticks_after) {
        std::printf("cannot read /proc/%d/stat\n", static_cast<int>(program.pid()));
        return false;
    }
    const long ticks_per_second = sysconf(_SC_CLK_TCK);
    const long long idle_ticks = *ticks_after - *ticks_before;
    const double idle_cpu_ms =
        static_cast<double>(idle_ticks) * 1000.0 / static_cast<double>(ticks_per_second);
    std::printf("%.0f ms utime+stime", idle_cpu_ms);
    if (nanoseconds_before && nanoseconds_after) {
        std::printf(" (%.3f ms on a CPU by schedstat)",
                    static_cast<double>(*nanoseconds_after - *nanoseconds_before) / 1e6);
    }
    const bool met = idle_ticks == 0;
    std::printf(", %zu bytes written  [goal 0: %s]\n", idle_bytes, verdict(met));
    return met;
}

// A screen stepped with one key, as the day analysis is with N: the keys that open it from
// the start prompt, the text its options line on row 25 starts with, and the step.
struct ScreenSteps {
    std::string_view name;
    std::string_view opening_keys;
    std::string_view ready_text;
    char step_key;
    std::string_view step_name;
    double step_goal_ms;
};

const ScreenSteps stepped_screens[] = {
    {"day analysis", "\r2\r2024\r6\r15\r", "options: eXit to dos, Restart", 'n',
     "N (the next day)", 1.0},
    // Row 25 holds only this line, from column 28.
    {"week browser", "\r3\r", "                           press M to return to menu", 'n',
     "N (the next week)", 1.0},    // From February 1997 on: every step draws a whole new month.
    {"month calendar", "\r1\r1997\r2\r", "options: eXit to dos, Menu, Previous month", 'n',
     "N (the next month)", 2.0},
};

constexpr int measured_steps = 20;
constexpr double bytes_per_changed_cell_goal = 2.5;

// Steps the screen in a program of its own: bytes per step beside the cells the step really
// changes, the time from the key to the last byte, and the CPU while it waits in its key loop.
bool report_screen_steps(const ScreenSteps& screen, const std::string& program_path,
                         Clock::time_point overall_deadline, Clock::duration idle_duration,
                         double idle_seconds) {
    ProgramInTerminal program(program_path, overall_deadline);
    program.wait_for_text(start_prompt_text, 0);
    program.read_until_quiet(first_screen_quiet);
    const std::size_t before = program.output().size();
    program.send(screen.opening_keys);
    program.wait_for_text(screen.ready_text, before);
    program.read_until_quiet(update_quiet);

    const std::vector<int> changed = bench::changed_cells_per_step(
        screen.opening_keys, screen.ready_text, screen.step_key, measured_steps);
    if (changed.size() != std::size_t(measured_steps)) {
        std::printf("\n%.*s: the scripted run showed %zu steps, not %d\n",
                    static_cast<int>(screen.name.size()), screen.name.data(), changed.size(),
                    measured_steps);
        return false;
    }
    std::size_t total_bytes = 0, largest_bytes = 0;
    long total_cells = 0;
    long cells_written = 0;
    std::size_t colour_bytes = 0;
    double worst_ratio = 0;
    bool repainted = false;
    std::vector<double> times;
    const Update step{screen.step_name, std::string_view(&screen.step_key, 1), {}};
    for (int i = 0; i < measured_steps; ++i) {
        const std::size_t reply_start = program.output().size();
        const UpdateMeasure measure = measure_update(program, step);
        const std::string_view reply = std::string_view(program.output()).substr(reply_start);
        repainted = repainted || clears_the_screen(reply);
        const ReplyMakeup makeup = makeup_of(reply);
        cells_written += makeup.cells_written;
        colour_bytes += makeup.colour_bytes;
        total_bytes += measure.bytes;
        largest_bytes = std::max(largest_bytes, measure.bytes);
        total_cells += changed[std::size_t(i)];
        times.push_back(measure.last_byte_ms);
        if (changed[std::size_t(i)] > 0) {
            worst_ratio = std::max(worst_ratio, static_cast<double>(measure.bytes) /
                                                    changed[std::size_t(i)]);
        }
    }
    const double ratio = static_cast<double>(total_bytes) / static_cast<double>(total_cells);
    const double median_ms = median_of(times);
    const bool bytes_met = ratio <= bytes_per_changed_cell_goal && !repainted;
    const bool time_met = median_ms <= screen.step_goal_ms;
    std::printf("\n%.*s, %d steps with %.*s:\n", static_cast<int>(screen.name.size()),
                screen.name.data(), measured_steps, static_cast<int>(screen.step_name.size()),
                screen.step_name.data());
    std::printf("  bytes per step: mean %.0f, largest %zu; cells really changed per step: mean "
                "%.0f\n",
                static_cast<double>(total_bytes) / measured_steps, largest_bytes,
                static_cast<double>(total_cells) / measured_steps);
    std::printf("  bytes per changed cell: %.2f overall, %.2f at worst; %s  [goal %.1f, no "
                "repaint: %s]\n",
                ratio, worst_ratio, repainted ? "a step cleared the whole screen" : "no full repaint",
                bytes_per_changed_cell_goal, verdict(bytes_met));
    // How close the step comes to writing only the changed cells, and what the rest costs.
    std::printf("  cells written per step: mean %.0f, %.2f for each changed cell; %.0f%% of the "
                "bytes set colours (%.2f bytes a changed cell without them)\n",
                static_cast<double>(cells_written) / measured_steps,
                static_cast<double>(cells_written) / static_cast<double>(total_cells),
                100.0 * static_cast<double>(colour_bytes) / static_cast<double>(total_bytes),
                static_cast<double>(total_bytes - colour_bytes) / static_cast<double>(total_cells));
    std::printf("  key to last byte: median %.3f ms, max %.3f ms  [goal %.0f ms: %s]\n",
                median_ms, *std::max_element(times.begin(), times.end()), screen.step_goal_ms,
                verdict(time_met));
    std::printf("  CPU while idle in its key loop for %.1f s: ", idle_seconds);
    const bool idle_met = report_idle(program, idle_duration);
    program.terminate();
    return bytes_met && time_met && idle_met;
}

int run_bench(const Options& options) {
    const auto idle_duration = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(options.idle_seconds));
    // Every wait has its own limit; this one bounds the whole, whatever the program does.
    const int screens = static_cast<int>(std::size(stepped_screens));
    const Clock::time_point overall_deadline = Clock::now() + idle_duration * (1 + screens) +
                                               (options.runs + 10 + measured_steps * screens) * wait_limit;

    std::printf("terminal_bench: %s in an %d x %d pseudo-terminal, TERM=xterm-256color, "
                "LANG=C.UTF-8\n",
                options.program_path.c_str(), terminal_columns, terminal_rows);
    std::printf("goals: first screen within %.0f ms, no CPU while idle, under %.0f MB peak "
                "memory, exit status %d on SIGTERM\n\n",
                first_screen_goal_ms, peak_memory_goal_mb, sigterm_exit_status);

    // Every run but the last ends at the start prompt; the last goes on to the updates.
    std::vector<double> first_screen_ms;
    std::vector<double> to_hello;  // each run's first screen over the hello world's run before it
    std::vector<int> end_statuses;
    const auto hello_before = [&] {
        if (!options.yardstick_path.empty()) {
            to_hello.push_back(time_to_hello(options.yardstick_path, overall_deadline));
        }
    };
    const auto count_ratio = [&] {
        if (!to_hello.empty()) to_hello.back() = first_screen_ms.back() / to_hello.back();
    };
    for (int run = 1; run < options.runs; ++run) {
        hello_before();
        ProgramInTerminal program(options.program_path, overall_deadline);
        first_screen_ms.push_back(time_to_first_screen(program));
        count_ratio();
        end_statuses.push_back(program.terminate());
    }

    hello_before();
    ProgramInTerminal program(options.program_path, overall_deadline);
    first_screen_ms.push_back(time_to_first_screen(program));
    count_ratio();
    const std::size_t first_screen_bytes = program.output().size();

    const double fastest = *std::min_element(first_screen_ms.begin(), first_screen_ms.end());
    const double slowest = *std::max_element(first_screen_ms.begin(), first_screen_ms.end());
    const double median = median_of(first_screen_ms);
    const bool first_screen_met = median <= first_screen_goal_ms;
    std::printf("first complete screen (%d runs, %zu bytes): min %.2f ms, median %.2f ms, "
                "max %.2f ms  [goal %.0f ms, by the median: %s]\n",
                options.runs, first_screen_bytes, fastest, median, slowest,
                first_screen_goal_ms, verdict(first_screen_met));
    if (!to_hello.empty()) {
        std::printf("first complete screen over a hello world's output in the same terminal, "
                    "run by run: min %.2f, median %.2f, max %.2f\n",
                    *std::min_element(to_hello.begin(), to_hello.end()), median_of(to_hello),
                    *std::max_element(to_hello.begin(), to_hello.end()));
    }

    const std::vector<Update> updates{
        {"digit 2 typed at the start prompt (echo)", "2", {"2"}},
        {"Enter after the 2 (refused, prompt asked again a row lower)", "\r",
         {start_prompt_text}},
        {"Enter alone at the start prompt (main menu, whole screen)", "\r",
         {menu_heading_text, menu_prompt_text}},
    };
    std::printf("\nbytes written per screen update (each ends after %lld ms of silence):\n",
                static_cast<long long>(update_quiet.count()));
    std::size_t digit_and_enter_bytes = 0;
    bool replies_as_expected = true;
    for (std::size_t i = 0; i < updates.size(); ++i) {
        const UpdateMeasure measure = measure_update(program, updates[i]);
        std::printf("  %-62.*s %6zu bytes, last byte after %.2f ms\n",
                    static_cast<int>(updates[i].what.size()), updates[i].what.data(),
                    measure.bytes, measure.last_byte_ms);
        replies_as_expected = replies_as_expected && measure.missing_texts.empty();
        for (const std::string_view text : measure.missing_texts) {
            std::printf("    but \"%.*s\" was not seen in the reply\n",
                        static_cast<int>(text.size()), text.data());
        }
        if (i < 2) digit_and_enter_bytes += measure.bytes;
        if (i == 1) {
            std::printf("  %-62s %6zu bytes\n", "  so 2 then Enter, in all", digit_and_enter_bytes);
        }
    }

    // Waiting at the menu's prompt; every tick counted here was spent without a key.
    std::printf("\nCPU while idle at the menu prompt for %.1f s: ", options.idle_seconds);
    const bool idle_met = report_idle(program, idle_duration);

    bool memory_met = false;
    if (const auto peak_kb = status_kilobytes(program.pid(), "VmHWM")) {
        const double peak_mb = static_cast<double>(*peak_kb) / 1024.0;
        memory_met = peak_mb < peak_memory_goal_mb;
        std::printf("peak memory (VmHWM): %.2f MB (%ld kB)  [goal under %.0f MB: %s]\n", peak_mb,
                    *peak_kb, peak_memory_goal_mb, verdict(memory_met));
    } else {
        std::printf("peak memory: cannot read /proc/%d/status\n",
                    static_cast<int>(program.pid()));
    }

    const std::size_t output_before_end = program.output().size();
    end_statuses.push_back(program.terminate());
    const std::size_t end_bytes = program.output().size() - output_before_end;
    const auto expected_end = static_cast<std::size_t>(
        std::count_if(end_statuses.begin(), end_statuses.end(), [](int status) {
            return WIFEXITED(status) && WEXITSTATUS(status) == sigterm_exit_status;
        }));
    const bool end_met = expected_end == end_statuses.size();
    std::printf("on SIGTERM: %s in the measured run (%zu bytes written restoring the terminal); "
                "exit status %d in %zu of %zu runs  [goal %d: %s]\n",
                describe_wait_status(end_statuses.back()).c_str(), end_bytes,
                sigterm_exit_status, expected_end, end_statuses.size(), sigterm_exit_status,
                verdict(end_met));
    for (std::size_t i = 0; i < end_statuses.size(); ++i) {
        if (!WIFEXITED(end_statuses[i]) || WEXITSTATUS(end_statuses[i]) != sigterm_exit_status) {
            std::printf("  run %zu: %s\n", i + 1, describe_wait_status(end_statuses[i]).c_str());
        }
    }

    bool screens_met = true;
    for (const ScreenSteps& screen : stepped_screens) {
        screens_met = report_screen_steps(screen, options.program_path, overall_deadline,
                                          idle_duration, options.idle_seconds) &&
                      screens_met;
    }

    const bool all_met = first_screen_met && idle_met && memory_met && end_met && screens_met;
    return all_met && replies_as_expected ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = parse_options(argc, argv);
    if (!options) {
        std::fputs(usage.data(), stderr);
        return 2;
    }
    if (access(options->program_path.c_str(), X_OK) != 0) {
        std::fprintf(stderr, "terminal_bench: cannot run %s: %s\n", options->program_path.c_str(),
                     std::strerror(errno));
        return 2;
    }
    try {
        return run_bench(*options);
    } catch (const std::exception& failure) {
        std::fflush(stdout);  // what was measured before the failure comes first
        std::fprintf(stderr, "terminal_bench: %s\n", failure.what());
        return 2;
    }
}
