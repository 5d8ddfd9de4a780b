#!/usr/bin/env bash
# The Python module as `cmake --install` puts it, its component alone: the package folder
# quelvandor under lib/python3/dist-packages with the extension, its Python, the stub and
# py.typed, and nothing else; the Python it was built for imports it from there, away from the
# build, and reads a day with it.
# Usage: python_install.sh BUILD_DIR PYTHON
source "$(dirname "$0")/checks.sh"
build=$1 python=$2
prefix=$work/prefix

cmake --install "$build" --prefix "$prefix" --component python >"$work/log" 2>&1 ||
    fail "cmake --install --component python failed: $(cat "$work/log")"

package=lib/python3/dist-packages/quelvandor
installed=$(cd "$prefix" && find . -type f | sort | tr '\n' ' ')
extension=$(cd "$prefix" && ls $package/_quelvandor.*.so 2>/dev/null)
[ "$installed" = "./$package/__init__.py ./$package/__init__.pyi ./$extension ./$package/py.typed " ] ||
    fail "installed files: $installed"

day=$(cd "$work" && PYTHONPATH="$prefix/lib/python3/dist-packages" PYTHONDONTWRITEBYTECODE=1 \
    "$python" -c 'import quelvandor; d = quelvandor.day("2024-06-15"); print(quelvandor.__file__, d.number, d.sign_name)' 2>&1)
[ "$day" = "$prefix/$package/__init__.py 3 malinalli" ] || fail "the installed module: $day"

finish "python_install"
