#!/usr/bin/env bash
# `cmake --install` into a folder of its own: the program in bin, the manual pages gzipped in
# share/man/man1 and share/man/es/man1, the Spanish catalogue in share/locale, which the
# installed program finds, and nothing else.
# Usage: install.sh BUILD_DIR path/to/man VERSION
source "$(dirname "$0")/checks.sh"
build=$1 pages=$2 version=$3
prefix=$work/prefix

cmake --install "$build" --prefix "$prefix" >"$work/log" 2>&1 ||
    fail "cmake --install failed: $(cat "$work/log")"

program=$prefix/bin/quelvandor
[ -x "$program" ] || fail "no program at bin/quelvandor"
[ "$("$program" --version 2>&1)" = "quelvandor $version" ] ||
    fail "the installed program's --version: $("$program" --version 2>&1)"

for page in man1 es/man1; do
    installed_page=$prefix/share/man/$page/quelvandor.1.gz
    if gzip -dc "$installed_page" >"$work/page" 2>/dev/null; then
        cmp -s "$work/page" "$pages/${page%man1}quelvandor.1" ||
            fail "the installed manual page share/man/$page is not the page of the source"
    else
        fail "no gzipped manual page at share/man/$page/quelvandor.1.gz"
    fi
done

# Moved away from the build, the program reads its catalogue beside it, under share/locale.
spanish=$(LANGUAGE= LC_ALL=es_MX.UTF-8 "$program" day 2024-06-15 2>&1 | head -1)
[ "$spanish" = "fecha: 15 jun 2024" ] || fail "the installed program in Spanish: $spanish"

installed=$(cd "$prefix" && find . -type f | sort | tr '\n' ' ')
[ "$installed" = "./bin/quelvandor ./share/locale/es/LC_MESSAGES/quelvandor.mo ./share/man/es/man1/quelvandor.1.gz ./share/man/man1/quelvandor.1.gz " ] ||
    fail "installed files: $installed"

finish "install"
