#!/usr/bin/env python3
"""Check that a font covers what the game draws: basic Latin plus the
Arabic presentation forms used by pre-shaped Persian text.
Usage: check_font.py FONT [FONT...]   (exit 1 if any font misses something)"""
import subprocess
import sys

def ranges(*pairs):
    out = set()
    for a, b in pairs:
        out.update(range(a, b + 1))
    return out

LATIN = ranges((0x20, 0x7E))
# Isolated/final/initial/medial forms of every Persian letter, lam-alef
# ligatures, and the Arabic letters Persian text borrows.
PERSIAN_FORMS = ranges(
    (0xFE80, 0xFEFC),          # hamza .. lam-alef (Presentation Forms B)
    (0xFB56, 0xFB59),          # peh
    (0xFB7A, 0xFB7D),          # tcheh
    (0xFB8A, 0xFB8B),          # jeh
    (0xFB8E, 0xFB95),          # keheh, gaf
    (0xFBFC, 0xFBFF),          # farsi yeh
)
PERSIAN_EXTRA = ranges((0x06F0, 0x06F9), (0x060C, 0x060C), (0x061F, 0x061F))
# FE80..FEFC has a few unassigned points; only assigned ones are needed.
UNASSIGNED = {0xFEFD, 0xFEFE}

def charset(path):
    text = subprocess.run(["fc-query", "--format=%{charset}\n", path],
                          check=True, capture_output=True, text=True).stdout
    cps = set()
    for tok in text.split():
        if "-" in tok:
            a, b = tok.split("-")
            cps.update(range(int(a, 16), int(b, 16) + 1))
        else:
            cps.add(int(tok, 16))
    return cps

def missing(cps, need):
    return sorted(c for c in need - UNASSIGNED if c not in cps)

def main(paths):
    bad = False
    for path in paths:
        cps = charset(path)
        report = []
        for name, need in (("latin", LATIN), ("persian-forms", PERSIAN_FORMS),
                           ("persian-digits/punct", PERSIAN_EXTRA)):
            miss = missing(cps, need)
            if miss:
                bad = True
                shown = " ".join(f"U+{c:04X}" for c in miss[:12])
                more = f" (+{len(miss) - 12})" if len(miss) > 12 else ""
                report.append(f"  {name}: MISSING {len(miss)}: {shown}{more}")
            else:
                report.append(f"  {name}: ok ({len(need)})")
        print(path)
        print("\n".join(report))
    return 1 if bad else 0

if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
