#!/usr/bin/env python3
"""Makes the web page's folder: the page's files from web/, the library compiled to
WebAssembly, i18n/LANGUAGE.json from the message catalogues, and the service worker with the
list of every file it keeps and a cache name that changes with their contents."""
import argparse
import ast
import hashlib
import json
import pathlib
import shutil


def po_entries(path):
    """Each entry of a .po file as a dict of its keywords, comments under "#"."""
    entries, entry, last = [], {}, None
    for raw in pathlib.Path(path).read_text(encoding="utf-8").splitlines() + [""]:
        line = raw.strip()
        if not line:
            if entry:
                entries.append(entry)
            entry, last = {}, None
        elif line.startswith("#"):
            entry.setdefault("#", []).append(line)
        elif line.startswith('"'):
            entry[last] += ast.literal_eval(line)
        else:
            keyword, _, text = line.partition(" ")
            last = keyword
            entry[keyword] = ast.literal_eval(text)
    return entries


def catalogue(path, english):
    """msgid (msgctxt joined by \\x04) to msgstr, a plural's forms as a list; fuzzy and
    untranslated texts left out. The English catalogue gives each text itself."""
    texts = {}
    for entry in po_entries(path):
        if not entry.get("msgid") or any("fuzzy" in c for c in entry.get("#", [])):
            continue
        key = entry["msgid"]
        if "msgctxt" in entry:
            key = entry["msgctxt"] + "\x04" + key
        if "msgid_plural" in entry:
            forms = [entry["msgid"], entry["msgid_plural"]] if english else \
                [entry[k] for k in sorted(k for k in entry if k.startswith("msgstr["))]
            if all(forms):
                texts[key] = forms
        elif english:
            texts[key] = entry["msgid"]
        elif entry.get("msgstr"):
            texts[key] = entry["msgstr"]
    return texts


def main():
    arguments = argparse.ArgumentParser()
    arguments.add_argument("--page", required=True)
    arguments.add_argument("--po", required=True)
    arguments.add_argument("--library", required=True, help="quelvandor.js, .wasm beside it")
    arguments.add_argument("--output", required=True)
    given = arguments.parse_args()

    page, output = pathlib.Path(given.page), pathlib.Path(given.output)
    if output.exists():
        shutil.rmtree(output)
    shutil.copytree(page, output)
    library = pathlib.Path(given.library)
    for built in (library, library.with_suffix(".wasm")):
        shutil.copy2(built, output / built.name)
    (output / "i18n").mkdir(exist_ok=True)
    for language, english in (("en", True), (pathlib.Path(given.po).stem, False)):
        (output / "i18n" / f"{language}.json").write_text(
            json.dumps(catalogue(given.po, english), ensure_ascii=False, sort_keys=True,
                       indent=0), encoding="utf-8")

    worker = output / "sw.js"
    kept = sorted(p.relative_to(output).as_posix() for p in output.rglob("*")
                  if p.is_file() and p != worker)
    digest = hashlib.sha256()
    for name in kept:
        digest.update(name.encode() + b"\0" + (output / name).read_bytes())
    text = worker.read_text(encoding="utf-8")
    text = text.replace('"@VERSION@"', json.dumps(digest.hexdigest()[:16]))
    text = text.replace('["@FILES@"]', json.dumps(["./"] + kept))
    worker.write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
