#!/usr/bin/env bash
# The real binary under its users' locales: names in capitals under Turkish, whose capital I is
# not a capital i; numbers with a decimal point under German, whose own numbers have a comma;
# a typed character shown back as itself in a UTF-8 locale and as '?' in the C locale.
# Usage: locales.sh path/to/quelvandor
set -u
binary=$1
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

have_locale() { locale -a 2>/dev/null | grep -qix "$1"; }
for wanted in tr_TR.utf8 de_DE.utf8; do
    have_locale "$wanted" || fail "no locale $wanted (locales-all)"
done

# Capitals match as small letters do, whatever the locale's own case rules.
for pair in "find --sign QUIAHUITL|find --sign quiahuitl" \
    "find --month IZCALLI|find --month izcalli" \
    "day 2024-06-15 --rule VAILLANT|day 2024-06-15 --rule vaillant"; do
    upper=${pair%|*}
    lower=${pair#*|}
    # shellcheck disable=SC2086
    expected=$(LC_ALL=C "$binary" $lower --json 2>&1)
    # shellcheck disable=SC2086
    got=$(LC_ALL=tr_TR.UTF-8 "$binary" $upper --json 2>&1) || fail "tr_TR: '$upper' refused: $got"
    [ "$got" = "$expected" ] || fail "tr_TR: '$upper' differs from '$lower'"
done

# The place line and the JSON keep the decimal point.
place=(hours --at 19.4326,-99.1332 --tz America/Mexico_City --date 2024-06-20)
line=$(LC_ALL=de_DE.UTF-8 "$binary" "${place[@]}" | head -n 1)
case "$line" in "19.4326 N, 99.1332 W on 2024-06-20"*) ;; *) fail "de_DE place line: $line" ;; esac
[ "$(LC_ALL=de_DE.UTF-8 "$binary" "${place[@]}" --json)" = "$(LC_ALL=C "$binary" "${place[@]}" --json)" ] ||
    fail "de_DE: hours --json differs from the C locale's"

# A refused argument's characters: as typed in UTF-8, one '?' each in ASCII, controls never.
err=$(LC_ALL=de_DE.UTF-8 "$binary" day café 2>&1 >/dev/null)
[ "$err" = "quelvandor: bad date 'café': a date is YYYY-MM-DD (-YYYY before the year 1), jd:N or rd:N, from 1940-01-01 to 2099-12-31" ] ||
    fail "de_DE: $err"
err=$(LC_ALL=C "$binary" day café 2>&1 >/dev/null)
case "$err" in "quelvandor: bad date 'caf?': "*) ;; *) fail "C locale: $err" ;; esac
err=$(LC_ALL=de_DE.UTF-8 "$binary" day $'caf\xc2\x9b\e[2J' 2>&1 >/dev/null)
case "$err" in "quelvandor: bad date 'caf??[2J': "*) ;; *) fail "controls: $(printf %q "$err")" ;; esac

# Fewer dates than asked: the dates on standard output, a note on standard error, status 0.
note_file=$(mktemp)
out=$("$binary" find --number 1 --sign acatl --from 2099-01-01 --count 5 2>"$note_file")
status=$?
note=$(cat "$note_file")
rm -f "$note_file"
[ $status -eq 0 ] || fail "a short search exited $status"
[ "$(echo "$out" | wc -l)" -eq 1 ] || fail "a short search printed: $out"
[ "$note" = "quelvandor: only 1 of 5: the dates end with 2099-12-31" ] || fail "short search: $note"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "all locale checks passed"
