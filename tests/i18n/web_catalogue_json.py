#!/usr/bin/env python3
"""The web page's catalogue made from a .po file holds every text msgfmt compiles of it, as
Python's gettext reads the compiled catalogue back, and nothing more."""
import gettext
import importlib.util
import sys


def main(script, po, mo):
    location = importlib.util.spec_from_file_location("web_folder", script)
    web_folder = importlib.util.module_from_spec(location)
    location.loader.exec_module(web_folder)
    page = web_folder.catalogue(po, english=False)
    with open(mo, "rb") as compiled:
        oracle = gettext.GNUTranslations(compiled)._catalog
    expected = {}
    for key, text in oracle.items():
        if key == "":
            continue  # the header
        if isinstance(key, tuple):
            expected.setdefault(key[0], []).append((key[1], text))
        else:
            expected[key] = text
    expected = {key: [text for _, text in sorted(value)] if isinstance(value, list) else value
                for key, value in expected.items()}
    missing = sorted(set(expected) - set(page))
    extra = sorted(set(page) - set(expected))
    different = sorted(key for key in set(page) & set(expected) if page[key] != expected[key])
    for name, keys in (("missing", missing), ("extra", extra), ("different", different)):
        for key in keys[:10]:
            print(f"{name}: {key!r}: page {page.get(key)!r}, msgfmt {expected.get(key)!r}")
    if missing or extra or different:
        return 1
    english = web_folder.catalogue(po, english=True)
    if sorted(english) != sorted(page) or any(
            english[key] != (key.split("\x04")[-1]) for key in english if isinstance(english[key], str)):
        print("the English catalogue does not give each text itself")
        return 1
    print(f"{len(page)} texts as msgfmt compiles them")
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
