#!/usr/bin/env bash
# print from a shell: the same command gives the same bytes in every format, --rule caso is
# taken, the PDF's dates follow SOURCE_DATE_EPOCH, -o - writes to a pipe but not to a terminal, and a file that
# cannot be written leaves nothing behind.
# Usage: print_files.sh path/to/quelvandor
set -u
binary=$(realpath "$1")
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Set only where a check sets it, not by the build around (dpkg-buildpackage exports one).
unset SOURCE_DATE_EPOCH

# Two runs, one file each: cairo numbers an SVG's ids across a process, so only separate runs
# show that nothing else (a clock, an address) reaches the bytes.
for file in year.pdf month.pdf month.svg month.png; do
    case $file in year.*) period=2024 ;; *) period=2024-02 ;; esac
    "$binary" print "$period" --rule duran -o "$work/a-$file" || fail "print $period -o $file failed"
    sleep 1
    "$binary" print "$period" --rule duran -o "$work/b-$file" || fail "print $period -o $file again failed"
    cmp -s "$work/a-$file" "$work/b-$file" || fail "$file differs between two runs"
done

# Caso's correlation as every subcommand takes it: the heading names it, and 1 Izcalli of
# 2026 falls on October 3 (7 ocelotl).
"$binary" print 2026-10 --rule caso -o "$work/caso.pdf" || fail "print --rule caso failed"
caso_text=$(pdftotext -raw "$work/caso.pdf" - 2>&1)
echo "$caso_text" | grep -q "Caso's correlation: a count unbroken by leap days" ||
    fail "caso heading: $(echo "$caso_text" | head -5 | tr '\n' '|')"
# October 3, a Saturday, is the last cell of the first week row on A4 (points from the corner).
cell=$(pdftotext -r 72 -x 696 -y 96 -W 110 -H 60 "$work/caso.pdf" - 2>&1 | tr -d '\f' | tr -s '\n' '|')
[ "$cell" = "3|7|Izcalli 1|ocelotl|jaguar|" ] || fail "caso 2026-10-03 is not 1 Izcalli, 7 ocelotl: $cell"

# The dates of the PDF: fixed without SOURCE_DATE_EPOCH, its time with it.
created=$(pdfinfo "$work/a-year.pdf" | sed -n 's/^CreationDate: *//p')
[ "$created" = "Thu Jan  1 00:00:00 1970 UTC" ] || fail "CreationDate without SOURCE_DATE_EPOCH: '$created'"
SOURCE_DATE_EPOCH=1735689600 "$binary" print 2024-02 -o "$work/dated.pdf" || fail "dated print failed"
created=$(pdfinfo "$work/dated.pdf" | sed -n 's/^CreationDate: *//p')
[ "$created" = "Wed Jan  1 00:00:00 2025 UTC" ] || fail "CreationDate with SOURCE_DATE_EPOCH: '$created'"

# Standard output: a PDF into a pipe, the same bytes as the file; refused on a terminal.
"$binary" print 2024-02 --rule duran -o - | cmp -s - "$work/a-month.pdf" ||
    fail "print -o - into a pipe is not the month's PDF"
if command -v script >/dev/null; then
    (cd "$work" && script -qec "'$binary' print 2024 -o -" /dev/null >"$work/terminal" 2>&1)
    status=$?
    [ $status -eq 2 ] || fail "print -o - on a terminal exited $status, not 2"
    grep -q 'standard output is a terminal' "$work/terminal" || fail "on a terminal: $(cat "$work/terminal")"
    grep -q '%PDF' "$work/terminal" && fail "a PDF was written to the terminal"
fi

# A folder that does not exist, and a name taken by a folder: status 1, one line, nothing left.
mkdir "$work/out"
err=$("$binary" print 2024 -o "$work/out/missing/year.pdf" 2>&1)
status=$?
[ $status -eq 1 ] || fail "print into a missing folder exited $status, not 1"
[ "$(echo "$err" | wc -l)" -eq 1 ] && echo "$err" | grep -q '^quelvandor: cannot write ' ||
    fail "missing folder: '$err'"
mkdir "$work/out/taken.pdf"
err=$("$binary" print 2024 -o "$work/out/taken.pdf" 2>&1)
status=$?
[ $status -eq 1 ] || fail "print onto a folder exited $status, not 1"
[ "$(ls -A "$work/out")" = "taken.pdf" ] || fail "left behind: $(ls -A "$work/out")"
[ -z "$(ls -A "$work/out/taken.pdf")" ] || fail "the folder was written into"

if [ $failures -eq 0 ]; then echo "print files: all checks passed"; fi
exit $((failures > 0))
