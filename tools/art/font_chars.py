#!/usr/bin/env python3
"""The characters the game's font must hold: everything its texts show (every language's
table and names, the catalogue's names, the layouts' literal texts), printable ASCII (the
code's own texts: scores, counts, timers), both sets of digits, Persian punctuation, and for
every Persian letter the texts use, each presentation form the offline shaper can turn it
into, so a retranslated text that puts a used letter at another place in a word still draws.

    font_chars.py [ASSETS]     one code point a line (U+XXXX), sorted; pyftsubset's
                               --unicodes-file reads this
"""
import json
import pathlib
import sys
import unicodedata

ROOT = pathlib.Path(__file__).resolve().parents[2]

ASCII = set(range(0x20, 0x7F))
PERSIAN_DIGITS = set(range(0x06F0, 0x06FA))
PUNCTUATION = {0x060C, 0x061B, 0x061F}  # Persian comma, semicolon, question mark
LAM_ALEF = (0xFEF5, 0xFEFC)  # lam with alef madda, hamza above/below, alef
FORMS = [c for r in ((0xFB50, 0xFDFF), (0xFE70, 0xFEFC)) for c in range(r[0], r[1] + 1)]


def strings(node):
    """Every string value of a JSON document (keys are names, never shown)."""
    if isinstance(node, str):
        yield node
    elif isinstance(node, list):
        for item in node:
            yield from strings(item)
    elif isinstance(node, dict):
        for value in node.values():
            yield from strings(value)


def literals(node):
    """The texts layouts show as written (a label's "literal")."""
    if isinstance(node, list):
        for item in node:
            yield from literals(item)
    elif isinstance(node, dict):
        if isinstance(node.get("literal"), str):
            yield node["literal"]
        for value in node.values():
            yield from literals(value)


def shown_texts(assets):
    """(file, text) for each text the game shows from its data."""
    assets = pathlib.Path(assets)
    files = sorted(assets.glob("Languages/*/strings.json")) + \
        sorted(assets.glob("Languages/*/catalog.json")) + [assets / "catalog.json"]
    for file in files:
        for text in strings(json.loads(file.read_text(encoding="utf-8"))):
            yield file, text
    for file in sorted(assets.glob("ui/screens/*.json")):
        for text in literals(json.loads(file.read_text(encoding="utf-8"))):
            yield file, text


def decomposition(c):
    """(tag, base letters) of a presentation form, e.g. ("<final>", [0x0628])."""
    parts = unicodedata.decomposition(chr(c)).split()
    if not parts or not parts[0].startswith("<"):
        return None, []
    return parts[0], [int(p, 16) for p in parts[1:]]


def letters_of(c):
    """The Arabic-block letters a character stands for (itself when it is one)."""
    if 0x0600 <= c <= 0x06FF:
        return [c]
    if 0xFB50 <= c <= 0xFEFC:
        return decomposition(c)[1]
    return []


def persian_forms(letters):
    """Every presentation form the shaper makes of `letters`: each letter's isolated, final,
    initial and medial forms, and the lam-alef ligatures (the only ligatures it makes)."""
    out = set()
    for c in FORMS:
        tag, bases = decomposition(c)
        if tag not in ("<isolated>", "<final>", "<initial>", "<medial>"):
            continue
        single = len(bases) == 1 and 0x0621 <= bases[0] <= 0x06FF
        lam_alef = LAM_ALEF[0] <= c <= LAM_ALEF[1]
        if (single or lam_alef) and all(b in letters for b in bases):
            out.add(c)
    return out


def needed(assets):
    """The code points the font must hold."""
    shown = {ord(ch) for _, text in shown_texts(assets) for ch in text}
    letters = {b for c in shown for b in letters_of(c)}
    need = ASCII | PERSIAN_DIGITS | PUNCTUATION | shown | persian_forms(letters)
    # Joiners and direction marks steer shaping and are never drawn.
    return {c for c in need if unicodedata.category(chr(c)) not in ("Cc", "Cf")}


def main(argv):
    assets = argv[1] if len(argv) > 1 else ROOT / "assets"
    for c in sorted(needed(assets)):
        print(f"U+{c:04X}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
