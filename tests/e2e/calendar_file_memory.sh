#!/usr/bin/env bash
# The calendar file is written as it is made: its peak memory for the whole range, 1940 to
# 2099, is that of a single day within a few MB (it was 226 MB when the file was built whole),
# and its first line can be read before the rest is made.
# Usage: calendar_file_memory.sh path/to/quelvandor
set -u
binary=$1
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Under the sanitizers memory freed is held back on purpose, which says nothing of the program.
if ldd "$binary" | grep -qE 'lib(a|ub)san'; then
    echo "skipped: a sanitizer build"
    exit 77
fi

peak_kb() {
    /usr/bin/time -f '%M' -o "$report" "$binary" ics "$@" >/dev/null 2>&1 || fail "ics $* failed"
    tail -n 1 "$report"
}
report=$(mktemp)
trap 'rm -f "$report"' EXIT
export SOURCE_DATE_EPOCH=1718445600
day=$(peak_kb --from 2024-06-15 --to 2024-06-15)
whole=$(peak_kb --from 1940-01-01 --to 2099-12-31)
[ $((whole - day)) -le 4096 ] ||
    fail "peak memory: $day KB for a day, $whole KB for the whole range"

first=$("$binary" ics --from 1940-01-01 --to 2099-12-31 | head -n 1)
[ "$first" = $'BEGIN:VCALENDAR\r' ] || fail "the first line: '$first'"

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed"; exit 1; }
echo "all calendar file memory checks passed"
