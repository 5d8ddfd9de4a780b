#!/usr/bin/env bash
# Every TRANSLATORS: comment of the sources reaches the template: xgettext keeps one only when it
# stands right above the line of the _(), C_(), N_() or translated_plural() it describes, and
# drops it without a word otherwise. Each comment is compared whole, its lines joined.
# Usage: translator_comments.sh SOURCE_DIR EXTRACTED_TEMPLATE
source "$(dirname "$0")/checks.sh"
source_dir=$1 extracted=$2

# One line a comment: its lines from TRANSLATORS: on, up to the first line that is no comment
# or that opens another.
(cd "$source_dir" && find src -name '*.cpp' -o -name '*.hpp' | sort) |
    while read -r file; do
        awk -v file="$file" '
            function flush() { if (text != "") print text "\t" file ":" line; text = "" }
            /^[ \t]*\/\/ TRANSLATORS:/ {
                flush(); line = FNR
                text = $0; sub(/^[ \t]*\/\/ /, "", text); next
            }
            text != "" && /^[ \t]*\/\// {
                rest = $0; sub(/^[ \t]*\/\/[ \t]*/, "", rest); text = text " " rest; next
            }
            { flush() }
            END { flush() }' "$source_dir/$file"
    done >"$work/sources"
awk '
    function flush() { if (text != "") print text; text = "" }
    /^#\. TRANSLATORS:/ { flush(); text = substr($0, 4); next }
    text != "" && /^#\. / { text = text " " substr($0, 4); next }
    { flush() }
    END { flush() }' "$extracted" | sort -u >"$work/template"

cut -f1 "$work/sources" | sort -u >"$work/source-texts"
sources=$(wc -l <"$work/source-texts") template=$(wc -l <"$work/template")
[ "$sources" -gt 0 ] || fail "no TRANSLATORS: comment found under $source_dir/src"
if [ "$sources" -ne "$template" ]; then
    fail "$sources TRANSLATORS: comments in the sources, $template in the template"
fi
# Named with their place, to be moved right above their message.
comm -23 "$work/source-texts" "$work/template" | while IFS= read -r lost; do
    echo "FAIL: not in the template: $(grep -F -- "$lost" "$work/sources" | head -1 | cut -f2): $lost"
done
lost=$(comm -23 "$work/source-texts" "$work/template" | wc -l)
failures=$((failures + lost))

finish "translator comment"
