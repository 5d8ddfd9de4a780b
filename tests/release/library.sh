#!/usr/bin/env bash
# The library as others get it: `cmake --install` puts libquelvandor.so (its soname of the major
# version), libquelvandor.a, the headers under include/quelvandor and the CMake package in
# place; the shared library needs neither the terminal's libraries, cairo and Pango nor the
# command line's CLI11; and a program of its own, found by find_package(Quelvandor) in that
# prefix alone, is built against each, runs, and gives what the program gives.
# Usage: library.sh BUILD_DIR SOURCE_DIR VERSION path/to/quelvandor GENERATOR MAKE_PROGRAM
#        CXX_COMPILER CXX_FLAGS EXE_LINKER_FLAGS BUILD_TYPE
source "$(dirname "$0")/checks.sh"
build=$1 source=$2 version=$3 program=$4 generator=$5 make_program=$6
compiler=$7 cxx_flags=$8 linker_flags=$9 build_type=${10} libdir=${11:-lib}
prefix=$work/prefix

cmake --install "$build" --prefix "$prefix" >"$work/log" 2>&1 ||
    fail "cmake --install failed: $(cat "$work/log")"
shared=$prefix/$libdir/libquelvandor.so.$version
for file in "$shared" $libdir/libquelvandor.so.0 $libdir/libquelvandor.so $libdir/libquelvandor.a \
    include/quelvandor/calendar/day_place.hpp include/quelvandor/i18n/translate.hpp \
    include/quelvandor/time/sun_hours.hpp include/quelvandor/reports/day_search.hpp \
    include/quelvandor/formats/day_json.hpp $libdir/cmake/Quelvandor/QuelvandorConfig.cmake \
    $libdir/cmake/Quelvandor/QuelvandorConfigVersion.cmake \
    $libdir/cmake/Quelvandor/QuelvandorTargets.cmake; do
    [[ $file = /* ]] || file=$prefix/$file
    [ -e "$file" ] || fail "not installed: ${file#"$prefix"/}"
done
# Headers only: the sources stay behind.
stray=$(cd "$prefix" && find include -type f ! -name '*.hpp')
[ -z "$stray" ] || fail "not headers, under include: $stray"

if [ -f "$shared" ]; then
    readelf --dynamic "$shared" >"$work/dynamic"
    grep -q 'Library soname: \[libquelvandor\.so\.0\]' "$work/dynamic" ||
        fail "the soname: $(grep soname "$work/dynamic")"
    for library in ncurses tinfo cairo pango CLI; do
        grep -i 'NEEDED' "$work/dynamic" | grep -qi "$library" &&
            fail "libquelvandor.so needs $library: $(grep NEEDED "$work/dynamic")"
    done
    nm --dynamic --demangle "$shared" >"$work/symbols"
    grep -q 'quelvandor::place_of_day\|quelvandor::day_json' "$work/symbols" ||
        fail "libquelvandor.so defines no day_json"
    grep -q 'CLI::' "$work/symbols" && fail "libquelvandor.so holds CLI11: $(grep -m3 'CLI::' "$work/symbols")"
    grep -Eq ' U (setupterm|tigetstr|tputs|cairo_|pango_)' "$work/symbols" &&
        fail "libquelvandor.so asks for the terminal's or cairo's: $(grep -Em3 ' U (setupterm|tigetstr|tputs|cairo_|pango_)' "$work/symbols")"
fi

# The registry of packages could name the build folder: only the prefix is searched.
consumer=$work/consumer
if ! cmake -S "$source/tests/release/consumer" -B "$consumer" -G "$generator" \
    -DCMAKE_MAKE_PROGRAM="$make_program" -DCMAKE_CXX_COMPILER="$compiler" \
    -DCMAKE_CXX_FLAGS="$cxx_flags" -DCMAKE_EXE_LINKER_FLAGS="$linker_flags" \
    -DCMAKE_BUILD_TYPE="$build_type" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF >"$work/configure" 2>&1; then
    fail "the consumer does not configure: $(tail -20 "$work/configure")"
    finish "library"
fi
found=$(sed -n 's/^Quelvandor_DIR:PATH=//p' "$consumer/CMakeCache.txt")
[ "$found" = "$prefix/$libdir/cmake/Quelvandor" ] || fail "find_package found Quelvandor in $found"
if ! cmake --build "$consumer" >"$work/build" 2>&1; then
    fail "the consumer does not build: $(tail -30 "$work/build")"
    finish "library"
fi
# Its headers and libraries come from the prefix, none from the source or the build folder.
grep -rlF -e "$source/src" -e "$build" "$consumer" --include='*.ninja' --include='*.make' \
    --include='*.txt' --include='*.rsp' >"$work/leaks" 2>/dev/null
[ -s "$work/leaks" ] && fail "the consumer's build reads the project's own folders: $(cat "$work/leaks")"

ldd "$consumer/day_of_shared" >"$work/libraries" 2>&1
grep -q "libquelvandor\.so\.0 => $prefix/$libdir/libquelvandor\.so\.0 " "$work/libraries" ||
    fail "day_of_shared does not load the installed library: $(grep -i quelvandor "$work/libraries")"
ldd "$consumer/day_of_static" | grep -q libquelvandor &&
    fail "day_of_static loads a libquelvandor"

{ echo "11 cozcaquahtli"; "$program" day 2026-12-24 --rule caso --json; } >"$work/expected"
for built in day_of_shared day_of_static; do
    if ! "$consumer/$built" >"$work/$built.out" 2>&1; then
        fail "$built failed: $(cat "$work/$built.out")"
    elif ! diff "$work/expected" "$work/$built.out" >"$work/diff"; then
        fail "$built printed other than the program's day: $(head -20 "$work/diff")"
    fi
done

finish "library"
