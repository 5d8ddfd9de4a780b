#!/usr/bin/env bash
# The Debian package: its name, its files with their owners and modes, a stripped program,
# the control fields, the dependencies among them as dpkg-shlibdeps found them, and lintian's
# verdict: no error and no warning, and with the hardening flags on, none of its notes that a
# hardening feature is missing.
# Usage: package.sh path/to/CPackConfig.cmake VERSION path/to/lintian HARDENING(ON/OFF)
source "$(dirname "$0")/checks.sh"
config=$1 version=$2 lintian=$3 hardening=$4

(cd "$work" && cpack --config "$config" -G DEB -B "$work" >"$work/log" 2>&1) ||
    fail "cpack failed: $(cat "$work/log")"
package=$work/quelvandor_${version}_$(dpkg --print-architecture).deb
if [ ! -f "$package" ]; then
    fail "no $(basename "$package"); made: $(cd "$work" && ls ./*.deb 2>/dev/null)"
    finish "package"
fi

dpkg-deb -c "$package" >"$work/contents"
for entry in '-rwxr-xr-x root/root .* ./usr/bin/quelvandor$' \
    '-rw-r--r-- root/root .* ./usr/share/man/man1/quelvandor.1.gz$' \
    '-rw-r--r-- root/root .* ./usr/lib/quelvandor/modules/quelvandor-print.so$' \
    '-rw-r--r-- root/root .* ./usr/share/doc/quelvandor/copyright$' \
    '-rw-r--r-- root/root .* ./usr/share/doc/quelvandor/changelog.gz$' \
    '-rw-r--r-- root/root .* ./usr/share/man/es/man1/quelvandor.1.gz$' \
    '-rw-r--r-- root/root .* ./usr/share/locale/es/LC_MESSAGES/quelvandor.mo$' \
    '-rw-r--r-- root/root .* ./usr/share/bash-completion/completions/quelvandor$' \
    '-rw-r--r-- root/root .* ./usr/share/zsh/site-functions/_quelvandor$' \
    '-rw-r--r-- root/root .* ./usr/share/fish/vendor_completions.d/quelvandor.fish$'; do
    grep -q -- "$entry" "$work/contents" || fail "the package lacks '$entry': $(cat "$work/contents")"
done

# The library and its development files are no part of it: a shared library would want a
# package of its own.
grep -E '\./usr/include/|libquelvandor|/cmake/' "$work/contents" &&
    fail "the package holds the library's development files"

dpkg-deb -x "$package" "$work/root"
readelf --sections "$work/root/usr/bin/quelvandor" | grep -q '\.debug_' &&
    fail "the packaged program is not stripped"
# Unpacked anywhere, the program reads the catalogue of its own tree.
spanish=$(LANGUAGE= LC_ALL=es_MX.UTF-8 "$work/root/usr/bin/quelvandor" day 2024-06-15 2>&1 | head -1)
[ "$spanish" = "fecha: 15 jun 2024" ] || fail "the packaged program in Spanish: $spanish"

field() { dpkg-deb -f "$package" "$1"; }
[ "$(field Package)" = quelvandor ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Section)" = utils ] || fail "Section: $(field Section)"
grep -q '<.*@.*>' <<<"$(field Maintainer)" || fail "Maintainer: $(field Maintainer)"
# The libraries as dpkg-shlibdeps found them, and the time zones and the font the program
# reads.
dependencies=$(field Depends | sed 's/, /\n/g')
for dependency in '^libc6 (>= ' '^libcairo2 (>= ' '^libpango-1.0-0 (>= ' \
    '^libpangocairo-1.0-0 (>= ' '^tzdata' '^fonts-dejavu-core'; do
    grep -q "$dependency" <<<"$dependencies" || fail "Depends has no '$dependency': $(field Depends)"
done
[ -n "$(field Description)" ] || fail "no Description"

# Every tag lintian gives, its informational ones included; the run as root is only noted.
"$lintian" --info --display-info "$package" >"$work/lintian" 2>"$work/lintian-err" ||
    [ -s "$work/lintian" ] || fail "lintian failed: $(cat "$work/lintian-err")"
grep -E '^[EW]: ' "$work/lintian" | while read -r tag; do echo "FAIL: lintian: $tag"; done
problems=$(grep -cE '^[EW]: ' "$work/lintian")
failures=$((failures + problems))
if [ "$hardening" = ON ] && grep -q 'hardening-no-' "$work/lintian"; then
    fail "lintian finds hardening missing: $(grep 'hardening-no-' "$work/lintian")"
fi

finish "package"
