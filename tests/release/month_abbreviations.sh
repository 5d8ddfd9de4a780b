#!/usr/bin/env bash
# A month's abbreviation is a text of its own: a catalogue that gives one of another length
# than the English four cells (December's three) has it shown as it stands, on the month's
# screen and in the day's date line, where the program beside it reads that catalogue.
# Usage: month_abbreviations.sh path/to/quelvandor path/to/msgfmt
source "$(dirname "$0")/checks.sh"
program=$1 msgfmt=$2

# Installed as in a prefix of its own, the program reads share/locale beside its folder.
mkdir -p "$work/bin" "$work/share/locale/es/LC_MESSAGES"
cp "$program" "$work/bin/quelvandor"
cat >"$work/abbreviations.po" <<'CATALOGUE'
msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"

msgctxt "month abbreviation"
msgid "Jan "
msgstr "en"

msgctxt "month abbreviation"
msgid "Feb "
msgstr "feb."

msgctxt "month abbreviation"
msgid "Sept"
msgstr "sept."

msgctxt "month abbreviation"
msgid "Dec"
msgstr "dic. "
CATALOGUE
"$msgfmt" --check -o "$work/share/locale/es/LC_MESSAGES/quelvandor.mo" "$work/abbreviations.po" ||
    fail "msgfmt failed"

# The English line with the English abbreviation in its place: the rest of the line is the
# catalogue's English too, as it has no other text.
check() {
    local english=$1 translation=$2 arguments=("${@:3}")
    local shown
    shown=$(LANGUAGE= LC_ALL=C.UTF-8 "$work/bin/quelvandor" "${arguments[@]}" 2>&1 | head -1)
    local expected=${shown/"$english"/"$translation"}
    local translated
    translated=$(LANGUAGE= LC_ALL=es_MX.UTF-8 "$work/bin/quelvandor" "${arguments[@]}" 2>&1 | head -1)
    [ "$translated" = "$expected" ] ||
        fail "${arguments[*]}: '$translated', not '$expected' (English: '$shown')"
}
check "Jan " "en" month 2024-01
check "Feb " "feb." month 2025-02
check "Sept" "sept." month 2024-09
check "Dec" "dic. " month 2024-12
check "Jan " "en" day 2024-01-15
check "Sept" "sept." day 2024-09-15
check "Dec" "dic. " day 2026-12-24
# A month the catalogue leaves alone keeps its English.
check "June" "June" month 2024-06

finish "month abbreviation"
