#!/usr/bin/env bash
# The command line: --help and --version, their output that cannot be written, refused
# arguments, and a program started without a terminal.
# Usage: command_line.sh path/to/quelvandor
set -u
binary=$1
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

out=$("$binary" --help) && [ $? -eq 0 ] || fail "--help did not exit 0"
echo "$out" | grep -q '^Usage: quelvandor' || fail "--help shows no usage: $out"

# --help says how each screen is left, and that Ctrl-C always leaves.
for keys in '1. calendar  *M menu, X exit$' '2. day analysis  *M menu, R restart, X exit$' \
    '3. numbers, signs, and weeks  *M menu$' '4. hours of the day and night  *M menu, X exit$' \
    'main menu has no exit' \
    'Ctrl-C leaves at any time, with the terminal restored'; do
    echo "$out" | grep -q -- "$keys" || fail "--help does not say '$keys'"
done

out=$("$binary" --version) || fail "--version did not exit 0"
echo "$out" | grep -qE '^quelvandor [0-9]+\.[0-9]+\.[0-9]+$' || fail "--version: $out"

# Output that cannot be written is a failure, told on standard error.
for option in --help --version; do
    for target in /dev/full closed; do
        if [ "$target" = closed ]; then
            err=$("$binary" "$option" 2>&1 >&-)
        else
            err=$("$binary" "$option" 2>&1 >"$target")
        fi
        status=$?
        [ $status -eq 1 ] || fail "$option to $target exited $status, not 1"
        echo "$err" | grep -q '^quelvandor: cannot write to standard output: ' ||
            fail "$option to $target: '$err'"
    done
done

for arguments in "-x" "--help extra" "--colour" "today"; do
    # shellcheck disable=SC2086
    err=$("$binary" $arguments 2>&1 >/dev/null </dev/null)
    status=$?
    [ $status -eq 2 ] || fail "'$arguments' exited $status, not 2"
    [ "$(echo "$err" | wc -l)" -eq 1 ] || fail "'$arguments' message is not one line: $err"
    echo "$err" | grep -q '^quelvandor: ' || fail "'$arguments' message: $err"
done

# An argument is never echoed with its control bytes.
err=$("$binary" $'\e[2J\e]0;title\a' 2>&1 >/dev/null)
case "$err" in *$'\e'*|*$'\a'*) fail "control bytes echoed: $(printf %q "$err")" ;; esac

# Without a terminal there is nothing to draw on.
err=$("$binary" </dev/null 2>&1 >/dev/null)
status=$?
[ $status -eq 2 ] || fail "without a terminal it exited $status, not 2"
echo "$err" | grep -q 'must be a terminal' || fail "without a terminal: $err"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "all command-line checks passed"
