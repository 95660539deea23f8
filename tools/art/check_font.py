#!/usr/bin/env python3
"""Check that fonts hold every character the game shows (tools/art/font_chars.py: the texts,
printable ASCII, both sets of digits, the Persian forms the shaper makes of the letters used).
Usage: check_font.py ASSETS FONT [FONT...]   (exit 1 if any font misses something)"""
import sys

from fontTools.ttLib import TTFont

import font_chars


def main(argv):
    if len(argv) < 3:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    assets, fonts = argv[1], argv[2:]
    need = font_chars.needed(assets)
    # The first text that shows each character, to say where a missing one comes from.
    where = {}
    for file, text in font_chars.shown_texts(assets):
        for ch in text:
            where.setdefault(ord(ch), f"{file}: \"{text}\"")
    bad = False
    for path in fonts:
        cmap = TTFont(path, lazy=True).getBestCmap()
        missing = sorted(c for c in need if c not in cmap)
        if not missing:
            print(f"{path}: ok ({len(need)} characters)")
            continue
        bad = True
        print(f"{path}: MISSING {len(missing)}")
        for c in missing:
            print(f"  U+{c:04X} {where.get(c, '(always needed)')}")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
