#!/usr/bin/env bash
# The Debian packages as a sponsor builds them, from a clean clone of the committed tree:
# source and binary packages by dpkg-buildpackage, twice, in two folders, once with
# SOURCE_DATE_EPOCH unset and once set to the changelog's date, giving the same .deb bytes;
# lintian's verdict on the .changes (no error, no warning); the packages' files and fields;
# DEB_BUILD_OPTIONS (nocheck nostrip noopt) honoured by a third, binary-only build; both
# packages installed (and the library's, where the build makes them), the autopkgtests run on
# them, and all purged, leaving no package and no file behind. Installs what it lacks with
# apt-get, so it runs as root or with sudo (CI runs it after the rest of the suite: some
# minutes).
# Usage: debian_packages.sh [SOURCE_DIR]
source "$(dirname "$0")/checks.sh"
set -o pipefail
source_dir=$(git -C "${1:-$(dirname "$0")/../..}" rev-parse --show-toplevel)
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
apt() { DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get -y -qq "$@" >>"$work/apt.log" 2>&1; }
architecture=$(dpkg --print-architecture)
changelog=$source_dir/debian/changelog
version=$(dpkg-parsechangelog -l "$changelog" -SVersion)
upstream=${version%-*}
changelog_date=$(dpkg-parsechangelog -l "$changelog" -STimestamp)
# Every binary package of the source: quelvandor and quelvandor-print, the library's and the
# Python module's.
mapfile -t packages < <(sed -n 's/^Package: *//p' "$source_dir/debian/control")

# A clone of HEAD in FOLDER/quelvandor-UPSTREAM, its upstream tarball made by `git archive`
# without debian/ beside it, and dpkg-buildpackage run there with the rest of the arguments
# (environment assignments, then its own options).
build() {
    local folder=$1
    shift
    mkdir -p "$folder"
    git clone -q "$source_dir" "$folder/quelvandor-$upstream" || return 1
    git -C "$folder/quelvandor-$upstream" archive --format=tar --prefix="quelvandor-$upstream/" HEAD \
        -- . ':(exclude)debian' | xz -6 >"$folder/quelvandor_$upstream.orig.tar.xz" || return 1
    (cd "$folder/quelvandor-$upstream" && env -u SOURCE_DATE_EPOCH "$@") >"$folder/build.log" 2>&1
}

# What the builds need: the Build-Depends, read from the source's control file.
apt update || fail "apt-get update failed: $(tail -5 "$work/apt.log")"
apt build-dep "$source_dir" || fail "the build dependencies: $(tail -5 "$work/apt.log")"
apt install build-essential debhelper autopkgtest lintian ||
    fail "the packaging tools: $(tail -5 "$work/apt.log")"

build "$work/one" dpkg-buildpackage -us -uc ||
    fail "the first build failed: $(tail -20 "$work/one/build.log")"
build "$work/two" SOURCE_DATE_EPOCH="$changelog_date" dpkg-buildpackage -us -uc ||
    fail "the second build failed: $(tail -20 "$work/two/build.log")"
changes=$work/one/quelvandor_${version}_$architecture.changes
[ -f "$changes" ] || { fail "no $(basename "$changes")"; finish "Debian package"; }
for file in "quelvandor_$version.dsc" "quelvandor_$upstream.orig.tar.xz" \
    "quelvandor_$version.debian.tar.xz"; do
    [ -f "$work/one/$file" ] || fail "no source package file $file"
done

# The same bytes from either build, the debug symbols' packages included.
debs=$(cd "$work/one" && ls ./*.deb | sort)
for deb in $debs; do
    if cmp -s "$work/one/$deb" "$work/two/$deb"; then
        echo "same bytes: ${deb#./} ($(sha256sum <"$work/one/$deb" | cut -c1-16))"
    else
        fail "$deb differs between the two builds"
    fi
done
[ "$(cd "$work/two" && ls ./*.deb | sort)" = "$debs" ] || fail "the builds made different packages"

# lintian on everything the upload holds; every tag shown, none an error or a warning.
lintian -I --pedantic "$changes" >"$work/lintian" 2>"$work/lintian-err" ||
    [ -s "$work/lintian" ] || [ ! -s "$work/lintian-err" ] ||
    fail "lintian failed: $(cat "$work/lintian-err")"
echo "lintian -I --pedantic: $(wc -l <"$work/lintian") tag(s)"
sed 's/^/    /' "$work/lintian"
grep -E '^[EW]: ' "$work/lintian" | while read -r tag; do echo "FAIL: lintian: $tag"; done
failures=$((failures + $(grep -cE '^[EW]: ' "$work/lintian")))

deb() { echo "$work/one/${1}_${version}_$architecture.deb"; }
field() { dpkg-deb -f "$(deb "$1")" "$2"; }
for package in "${packages[@]}" quelvandor-dbgsym quelvandor-print-dbgsym python3-quelvandor-dbgsym; do
    [ -f "$(deb "$package")" ] || fail "no $package package"
done
# xz, the archive's compression, rather than CPack's gzip.
members=$(ar t "$(deb quelvandor)")
grep -qx 'data.tar.xz' <<<"$members" || fail "quelvandor's members: $members"
dpkg-deb -c "$(deb quelvandor)" >"$work/contents"
for path in ./usr/bin/quelvandor ./usr/share/man/man1/quelvandor.1.gz \
    ./usr/share/man/es/man1/quelvandor.1.gz ./usr/share/locale/es/LC_MESSAGES/quelvandor.mo \
    ./usr/share/doc/quelvandor/copyright ./usr/share/doc/quelvandor/changelog.Debian.gz \
    ./usr/share/doc/quelvandor/changelog.gz; do
    grep -q " $path\$" "$work/contents" || fail "quelvandor lacks $path"
done
grep -q 'quelvandor-print\.so$' "$work/contents" && fail "quelvandor holds the printing module"
print_contents=$(dpkg-deb -c "$(deb quelvandor-print)")
grep -q " ./usr/lib/[^/]*/quelvandor/modules/quelvandor-print.so$" <<<"$print_contents" ||
    fail "quelvandor-print lacks the module: $print_contents"
grep -Eq 'libcairo|libpango|fonts-dejavu' <<<"$(field quelvandor Depends)" &&
    fail "quelvandor depends on the printing's libraries: $(field quelvandor Depends)"
[ "$(field quelvandor Recommends)" = "quelvandor-print (= $version)" ] ||
    fail "quelvandor Recommends: $(field quelvandor Recommends)"
for dependency in libcairo2 libpango-1.0-0 fonts-dejavu-core "quelvandor (= $version)"; do
    grep -qF "$dependency" <<<"$(field quelvandor-print Depends)" ||
        fail "quelvandor-print Depends lacks $dependency: $(field quelvandor-print Depends)"
done
# The Python module for the system's Python 3, depending on it through dh-python.
python_contents=$(dpkg-deb -c "$(deb python3-quelvandor)")
for path in __init__.py __init__.pyi py.typed '_quelvandor\.cpython-[0-9]*-[^/]*\.so'; do
    grep -q " \./usr/lib/python3/dist-packages/quelvandor/$path\$" <<<"$python_contents" ||
        fail "python3-quelvandor lacks quelvandor/$path: $python_contents"
done
grep -q 'python3' <<<"$(field python3-quelvandor Depends)" ||
    fail "python3-quelvandor Depends lacks python3: $(field python3-quelvandor Depends)"
grep -q '\.example>' <<<"$(field quelvandor Maintainer)" &&
    echo "note: the Maintainer is still the placeholder: $(field quelvandor Maintainer)"

# A third build, binary only, with what a developer asks of DEB_BUILD_OPTIONS: no tests, no
# optimization, the program left with its symbols and so no debug symbols' package.
build "$work/plain" DEB_BUILD_OPTIONS="nocheck nostrip noopt" dpkg-buildpackage -us -uc -b ||
    fail "the build with nocheck nostrip noopt failed: $(tail -20 "$work/plain/build.log")"
grep -q 'Test project' "$work/plain/build.log" && fail "nocheck: the tests ran"
ls "$work/plain"/*-dbgsym_*.deb >/dev/null 2>&1 && fail "nostrip: there are debug symbols' packages"
dpkg-deb -x "$work/plain/quelvandor_${version}_$architecture.deb" "$work/plain/root"
readelf --debug-dump=info "$work/plain/root/usr/bin/quelvandor" 2>/dev/null |
    grep -m1 DW_AT_producer >"$work/producer"
grep -q -- ' -O0' "$work/producer" || fail "noopt: the program was built $(cat "$work/producer")"
grep -Eq -- ' -O2( |$)' "$work/producer" && fail "noopt: -O2 still given: $(cat "$work/producer")"
dpkg-deb -x "$(deb quelvandor)" "$work/one/root"
readelf --debug-dump=info "$work/one/root/usr/bin/quelvandor" 2>/dev/null | grep -q . &&
    fail "the program of the default build is not stripped"
# The hardening: the compiler's flags as the debug symbols record them (the preprocessor's
# _FORTIFY_SOURCE as the build's log shows it, since they do not), and in the program full
# RELRO, immediate binding and a position-independent executable; lintian above finds any
# function left unfortified.
dpkg-deb -x "$(deb quelvandor-dbgsym)" "$work/one/dbgsym"
program_debug=$(find "$work/one/dbgsym/usr/lib/debug" -name '*.debug' -size +100k | head -1)
readelf --debug-dump=info "$program_debug" 2>/dev/null | grep -m1 DW_AT_producer >"$work/producer"
for flag in -O2 -g -fstack-protector-strong -fstack-clash-protection; do
    grep -q -- " $flag" "$work/producer" || fail "the build lacks $flag: $(cat "$work/producer")"
done
program=$work/one/root/usr/bin/quelvandor
grep -E -- '-c [^ ]*/src/app/main\.cpp$' "$work/one/build.log" | grep -q -- ' -D_FORTIFY_SOURCE=2 ' ||
    fail "main.cpp was not compiled with -D_FORTIFY_SOURCE=2"
readelf --program-headers "$program" | grep -q GNU_RELRO || fail "the program has no RELRO"
readelf --dynamic "$program" | grep -Eq 'BIND_NOW|FLAGS.*NOW' || fail "the program binds lazily"
readelf --file-header "$program" | grep -q 'DYN ' || fail "the program is not position-independent"

# Installed beside what the machine had, tested there, and gone again without a trace.
installed_packages() {
    dpkg-query -W -f='${db:Status-Status} ${binary:Package} ${Version}\n' | grep -v '^not-installed ' | sort
}
installed_packages >"$work/before"
apt install $(for package in "${packages[@]}"; do deb "$package"; done) ||
    fail "installing the packages: $(tail -5 "$work/apt.log")"
[ "$(quelvandor --version 2>&1)" = "quelvandor $upstream" ] ||
    fail "the installed program's --version: $(quelvandor --version 2>&1)"
quelvandor print 2024-02 -o "$work/february.pdf" >"$work/print.log" 2>&1 ||
    fail "the installed print: $(cat "$work/print.log")"
[ "$(head -c 5 "$work/february.pdf" 2>/dev/null)" = "%PDF-" ] || fail "the installed print made no PDF"
dpkg -L "${packages[@]}" | sort -u >"$work/installed-files"

"${sudo[@]}" autopkgtest --output-dir "$work/autopkgtest" \
    "$work/one/quelvandor_$version.dsc" -- null >"$work/autopkgtest.log" 2>&1
status=$?
sed -n '/^autopkgtest \[[0-9:]*\]: @@@@@@@@@@@@@@@@@@@@ summary/,$p' "$work/autopkgtest.log" |
    sed 's/^/    /'
[ "$status" -eq 0 ] || fail "the autopkgtests: status $status: $(tail -30 "$work/autopkgtest.log")"

apt purge "${packages[@]}" || fail "purging the packages: $(tail -5 "$work/apt.log")"
# The dependencies the packages brought in go with them.
installed_packages >"$work/after"
brought=$(comm -13 "$work/before" "$work/after" | cut -d' ' -f2)
[ -z "$brought" ] || apt purge $brought || fail "purging $brought: $(tail -5 "$work/apt.log")"
installed_packages >"$work/after"
cmp -s "$work/before" "$work/after" ||
    fail "the packages installed differ from before: $(diff "$work/before" "$work/after")"
while read -r path; do
    [ -f "$path" ] || [ -L "$path" ] || continue
    fail "left behind: $path"
done <"$work/installed-files"
for folder in /usr/lib/*/quelvandor /usr/share/doc/quelvandor /usr/share/doc/quelvandor-print \
    /etc/quelvandor; do
    [ -e "$folder" ] && fail "left behind: $folder"
done

finish "Debian package"
