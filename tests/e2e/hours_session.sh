#!/usr/bin/env bash
# Runs the built program in a real terminal (tmux, 80 x 25) through menu choice 4: the
# sunrise and sunset prompts, the confirmation, the table of hours after its closing scroll,
# M back to the menu, and X ending the program with the terminal handed back.
# Usage: hours_session.sh path/to/quelvandor
set -u
binary=$(realpath "$1")
work=$(mktemp -d)
socket="quelvandor-e2e-hours-$$"
tmux_() { tmux -L "$socket" -f /dev/null "$@"; }
cleanup() { tmux_ kill-server 2>/dev/null; sleep 0.2; rm -rf "$work"; }
trap cleanup EXIT

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pane() { tmux_ capture-pane -p -t e2e "$@"; }
row() { pane | sed -n "${1}p"; }
expect_row() {  # $1: row, $2: exact text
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

cat > "$work/shell.sh" <<SH
PS1='e2e\$ '
run() { stty -g > "$work/before"; "$binary"; echo "status=\$?"; stty -g > "$work/after"; }
SH
tmux_ new-session -d -s e2e -x 80 -y 25 \
    "env -i HOME=$work LANG=C.UTF-8 TERM=tmux-256color PATH=/usr/bin:/bin bash --noprofile --rcfile $work/shell.sh -i"
tmux_ set-option -t e2e -g status off >/dev/null
tmux_ resize-window -t e2e -x 80 -y 25 2>/dev/null
wait_for 'e2e\$'

# Types one line, then waits for what it leads to.
answer() {  # $1: the line, $2: a pattern to wait for
    tmux_ send-keys -t e2e -l "$1"
    tmux_ send-keys -t e2e Enter
    wait_for "$2"
}

tmux_ send-keys -t e2e 'clear; run' Enter
wait_for 'Press enter for standard start date' || exit 1
answer '' '^choice?'
answer '4' 'SUNRISE HOUR?'
expect_row 1 "                HOUR CONVERSION, MESOAMERICAN TO MODERN"
answer '5' 'SUNRISE MINUTES?'
answer '47' 'SUNSET HOUR?'
# A refused value, then the real one.
answer '13' 'VALUE MUST BE 1 - 12'
wait_for '^SUNSET HOUR?$'
answer '7' 'SUNSET MINUTES?'
answer '13' 'NEXT-DAY SUNRISE HOUR?'
answer '' 'NEXT-DAY SUNRISE MINUTES?'
answer '' 'IS THIS CORRECT'
pane | grep -qx 'NEXT-DAY SUNRISE TIME -   5 : 47 AM' || fail "next-day sunrise not today's"
answer 'Y' 'Press M to return to the menu or X to exit to DOS'

expect_row 1 ""
expect_row 2 "         DAY HOURS                              NIGHT HOURS"
expect_row 5 "  5 : 47 AM   1  Xiuhtecuhtli             7 : 13 PM   1  Xiuhtecuhtli"
expect_row 11 " 10 : 57 AM   6  Teoyaomiqui              1 : 05 AM   6  Chalchihuitlicue"
expect_row 21 "  6 : 11 PM  13  Ilamatecuhtli"
expect_row 22 "$(printf '_%.0s' $(seq 78))"
expect_row 23 "Press M to return to the menu or X to exit to DOS"
# Magenta closing line (xterm 127 is #AF00AF).
pane -e | grep -F 'Press M to return' | grep -q '38;5;127m' || fail "closing line is not magenta"

# Ignored keys change nothing; M leads to the menu.
before=$(pane)
tmux_ send-keys -t e2e q z
sleep 0.3
[ "$(pane)" = "$before" ] || fail "an ignored key changed the table"
tmux_ send-keys -t e2e m
wait_for '^choice?' && expect_row 1 "options:"

# A second visit asks anew; X at the table ends the program and hands the terminal back.
answer '4' 'SUNRISE HOUR?'
for value in 6 0 6 0 '' ''; do tmux_ send-keys -t e2e -l "$value"; tmux_ send-keys -t e2e Enter; done
wait_for 'IS THIS CORRECT'
answer 'y' 'Press M to return'
expect_row 5 "  6 : 00 AM   1  Xiuhtecuhtli             6 : 00 PM   1  Xiuhtecuhtli"
tmux_ send-keys -t e2e X
wait_for 'status=0'
cmp -s "$work/before" "$work/after" || fail "terminal modes differ after the program ended"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "all hours checks passed"
