# Sourced by the end-to-end scripts: a tmux server of their own with one 80 x 25 window, a
# plain shell in it whose `run` starts the program and records the terminal's modes before
# and after, and the helpers that read the screen back.
# The sourcing script sets nothing; it passes the program's path as its first argument.
set -u
binary=$(realpath "$1")
work=$(mktemp -d)
socket="quelvandor-e2e-$(basename "$0" .sh)-$$"
tmux_() { tmux -L "$socket" -f /dev/null "$@"; }
cleanup() { tmux_ kill-server 2>/dev/null; sleep 0.2; rm -rf "$work"; }
trap cleanup EXIT

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pane() { tmux_ capture-pane -p -t e2e "$@"; }
row() { pane | sed -n "${1}p"; }
expect_row() {  # $1: row, $2: its exact text
    [ "$(row "$1")" = "$2" ] || fail "row $1: '$(row "$1")', expected '$2'"
}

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

# The last colour set before a text on the screen, as the escape sequences tmux reports.
colour_before() { pane -e | tr '\n' ' ' | grep -oE $'(\e\\[[0-9;]*m)+[^\e]*'"$1" | head -n 1 | sed "s/$1//"; }

cat > "$work/shell.sh" <<SH
PS1='e2e\$ '
run() { stty -g > "$work/before"; echo BEFORE-MARK; "$binary"; echo "status=\$?"; stty -g > "$work/after"; }
SH
tmux_ new-session -d -s e2e -x 80 -y 25 \
    "env -i HOME=$work LANG=C.UTF-8 TERM=tmux-256color PATH=/usr/bin:/bin bash --noprofile --rcfile $work/shell.sh -i"
tmux_ set-option -t e2e -g status off >/dev/null
tmux_ resize-window -t e2e -x 80 -y 25 2>/dev/null
wait_for 'e2e\$'

# Starts the program from the shell and waits for its start prompt.
start_program() {
    tmux_ send-keys -t e2e 'clear; run' Enter
    wait_for 'Press enter for standard start date' || return 1
}

# The program has ended with status $1 and left the terminal's modes as it found them.
expect_restored() {
    wait_for "status=$1" || return
    cmp -s "$work/before" "$work/after" || fail "terminal modes differ after the program ended"
}

# The script's verdict: $1 names what was checked.
finish() {
    if [ "$failures" -ne 0 ]; then
        echo "$failures check(s) failed"
        exit 1
    fi
    echo "all $1 checks passed"
}
