#!/usr/bin/env bash
# The subcommands from a shell with LANG=es_MX.UTF-8: day, month, find, hours, ics, print and
# --help in Spanish from the catalogue beside the built program; the JSON the same bytes as under
# LANG=C; LANGUAGE chosen before LANG, and LC_ALL before both.
# Usage: spanish_command_line.sh path/to/quelvandor
set -u
binary=$1
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
spanish() { env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=es_MX.UTF-8 "$binary" "$@"; }
english() { env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C "$binary" "$@"; }
row() { sed -n "$1p" <<<"$2"; }

out=$(spanish day 2024-06-15) || fail "day failed"
[ "$(row 1 "$out")" = "fecha: 15 jun 2024" ] || fail "day row 1: $out"
[ "$(row 4 "$out")" = "día 15 de la veintena Tecuilhuitontli" ] || fail "day row 4: $out"
[ "$(row 7 "$out")" = "señor del día - Patecatl" ] || fail "day row 7: $out"

out=$(spanish month 2024-12) || fail "month failed"
[ "$(row 2 "$out")" = "               dom     lun      mar      mié      jue      vie     sáb" ] ||
    fail "month row 2: $out"
grep -q '☼ ceremonia movible de (desconocido)$' <<<"$out" || fail "month's ceremonies: $out"

out=$(spanish find --number 1 --sign acatl --from 2024-06-15) || fail "find failed"
[ "$out" = "2024-11-03  1 acatl           16 Quecholli          ceremonia de Quetzalcoatl" ] ||
    fail "find: $out"

out=$(spanish hours --sunrise 06:40 --sunset 18:48) || fail "hours failed"
grep -q '^    INICIO  HORA   SEÑOR                    INICIO  HORA   SEÑOR$' <<<"$out" ||
    fail "hours' headings: $out"

out=$(SOURCE_DATE_EPOCH=0 spanish ics --from 2024-06-15 --to 2024-06-15) || fail "ics failed"
grep -q '^X-WR-CALNAME:Cuenta azteca (sahagun\\, año nuevo 02-02)' <<<"$out" ||
    fail "ics calendar name: $out"
grep -q '^DESCRIPTION:yei malinalli\\n3 hierba #12\\ndía 15 de la veintena' <<<"$out" ||
    fail "ics description: $out"

out=$(spanish --help) || fail "--help failed"
[ "$(row 1 "$out")" = "Uso: quelvandor [SUBCOMANDO [OPCIONES]]" ] || fail "--help: $out"
grep -q '^  2. análisis del día             M menú, R reiniciar, X salir$' <<<"$out" ||
    fail "--help's keys: $out"
out=$(spanish find --help) || fail "find --help failed"
grep -q '^Uso: quelvandor find \[OPCIONES\]$' <<<"$out" || fail "find --help: $out"

# The printed month in Spanish, read back from its PDF.
pdf=$(mktemp --suffix=.pdf)
if spanish print 2024-06 -o "$pdf"; then
    text=$(pdftotext -layout "$pdf" - 2>/dev/null)
    for words in 'Junio de 2024' 'Veintenas' 'Regla de Sahagún: año nuevo el 2 de febrero' \
        'Miércoles' 'lagartija' '1 de Tecuilhuitontli'; do
        grep -qF "$words" <<<"$text" || fail "print in Spanish lacks '$words'"
    done
else
    fail "print failed"
fi
rm -f "$pdf"

# A page is drawn by Pango, which shows every accent: under a locale without UTF-8 as well.
pdf=$(mktemp --suffix=.pdf)
if env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=es_MX "$binary" print 2024-06 -o "$pdf"; then
    text=$(pdftotext -layout "$pdf" - 2>/dev/null)
    for words in 'Regla de Sahagún: año nuevo el 2 de febrero' 'Miércoles' 'Sábado'; do
        grep -qF "$words" <<<"$text" || fail "print under LANG=es_MX lacks '$words'"
    done
else
    fail "print under LANG=es_MX failed"
fi
rm -f "$pdf"

err=$(spanish day 2024-02-30 2>&1 >/dev/null)
[ "$err" = "quelvandor: fecha '2024-02-30' no es válida: ese día no existe; una fecha es AAAA-MM-DD (-AAAA antes del año 1), jd:N o rd:N, del 1940-01-01 al 2099-12-31" ] ||
    fail "a refusal: $err"

# The JSON is for programs: the same bytes in every language.
for command in "day 2024-06-15 --json" "month 2024-12 --json" \
    "find --ceremony --from 2024-06-15 --count 5 --json" \
    "hours --sunrise 06:40 --sunset 18:48 --json" "compare 2026-12-24 --json" \
    "hours --at 19.4326,-99.1332 --date 2024-06-15 --tz America/Mexico_City --json"; do
    # shellcheck disable=SC2086
    cmp -s <(english $command) <(spanish $command) || fail "$command differs in Spanish"
done

# LANGUAGE comes first where the locale is not C; LC_ALL before LANG; an ISO-8859-1 locale
# gets the Spanish in Latin-1's bytes; LC_MESSAGES in Spanish under LANG=C, the Spanish
# without its accents, and without ¿, which ASCII lacks.
latin1() { printf %s "$1" | iconv -f UTF-8 -t ISO-8859-1; }
out=$(env -u LC_ALL LANG=en_US.UTF-8 LANGUAGE=es "$binary" day 2024-06-15 | head -1)
[ "$out" = "fecha: 15 jun 2024" ] || fail "LANGUAGE=es: $out"
out=$(env -u LANGUAGE LANG=en_US.UTF-8 LC_ALL=es_MX.UTF-8 "$binary" day 2024-06-15 | sed -n 7p)
[ "$out" = "señor del día - Patecatl" ] || fail "LC_ALL=es_MX.UTF-8: $out"
out=$(env -u LANGUAGE -u LC_ALL LANG=es_MX.UTF-8 LC_MESSAGES=C "$binary" day 2024-06-15 | head -1)
[ "$out" = "date:  June 15  2024" ] || fail "LC_MESSAGES=C: $out"
out=$(env -u LANGUAGE -u LC_ALL LANG=es_MX "$binary" day 2024-06-15 | sed -n 7p)
[ "$out" = "$(latin1 "señor del día - Patecatl")" ] || fail "LANG=es_MX: $out"
out=$(env -u LANGUAGE -u LC_ALL LANG=es_MX "$binary" --help | sed -n 1p)
[ "$out" = "$(latin1 "Uso: quelvandor [SUBCOMANDO [OPCIONES]]")" ] || fail "LANG=es_MX --help: $out"
err=$(env -u LANGUAGE -u LC_ALL LANG=es_MX "$binary" find --sign cuahtli 2>&1 >/dev/null)
case "$err" in
    *"$(latin1 "¿quiso decir 'cuauhtli'?")"*) ;;
    *) fail "LANG=es_MX, a hint: $err" ;;
esac
out=$(env -u LANGUAGE -u LC_ALL LANG=C LC_MESSAGES=es_MX.UTF-8 "$binary" day 2024-06-15 | sed -n 7p)
[ "$out" = "senor del dia - Patecatl" ] || fail "LC_MESSAGES=es_MX.UTF-8 under LANG=C: $out"
err=$(env -u LANGUAGE -u LC_ALL LANG=C LC_MESSAGES=es_MX.UTF-8 "$binary" find --sign cuahtli 2>&1 >/dev/null)
case "$err" in
    *"desconocido; quiso decir 'cuauhtli'?"*) ;;
    *) fail "LC_MESSAGES=es_MX.UTF-8 under LANG=C, a hint: $err" ;;
esac
LC_ALL=C grep -q '[^ -~]' <<<"$err" && fail "LC_MESSAGES=es_MX.UTF-8 under LANG=C: $err"

# Without a terminal the full-screen program's refusal is in the locale's characters too.
err=$(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=es_MX "$binary" </dev/null 2>&1 >/dev/null)
[ "$err" = "$(latin1 "quelvandor: la entrada y la salida estándar deben ser una terminal")" ] ||
    fail "LANG=es_MX without a terminal: $err"
err=$(env -u LANGUAGE -u LC_ALL LANG=C LC_MESSAGES=es_MX.UTF-8 "$binary" </dev/null 2>&1 >/dev/null)
[ "$err" = "quelvandor: la entrada y la salida estandar deben ser una terminal" ] ||
    fail "LC_MESSAGES=es_MX.UTF-8 under LANG=C without a terminal: $err"
err=$(spanish </dev/null 2>&1 >/dev/null)
[ "$err" = "quelvandor: la entrada y la salida estándar deben ser una terminal" ] ||
    fail "LANG=es_MX.UTF-8 without a terminal: $err"

# The system's reasons (strerror, in the C library's own catalogue) follow the same characters,
# stripped by the program's own table where the C library's transliteration gives '?'.
err=$(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=es_MX "$binary" day 2024-06-15 2>&1 >&-)
case "$err" in
    "$(latin1 'quelvandor: no se puede escribir en la salida estándar: ')"*) ;;
    *) fail "LANG=es_MX, standard output closed: $err" ;;
esac
LC_ALL=C grep -q '?' <<<"$err" && fail "LANG=es_MX, the system's reason: $err"
err=$(env -u LANGUAGE -u LC_ALL LANG=C LC_MESSAGES=es_MX.UTF-8 "$binary" day 2024-06-15 2>&1 >&-)
case "$err" in
    'quelvandor: no se puede escribir en la salida estandar: '*) ;;
    *) fail "LC_MESSAGES=es_MX.UTF-8 under LANG=C, standard output closed: $err" ;;
esac
LC_ALL=C grep -q '[^ -~]\|?' <<<"$err" && fail "LC_MESSAGES=es_MX.UTF-8 under LANG=C, the system's reason: $err"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "all Spanish command line checks passed"
