#!/usr/bin/env bash
# Runs the built program in a real terminal (tmux, 80 x 25) through the main menu's month
# calendar: February 1997 with its grid, marks, legend and listing read back from the terminal,
# a step to March with its two spill boxes, and the end by its exit key.
# Usage: month_session.sh path/to/quelvandor
source "$(dirname "$0")/tmux_session.sh" "$1"

# Compares the screen's rows first..last with the expected lines on stdin.
expect_rows() {
    local first=$1 last=$2 what=$3
    if ! diff <(cat) <(pane | sed -n "${first},${last}p") > "$work/diff"; then
        fail "$what differs (< expected, > shown):"
        sed 's/^/  | /' "$work/diff"
    fi
}

start_program
tmux_ send-keys -t e2e Enter
wait_for '^choice?'
tmux_ send-keys -t e2e 1 Enter
wait_for '^year?'
tmux_ send-keys -t e2e 1997 Enter
wait_for '^month?'
tmux_ send-keys -t e2e 2 Enter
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
colour_before 'Feb  1997' | grep -q '38;5;63m' || fail "title is not light blue"
colour_before '11 calli' | grep -q '38;5;83m' || fail "count text is not light green"
colour_before '┌────────┬' | grep -q '38;5;203m' || fail "grid is not light red"
colour_before 'Nemontemi' | grep -q '38;5;127m' || fail "listing is not magenta"

# N steps to March: its 30th and 31st stand in two spill boxes below the grid.
tmux_ send-keys -t e2e n
wait_for '^Mar  1997'
expect_rows 18 22 "March 1997's sixth row" <<'ROWS'
           ├────────┼────────┼────────┴────────┴────────┴────────┴────────┘
Tocoztontli│      30│      31│   ☼ moveable ceremony for Tezcatlipoca & Omacatl
Tlaloc & Co│2  quiah│3  xochi│   § moveable ceremony for Huitzilopochtli
           └────────┴────────┘

ROWS

# X ends the program and hands the terminal back as it was.
tmux_ send-keys -t e2e X
expect_restored 0

finish "month calendar"
