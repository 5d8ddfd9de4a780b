// ncurses rendering of the screen model, key reading from standard input, and the
// terminal's life cycle. Signals only write their number into a pipe; everything they
// cause happens here, in the one thread, while the program waits for a key.
#include "console/terminal/terminal_backend.hpp"

#include <curses.h>
#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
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

#include "console/cell_view.hpp"
#include "console/cp437.hpp"
#include "console/printable.hpp"
#include "console/screen_model.hpp"
#include "console/terminal/key_decoder.hpp"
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

constexpr std::array terminating_signals{SIGINT, SIGTERM, SIGHUP, SIGQUIT};
constexpr std::array handled_signals{SIGINT, SIGTERM, SIGHUP, SIGQUIT,
                                     SIGTSTP, SIGCONT, SIGWINCH};

void set_disposition(int signal_number, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(signal_number, &action, nullptr);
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

    std::string pending_input;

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
    char size_line[64];
    std::snprintf(size_line, sizeof size_line, "This one is %d x %d.", COLS, LINES);
    const std::array<const char*, 2> lines{"Please make the window at least 80 x 25.", size_line};
    const int top = std::max(0, LINES / 2 - 1);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int length = static_cast<int>(std::strlen(lines[i]));
        const int left = std::max(0, (COLS - length) / 2);
        mvwaddnstr(stdscr, top + static_cast<int>(i), left, lines[i], COLS);
    }
    curs_set(0);
    wnoutrefresh(stdscr);
    doupdate();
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
            if (std::find(terminating_signals.begin(), terminating_signals.end(),
                          signal_number) != terminating_signals.end()) {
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
    for (const int signal_number : handled_signals) set_disposition(signal_number, note_signal);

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
        for (const int signal_number : handled_signals) set_disposition(signal_number, SIG_DFL);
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
    if (has_colors()) {
        start_color();
        use_default_colors();  // pair 0 is then the terminal's own, which ncurses returns to
    }
    state->colours = colour_support_of(COLORS, has_colors() == TRUE);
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
    for (;;) {
        if (!s.too_small) {
            if (auto key = take_key(s.pending_input, InputComplete::maybe_not)) return key;
        }
        // Keys typed while the window is too small wait in the terminal's buffer.
        const bool read_input = !s.too_small;
        pollfd fds[2] = {{signal_pipe[0], POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
        const bool partial = read_input && !s.pending_input.empty();
        const int wait_ms = partial ? escape_wait_ms : wait == KeyWait::yes ? -1 : 0;
        const int ready = poll(fds, read_input ? 2 : 1, wait_ms);
        if (ready < 0) {
            if (errno == EINTR) continue;
            throw InputEnded{};
        }
        if (fds[0].revents & POLLIN) s.handle_signals();
        if (read_input && (fds[1].revents & (POLLIN | POLLHUP | POLLERR))) {
            char buffer[256];
            const ssize_t count = read(STDIN_FILENO, buffer, sizeof buffer);
            if (count > 0) {
                s.pending_input.append(buffer, static_cast<std::size_t>(count));
                continue;
            }
            if (count == 0 || (errno != EINTR && errno != EAGAIN)) throw InputEnded{};
        }
        if (ready == 0) {
            if (partial) {
                if (auto key = take_key(s.pending_input, InputComplete::yes)) return key;
            }
            if (wait == KeyWait::no) return std::nullopt;
        }
    }
}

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
        for (const int signal_number : handled_signals) set_disposition(signal_number, SIG_DFL);
        forget_crash_restore();
    }
}

}  // namespace quelvandor
