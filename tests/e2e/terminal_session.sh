#!/usr/bin/env bash
# Runs the built program in a real terminal (tmux, 80 x 25) and reads the screen back:
# the title and the start prompt, the menu, a too-small window, suspension, and the end by
# a signal with the terminal handed back as it was found.
# Usage: terminal_session.sh path/to/quelvandor
set -u
binary=$(realpath "$1")
work=$(mktemp -d)
socket="quelvandor-e2e-$$"
tmux_() { tmux -L "$socket" -f /dev/null "$@"; }
cleanup() { tmux_ kill-server 2>/dev/null; sleep 0.2; rm -rf "$work"; }
trap cleanup EXIT

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pane() { tmux_ capture-pane -p -t e2e "$@"; }
row() { pane | sed -n "${1}p"; }

# Waits up to five seconds for a pattern on the screen.
wait_for() {
    for _ in $(seq 50); do
        pane | grep -q -- "$1" && return 0
        sleep 0.1
    done
    fail "timed out waiting for '$1'"
    pane | sed 's/^/  | /'
    return 1
}

# A plain shell records the terminal's modes before and after each run of the program.
cat > "$work/shell.sh" <<SH
PS1='e2e\$ '
run() { stty -g > "$work/before"; echo BEFORE-MARK; "$binary"; echo "status=\$?"; stty -g > "$work/after"; }
SH
tmux_ new-session -d -s e2e -x 80 -y 25 \
    "env -i HOME=$work LANG=C.UTF-8 TERM=tmux-256color PATH=/usr/bin:/bin bash --noprofile --rcfile $work/shell.sh -i"
tmux_ set-option -t e2e -g status off >/dev/null
tmux_ resize-window -t e2e -x 80 -y 25 2>/dev/null
wait_for 'e2e\$'

program_pid() { pgrep -f -n "^$binary\$"; }
start_program() {
    tmux_ send-keys -t e2e 'clear; run' Enter
    wait_for 'Press enter for standard start date' || return 1
}
expect_restored() {  # $1: expected exit status
    wait_for "status=$1" || return
    cmp -s "$work/before" "$work/after" || fail "terminal modes differ after the program ended"
    pane | grep -q BEFORE-MARK || fail "the screen from before the program did not come back"
}

# The title screen and the start prompt, read from the terminal.
start_program
echo "$(row 10)" | grep -q '^                          ││  THE QUELVANDOR  ││$' ||
    fail "title row: '$(row 10)'"
echo "$(row 8)" | grep -q '^                          ┌╤══════════════════╤┐$' ||
    fail "frame row: '$(row 8)'"
[ "$(row 15)" = "                   The calendar of the Aztecs of Mexico" ] ||
    fail "subtitle row: '$(row 15)'"
[ "$(row 19)" = "       Press enter for standard start date (Sahagun) or 1 for choices" ] ||
    fail "prompt row: '$(row 19)'"
# Red title (xterm 124 is #AF0000) and brown prompt (130 is #AF5F00, not yellow): the last
# colour set before each text.
colour_before() { pane -e | tr '\n' ' ' | grep -oE $'(\e\\[[0-9;]*m)+[^\e]*'"$1" | head -n 1 | sed "s/$1//"; }
colour_before 'THE QUELVANDOR' | grep -q '38;5;124m' || fail "title is not red"
colour_before 'Press enter' | grep -q '38;5;130m' || fail "prompt is not brown"
colour_before 'The calendar of' | grep -q '38;5;34m' || fail "subtitle is not green"

# Typing echoes; Enter leads to the menu.
tmux_ send-keys -t e2e '7' BSpace Enter
wait_for '^choice?' && [ "$(row 1)" = "options:" ] || fail "menu row 1: '$(row 1)'"

# A window too small for 80 x 25 asks for more room; the screen returns whole.
tmux_ resize-window -t e2e -x 60 -y 20
wait_for 'Please make the window at least 80 x 25'
tmux_ resize-window -t e2e -x 80 -y 25
wait_for '^4. hours of the day and night' && [ "$(row 8)" = "choice?" ] ||
    fail "menu after resize: '$(row 8)'"

# SIGTERM ends the program with 128 + 15 and hands the terminal back.
kill -TERM "$(program_pid)" 2>/dev/null || fail "no program to signal"
expect_restored 143

# Ctrl-C alike, with 128 + 2.
start_program && tmux_ send-keys -t e2e C-c && expect_restored 130

# Even a crash hands the terminal back before the signal takes its course.
start_program && kill -SEGV "$(program_pid)" && expect_restored 139

# A terminal that cannot place the cursor is refused with a message, and left as it was.
tmux_ send-keys -t e2e 'clear; TERM=dumb run' Enter
wait_for 'status=2'
pane | grep -q 'cannot show a full screen' || fail "no message for a dumb terminal"
cmp -s "$work/before" "$work/after" || fail "terminal modes differ after refusing a dumb terminal"

# Outside a UTF-8 locale the frames fall back to plain ASCII.
tmux_ send-keys -t e2e 'clear; LC_ALL=C run' Enter
wait_for 'Press enter for standard start date'
[ "$(row 8)" = "                          ++------------------++" ] || fail "ASCII frame: '$(row 8)'"
[ "$(row 10)" = "                          ||  THE QUELVANDOR  ||" ] || fail "ASCII title: '$(row 10)'"
tmux_ send-keys -t e2e C-c && expect_restored 130

# Suspended, the shell gets its terminal back; resumed, the screen is drawn again. (The shell
# gives up the rest of `run` on a stop, so the modes are compared by hand here.)
start_program
tmux_ send-keys -t e2e C-z
wait_for 'Stopped'
tmux_ send-keys -t e2e 'clear; fg' Enter
wait_for 'THE QUELVANDOR'
tmux_ send-keys -t e2e Enter
wait_for '^options:'
kill -HUP "$(program_pid)" 2>/dev/null || fail "no program to signal"
wait_for 'e2e\$'
tmux_ send-keys -t e2e 'stty -g > "$HOME/after"' Enter
sleep 0.3
cmp -s "$work/before" "$work/after" || fail "terminal modes differ after suspend and hang-up"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "all terminal checks passed"
