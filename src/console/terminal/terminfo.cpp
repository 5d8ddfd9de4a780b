// Queries of the terminal's terminfo description, kept apart because term.h defines
// capability names as macros.
//
// For a crash, what the normal hand-back does, done with async-signal-safe calls only: the
// terminal's own strings to reset colours, show the cursor and leave the alternate screen,
// then the modes it had before the program started; then the signal takes its course.
#include "console/terminal/terminfo.hpp"

#include <curses.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

// Capability names that are also names of TerminalControls' members; capabilities are read
// here by their short names only.
#undef clear_screen
#undef carriage_return
#undef cursor_down
#undef cursor_right
#undef cursor_left
#undef cursor_home
#undef clear_to_line_end
#undef set_foreground
#undef set_background

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include "console/layout.hpp"
#include "console/terminal/plain_parameters.hpp"

namespace quelvandor {

namespace {

termios original_modes{};
bool original_modes_saved = false;
char restore_text[256];
std::size_t restore_length = 0;

// A description of the program's own for a terminal that no description on the machine
// names: what ANSI (ECMA-48) terminals have in common, eight colours, and a cursor that can
// be hidden. No alternate screen, since a terminal that lacks one shows its codes' effects
// nowhere, and no wrapping deferred after the last column, which not all of them do.
struct BuiltInCapability {
    const char* name;
    const char* text;
};
constexpr std::array<BuiltInCapability, 20> built_in_strings{{
    {"bel", "\a"},
    {"clear", "\x1b[H\x1b[J"},
    {"sgr0", "\x1b[0m"},
    {"civis", "\x1b[?25l"},
    {"cnorm", "\x1b[?25h"},
    {"cr", "\r"},
    {"cud1", "\n"},
    {"ind", "\n"},
    {"cuf1", "\x1b[C"},
    {"cub1", "\b"},
    {"home", "\x1b[H"},
    {"el", "\x1b[K"},
    {"bold", "\x1b[1m"},
    {"rev", "\x1b[7m"},
    {"cup", "\x1b[%i%p1%d;%p2%dH"},
    {"hpa", "\x1b[%i%p1%dG"},
    {"cuf", "\x1b[%p1%dC"},
    {"cub", "\x1b[%p1%dD"},
    {"setaf", "\x1b[3%p1%dm"},
    {"setab", "\x1b[4%p1%dm"},
}};
constexpr int built_in_colours = 8;
constexpr int built_in_rows = 24;
constexpr int built_in_columns = 80;

bool built_in_in_use = false;

// A string capability of the terminal, or nothing where it has none.
const char* string_capability(const char* capability) {
    if (built_in_in_use) {
        for (const BuiltInCapability& c : built_in_strings) {
            if (std::strcmp(c.name, capability) == 0) return c.text;
        }
        return nullptr;
    }
    const char* text = tigetstr(capability);
    return text == reinterpret_cast<const char*>(-1) ? nullptr : text;
}

int number(const char* capability) {
    if (!built_in_in_use) return tigetnum(capability);
    if (std::strcmp(capability, "colors") == 0) return built_in_colours;
    if (std::strcmp(capability, "lines") == 0) return built_in_rows;
    if (std::strcmp(capability, "cols") == 0) return built_in_columns;
    return -1;
}

constexpr std::array crash_signals{SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGSYS, SIGTRAP};

extern "C" void restore_after_crash(int signal_number) {
    if (restore_length > 0) {
        [[maybe_unused]] const auto written = write(STDOUT_FILENO, restore_text, restore_length);
    }
    if (original_modes_saved) tcsetattr(STDIN_FILENO, TCSANOW, &original_modes);
    signal(signal_number, SIG_DFL);
    raise(signal_number);
}

// A capability's text, or what tiparm made of one, as written to the terminal; nothing for
// none. Delays ("$<5>") matter to terminals of another age and are left out.
std::string without_padding(const char* text) {
    std::string out;
    if (text == nullptr) return out;
    for (const char* c = text; *c != '\0'; ++c) {
        if (c[0] == '$' && c[1] == '<') {
            const char* end = std::strchr(c, '>');
            if (end != nullptr) {
                c = end;
                continue;
            }
        }
        out += *c;
    }
    return out;
}

std::string text_of(const char* capability) {
    return without_padding(string_capability(capability));
}

bool flag(const char* capability) {
    if (built_in_in_use) return std::strcmp(capability, "am") == 0;
    return tigetflag(capability) > 0;
}

// The description of `type` read through setupterm: 1 read, 0 none found (or one too generic
// to use), -1 no terminfo at all, 2 found but for a hard-copy terminal.
int read_description(const char* type) {
    int status = 0;
    if (setupterm(type, STDOUT_FILENO, &status) == OK && status == 1) return 1;
    return status == 1 ? 2 : status;
}

// A parameterised string filled in, by tiparm where it takes more than the plainest codes.
std::string filled_in(const char* text, int first, int second = 0) {
    if (text == nullptr) return {};
    if (const auto plain = fill_plain_parameters(text, first, second)) {
        return without_padding(plain->c_str());
    }
    return without_padding(tiparm(text, first, second));
}

// A parameterised string filled in, or an empty function where the terminal lacks it.
std::function<std::string(int)> with_one(const char* capability) {
    const char* text = string_capability(capability);
    if (text == nullptr) return {};
    return [text](int value) { return filled_in(text, value); };
}

}  // namespace

TerminalDescription load_terminal_description() {
    built_in_in_use = false;
    const char* type = std::getenv("TERM");
    if (type == nullptr || *type == '\0') return TerminalDescription::none_named;
    switch (read_description(type)) {
        case 1: return TerminalDescription::named;
        case 2: return TerminalDescription::unfit;
        default: break;
    }
    if (read_description(common_terminal_type) == 1) return TerminalDescription::common;
    use_built_in_description();
    return TerminalDescription::built_in;
}

void use_built_in_description() {
    unload_terminal_description();
    built_in_in_use = true;
}

void unload_terminal_description() {
    built_in_in_use = false;
    if (cur_term != nullptr) del_curterm(cur_term);
}

bool can_address_cursor() {
    const char* cup = string_capability("cup");
    return cup != nullptr && tiparm(cup, 0, 0) != nullptr;
}

TerminalControls terminal_controls() {
    TerminalControls controls;
    controls.clear_screen = text_of("clear");
    controls.reset_attributes = text_of("sgr0");
    controls.hide_cursor = text_of("civis");
    controls.show_cursor = text_of("cnorm");
    controls.carriage_return = text_of("cr");
    controls.cursor_down = text_of("cud1");
    controls.cursor_right = text_of("cuf1");
    controls.cursor_left = text_of("cub1");
    controls.cursor_home = text_of("home");
    controls.clear_to_line_end = text_of("el");
    controls.bold = text_of("bold");
    controls.reverse = text_of("rev");
    controls.erases_with_background = flag("bce");
    controls.wraps_at_margin = flag("am");
    controls.defers_wrap = flag("xenl");
    const char* cup = string_capability("cup");
    controls.move_to = [cup](int row, int column) { return filled_in(cup, row, column); };
    controls.move_to_column = with_one("hpa");
    controls.move_to_row = with_one("vpa");
    controls.move_right = with_one("cuf");
    controls.move_left = with_one("cub");
    controls.set_foreground = with_one("setaf");
    controls.set_background = with_one("setab");
    return controls;
}

int terminal_colour_count() {
    if (string_capability("setaf") == nullptr || string_capability("setab") == nullptr) return 0;
    return std::max(0, number("colors"));
}

std::string bell_text() {
    const std::string ring = text_of("bel");
    return ring.empty() ? std::string("\a") : ring;
}

int described_rows() { return number("lines"); }
int described_columns() { return number("cols"); }

std::string taking_over_text(int rows) {
    std::string text = text_of("smcup");
    if (const char* region = string_capability("csr")) {
        text += without_padding(tiparm(region, 0, rows - 1));
    }
    return text;
}

std::string handing_back_text(int rows, HandBack how) {
    std::string text = text_of("sgr0") + text_of("cnorm");
    const bool screen_stays = how == HandBack::for_good && text_of("smcup").empty();
    // On a terminal taller than the screen, the row below the screen is clean already.
    const bool row_below = screen_stays && rows > screen_rows;
    if (const char* cup = string_capability("cup")) {
        text += without_padding(tiparm(cup, row_below ? screen_rows : rows - 1, 0));
    }
    if (screen_stays && !row_below) {
        // From the last row, a line feed scrolls a clean one in below the screen.
        const std::string line_feed = text_of("ind");
        text += line_feed.empty() ? std::string("\n") : line_feed;
    }
    return text + text_of("rmcup") + text_of("rmkx");
}

void save_modes_for_crash() {
    original_modes_saved = tcgetattr(STDIN_FILENO, &original_modes) == 0;
}

void prepare_crash_restore(int rows) {
    std::string text = handing_back_text(rows, HandBack::for_good);
    // Too long a text for the buffer: the part that resets colours and the cursor still helps.
    if (text.size() > sizeof restore_text) text = text_of("sgr0") + text_of("cnorm");
    restore_length = std::min(text.size(), sizeof restore_text);
    std::memcpy(restore_text, text.data(), restore_length);
    for (const int signal_number : crash_signals) {
        struct sigaction action {};
        action.sa_handler = restore_after_crash;
        sigemptyset(&action.sa_mask);
        action.sa_flags = static_cast<int>(SA_RESETHAND | SA_NODEFER);
        sigaction(signal_number, &action, nullptr);
    }
}

void forget_crash_restore() {
    for (const int signal_number : crash_signals) signal(signal_number, SIG_DFL);
    restore_length = 0;
    original_modes_saved = false;
}

}  // namespace quelvandor
