#!/usr/bin/env bash
# The libraries the program loads at start-up: the calendar file is written by the program's
# own code, so neither libical nor ICU (which libical would bring) is among them, and cairo and
# Pango come with the printing module, loaded for `print` alone.
# Usage: libraries.sh path/to/quelvandor
source "$(dirname "$0")/checks.sh"
binary=$1

ldd "$binary" >"$work/libraries" 2>&1 || fail "ldd failed: $(cat "$work/libraries")"
grep -qE 'libstdc\+\+' "$work/libraries" || fail "ldd lists no libstdc++: $(cat "$work/libraries")"
for library in libical libicu libcairo libpango; do
    grep -q "$library" "$work/libraries" &&
        fail "the program loads $library: $(grep "$library" "$work/libraries")"
done

finish "libraries"
