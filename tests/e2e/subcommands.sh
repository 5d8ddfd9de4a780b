#!/usr/bin/env bash
# The subcommands from a shell: text into a pipe, JSON read by a parser of another program,
# the locale choosing the lines, and output that cannot be written.
# Usage: subcommands.sh path/to/quelvandor
set -u
binary=$1
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The day analysis into a pipe: plain text, no escape sequences.
out=$("$binary" day 2024-06-15 | cat) || fail "day into a pipe failed"
[ "$(echo "$out" | sed -n 1p)" = "date:  June 15  2024" ] || fail "day row 1: $out"
[ "$(echo "$out" | sed -n 4p)" = "day 15 in the month of Tecuilhuitontli" ] || fail "day row 4: $out"
case "$out" in *$'\e'*) fail "escape sequences in the day's text" ;; esac

# find --json, read by jq.
json=$("$binary" find --number 1 --sign acatl --from 2024-06-15 --count 2 --json) ||
    fail "find --json failed"
checked=$(jq -r '[.rule.name, .rule.new_year, (.dates | map(.date) | join(",")),
    (.dates | all(.number == 1 and .sign_name == "acatl")), .dates[0].ceremony] | join(" ")' \
    <<<"$json" 2>&1)
[ "$checked" = "sahagun 02-02 2024-11-03,2025-07-22 true Quetzalcoatl" ] ||
    fail "find --json read by jq: $checked"

# compare: every correlation in a table within 80 columns, and its JSON read by jq.
out=$("$binary" compare 2026-12-24 | cat) || fail "compare into a pipe failed"
[ "$(echo "$out" | grep '^caso ' | tr -s ' ')" = "caso 11 cozcaquahtli 3 Uei Tocoztli 2 acatl" ] ||
    fail "compare's caso row: $out"
[ -z "$(echo "$out" | awk 'length($0) > 80')" ] || fail "compare wider than 80 columns: $out"
checked=$("$binary" compare 2026-09-28 --json |
    jq -r '[.date, (.correlations | map(.rule.name) | join(",")),
        (.correlations[3] | .solar_month_name, (.year_bearer == null))] | join(" ")' 2>&1)
[ "$checked" = "2026-09-28 sahagun,duran,vaillant,caso Nemontemi true" ] ||
    fail "compare --json read by jq: $checked"

# The month's lines: box drawing in a UTF-8 locale, ASCII in the C locale.
utf8_locale=$(locale -a 2>/dev/null | grep -i -m1 -E '^(C|en_US)\.utf-?8$')
if [ -n "$utf8_locale" ]; then
    LC_ALL=$utf8_locale "$binary" month 2024-06 | grep -q '┌────────┬' ||
        fail "no box drawing in $utf8_locale"
fi
LC_ALL=C "$binary" month 2024-06 | grep -q '+--------+' || fail "no ASCII lines in the C locale"
LC_ALL=C "$binary" month 2024-06 | LC_ALL=C grep -q -P '[^\x00-\x7F]' && fail "non-ASCII in the C locale"

# Output that cannot be written, and a search that finds nothing.
err=$("$binary" day 2024-06-15 2>&1 >/dev/full)
status=$?
[ $status -eq 1 ] || fail "day to /dev/full exited $status, not 1"
echo "$err" | grep -q '^quelvandor: cannot write to standard output: ' || fail "/dev/full: '$err'"
out=$("$binary" find --number 3 --sign acatl --month Toxcatl --month-day 7 2>/dev/null)
status=$?
[ $status -eq 1 ] && [ -z "$out" ] || fail "an impossible search exited $status with '$out'"
err=$("$binary" day 2024-02-30 2>&1 >/dev/null)
status=$?
[ $status -eq 2 ] || fail "a bad date exited $status, not 2"

# hours --at and day agree on today's date under every form TZ takes: a zone, a path, the
# system's file, a POSIX rule, empty. Each place is in its zone, so the table can be drawn;
# a second try covers a run that straddles a midnight.
for case in "Pacific/Kiritimati 1.87,-157.4" "Pacific/Pago_Pago -14.28,-170.7" \
    ":/usr/share/zoneinfo/Asia/Kathmandu 27.7,85.3" ":/etc/localtime 0,0" \
    "EST5EDT,M3.2.0,M11.1.0 40.7,-74" "<+0545>-5:45 27.7,85.3" " 0,0"; do
    tz=${case% *}
    place=${case##* }
    for try in 1 2; do
        day_date=$(TZ=$tz "$binary" day --json | jq -r .date)
        hours_date=$(TZ=$tz "$binary" hours --at "$place" --json | jq -r .date)
        [ "$day_date" = "$hours_date" ] && break
    done
    [ "$day_date" = "$hours_date" ] && [ -n "$day_date" ] ||
        fail "TZ='$tz': day says '$day_date', hours --at '$hours_date'"
done
for try in 1 2; do
    day_date=$(TZ=Pacific/Kiritimati "$binary" day --json | jq -r .date)
    hours_date=$(TZ=Pacific/Pago_Pago "$binary" hours --at 1.87,-157.4 --tz Pacific/Kiritimati \
        --json | jq -r .date)
    [ "$day_date" = "$hours_date" ] && break
done
[ "$day_date" = "$hours_date" ] || fail "--tz: day says '$day_date', hours --at '$hours_date'"

# A TZ that names no zone (a misspelt one) is refused by every subcommand that needs today's
# date, as hours --at refuses it, rather than read as UTC.
for command in day month "find --sign 1" compare ics "hours --at 19.4,-99.1"; do
    # shellcheck disable=SC2086
    err=$(TZ=America/Mexico_city "$binary" $command 2>&1 >/dev/null) && status=0 || status=$?
    [ $status -eq 2 ] || fail "TZ=America/Mexico_city $command exited $status, not 2"
    [ "$err" = "quelvandor: the TZ variable 'America/Mexico_city' is neither a zone of the tz database nor a POSIX rule; set it to a zone, such as America/Mexico_City" ] ||
        fail "TZ=America/Mexico_city $command: $err"
done

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "all subcommand checks passed"
