#!/usr/bin/env bash
# The manual page: clean to groff's strictest warnings, within 80 columns, of this version,
# and documenting exactly the subcommands and options the program's own help names. Pages are
# UTF-8, read through preconv (-k) as man reads them.
# Usage: man_page.sh path/to/quelvandor.1 VERSION path/to/quelvandor path/to/groff
source "$(dirname "$0")/checks.sh"
page=$1 version=$2 binary=$3 groff=$4

warnings=$("$groff" -k -man -ww -z "$page" 2>&1) || fail "groff -man -ww -z failed"
[ -z "$warnings" ] || fail "groff -man -ww -z: $warnings"

# As man shows it at MANWIDTH=80: 78 columns of text without overstriking, each character
# counted as one column once its accent is dropped.
"$groff" -k -man -Tutf8 -rLL=78n -P-cbou -ww "$page" >"$work/page.utf8" 2>"$work/warnings" ||
    fail "groff -Tutf8 failed"
[ -s "$work/warnings" ] && fail "groff -Tutf8 at 78 columns: $(cat "$work/warnings")"
LC_ALL=C.UTF-8 iconv -f UTF-8 -t ASCII//TRANSLIT "$work/page.utf8" >"$work/page.txt" ||
    fail "the page as text is not UTF-8"
wide=$(awk 'length($0) > 80 { print NR ": " $0 }' "$work/page.txt")
[ -z "$wide" ] || fail "lines wider than 80 columns: $wide"

grep -q "^\.TH QUELVANDOR 1 [0-9-]* \"quelvandor $version\"" "$page" ||
    fail "the page's title line does not name version $version: $(grep '^\.TH' "$page")"

# The subcommands are the words that --help lists at the indent of its options, and that
# take --help themselves.
"$binary" --help >"$work/help" || fail "--help failed"
subcommands=()
for word in $(sed -n 's/^  \([a-z][a-z-]*\)\( .*\)\{0,1\}$/\1/p' "$work/help"); do
    "$binary" "$word" --help >"$work/help-$word" 2>/dev/null && subcommands+=("$word")
done
# SINOPSIS in the Spanish page.
synopsis=$(sed -n '/^\.SH S[IY]NOPSIS/,/^\.SH/s/^\.B \([a-z][a-z-]*\)$/\1/p' "$page")
for word in "${subcommands[@]}"; do
    grep -qx "$word" <<<"$synopsis" || fail "subcommand '$word' is not in the synopsis"
done
for word in $synopsis; do
    [ -e "$work/help-$word" ] || fail "the synopsis names '$word', which --help does not offer"
done

# Options in roff are written \-\-name.
documented=$(grep -oE '\\-\\-[a-z]([a-z]|\\-)*' "$page" | sed 's/\\//g' | sort -u)
offered=$(cat "$work"/help* | grep -o -- '--[a-z][a-z-]*' | sort -u)
for option in $offered; do
    grep -qx -- "$option" <<<"$documented" || fail "option $option is not documented"
done
for option in $documented; do
    grep -qx -- "$option" <<<"$offered" || fail "the page documents $option, which no help names"
done

finish "manual page"
