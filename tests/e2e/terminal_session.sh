#!/usr/bin/env bash
# Runs the built program in a real terminal (tmux, 80 x 25) and reads the screen back:
# the title and the start prompt, the menu, keys that must not stop or garble it (Ctrl-S,
# Ctrl-L), a too-small window, suspension, NO_COLOR, and the end by a signal or by the
# terminal going away, with the terminal handed back as it was found.
# Usage: terminal_session.sh path/to/quelvandor
source "$(dirname "$0")/tmux_session.sh" "$1"

# Output flow control (IXON, 0x400 in the first field of `stty -g`) of the program's terminal.
flow_control() { (( 0x$(stty -F "$tty" -g | cut -d: -f1) & 0x400 )) && echo on || echo off; }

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
colour_before 'THE QUELVANDOR' | grep -q '38;5;124m' || fail "title is not red"
colour_before 'Press enter' | grep -q '38;5;130m' || fail "prompt is not brown"
colour_before 'The calendar of' | grep -q '38;5;34m' || fail "subtitle is not green"
# The cursor shows where an answer is typed.
[ "$(cursor_shown)" = 1 ] || fail "no cursor at the start prompt"

# Flow control is off while the program runs, so Ctrl-S stops nothing: the digit after it
# shows. (It was on before, and `run` compares the modes afterwards.)
(( 0x$(cut -d: -f1 "$work/before") & 0x400 )) || fail "flow control was off before the program"
[ "$(flow_control)" = off ] || fail "flow control is on while the program runs"
tmux_ send-keys -t e2e C-s 7
wait_for 'for choices 7$'
# A malformed byte, a terminal's colour reply and the Linux console's F1 type nothing; the
# digits among them show.
tmux_ send-keys -t e2e -H ff 33 34 1b 5d 31 31 3b 72 67 62 3a 30 30 2f 30 30 2f 30 30 07 \
    35 1b 5b 5b 41 36
wait_for 'for choices 73456$'
tmux_ send-keys -t e2e C-q BSpace BSpace BSpace BSpace BSpace
wait_gone 'for choices 7'

# While the window is too small, the request for room fits it in whole words and keys do
# nothing: Enter leaves the title standing.
tmux_ resize-window -t e2e -x 40 -y 10
wait_for '^Please make the window at least 80 x 25.$'
tmux_ send-keys -t e2e Enter
tmux_ resize-window -t e2e -x 30 -y 10
wait_for '^ *least 80 x 25. *$'
words=$(pane | tr -s ' ' '\n' | grep -v '^$' | sort -u | tr '\n' ' ')
[ "$words" = "10. 25. 30 80 Please This at is least make one the window x " ] ||
    fail "request for room at 30 x 10: $words"
tmux_ resize-window -t e2e -x 1 -y 1
wait_for '^8$'
tmux_ resize-window -t e2e -x 80 -y 25
wait_for 'THE QUELVANDOR'
# The digit typed now echoes after the Enter typed before, so that Enter has been read.
tmux_ send-keys -t e2e '7'
wait_for 'for choices 7$'
[ "$(row 20)" = "" ] || fail "Enter in a small window was acted on: '$(row 19)' '$(row 20)'"

# Typing echoes; Enter leads to the menu.
tmux_ send-keys -t e2e BSpace Enter
wait_for '^choice?' && [ "$(row 1)" = "options:" ] || fail "menu row 1: '$(row 1)'"

# Ctrl-L draws the whole screen again over what another program wrote on it. A screen drawn
# step by step may leave blanks in other (unseen) foreground colours than a drawing from the
# start, so the texts are compared with the screen as it was, and every cell, colours and all,
# with the screen as a first Ctrl-L draws it.
write_over() {
    printf '\e[3;10H\e[41mWRITTEN OVER\e[0m\n\n\n' > "$tty"
    wait_for 'WRITTEN OVER'
    tmux_ send-keys -t e2e C-l
    wait_gone 'WRITTEN OVER'
}
text_before=$(pane)
cursor_before=$(cursor)
write_over
[ "$(pane)" = "$text_before" ] || fail "Ctrl-L changed the texts on the screen"
screen_before=$(pane -e)
write_over
[ "$(pane -e)" = "$screen_before" ] || fail "Ctrl-L did not bring the screen back exactly"
[ "$(cursor)" = "$cursor_before" ] || fail "Ctrl-L left the cursor at $(cursor), not $cursor_before"

# A window too small for 80 x 25 asks for more room; the screen returns whole.
tmux_ resize-window -t e2e -x 60 -y 20
wait_for 'Please make the window at least 80 x 25'
tmux_ resize-window -t e2e -x 80 -y 25
wait_for '^choice?' && expect_row 6 "4. hours of the day and night"

# SIGTERM ends the program with 128 + 15 and hands the terminal back.
signal_program TERM && expect_restored 143

# Ctrl-C alike, with 128 + 2.
start_program && tmux_ send-keys -t e2e C-c && expect_restored 130

# Every other signal that would end the program ends it with 128 + its number, the terminal
# handed back.
for signal_name in USR1 USR2 ALRM PIPE VTALRM PROF XCPU XFSZ; do
    start_program && signal_program "$signal_name" &&
        expect_restored $((128 + $(kill -l "$signal_name")))
done

# Ctrl-C works while the window is too small.
start_program
tmux_ resize-window -t e2e -x 40 -y 10
wait_for 'Please make the window'
tmux_ send-keys -t e2e C-c && expect_restored 130
tmux_ resize-window -t e2e -x 80 -y 25

# Even a crash hands the terminal back before the signal takes its course.
start_program && signal_program SEGV && expect_restored 139

# A terminal that cannot place the cursor is refused with a message, and left as it was.
shell_command 'clear; TERM=dumb run'
expect_restored 2
pane | grep -q 'cannot place its cursor' || fail "no message for a dumb terminal"

# With its standard input closed the program has no keys to read: it ends at once, with the
# terminal as it was and no screen drawn.
shell_command 'clear; run <&-'
expect_restored 2
pane | grep -q 'must be a terminal' || fail "no message for a closed standard input"
[ "$(cat "$work/milliseconds")" -lt 1000 ] ||
    fail "with standard input closed it took $(cat "$work/milliseconds") ms to end"

# Its standard input closed while it runs (here a terminal of its own that goes away, while
# it draws on this one, which raises no hang-up): it ends within a second, as the terminal
# going away ends it, with this terminal's screen and cursor handed back.
tmux_ new-window -d -t e2e -n keys 'exec sleep 600'
keys_tty=$(tmux_ display-message -p -t e2e:keys '#{pane_tty}')
start_program "" "run < $keys_tty"
[ "$(alternate_screen)" = 1 ] || fail "the program does not draw on the alternate screen"
closed_at=${EPOCHREALTIME/./}
tmux_ kill-window -t e2e:keys
expect_restored 129
ended_after=$(( ($(cat "$work/ended") - closed_at) / 1000 ))
[ "$ended_after" -lt 1000 ] || fail "with its input closed it took $ended_after ms to end"
[ "$(alternate_screen)" = 0 ] || fail "the alternate screen stayed after the input closed"
[ "$(cursor_shown)" = 1 ] || fail "the cursor stayed hidden after the input closed"

# Outside a UTF-8 locale the frames fall back to plain ASCII.
start_program 'LC_ALL=C '
[ "$(row 8)" = "                          ++------------------++" ] || fail "ASCII frame: '$(row 8)'"
[ "$(row 10)" = "                          ||  THE QUELVANDOR  ||" ] || fail "ASCII title: '$(row 10)'"
tmux_ send-keys -t e2e C-c && expect_restored 130

# A terminal of eight colours gets the nearest of them.
start_program 'TERM=xterm '
colour_before 'THE QUELVANDOR' | grep -q '\[31m' || fail "title is not red in eight colours"
colour_before 'The calendar of' | grep -q '\[32m' || fail "subtitle is not green in eight colours"
colour_before 'Press enter' | grep -q '\[33m' || fail "prompt is not brown in eight colours"
tmux_ send-keys -t e2e C-c && expect_restored 130

# NO_COLOR: the same screen without a colour code.
start_program 'NO_COLOR=1 '
echo "$(row 10)" | grep -q '^                          ││  THE QUELVANDOR  ││$' ||
    fail "title row without colour: '$(row 10)'"
colour_codes=$(pane -e | grep -oE $'\e\\[[0-9;:]*m' | tr -d $'\e[m' | tr ';' '\n' |
    grep -E '^(3[0-9]|4[0-9]|9[0-7]|10[0-7])')
[ -z "$colour_codes" ] || fail "colour codes with NO_COLOR set: $(echo "$colour_codes" | head -3)"
tmux_ send-keys -t e2e C-c && expect_restored 130

# The terminal going away ends the program with 129 as a hang-up does, even for a program
# started with SIGHUP ignored, which sees only the end of its input.
tmux_ new-window -d -t e2e -n lost \
    "env TERM=tmux-256color LANG=C.UTF-8 sh -c 'trap \"\" HUP; $binary; echo \$? > $work/lost'"
target=e2e:lost wait_for 'THE QUELVANDOR'
tmux_ kill-window -t e2e:lost
status_written() { [ -s "$work/lost" ]; }
wait_until "the status of the program that lost its terminal" status_written
[ "$(cat "$work/lost" 2>/dev/null)" = 129 ] ||
    fail "the terminal going away gave status '$(cat "$work/lost" 2>/dev/null)', not 129"

# A screen that waits for single keys hides the cursor; the screens it steps through are
# drawn over each other in place.
start_program
tmux_ send-keys -t e2e Enter
wait_for '^choice?'
tmux_ send-keys -t e2e 3 Enter
wait_for 'press M to return to menu'
[ "$(cursor_shown)" = 0 ] || fail "the cursor shows in the week browser's key loop"
first_week=$(pane)
tmux_ send-keys -t e2e n
wait_change "$first_week" "the next week"
tmux_ send-keys -t e2e p
wait_screen "$first_week" "the week browser, a week on and back, as it was"
tmux_ send-keys -t e2e C-c && expect_restored 130

# Suspended, the shell gets its terminal back; resumed, the screen is drawn again, with flow
# control off once more. (The shell gives up the rest of `run` on a stop, so the modes are
# compared by hand here.)
start_program
tmux_ send-keys -t e2e C-z
wait_for 'Stopped'
[ "$(flow_control)" = on ] || fail "flow control is not back on while suspended"
shell_command 'clear; fg'
wait_for 'THE QUELVANDOR'
[ "$(flow_control)" = off ] || fail "flow control is on again after the program resumed"
tmux_ send-keys -t e2e Enter
wait_for '^options:'
signal_program HUP
shell_command 'stty -g > "$HOME/after"; echo saved'
wait_for '^saved$'
cmp -s "$work/before" "$work/after" || fail "terminal modes differ after suspend and hang-up"

# Suspended, it ends on the shell's kill (SIGTERM, then SIGCONT) without a fg: status 143, and
# the terminal as the shell had it. The shell's wait may still take the job for stopped (148)
# until it has seen it continue, so it waits again; by then the shell may have told of its end
# itself ("Exit 143") and forgotten the job (127).
start_program
tmux_ send-keys -t e2e C-z
wait_for 'Stopped'
shell_command 'clear; kill %1; until wait %1 2>/dev/null; s=$?; [ $s != 148 ]; do sleep 0.05; done; echo "killed=$s"; stty -g > "$HOME/after"'
if wait_for '^killed=' && wait_prompt; then
    shows '^killed=143$' || { shows '^killed=127$' && shows '^\[[0-9]*\][-+ ] *Exit 143 '; } ||
        { fail "a kill while suspended did not end the program with status 143"; show_pane; }
fi
cmp -s "$work/before" "$work/after" || fail "terminal modes differ after a kill while suspended"
[ "$(alternate_screen)" = 0 ] || fail "the alternate screen is still on after a kill while suspended"
if pid=$(program_pid); then
    fail "the program is still there after a kill while suspended: $(sed 's/.*) //' "/proc/$pid/stat" | cut -d' ' -f1)"
    kill -KILL "$pid" 2>/dev/null
fi

finish "terminal"
