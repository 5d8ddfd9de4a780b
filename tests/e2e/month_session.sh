#!/usr/bin/env bash
# Runs the built program in a real terminal (tmux, 80 x 25) through the main menu's month
# calendar: February 1997 with its grid, marks, legend and listing read back from the terminal,
# a step to March with its two spill boxes, and the end by its exit key.
# Usage: month_session.sh path/to/quelvandor
set -u
binary=$(realpath "$1")
work=$(mktemp -d)
socket="quelvandor-month-$$"
tmux_() { tmux -L "$socket" -f /dev/null "$@"; }
cleanup() { tmux_ kill-server 2>/dev/null; sleep 0.2; rm -rf "$work"; }
trap cleanup EXIT

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pane() { tmux_ capture-pane -p -t month "$@"; }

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

# Compares the screen's rows first..last with the expected lines on stdin.
expect_rows() {
    local first=$1 last=$2 what=$3
    if ! diff <(cat) <(pane | sed -n "${first},${last}p") > "$work/diff"; then
        fail "$what differs (< expected, > shown):"
        sed 's/^/  | /' "$work/diff"
    fi
}

cat > "$work/shell.sh" <<SH
PS1='e2e\$ '
run() { stty -g > "$work/before"; "$binary"; echo "status=\$?"; stty -g > "$work/after"; }
SH
tmux_ new-session -d -s month -x 80 -y 25 \
    "env -i HOME=$work LANG=C.UTF-8 TERM=tmux-256color PATH=/usr/bin:/bin bash --noprofile --rcfile $work/shell.sh -i"
tmux_ set-option -t month -g status off >/dev/null
tmux_ resize-window -t month -x 80 -y 25 2>/dev/null
wait_for 'e2e\$'

tmux_ send-keys -t month 'clear; run' Enter
wait_for 'Press enter for standard start date'
tmux_ send-keys -t month Enter
wait_for '^choice?'
tmux_ send-keys -t month 1 Enter
wait_for '^year?'
tmux_ send-keys -t month 1997 Enter
wait_for '^month?'
tmux_ send-keys -t month 2 Enter
wait_for '^options: eXit to dos, Menu, Previous month, Next month, Day analysis'

# The standard rule: the 1st is the uncounted day, the 2nd opens Atlcoualco.
expect_rows 1 21 "February 1997" <<'ROWS'
Feb  1997
               Sun     Mon      Tue      Wed      Thu      Fri     Sat
  month    ┌────────┬────────┬────────┬────────┬────────┬────────┬────────┐
Nemontemi  │        │        │        │        │        │        │       1│
           │        │        │        │        │        │        │leap day│
           ╟──┬╥╥┬──┼────────┼────────┼────────┼────────┼────────┼────────┤
Atlcoualco ║  │FD│ 2│       3│       4│ ☼     5│       6│       7│       8│
Tlaloc & Ch║11 calli│12 quetz│13 coatl│1  miqui│2  mazat│3  tocht│4  atl  │
           ╠═day═1══╪────────┼────────┼────────┼────────┼────────┼────────┤
Atlcoualco │       9│      10│      11│      12│      13│      14│      15│
Tlaloc & Ch│5  itzcu│6  ozmat│7  malin│8  acatl│9  ocelo│10 cuauh│11 cozca│
           ├────────┼────────┼────────┼────────┼────────┼────────╫──┬╥╥┬──┤
Atlcoualco │      16│      17│ §    18│      19│      20│ ¥    21║  │FD│22│
Tlaloc & Ch│12 ollin│13 tecpa│1  quiah│2  xochi│3  cipac│4  eheca║5  calli│
           ├────────┼────────┼────────┼────────┼────────┼────────╬═day═1══╡
Tlacaxipeua│      23│      24│      25│      26│      27│      28│        │
Xipe Totec │6  quetz│7  coatl│8  miqui│9  mazat│10 tocht│11 atl  │        │
           └────────┴────────┴────────┴────────┴────────┴────────┴────────┘
                                 ☼ moveable ceremony for Tezcatlipoca
                                 § moveable ceremony for the Cihuapipilti
                                 ¥ moveable ceremony for (unknown)
ROWS

# Colours as the terminal got them, the last one set before each text (in the 256-colour
# palette 63 is light blue, 83 light green, 203 light red and 127 magenta).
colour_before() { pane -e | tr '\n' ' ' | grep -oE $'(\e\\[[0-9;]*m)+[^\e]*'"$1" | head -n 1 | sed "s/$1//"; }
colour_before 'Feb  1997' | grep -q '38;5;63m' || fail "title is not light blue"
colour_before '11 calli' | grep -q '38;5;83m' || fail "count text is not light green"
colour_before '┌────────┬' | grep -q '38;5;203m' || fail "grid is not light red"
colour_before 'Nemontemi' | grep -q '38;5;127m' || fail "listing is not magenta"

# N steps to March: its 30th and 31st stand in two spill boxes below the grid.
tmux_ send-keys -t month n
wait_for '^Mar  1997'
expect_rows 18 22 "March 1997's sixth row" <<'ROWS'
           ├────────┼────────┼────────┴────────┴────────┴────────┴────────┘
Tocoztontli│      30│      31│   ☼ moveable ceremony for Tezcatlipoca & Omacatl
Tlaloc & Co│2  quiah│3  xochi│   § moveable ceremony for Huitzilopochtli
           └────────┴────────┘

ROWS

# X ends the program and hands the terminal back as it was.
tmux_ send-keys -t month X
wait_for 'status=0'
cmp -s "$work/before" "$work/after" || fail "terminal modes differ after the program ended"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "all month calendar checks passed"
