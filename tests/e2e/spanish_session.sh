#!/usr/bin/env bash
# Runs the built program in a real terminal (tmux, 80 x 25) with LANG=es_MX.UTF-8: the start
# prompt, the main menu and a day analysis in Spanish with their accents; then with LANG=es_MX,
# whose characters are ISO-8859-1, the same texts in Latin-1; then with LANG=C and
# LC_MESSAGES=es_MX.UTF-8, the same texts in ASCII without their accents.
# Usage: spanish_session.sh path/to/quelvandor
source "$(dirname "$0")/tmux_session.sh" "$1"

shell_command "clear; LANG=es_MX.UTF-8 run" || exit 1
wait_for 'Enter: inicio de año estándar (Sahagún), o 1 para elegir otro' || exit 1
expect_row 15 '                   El calendario de los aztecas de México'
tmux_ send-keys -t e2e Enter
wait_for '^¿opción?'
expect_row 1 'opciones:'
expect_row 3 '1. calendario'
expect_row 4 '2. análisis del día'
expect_row 5 '3. números, signos y trecenas'
expect_row 6 '4. horas del día y de la noche'
expect_row 25 'año nuevo: 2 feb (Sahagún)'
tmux_ send-keys -t e2e 2 Enter 2024 Enter 6 Enter 15 Enter
wait_for '^fecha: 15 jun 2024'

# June 15, 2024 under the standard rule: 3 malinalli, day 15 of Tecuilhuitontli.
expect_row 2 ' yei                  malinalli'
expect_row 3 '  3                   hierba #12'
expect_row 4 'día 15 de la veintena Tecuilhuitontli'
expect_row 5 'en honor de Uixtocihuatl'
expect_row 7 'señor del día - Patecatl'
expect_row 9 'trecena de 1 itzcuintli'
expect_row 10 'señor de la trecena - Xipe Totec'
expect_row 25 'opciones: X salir, R reiniciar, M menú, P día anterior, N día siguiente, O mes'
# The keys are the English ones.
tmux_ send-keys -t e2e n
wait_for '^fecha: 16 jun 2024'
tmux_ send-keys -t e2e o
wait_for '^jun  2024'
expect_row 2 '               dom     lun      mar      mié      jue      vie     sáb'
tmux_ send-keys -t e2e x
expect_restored 0

# Under ISO-8859-1 the same words in Latin-1's own bytes, one a letter, each in its own cell:
# read from what the program wrote, as the pane of a UTF-8 tmux cannot show them.
latin1() { printf %s "$1" | iconv -f UTF-8 -t ISO-8859-1; }
written() { LC_ALL=C grep -qaF -- "$(latin1 "$1")" "$work/written"; }
wait_written() { wait_until "'$1' in Latin-1" written "$1"; }
: > "$work/written"
tmux_ pipe-pane -t e2e -o "cat >> $work/written"
shell_command "clear; LANG=es_MX run" || exit 1
wait_written 'Enter: inicio de año estándar (Sahagún)' || exit 1
tmux_ send-keys -t e2e Enter
wait_written '¿opción?'
wait_written 'análisis del día'
wait_written 'año nuevo: 2 feb (Sahagún)'
tmux_ send-keys -t e2e 2 Enter 2024 Enter 6 Enter 15 Enter
wait_for '^fecha: 15 jun 2024'
expect_row 3 '  3                   hierba #12'
wait_written 'señor del día - Patecatl'
wait_written 'M menú, P día anterior'
tmux_ send-keys -t e2e x
expect_restored 0
tmux_ pipe-pane -t e2e
LC_ALL=C grep -qa $'\xc3[\x80-\xbf]' "$work/written" && fail "UTF-8 written under ISO-8859-1"

# With messages in Spanish and characters in ASCII, the words stand without their accents,
# and the question without its opening mark, which ASCII lacks: a blank keeps its cell.
shell_command "clear; LANG=C LC_MESSAGES=es_MX.UTF-8 run" || exit 1
wait_for 'Enter: inicio de ano estandar (Sahagun), o 1 para elegir otro' || exit 1
tmux_ send-keys -t e2e Enter
wait_for '^ opcion?'
expect_row 4 '2. analisis del dia'
expect_row 25 'ano nuevo: 2 feb (Sahagun)'
tmux_ send-keys -t e2e 2 Enter 2024 Enter 6 Enter 15 Enter
wait_for '^fecha: 15 jun 2024'
expect_row 7 'senor del dia - Patecatl'
expect_row 25 'opciones: X salir, R reiniciar, M menu, P dia anterior, N dia siguiente, O mes'
tmux_ send-keys -t e2e x
expect_restored 0

finish "Spanish session"
