// terminal_bench: runs the built program in an 80 x 25 pseudo-terminal, as a user's terminal
// would, and reports how soon its first screen is complete, how many bytes a few updates
// write, the CPU it takes while waiting for a key, its peak memory and how it ends on SIGTERM.
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "changed_cells.hpp"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr unsigned short terminal_rows = 25;
constexpr unsigned short terminal_columns = 80;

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
// No single wait may take longer than this; a program that never answers is a failure,
// not a measurement.
constexpr auto wait_limit = std::chrono::seconds(5);

constexpr double first_screen_goal_ms = 20.0;
constexpr double peak_memory_goal_mb = 8.0;
constexpr int sigterm_exit_status = 128 + SIGTERM;

struct Options {
    std::string program_path;
    int runs = 20;
    double idle_seconds = 10.0;
};

constexpr std::string_view usage =
    "Usage: terminal_bench path/to/quelvandor [--runs N] [--idle-seconds S]\n"
    "Runs the program in an 80 x 25 pseudo-terminal and reports the time to its first\n"
    "complete screen (N runs, default 20), the bytes written per screen update, the CPU\n"
    "used while it waits S seconds for a key (default 10), its peak memory, and its exit\n"
    "status on SIGTERM. Exits 0 when every goal is met, 1 when one is missed or a reply\n"
    "lacks the text it should show, 2 when the program cannot be measured.\n";

double milliseconds_between(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Where the escape sequence starting at `start` ends: control sequences run to their final
// byte, strings (OSC, DCS and the like) to BEL or ST, the rest to one byte after any
// intermediates.
std::size_t end_of_escape(std::string_view output, std::size_t start) {
    std::size_t i = start + 1;
    if (i >= output.size()) return i;
    const char introducer = output[i++];
    if (introducer == '[') {
        while (i < output.size() && !(output[i] >= 0x40 && output[i] <= 0x7e)) ++i;
        return std::min(i + 1, output.size());
    }
    if (introducer == ']' || introducer == 'P' || introducer == 'X' || introducer == '^' ||
        introducer == '_') {
        for (; i < output.size(); ++i) {
            if (output[i] == '\a') return i + 1;
            if (output[i] == '\x1b' && i + 1 < output.size() && output[i + 1] == '\\') {
                return i + 2;
            }
        }
        return i;
    }
    if (introducer >= 0x20 && introducer <= 0x2f) {
        while (i < output.size() && output[i] >= 0x20 && output[i] <= 0x2f) ++i;
        return std::min(i + 1, output.size());
    }
    return i;
}

// The characters the output puts on the screen, in the order written. Blanks are left out
// too: a renderer may reach the next cell by moving the cursor instead of writing a blank.
std::string visible_text(std::string_view output) {
    std::string text;
    for (std::size_t i = 0; i < output.size();) {
        if (output[i] == '\x1b') {
            i = end_of_escape(output, i);
            continue;
        }
        const auto byte = static_cast<unsigned char>(output[i]);
        if (byte > ' ' && byte != 0x7f) text += output[i];
        ++i;
    }
    return text;
}

bool shows_text(std::string_view output, std::string_view text) {
    return visible_text(output).find(visible_text(text)) != std::string::npos;
}

// The output's last bytes with escapes made readable, for a failure message.
std::string readable_tail(std::string_view output) {
    const std::string_view tail = output.substr(output.size() - std::min<std::size_t>(output.size(), 300));
    std::string shown;
    for (const char c : tail) {
        if (c == '\x1b') {
            shown += "\\e";
        } else if (c >= ' ' && c <= '~') {
            shown += c;
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned char>(c));
            shown += escaped;
        }
    }
    return shown;
}

std::string proc_path(pid_t pid, std::string_view file) {
    return "/proc/" + std::to_string(pid) + "/" + std::string(file);
}

// utime + stime of the process, in clock ticks.
std::optional<long long> cpu_ticks(pid_t pid) {
    std::ifstream stat_file(proc_path(pid, "stat"));
    std::string line;
    if (!std::getline(stat_file, line)) return std::nullopt;
    // The command name may hold blanks and parentheses, so fields are counted from its end.
    const auto name_end = line.rfind(')');
    if (name_end == std::string::npos) return std::nullopt;
    std::istringstream fields(line.substr(name_end + 1));
    std::string skipped;
    // The state is field 3; utime and stime are fields 14 and 15.
    for (int field = 3; field <= 13; ++field) fields >> skipped;
    long long user_ticks = 0;
    long long system_ticks = 0;
    if (!(fields >> user_ticks >> system_ticks)) return std::nullopt;
    return user_ticks + system_ticks;
}

// Time spent on a CPU in nanoseconds, finer than the clock ticks of /proc/<pid>/stat;
// nothing where the kernel does not keep it.
std::optional<long long> on_cpu_nanoseconds(pid_t pid) {
    std::ifstream schedstat_file(proc_path(pid, "schedstat"));
    long long nanoseconds = 0;
    if (!(schedstat_file >> nanoseconds)) return std::nullopt;
    return nanoseconds;
}

std::optional<long> status_kilobytes(pid_t pid, std::string_view key) {
    std::ifstream status_file(proc_path(pid, "status"));
    for (std::string line; std::getline(status_file, line);) {
        if (line.size() > key.size() && line.compare(0, key.size(), key) == 0 &&
            line[key.size()] == ':') {
            return std::strtol(line.c_str() + key.size() + 1, nullptr, 10);
        }
    }
    return std::nullopt;
}

std::string describe_wait_status(int status) {
    if (WIFEXITED(status)) return "exit status " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
    return "wait status " + std::to_string(status);
}

int poll_timeout_ms(Clock::duration wait) {
    if (wait <= Clock::duration::zero()) return 0;
    const auto wait_ms = std::chrono::ceil<milliseconds>(wait).count();
    return static_cast<int>(std::min<long long>(wait_ms, 60'000));
}

void sleep_for(Clock::duration wait) {
    if (wait <= Clock::duration::zero()) return;
    const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(wait).count();
    timespec pause{};
    pause.tv_sec = static_cast<time_t>(nanoseconds / 1'000'000'000);
    pause.tv_nsec = static_cast<long>(nanoseconds % 1'000'000'000);
    while (nanosleep(&pause, &pause) != 0 && errno == EINTR) {
    }
}

// The program running on the slave side of a pseudo-terminal, with everything it has
// written to the master side so far.
class ProgramInTerminal {
public:
    ProgramInTerminal(const std::string& program_path, Clock::time_point overall_deadline)
        : overall_deadline_(overall_deadline) {
        winsize size{};
        size.ws_row = terminal_rows;
        size.ws_col = terminal_columns;
        started_ = Clock::now();
        last_byte_ = started_;
        pid_ = forkpty(&master_, nullptr, nullptr, &size);
        if (pid_ < 0) throw std::runtime_error(std::string("forkpty: ") + std::strerror(errno));
        if (pid_ == 0) run_program(program_path);
    }

    ~ProgramInTerminal() {
        if (pid_ > 0 && !wait_status_) {
            kill(pid_, SIGKILL);
            int status = 0;
            while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
            }
        }
        if (master_ >= 0) close(master_);
    }

    ProgramInTerminal(const ProgramInTerminal&) = delete;
    ProgramInTerminal& operator=(const ProgramInTerminal&) = delete;

    pid_t pid() const { return pid_; }
    Clock::time_point started() const { return started_; }
    Clock::time_point last_byte() const { return last_byte_; }
    const std::string& output() const { return output_; }

    // Reads until `text` has been shown since `from` (an offset into the output).
    void wait_for_text(std::string_view text, std::size_t from) {
        const Clock::time_point deadline = wait_deadline();
        while (!shows_text(std::string_view(output_).substr(from), text)) {
            if (output_ended_) fail("the program ended before showing \"" + std::string(text) + "\"");
            if (Clock::now() >= deadline) fail("no \"" + std::string(text) + "\" within the time limit");
            read_for(deadline - Clock::now());
        }
    }

    // Reads until `quiet` passes without a byte, counting from the later of now and the
    // last byte.
    void read_until_quiet(Clock::duration quiet) {
        const Clock::time_point deadline = wait_deadline();
        const Clock::time_point wait_started = Clock::now();
        while (!output_ended_) {
            const Clock::time_point now = Clock::now();
            const Clock::time_point quiet_ends = std::max(last_byte_, wait_started) + quiet;
            if (now >= quiet_ends) return;
            if (now >= deadline) fail("the program never fell silent");
            read_for(std::min(quiet_ends, deadline) - now);
        }
    }

    // Reads whatever comes for the whole of `duration`.
    void read_throughout(Clock::duration duration) {
        const Clock::time_point until = std::min(Clock::now() + duration, overall_deadline_);
        for (Clock::time_point now = Clock::now(); now < until; now = Clock::now()) {
            read_for(until - now);
        }
    }

    void send(std::string_view keys) {
        while (!keys.empty()) {
            const ssize_t written = write(master_, keys.data(), keys.size());
            if (written < 0) {
                if (errno == EINTR || errno == EAGAIN) continue;
                fail(std::string("cannot send keys: ") + std::strerror(errno));
            }
            keys.remove_prefix(static_cast<std::size_t>(written));
        }
    }

    // Sends SIGTERM, takes what the program writes on its way out and reaps it; the wait
    // status, or SIGKILL's if it does not end in time.
    int terminate() {
        kill(pid_, SIGTERM);
        const Clock::time_point deadline = wait_deadline();
        while (!wait_status_ && Clock::now() < deadline) {
            if (!output_ended_) {
                read_for(milliseconds(10));
            } else {
                sleep_for(milliseconds(1));
            }
            reap(WNOHANG);
        }
        if (!wait_status_) {
            kill(pid_, SIGKILL);
            reap(0);
        }
        return wait_status_.value_or(-1);
    }

private:
    [[noreturn]] static void run_program(const std::string& program_path) {
        setenv("TERM", "xterm-256color", 1);
        setenv("LANG", "C.UTF-8", 1);
        // LANG decides the character set only when these are unset, and LINES and COLUMNS
        // would stand for the window size in a program that reads them first.
        for (const char* name : {"LC_ALL", "LC_CTYPE", "LINES", "COLUMNS"}) unsetenv(name);
        execl(program_path.c_str(), program_path.c_str(), static_cast<char*>(nullptr));
        std::fprintf(stderr, "terminal_bench: cannot run %s: %s\n", program_path.c_str(),
                     std::strerror(errno));
        _exit(127);
    }

    Clock::time_point wait_deadline() const {
        return std::min(Clock::now() + wait_limit, overall_deadline_);
    }

    // Waits up to `wait` for output and takes all that is there. Once the program has
    // closed the terminal the master reports EIO, and only the time passes.
    void read_for(Clock::duration wait) {
        if (output_ended_) {
            sleep_for(wait);
            return;
        }
        pollfd master_poll{master_, POLLIN, 0};
        const int ready = poll(&master_poll, 1, poll_timeout_ms(wait));
        if (ready < 0) {
            if (errno == EINTR) return;
            fail(std::string("poll: ") + std::strerror(errno));
        }
        if (ready == 0) return;
        char buffer[4096];
        const ssize_t count = read(master_, buffer, sizeof buffer);
        if (count > 0) {
            last_byte_ = Clock::now();
            output_.append(buffer, static_cast<std::size_t>(count));
        } else if (count == 0 || (errno != EINTR && errno != EAGAIN)) {
            output_ended_ = true;
        }
    }

    void reap(int options) {
        int status = 0;
        pid_t reaped = 0;
        while ((reaped = waitpid(pid_, &status, options)) < 0 && errno == EINTR) {
        }
        if (reaped == pid_) wait_status_ = status;
    }

    [[noreturn]] void fail(const std::string& message) const {
        throw std::runtime_error(message + "; last output: " + readable_tail(output_));
    }

    Clock::time_point overall_deadline_;
    Clock::time_point started_;
    Clock::time_point last_byte_;
    pid_t pid_ = -1;
    int master_ = -1;
    std::string output_;
    bool output_ended_ = false;
    std::optional<int> wait_status_;
};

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

// What a reply spends its bytes on: the cells it writes (characters, blanks included) and the
// colour changes (SGR sequences).
struct ReplyMakeup {
    long cells_written = 0;
    std::size_t colour_bytes = 0;
};

ReplyMakeup makeup_of(std::string_view reply) {
    ReplyMakeup makeup;
    for (std::size_t i = 0; i < reply.size();) {
        if (reply[i] == '\x1b') {
            const std::size_t end = end_of_escape(reply, i);
            if (i + 1 < reply.size() && reply[i + 1] == '[' && reply[end - 1] == 'm') {
                makeup.colour_bytes += end - i;
            }
            i = end;
            continue;
        }
        const auto byte = static_cast<unsigned char>(reply[i]);
        // A cell a character: UTF-8 continuation bytes and control characters are not cells.
        if (byte >= ' ' && byte != 0x7f && (byte & 0xc0) != 0x80) ++makeup.cells_written;
        ++i;
    }
    return makeup;
}

// Whether a reply clears the whole screen instead of writing the cells that changed.
bool clears_the_screen(std::string_view reply) {
    return reply.find("\x1b[2J") != std::string_view::npos ||
           reply.find("\x1b[J") != std::string_view::npos;
}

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
    std::vector<int> end_statuses;
    for (int run = 1; run < options.runs; ++run) {
        ProgramInTerminal program(options.program_path, overall_deadline);
        first_screen_ms.push_back(time_to_first_screen(program));
        end_statuses.push_back(program.terminate());
    }

    ProgramInTerminal program(options.program_path, overall_deadline);
    first_screen_ms.push_back(time_to_first_screen(program));
    const std::size_t first_screen_bytes = program.output().size();

    const double fastest = *std::min_element(first_screen_ms.begin(), first_screen_ms.end());
    const double slowest = *std::max_element(first_screen_ms.begin(), first_screen_ms.end());
    const double median = median_of(first_screen_ms);
    const bool first_screen_met = median <= first_screen_goal_ms;
    std::printf("first complete screen (%d runs, %zu bytes): min %.2f ms, median %.2f ms, "
                "max %.2f ms  [goal %.0f ms, by the median: %s]\n",
                options.runs, first_screen_bytes, fastest, median, slowest,
                first_screen_goal_ms, verdict(first_screen_met));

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
