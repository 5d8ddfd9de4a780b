#!/usr/bin/env bash
# Runs the built program in a real terminal (tmux, 80 x 25): the Vaillant rule, the day
# analysis of a typed date, a few days stepped with N, and the report read back.
# Usage: day_session.sh path/to/quelvandor
set -u
binary=$(realpath "$1")
socket="quelvandor-e2e-day-$$"
tmux_() { tmux -L "$socket" -f /dev/null "$@"; }
trap 'tmux_ kill-server 2>/dev/null' EXIT

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pane() { tmux_ capture-pane -p -t e2e "$@"; }
row() { pane | sed -n "${1}p"; }
wait_for() {
    for _ in $(seq 50); do
        pane | grep -q -- "$1" && return 0
        sleep 0.1
    done
    fail "timed out waiting for '$1'"
    pane | sed 's/^/  | /'
    return 1
}
expect_row() {  # $1: row, $2: its text
    [ "$(row "$1")" = "$2" ] || fail "row $1: '$(row "$1")', expected '$2'"
}

tmux_ new-session -d -s e2e -x 80 -y 25 \
    "env -i HOME=/tmp LANG=C.UTF-8 TERM=tmux-256color PATH=/usr/bin:/bin $binary"
tmux_ set-option -t e2e -g status off >/dev/null
tmux_ resize-window -t e2e -x 80 -y 25 2>/dev/null

wait_for 'Press enter for standard start date' || exit 1
tmux_ send-keys -t e2e 1 Enter
wait_for '3=Custom'
tmux_ send-keys -t e2e 2 Enter
wait_for '^choice?'
tmux_ send-keys -t e2e 2 Enter 2024 Enter 6 Enter 15 Enter
wait_for '^date:  June 15  2024'
tmux_ send-keys -t e2e n n N
wait_for '^date:  June 18  2024'

# June 18, 2024 under the Vaillant rule: day 128 of the solar year, 9 coatl.
expect_row 1 'date:  June 18  2024'
expect_row 2 ' chicunahui           coatl'
expect_row 3 '  9                   snake #5'
expect_row 4 'day 8 in the month of Tecuilhuitontli'
expect_row 5 'honoring Uixtocihuatl'
expect_row 7 'day ruler - Chalchihuitlicue'
expect_row 9 'week of 1 ollin'
expect_row 25 'options: eXit to dos, Restart, Menu, Previous day, Next day, mOnth'

# P steps back; X ends the program.
tmux_ send-keys -t e2e p
wait_for '^date:  June 17  2024'
tmux_ send-keys -t e2e x
for _ in $(seq 50); do
    tmux_ has-session -t e2e 2>/dev/null || break
    sleep 0.1
done
tmux_ has-session -t e2e 2>/dev/null && fail "X did not end the program"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "all day analysis checks passed"
