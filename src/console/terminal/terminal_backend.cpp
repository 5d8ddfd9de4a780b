// Rendering of the screen model through the screen writer, key reading from standard input,
// and the terminal's life cycle. Signals only write their number into a pipe; everything they
// cause happens here, in the one thread, while the program waits for a key.
#include "console/terminal/terminal_backend.hpp"

#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "console/cell_view.hpp"
#include "i18n/cp437.hpp"
#include "i18n/message_format.hpp"
#include "i18n/translate.hpp"
#include "i18n/printable.hpp"
#include "console/screen_model.hpp"
#include "console/terminal/key_decoder.hpp"
#include "console/terminal/screen_writer.hpp"
#include "console/terminal/size_message.hpp"
#include "console/terminal/terminal_colours.hpp"
#include "console/terminal/terminfo.hpp"

namespace quelvandor {

namespace {

int signal_pipe[2] = {-1, -1};

extern "C" void note_signal(int signal_number) {
    const int saved_errno = errno;
    const auto byte = static_cast<unsigned char>(signal_number);
    [[maybe_unused]] const auto written = write(signal_pipe[1], &byte, 1);
    errno = saved_errno;
}

// Every signal whose default action ends the process, but for those of a crash (seen to in
// terminfo.cpp): each hands the terminal back and ends the program with 128 + its number.
std::vector<int> terminating_signals() {
    std::vector<int> signals{SIGINT,  SIGTERM, SIGHUP,    SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM,
                             SIGPIPE, SIGIO,   SIGVTALRM, SIGPROF, SIGXCPU, SIGXFSZ};
#ifdef SIGPWR
    signals.push_back(SIGPWR);
#endif
#ifdef SIGSTKFLT
    signals.push_back(SIGSTKFLT);
#endif
    for (int number = SIGRTMIN; number <= SIGRTMAX; ++number) signals.push_back(number);
    return signals;
}

bool is_terminating(int signal_number) {
    static const std::vector<int> signals = terminating_signals();
    return std::find(signals.begin(), signals.end(), signal_number) != signals.end();
}

void set_disposition(int signal_number, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(signal_number, &action, nullptr);
}

// The dispositions found at start, put back when the terminal is handed back.
std::vector<std::pair<int, struct sigaction>> found_dispositions;

// A signal the program was started with ignored stays ignored, as a shell leaves it for a
// program run in the background or under nohup; only Ctrl-C's is always taken, so that the
// program can always be left.
//
// Each handler is set in the same call that reads the disposition it replaces, and an ignored
// one put back after: one call a signal where reading first took two. The signals are blocked
// meanwhile, and putting back an ignored disposition discards one that came in between.
void take_signals() {
    std::vector<int> signals = terminating_signals();
    signals.insert(signals.end(), {SIGTSTP, SIGCONT, SIGWINCH});
    found_dispositions.clear();
    sigset_t blocked;
    sigemptyset(&blocked);
    for (const int signal_number : signals) sigaddset(&blocked, signal_number);
    sigset_t previous_mask;
    sigprocmask(SIG_BLOCK, &blocked, &previous_mask);
    struct sigaction noting {};
    noting.sa_handler = note_signal;
    sigemptyset(&noting.sa_mask);
    noting.sa_flags = SA_RESTART;
    for (const int signal_number : signals) {
        struct sigaction found {};
        if (sigaction(signal_number, &noting, &found) != 0) continue;
        if (found.sa_handler == SIG_IGN && is_terminating(signal_number) &&
            signal_number != SIGINT) {
            sigaction(signal_number, &found, nullptr);
            continue;
        }
        found_dispositions.emplace_back(signal_number, found);
    }
    sigprocmask(SIG_SETMASK, &previous_mask, nullptr);
}

void give_back_signals() {
    for (const auto& [signal_number, found] : found_dispositions) {
        sigaction(signal_number, &found, nullptr);
    }
    found_dispositions.clear();
}

// The modes the program runs in: keys one at a time and unechoed, Enter as CR, and output
// flow control off, since it would let Ctrl-S stop all output, with no sign on the screen,
// until Ctrl-Q; both are then ordinary keys. Signal keys still signal, without throwing
// away what was typed before them. Output goes out as written, a line feed moving down only.
termios program_modes(termios modes) {
    modes.c_iflag &= ~static_cast<tcflag_t>(ICRNL | INLCR | IGNCR | IXON);
    modes.c_oflag &= ~static_cast<tcflag_t>(ONLCR);
    modes.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ECHONL);
    modes.c_lflag |= static_cast<tcflag_t>(ISIG | NOFLSH);
    modes.c_cc[VMIN] = 1;
    modes.c_cc[VTIME] = 0;
    return modes;
}

// Whether a line feed written now only moves down: where the driver still turns it into CR
// LF (the modes could not be set, or output goes to another terminal than input comes from),
// it cannot serve to go down a row.
bool line_feed_keeps_column() {
    termios modes{};
    if (tcgetattr(STDOUT_FILENO, &modes) != 0) return false;
    return (modes.c_oflag & OPOST) == 0 || (modes.c_oflag & ONLCR) == 0;
}

// All of `bytes` to the terminal, waiting where it cannot take them at once; given up on a
// terminal that has gone away.
void write_all(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(STDOUT_FILENO, bytes.data(), bytes.size());
        if (written > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
        } else if (written < 0 && errno == EAGAIN) {
            pollfd out{STDOUT_FILENO, POLLOUT, 0};
            poll(&out, 1, 100);
        } else if (written < 0 && errno != EINTR) {
            return;
        }
    }
}

// NO_COLOR set and not empty asks for no colours at all (no-color.org).
bool colour_refused() {
    const char* no_colour = std::getenv("NO_COLOR");
    return no_colour != nullptr && *no_colour != '\0';
}

bool make_signal_pipe() {
    if (signal_pipe[0] >= 0) return true;
    if (pipe(signal_pipe) != 0) return false;
    for (const int fd : signal_pipe) {
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
        fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
    return true;
}

// The terminal type as the user set it, shown back safely.
std::string terminal_name() {
    const char* term = std::getenv("TERM");
    return printable_ascii(term ? term : "", 40);
}

// Why the terminal cannot show the program, in words that say what to do; nothing where it
// can.
std::optional<std::string> refusal_of(TerminalDescription description) {
    if (description == TerminalDescription::none_named) {
        // TRANSLATORS: %s a terminal type that suits most terminals.
        return format_message(_("TERM is not set, so the type of this terminal is unknown: set it "
                                "to the terminal's type (TERM=%s suits most) and start again"),
                              {common_terminal_type});
    }
    if (description == TerminalDescription::unfit || !can_address_cursor()) {
        // TRANSLATORS: %s the terminal's type as TERM names it.
        return format_message(_("this terminal (TERM=%s) cannot place its cursor, which a full "
                                "screen needs: start the program in one that can (xterm, tmux, "
                                "the Linux console and most others), with TERM set to its type"),
                              {terminal_name()});
    }
    return std::nullopt;
}

// How long the rest of an escape sequence may take to arrive before a lone Escape is taken.
constexpr int escape_wait_ms = 30;

// Ctrl-L: the terminal is drawn again from the screen model, and the key goes no further.
const Key repaint_key{"\x0c"};

}  // namespace

struct TerminalBackend::State {
    bool active = false;
    Glyphs glyphs = Glyphs::ascii;
    termios found_modes{};
    int rows = screen_rows;
    int columns = screen_columns;
    std::optional<ScreenWriter> writer;

    const ScreenModel* model = nullptr;
    bool show_cursor = false;
    bool too_small = false;

    KeyDecoder decoder;
    bool input_lost = false;
    // A bell asked for and not yet sounded: keys that came in one burst (a paste) and were
    // all refused sound it once.
    bool bell_due = false;

    void measure();
    void take_over();
    void repaint();
    void render();
    void handle_signals();
    void suspend();
    template <typename Other>
    void read_noted_signals(Other other);
    void restore(HandBack how);
};

void TerminalBackend::State::measure() {
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
        rows = size.ws_row;
        columns = size.ws_col;
    } else {
        rows = std::max(1, described_rows());
        columns = std::max(1, described_columns());
    }
    writer->set_terminal_size(rows, columns);
    too_small = rows < screen_rows || columns < screen_columns;
}

void TerminalBackend::State::take_over() {
    const termios modes = program_modes(found_modes);
    tcsetattr(STDIN_FILENO, TCSADRAIN, &modes);
    active = true;
    measure();
    writer->forget();
    write_all(taking_over_text(rows));
}

void TerminalBackend::State::render() {
    if (!active || model == nullptr) return;
    if (too_small) {
        write_all(writer->draw_message(size_message_lines(columns, rows)));
        return;
    }
    // While a screen waits for a single key, the model's cursor stands after the last text
    // written, the end of its options or key line: where a cursor that cannot be hidden is
    // least in the way.
    const CursorSpot at{model->cursor_row(), model->cursor_column()};
    std::optional<CursorSpot> cursor;
    if (show_cursor) cursor = at;
    write_all(writer->draw(frame_of(*model, glyphs), cursor, at));
}

void TerminalBackend::State::repaint() {
    writer->forget();
    measure();
    render();
}

void TerminalBackend::State::suspend() {
    restore(HandBack::for_a_while);
    set_disposition(SIGTSTP, SIG_DFL);
    kill(getpid(), SIGTSTP);
    // Continued here after the shell's fg, or after its kill, which sends a stopped job
    // SIGCONT after SIGTERM: a signal that ends the program, noted while it was stopped, ends
    // it before it takes the terminal back, which from the background would stop it again.
    // The others (SIGCONT, SIGWINCH) ask for the repaint that taking the terminal back makes.
    read_noted_signals([](int) {});
    set_disposition(SIGTSTP, note_signal);
    take_over();
    render();
}

// Every signal noted since the last reading: one that ends the program ends it here, with the
// terminal handed back; each of the others goes to `other`.
template <typename Other>
void TerminalBackend::State::read_noted_signals(Other other) {
    unsigned char received[32];
    ssize_t count = 0;
    while ((count = read(signal_pipe[0], received, sizeof received)) > 0) {
        for (ssize_t i = 0; i < count; ++i) {
            const int signal_number = received[i];
            if (is_terminating(signal_number)) {
                restore(HandBack::for_good);
                _exit(128 + signal_number);
            }
            other(signal_number);
        }
    }
}

void TerminalBackend::State::restore(HandBack how) {
    if (!active) return;
    write_all(handing_back_text(rows, how));
    tcsetattr(STDIN_FILENO, TCSADRAIN, &found_modes);
    writer->forget();
    active = false;
}

void TerminalBackend::State::handle_signals() {
    read_noted_signals([this](int signal_number) {
        if (signal_number == SIGTSTP) {
            suspend();
        } else {
            repaint();  // SIGWINCH, SIGCONT
        }
    });
}

std::unique_ptr<TerminalBackend> TerminalBackend::open(std::string& error) {
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        error = _("standard input and output must be a terminal");
        return nullptr;
    }
    if (!make_signal_pipe()) {
        error = format_message(_("cannot set up signal handling: %s"), {std::strerror(errno)});
        return nullptr;
    }
    // Taken before the terminal is, so that no signal can end the program between the two
    // and leave the terminal taken.
    take_signals();

    save_modes_for_crash();
    // Not value-initialised: that would zero all of the writer's 150 KB before constructing
    // it; every member has its own initialiser.
    auto state = std::make_unique_for_overwrite<State>();
    state->glyphs = adopt_user_locale();
    if (tcgetattr(STDIN_FILENO, &state->found_modes) != 0) {
        give_back_signals();
        error = format_message(_("cannot read the terminal's modes: %s"), {std::strerror(errno)});
        return nullptr;
    }
    if (auto refusal = refusal_of(load_terminal_description())) {
        unload_terminal_description();
        give_back_signals();
        error = std::move(*refusal);
        return nullptr;
    }
    const termios modes = program_modes(state->found_modes);
    tcsetattr(STDIN_FILENO, TCSADRAIN, &modes);
    TerminalControls controls = terminal_controls();
    if (!line_feed_keeps_column()) controls.cursor_down.clear();
    const bool with_colour = !colour_refused();
    state->writer.emplace(std::move(controls),
                          colour_support_of(terminal_colour_count(), with_colour), state->glyphs);
    state->take_over();
    prepare_crash_restore(state->rows);
    return std::unique_ptr<TerminalBackend>(new TerminalBackend(std::move(state)));
}

TerminalBackend::TerminalBackend(std::unique_ptr<State> state) : state_(std::move(state)) {}

TerminalBackend::~TerminalBackend() { exit_program(); }

void TerminalBackend::present(const ScreenModel& screen, bool show_cursor) {
    state_->model = &screen;
    state_->show_cursor = show_cursor;
    state_->render();
}

std::optional<Key> TerminalBackend::next_key(KeyWait wait) {
    State& s = *state_;
    // Ctrl-L is taken here, and while the window is too small to show the screen no key is
    // acted on: the user cannot see what it would do.
    const auto accept = [&s](std::optional<Key> key) {
        if (key == repaint_key) {
            s.repaint();
            return false;
        }
        return key && !s.too_small;
    };
    for (;;) {
        while (auto key = s.decoder.next()) {
            if (accept(key)) return key;
        }
        if (s.bell_due && s.active) write_all(bell_text());
        s.bell_due = false;
        pollfd fds[2] = {{signal_pipe[0], POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
        const bool partial = s.decoder.awaits_more();
        const int wait_ms = partial ? escape_wait_ms : wait == KeyWait::yes ? -1 : 0;
        const int ready = poll(fds, 2, wait_ms);
        if (ready < 0) {
            if (errno == EINTR) continue;
            s.input_lost = true;
            throw InputEnded{};
        }
        if (fds[0].revents & POLLIN) s.handle_signals();
        if (fds[1].revents & (POLLIN | POLLHUP | POLLERR)) {
            char buffer[256];
            const ssize_t count = read(STDIN_FILENO, buffer, sizeof buffer);
            if (count > 0) {
                s.decoder.add(std::string_view(buffer, static_cast<std::size_t>(count)));
                continue;
            }
            if (count == 0 || (errno != EINTR && errno != EAGAIN)) {
                s.input_lost = true;
                throw InputEnded{};
            }
        }
        if (ready == 0) {
            if (partial) {
                auto key = s.decoder.end_pause();
                if (accept(key)) return key;
            }
            if (wait == KeyWait::no) return std::nullopt;
        }
    }
}

void TerminalBackend::ring_bell() { state_->bell_due = true; }

bool TerminalBackend::input_lost() const noexcept { return state_->input_lost; }

Glyphs adopt_user_locale() {
    // The character set alone is the user's: numbers, dates and messages stay the C locale's,
    // so that every number the program reads or writes has a decimal point whatever the
    // locale's numbers use, and start-up reads one category of the locale rather than all.
    std::setlocale(LC_CTYPE, "");
    return glyphs_of_codeset(nl_langinfo(CODESET));
}

std::string TerminalBackend::today_text() { return local_today_text(); }

std::string local_today_text() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%m-%d-%Y", &local);
    return text;
}

void TerminalBackend::exit_program() {
    if (!state_ || !state_->writer) return;
    const bool was_active = state_->active;
    state_->restore(HandBack::for_good);
    if (was_active) {
        give_back_signals();
        forget_crash_restore();
    }
}

}  // namespace quelvandor
