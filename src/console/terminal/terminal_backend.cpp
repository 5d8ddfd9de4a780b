// ncurses rendering of the screen model, key reading from standard input, and the
// terminal's life cycle. Signals only write their number into a pipe; everything they
// cause happens here, in the one thread, while the program waits for a key.
#include "console/terminal/terminal_backend.hpp"

#include <curses.h>
#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <utility>
#include <vector>

#include "console/cell_view.hpp"
#include "console/cp437.hpp"
#include "console/printable.hpp"
#include "console/screen_model.hpp"
#include "console/terminal/key_decoder.hpp"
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
void take_signals() {
    std::vector<int> signals = terminating_signals();
    signals.insert(signals.end(), {SIGTSTP, SIGCONT, SIGWINCH});
    found_dispositions.clear();
    for (const int signal_number : signals) {
        struct sigaction found {};
        if (sigaction(signal_number, nullptr, &found) != 0) continue;
        if (found.sa_handler == SIG_IGN && is_terminating(signal_number) &&
            signal_number != SIGINT) {
            continue;
        }
        found_dispositions.emplace_back(signal_number, found);
        set_disposition(signal_number, note_signal);
    }
}

void give_back_signals() {
    for (const auto& [signal_number, found] : found_dispositions) {
        sigaction(signal_number, &found, nullptr);
    }
    found_dispositions.clear();
}

// Output flow control would let Ctrl-S stop all output, with no sign on the screen, until
// Ctrl-Q; without it both are ordinary keys. ncurses keeps the modes it finds here as the
// program's, to set again after a suspension, and hands back the terminal's own at the end.
void turn_off_flow_control() {
    termios modes{};
    if (tcgetattr(STDOUT_FILENO, &modes) != 0) return;
    modes.c_iflag &= ~static_cast<tcflag_t>(IXON);
    if (tcsetattr(STDOUT_FILENO, TCSANOW, &modes) == 0) def_prog_mode();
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

// How long the rest of an escape sequence may take to arrive before a lone Escape is taken.
constexpr int escape_wait_ms = 30;

// Ctrl-L: the terminal is drawn again from the screen model, and the key goes no further.
const Key repaint_key{"\x0c"};

}  // namespace

struct TerminalBackend::State {
    SCREEN* screen = nullptr;
    bool active = false;
    bool utf8 = false;
    ColourSupport colours = ColourSupport::none;
    std::array<short, colour_count * colour_count> pairs{};
    short next_pair = 1;

    const ScreenModel* model = nullptr;
    bool show_cursor = false;
    std::array<CellView, screen_rows * screen_columns> shown{};
    bool shown_valid = false;
    bool too_small = false;

    KeyDecoder decoder;
    bool input_lost = false;

    void measure();
    void repaint();
    void render();
    void draw_cell(int row, int column, const CellView& view);
    void draw_size_message();
    short pair_for(Colour foreground, Colour background);
    void handle_signals();
    void suspend();
    void restore();
};

void TerminalBackend::State::measure() {
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
        if (size.ws_row != LINES || size.ws_col != COLS) resize_term(size.ws_row, size.ws_col);
    }
    too_small = LINES < screen_rows || COLS < screen_columns;
}

short TerminalBackend::State::pair_for(Colour foreground, Colour background) {
    if (colours == ColourSupport::none) return 0;
    short& pair = pairs[static_cast<std::size_t>(colour_number(foreground) * colour_count +
                                                 colour_number(background))];
    if (pair == 0 && next_pair < COLOR_PAIRS && next_pair < SHRT_MAX) {
        if (init_extended_pair(next_pair, terminal_colour(foreground, colours),
                               terminal_colour(background, colours)) == OK) {
            pair = next_pair++;
        }
    }
    return pair;
}

void TerminalBackend::State::draw_cell(int row, int column, const CellView& view) {
    wchar_t glyph[2] = {0, 0};
    if (view.shows_lines()) {
        glyph[0] = utf8 ? static_cast<wchar_t>(box_glyph(view.arms, view.dot))
                        : static_cast<wchar_t>(box_glyph_ascii(view.arms, view.dot));
    } else {
        glyph[0] = utf8 ? static_cast<wchar_t>(cp437_to_unicode(view.character))
                        : static_cast<wchar_t>(cp437_to_ascii(view.character));
    }
    attr_t attributes = needs_bold(view.foreground, colours) ? A_BOLD : A_NORMAL;
    if (colours == ColourSupport::none && view.background != Colour::black) attributes |= A_REVERSE;
    cchar_t cell{};
    setcchar(&cell, glyph, attributes, pair_for(view.foreground, view.background), nullptr);
    // The bottom right cell of an 80 x 25 terminal cannot take the cursor past it; ncurses
    // still places the character and reports an error, which is of no concern here.
    mvwadd_wch(stdscr, row - 1, column - 1, &cell);
}

void TerminalBackend::State::draw_size_message() {
    werase(stdscr);
    const std::vector<std::string> lines = size_message_lines(COLS, LINES);
    const int top = std::max(0, (LINES - static_cast<int>(lines.size())) / 2);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int length = static_cast<int>(lines[i].size());
        const int left = std::max(0, (COLS - length) / 2);
        mvwaddnstr(stdscr, top + static_cast<int>(i), left, lines[i].c_str(), COLS);
    }
    curs_set(0);
    wnoutrefresh(stdscr);
    doupdate();
    if (LINES == 1 && COLS == 1) {
        // ncurses leaves the lower right cell alone on a terminal that would wrap there, and
        // here it is the only cell: the character goes out directly. Every repaint clears
        // the terminal first, so ncurses' idea of it stays sound.
        const std::string cell = "\r" + lines.front();
        [[maybe_unused]] const auto written = write(STDOUT_FILENO, cell.data(), cell.size());
    }
}

void TerminalBackend::State::render() {
    if (!active || model == nullptr) return;
    if (too_small) {
        draw_size_message();
        return;
    }
    if (!shown_valid) werase(stdscr);
    for (int row = 1; row <= screen_rows; ++row) {
        for (int column = 1; column <= screen_columns; ++column) {
            const CellView view = view_cell(*model, row, column);
            CellView& shown_view = shown[static_cast<std::size_t>((row - 1) * screen_columns +
                                                                  (column - 1))];
            if (shown_valid && view == shown_view) continue;
            draw_cell(row, column, view);
            shown_view = view;
        }
    }
    shown_valid = true;
    if (show_cursor) {
        curs_set(1);
        wmove(stdscr, model->cursor_row() - 1,
              std::min(model->cursor_column(), screen_columns) - 1);
    } else {
        curs_set(0);
    }
    wnoutrefresh(stdscr);
    doupdate();
}

void TerminalBackend::State::repaint() {
    shown_valid = false;
    clearok(curscr, TRUE);
    measure();
    render();
}

void TerminalBackend::State::suspend() {
    restore();
    set_disposition(SIGTSTP, SIG_DFL);
    kill(getpid(), SIGTSTP);
    // Continued here after the shell's fg.
    set_disposition(SIGTSTP, note_signal);
    active = true;
    repaint();
}

void TerminalBackend::State::restore() {
    if (!active) return;
    curs_set(1);
    endwin();
    active = false;
}

void TerminalBackend::State::handle_signals() {
    unsigned char received[32];
    ssize_t count = 0;
    while ((count = read(signal_pipe[0], received, sizeof received)) > 0) {
        for (ssize_t i = 0; i < count; ++i) {
            const int signal_number = received[i];
            if (is_terminating(signal_number)) {
                restore();
                _exit(128 + signal_number);
            }
            if (signal_number == SIGTSTP) {
                suspend();
            } else {
                repaint();  // SIGWINCH, SIGCONT
            }
        }
    }
}

std::unique_ptr<TerminalBackend> TerminalBackend::open(std::string& error) {
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        error = "standard input and output must be a terminal";
        return nullptr;
    }
    if (!make_signal_pipe()) {
        error = std::string("cannot set up signal handling: ") + std::strerror(errno);
        return nullptr;
    }
    // Installed before ncurses starts, so that it leaves these signals to us.
    take_signals();

    save_modes_for_crash();
    std::setlocale(LC_ALL, "");
    auto state = std::make_unique<State>();
    state->utf8 = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
    state->screen = newterm(nullptr, stdout, stdin);
    const bool usable = state->screen != nullptr && can_address_cursor();
    if (!usable) {
        if (state->screen != nullptr) {
            endwin();
            delscreen(state->screen);
        }
        give_back_signals();
        error = "this terminal (TERM=" + terminal_name() + ") cannot show a full screen";
        return nullptr;
    }
    state->active = true;
    cbreak();
    typeahead(-1);
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    leaveok(stdscr, FALSE);
    turn_off_flow_control();
    const bool with_colour = has_colors() && !colour_refused();
    if (with_colour) {
        start_color();
        use_default_colors();  // pair 0 is then the terminal's own, which ncurses returns to
    }
    state->colours = with_colour ? colour_support_of(COLORS, true) : ColourSupport::none;
    curs_set(0);
    prepare_crash_restore();
    state->measure();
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

bool TerminalBackend::input_lost() const noexcept { return state_->input_lost; }

std::string TerminalBackend::today_text() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%m-%d-%Y", &local);
    return text;
}

void TerminalBackend::exit_program() {
    if (!state_) return;
    state_->restore();
    if (state_->screen != nullptr) {
        delscreen(state_->screen);
        state_->screen = nullptr;
        give_back_signals();
        forget_crash_restore();
    }
}

}  // namespace quelvandor
