#!/usr/bin/env bash
# Runs the built program in a real terminal (tmux, 80 x 25): the Vaillant rule, the day
# analysis of a typed date, a few days stepped with N, and the report read back.
# Usage: day_session.sh path/to/quelvandor
source "$(dirname "$0")/tmux_session.sh" "$1"

start_program || exit 1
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
colour_before 'chicunahui' | grep -q '38;5;130m' || fail "the report is not brown"

# P steps back; O opens the month of the date; X ends the program.
tmux_ send-keys -t e2e p
wait_for '^date:  June 17  2024'
tmux_ send-keys -t e2e o
wait_for '^June 2024'
tmux_ send-keys -t e2e x
expect_restored 0

finish "day analysis"
