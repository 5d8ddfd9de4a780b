// Sessions of the whole program on the scripted backend, its keys made step by step from what
// the screen shows. Every present is checked; the first fault stops the soak with the keys
// that lead to it. A crash or a hang prints the same from a signal handler or a watchdog.
#include "soak/soak_run.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "app/app.hpp"
#include "app/spine.hpp"
#include "console/console.hpp"
#include "console/scripted_backend.hpp"
#include "console/terminal/key_decoder.hpp"
#include "soak/dialogue.hpp"
#include "soak/input_mix.hpp"
#include "soak/screen_checks.hpp"

namespace quelvandor::soak {

namespace {

using namespace std::chrono;

class SoakFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A key as a C++ string literal with the s suffix, every byte outside printable ASCII in
// octal, so that a NUL and the code after it survive.
std::string literal(const Key& key) {
    std::string text = "\"";
    for (const char c : key) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            text += '\\';
            text += c;
        } else if (byte >= 32 && byte < 127) {
            text += c;
        } else {
            char octal[8];
            std::snprintf(octal, sizeof octal, "\\%03o", byte);
            text += octal;
        }
    }
    return text + "\"s";
}

// Digits of a count, written where snprintf may not be called.
std::string_view decimal(unsigned long long value, char (&buffer)[24]) {
    char* end = buffer + sizeof buffer;
    char* p = end;
    do {
        *--p = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    return {p, static_cast<std::size_t>(end - p)};
}

class Soak;
Soak* running = nullptr;  // for the crash handler and the watchdog

class SoakBackend : public ScriptedBackend {
public:
    SoakBackend(std::string today, Soak& soak) : ScriptedBackend(std::move(today)), soak_(soak) {}

    std::optional<Key> next_key(KeyWait wait) override;
    void present(const ScreenModel& screen, bool show_cursor) override {
        screen_ = &screen;
        ScriptedBackend::present(screen, show_cursor);
    }
    const ScreenModel* screen() const noexcept { return screen_; }

private:
    Soak& soak_;
    const ScreenModel* screen_ = nullptr;
};

class Soak {
public:
    Soak(long steps, std::uint64_t seed, int report_fd, int error_fd, int capture_fd)
        : steps_(steps), seed_(seed), mix_(seed), report_fd_(report_fd), error_fd_(error_fd),
          capture_fd_(capture_fd) {}

    SoakResult run();

    // The backend's script ran dry: the next step's keys, as the terminal's decoder makes
    // them of its bytes. False once the session's steps are used up.
    bool supply(SoakBackend& backend);
    void delivered(const Key& key, const SoakBackend& backend);
    void observe(const ScreenModel& screen, const SoakBackend& backend, const App& app);

    // What the crash handler and the watchdog print.
    void write_reproduction(std::string_view what) const;
    std::uint64_t progress() const noexcept { return progress_.load(std::memory_order_relaxed); }

private:
    void start_session();
    void check_key_loop(const ScreenModel& screen, const App& app);
    void fail(const std::string& what) { throw SoakFailure(what); }
    void report(std::string_view text) const {
        const ssize_t written = ::write(report_fd_, text.data(), text.size());
        (void)written;
    }

    long steps_;
    std::uint64_t seed_;
    InputMix mix_;
    int report_fd_;
    int error_fd_;
    int capture_fd_;
    SoakFigures figures_;

    // The session under way.
    std::string today_;
    long session_steps_left_ = 0;
    long session_first_step_ = 0;
    std::string key_log_;
    std::atomic<std::uint64_t> progress_{0};
    RuleTracker rules_;
    KeyDecoder decoder_;
    Key last_key_;
    bool exit_key_taken_ = false;

    // The line being typed: its prompt and where its echo begins.
    bool line_open_ = false;
    Prompt line_prompt_ = Prompt::unknown;
    int line_row_ = 1;
    int line_column_ = 1;
    std::uint64_t line_scrolls_ = 0;

    // The times the hours screen showed for confirmation, and those confirmed with Y.
    // A fraction typed at a time prompt shows in a form of its own choosing: the times are
    // then not read off the screen.
    bool sun_fraction_ = false;
    std::optional<SunClock> sun_times_asked_;
    std::optional<SunClock> sun_times_;

    // The key-loop screen presented last, and what it showed.
    ScreenKind shown_kind_ = ScreenKind::other;
    year_month_day shown_day_{};
    year_month shown_month_{};
    int shown_week_ = 0;
};

std::optional<Key> SoakBackend::next_key(KeyWait wait) {
    while (keys_left() == 0 && soak_.supply(*this)) {
    }
    auto key = ScriptedBackend::next_key(wait);
    if (key) soak_.delivered(*key, *this);
    return key;
}

bool Soak::supply(SoakBackend& backend) {
    if (session_steps_left_ == 0 || figures_.steps == steps_) return false;
    --session_steps_left_;
    ++figures_.steps;
    const ScreenModel* screen = backend.screen();
    std::string bytes;
    if (screen && backend.cursor_shown()) {
        bytes = mix_.line_for(line_open_ ? line_prompt_ : Prompt::unknown);
    } else {
        bytes = mix_.keys_for(screen ? kind_of(*screen) : ScreenKind::other);
    }
    // Each step is followed by a pause, which ends any sequence it left unfinished.
    decoder_.add(bytes);
    while (auto key = decoder_.next()) backend.press(std::move(*key));
    if (auto key = decoder_.end_pause()) backend.press(std::move(*key));
    return true;
}

void Soak::delivered(const Key& key, const SoakBackend& backend) {
    progress_.fetch_add(1, std::memory_order_relaxed);
    if (exit_key_taken_) fail("the program went on reading keys after its exit key");
    key_log_ += literal(key);
    key_log_ += ", ";
    last_key_ = key;
    const ScreenModel* screen = backend.screen();
    if (!screen) return;
    if (backend.cursor_shown()) {
        if (key == "\r" && line_open_) {
            // The line as the screen echoed it, followed through any scroll it caused. The
            // dialogue's prompts stand on fresh rows, so what follows the prompt on its row,
            // and on the next where the line wrapped, is the line and nothing else.
            const int row =
                line_row_ - static_cast<int>(screen->scroll_count() - line_scrolls_);
            std::string echo;
            for (int r = row; r >= 1 && r <= row + 1 && r <= screen_rows; ++r) {
                for (int column = r == row ? line_column_ : 1; column <= screen_columns; ++column) {
                    echo += static_cast<char>(screen->cell(r, column).character);
                }
            }
            rules_.line_entered(line_prompt_, echo);
            if (line_prompt_ == Prompt::sun_hour || line_prompt_ == Prompt::sun_minutes) {
                const auto value = answer_value(echo);
                if (value && *value != std::floor(*value)) sun_fraction_ = true;
            }
            if (line_prompt_ == Prompt::confirmation) {
                const std::string answer = echo.substr(0, echo.find_last_not_of(' ') + 1);
                if (answer == "Y" || answer == "y") sun_times_ = sun_times_asked_;
            }
            line_open_ = false;
        }
        return;
    }
    const ScreenKind kind = kind_of(*screen);
    const char letter = command_letter(key);
    const bool ends = (letter == 'x' && (kind == ScreenKind::day_analysis ||
                                         kind == ScreenKind::month_view ||
                                         kind == ScreenKind::hour_table));
    if (ends) exit_key_taken_ = true;
}

void Soak::observe(const ScreenModel& screen, const SoakBackend& backend, const App& app) {
    progress_.fetch_add(1, std::memory_order_relaxed);
    ++figures_.screens_checked;
    if (auto fault = check_cells(screen)) fail(*fault);
    struct stat captured {};
    if (::fstat(capture_fd_, &captured) == 0 && captured.st_size != 0) {
        fail("the program wrote " + std::to_string(captured.st_size) +
             " bytes to standard output or standard error, outside the screen");
    }
    if (backend.cursor_shown()) {
        if (!line_open_) {
            line_open_ = true;
            line_prompt_ = rules_.prompt_at(screen);
            rules_.prompt_shown(line_prompt_);
            line_row_ = screen.cursor_row();
            line_column_ = screen.cursor_column();
            line_scrolls_ = screen.scroll_count();
            if (line_prompt_ == Prompt::menu_choice) {
                sun_fraction_ = false;
                if (auto fault = check_menu_rule(screen, rules_.offset())) fail(*fault);
            }
            if (line_prompt_ == Prompt::confirmation) {
                sun_times_asked_ = sun_fraction_ ? std::nullopt : sun_times_shown(screen, line_row_);
            }
        }
        shown_kind_ = ScreenKind::other;
        return;
    }
    check_key_loop(screen, app);
}

void Soak::check_key_loop(const ScreenModel& screen, const App& app) {
    const ScreenKind kind = kind_of(screen);
    const char step = command_letter(last_key_);
    const bool stepped = kind == shown_kind_ && (step == 'n' || step == 'p');
    const std::optional<int> offset = rules_.offset();
    const auto count_rule = [&] {
        ++figures_.rules[!offset        ? 4
                         : *offset == 32 ? 0
                         : *offset == 59 ? 1
                         : *offset == 42 ? 2
                                         : 3];
    };
    switch (kind) {
        case ScreenKind::day_analysis: {
            if (auto fault = check_day_analysis(screen, offset)) fail(*fault);
            const year_month_day shown = *day_shown(screen);
            if (auto fault = check_state(app.date, app.rule, shown, offset)) fail(*fault);
            ++figures_.day_analyses;
            count_rule();
            if (screen.row_text(2) == "leap year day - uncounted") ++figures_.uncounted_days;
            if (!screen.row_text(18).empty()) ++figures_.limit_messages;
            if (stepped) {
                const sys_days expected = sys_days{shown_day_} + days{step == 'n' ? 1 : -1};
                const year_month_day limit = step == 'n' ? year{2099} / December / 31
                                                         : year{1940} / January / 1;
                const bool pinned =
                    shown == shown_day_ && shown == limit && !screen.row_text(18).empty();
                if (sys_days{shown} != expected && !pinned) {
                    fail("a day step from the shown day did not show the next day in its direction");
                }
            }
            shown_day_ = shown;
            break;
        }
        case ScreenKind::month_view: {
            if (auto fault = check_month_view(screen, offset)) fail(*fault);
            const year_month shown = *month_shown(screen);
            if (auto fault = check_state(app.date, app.rule, shown / 1, offset)) fail(*fault);
            ++figures_.month_views;
            count_rule();
            if (!screen.row_text(24).empty()) ++figures_.limit_messages;
            if (stepped) {
                const year_month expected = shown_month_ + months{step == 'n' ? 1 : -1};
                const year_month limit = step == 'n' ? year{2099} / December : year{1940} / January;
                const bool pinned =
                    shown == shown_month_ && shown == limit && !screen.row_text(24).empty();
                if (shown != expected && !pinned) {
                    fail("a month step did not show the next month in its direction");
                }
            }
            shown_month_ = shown;
            break;
        }
        case ScreenKind::week_browser: {
            if (auto fault = check_week_browser(screen)) fail(*fault);
            const int shown = *week_shown(screen);
            ++figures_.week_views;
            if (stepped && shown != (shown_week_ - 1 + (step == 'n' ? 13 : 7)) % 20 + 1) {
                fail("a week step did not show the week 13 signs on in its direction");
            }
            shown_week_ = shown;
            break;
        }
        case ScreenKind::hour_table:
            if (sun_times_) {
                if (auto fault = check_hour_table(screen, *sun_times_)) fail(*fault);
                ++figures_.hour_tables;
            }
            break;
        case ScreenKind::other: break;
    }
    shown_kind_ = kind;
}

void Soak::start_session() {
    ++figures_.sessions;
    today_ = mix_.today();
    session_steps_left_ = mix_.session_length();
    session_first_step_ = figures_.steps;
    key_log_.clear();
    rules_ = RuleTracker{};
    decoder_.clear();
    last_key_.clear();
    exit_key_taken_ = false;
    line_open_ = false;
    shown_kind_ = ScreenKind::other;
    sun_fraction_ = false;
    sun_times_asked_.reset();
    sun_times_.reset();
}

void Soak::write_reproduction(std::string_view what) const {
    char buffer[24];
    const auto say = [this](std::string_view text) {
        const ssize_t written = ::write(error_fd_, text.data(), text.size());
        (void)written;
    };
    say("soak: ");
    say(what);
    say(" at step ");
    say(decimal(static_cast<unsigned long long>(figures_.steps), buffer));
    say(" of seed ");
    say(decimal(seed_, buffer));
    say("\nsoak: the session began at step ");
    say(decimal(static_cast<unsigned long long>(session_first_step_), buffer));
    say(" with today_text ");
    say(today_);
    say("; its keys, each a std::string literal:\n");
    say(key_log_);
    say("\n");
}

SoakResult Soak::run() {
    SoakResult result;
    while (figures_.steps < steps_) {
        start_session();
        SoakBackend backend(today_, *this);
        Console console(backend);
        App app{console};
        backend.on_present([&](const ScreenModel& screen) { observe(screen, backend, app); });
        try {
            run_program(app);
            std::cout.flush();
            std::cerr.flush();
            std::fflush(stdout);
            std::fflush(stderr);
            struct stat captured {};
            if (::fstat(capture_fd_, &captured) == 0 && captured.st_size != 0) {
                fail("the program wrote to standard output or standard error, outside the screen");
            }
            if (!backend.exited()) fail("the program ended without handing the screen back");
        } catch (const SoakFailure& failure) {
            std::string what = "FAILED: ";
            what += failure.what();
            if (const ScreenModel* screen = backend.screen()) {
                what += "\nsoak: the screen presented last:\n" + screen->dump();
            }
            write_reproduction(what);
            result.passed = false;
            break;
        }
    }
    result.figures = figures_;
    const SoakFigures& f = figures_;
    char line[640];
    std::snprintf(line, sizeof line,
                  "soak: %ld steps in %ld sessions from seed %llu: %s\n"
                  "soak: %ld screens checked; against the calendar: %ld day analyses (%ld of an "
                  "uncounted day), %ld month views, %ld hour tables; %ld weeks; %ld limit "
                  "messages; under offset 32: %ld, 59: %ld, 42: %ld, custom: %ld, Caso: %ld\n",
                  f.steps, f.sessions, static_cast<unsigned long long>(seed_),
                  result.passed ? "every check held" : "FAILED", f.screens_checked,
                  f.day_analyses, f.uncounted_days, f.month_views, f.hour_tables, f.week_views,
                  f.limit_messages, f.rules[0], f.rules[1], f.rules[2], f.rules[3], f.rules[4]);
    report(line);
    return result;
}

extern "C" void on_crash(int signal_number) {
    if (running) {
        char buffer[24];
        std::string_view what = "crashed with signal ";
        std::string text(what);
        text += decimal(static_cast<unsigned long long>(signal_number), buffer);
        running->write_reproduction(text);
    }
    std::signal(signal_number, SIG_DFL);
    std::raise(signal_number);
}

// A step takes well under a millisecond; a pause this long is a hang.
constexpr auto hang_after = seconds{20};

}  // namespace

SoakResult run_soak(long steps, std::uint64_t seed) {
    std::fflush(stdout);
    std::fflush(stderr);
    const int report_fd = ::dup(STDOUT_FILENO);
    const int error_fd = ::dup(STDERR_FILENO);
    std::FILE* capture = std::tmpfile();
    if (report_fd < 0 || error_fd < 0 || !capture) {
        std::perror("soak: cannot catch standard output");
        std::exit(2);
    }
    ::dup2(::fileno(capture), STDOUT_FILENO);
    ::dup2(::fileno(capture), STDERR_FILENO);

    Soak soak(steps, seed, report_fd, error_fd, ::fileno(capture));
    running = &soak;
    for (const int signal_number : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) {
        std::signal(signal_number, on_crash);
    }

    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    std::thread watchdog([&] {
        std::unique_lock lock(mutex);
        std::uint64_t seen = soak.progress();
        auto last_change = steady_clock::now();
        while (!finished.wait_for(lock, seconds{1}, [&] { return done; })) {
            if (soak.progress() != seen) {
                seen = soak.progress();
                last_change = steady_clock::now();
            } else if (steady_clock::now() - last_change > hang_after) {
                soak.write_reproduction("no key read nor screen presented for 20 s (a hang)");
                std::_Exit(3);
            }
        }
    });
    const SoakResult result = soak.run();
    {
        std::lock_guard lock(mutex);
        done = true;
    }
    finished.notify_one();
    watchdog.join();

    running = nullptr;
    ::dup2(report_fd, STDOUT_FILENO);
    ::dup2(error_fd, STDERR_FILENO);
    ::close(report_fd);
    ::close(error_fd);
    std::fclose(capture);
    return result;
}

}  // namespace quelvandor::soak
