#!/usr/bin/env bash
# The Debian package made twice without SOURCE_DATE_EPOCH: the same bytes, every file dated by
# the changelog's latest entry; a SOURCE_DATE_EPOCH given dates them instead.
# Usage: package_reproducible.sh path/to/CPackConfig.cmake path/to/changelog
source "$(dirname "$0")/checks.sh"
config=$1 changelog=$2

make_package() { # FOLDER, then the environment's changes
    local folder=$work/$1
    mkdir -p "$folder"
    (cd "$folder" && env "${@:2}" cpack --config "$config" -G DEB -B "$folder" >"$folder/log" 2>&1) ||
        fail "cpack failed: $(cat "$folder/log")"
    echo "$folder"/*.deb
}

# The dates of the package's files, one a line, as tar gives them.
file_dates() { dpkg-deb --fsys-tarfile "$1" | tar -tv --full-time | awk '{print $4 " " $5}' | sort -u; }

first=$(make_package first -u SOURCE_DATE_EPOCH)
second=$(make_package second -u SOURCE_DATE_EPOCH)
cmp -s "$first" "$second" || fail "two packages made without SOURCE_DATE_EPOCH differ"
expected=$(date -u -d "@$(dpkg-parsechangelog -l "$changelog" -STimestamp)" '+%Y-%m-%d %H:%M:%S')
[ "$(file_dates "$first")" = "$expected" ] ||
    fail "files not dated $expected (the changelog's): $(file_dates "$first" | tr '\n' ' ')"

given=$(make_package given SOURCE_DATE_EPOCH=1700000000)
[ "$(file_dates "$given")" = "2023-11-14 22:13:20" ] ||
    fail "SOURCE_DATE_EPOCH=1700000000 not taken: $(file_dates "$given" | tr '\n' ' ')"

finish "reproducible package"
