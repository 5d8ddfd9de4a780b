#!/usr/bin/env bash
# The message catalogues: po/quelvandor.pot as xgettext extracts it from the sources today, and
# every language's .po complete for it (each text translated, none fuzzy, the formats kept),
# in letters that code page 437 can show on the screens.
# Usage: catalogue.sh path/to/po EXTRACTED_TEMPLATE
source "$(dirname "$0")/checks.sh"
po=$1 extracted=$2

# The creation date is the one line that changes with every extraction.
without_date() { grep -v '^"POT-Creation-Date: ' "$1"; }
if ! diff <(without_date "$po/quelvandor.pot") <(without_date "$extracted") >"$work/diff"; then
    fail "po/quelvandor.pot is out of date with the sources (cmake --build --preset ci --target update_translations):
$(head -40 "$work/diff")"
fi

for catalogue in "$po"/*.po; do
    language=$(basename "$catalogue" .po)
    if ! msgfmt --check --statistics -o /dev/null "$catalogue" 2>"$work/statistics"; then
        fail "$language: msgfmt --check: $(cat "$work/statistics")"
    elif ! grep -Eq '^[0-9]+ translated messages?\.$' "$work/statistics"; then
        fail "$language: not every text is translated: $(cat "$work/statistics")"
    fi
    msgcmp "$catalogue" "$extracted" >"$work/missing" 2>&1 ||
        fail "$language: texts of the sources without their translation: $(head -20 "$work/missing")"
    grep -q '^#~' "$catalogue" && fail "$language: holds texts the sources no longer have"
    # Every line of the file, texts and comments alike, as code page 437.
    iconv -f UTF-8 -t IBM437 "$catalogue" >/dev/null 2>"$work/letters" ||
        fail "$language: a letter code page 437 cannot show: $(head -5 "$work/letters")"
done

finish "catalogue"
