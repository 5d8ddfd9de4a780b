#!/usr/bin/env bash
# `cmake --install` into a folder of its own: the program in bin, the manual pages gzipped in
# share/man/man1 and share/man/es/man1, the Spanish catalogue in share/locale (which the
# installed program finds), the printing module in LIBDIR/quelvandor/modules (lib, or Debian's
# multiarch lib/TRIPLET), the copyright and the changelog in share/doc/quelvandor, the shells'
# completions in share/bash-completion, share/zsh and share/fish, and nothing else beside the
# library's development files (the headers under include/quelvandor, LIBDIR/libquelvandor.* and
# LIBDIR/cmake/Quelvandor, which the library's own test checks) and the Python package under
# lib/python3/dist-packages/quelvandor, which python_install.sh checks.
# Usage: install.sh BUILD_DIR path/to/quelvandor.1 VERSION SOURCE_DIR LIBDIR
source "$(dirname "$0")/checks.sh"
build=$1 page=$2 version=$3 source=$4 libdir=$5
prefix=$work/prefix

cmake --install "$build" --prefix "$prefix" >"$work/log" 2>&1 ||
    fail "cmake --install failed: $(cat "$work/log")"

program=$prefix/bin/quelvandor
[ -x "$program" ] || fail "no program at bin/quelvandor"
[ "$("$program" --version 2>&1)" = "quelvandor $version" ] ||
    fail "the installed program's --version: $("$program" --version 2>&1)"

man_page=$prefix/share/man/man1/quelvandor.1.gz
if gzip -dc "$man_page" >"$work/page" 2>/dev/null; then
    cmp -s "$work/page" "$page" || fail "the installed manual page is not the page of the source"
else
    fail "no gzipped manual page at share/man/man1/quelvandor.1.gz"
fi
gzip -dc "$prefix/share/man/es/man1/quelvandor.1.gz" 2>/dev/null |
    cmp -s - "$(dirname "$page")/es/quelvandor.1" ||
    fail "share/man/es/man1/quelvandor.1.gz is not the Spanish page of the build"

# Moved away from the build, the program reads its catalogue beside it, under share/locale.
spanish=$(LANGUAGE= LC_ALL=es_MX.UTF-8 "$program" day 2024-06-15 2>&1 | head -1)
[ "$spanish" = "fecha: 15 jun 2024" ] || fail "the installed program in Spanish: $spanish"

doc=$prefix/share/doc/quelvandor
cmp -s "$doc/copyright" "$source/packaging/copyright" ||
    fail "share/doc/quelvandor/copyright is not the source's packaging/copyright"
gzip -dc "$doc/changelog.gz" 2>/dev/null | cmp -s - "$source/packaging/changelog" ||
    fail "share/doc/quelvandor/changelog.gz is not the source's packaging/changelog"
# The changelog's latest entry is this version's.
head -n 1 "$source/packaging/changelog" | grep -q "^quelvandor ($version) " ||
    fail "the changelog's latest entry is not version $version: $(head -n 1 "$source/packaging/changelog")"

# The printing module, loaded by the installed program from beside its folder.
"$program" print 2024-02 -o "$work/february.pdf" >"$work/print-log" 2>&1 ||
    fail "the installed program's print: $(cat "$work/print-log")"
[ "$(head -c 5 "$work/february.pdf" 2>/dev/null)" = "%PDF-" ] || fail "print made no PDF"
rm -f "$work/february.pdf"

# The shells' completions, the very scripts the program prints.
for shell_file in bash:bash-completion/completions/quelvandor zsh:zsh/site-functions/_quelvandor \
    fish:fish/vendor_completions.d/quelvandor.fish; do
    "$program" completions "${shell_file%%:*}" | cmp -s - "$prefix/share/${shell_file#*:}" ||
        fail "share/${shell_file#*:} is not what 'completions ${shell_file%%:*}' prints"
done

installed=$(cd "$prefix" && find . -type f ! -path './include/quelvandor/*' \
    ! -path "./$libdir/libquelvandor.*" ! -path "./$libdir/cmake/Quelvandor/*" \
    ! -path './lib/python3/dist-packages/quelvandor/*' | sort | tr '\n' ' ')
[ "$installed" = "./bin/quelvandor ./$libdir/quelvandor/modules/quelvandor-print.so ./share/bash-completion/completions/quelvandor ./share/doc/quelvandor/changelog.gz ./share/doc/quelvandor/copyright ./share/fish/vendor_completions.d/quelvandor.fish ./share/locale/es/LC_MESSAGES/quelvandor.mo ./share/man/es/man1/quelvandor.1.gz ./share/man/man1/quelvandor.1.gz ./share/zsh/site-functions/_quelvandor " ] ||
    fail "installed files: $installed"

finish "install"
