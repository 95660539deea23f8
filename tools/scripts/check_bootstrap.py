#!/usr/bin/env python3
"""Checks that scripts/bootstrap installs every Debian package that scripts/test names for its
tools. Bootstrap installs without recommended packages, so a package that only arrives as a
recommendation on a full machine (clang's sanitizer runtime once did) must be listed by name.

    tools/scripts/check_bootstrap.py [REPOSITORY]      # exit 0 when the lists agree, else 1
"""
import pathlib
import re
import sys


def bootstrap_packages(text):
    """The words of the `packages=( ... )` array, comments dropped."""
    match = re.search(r"^packages=\((.*?)^\)", text, re.S | re.M)
    if not match:
        raise ValueError("scripts/bootstrap: no packages=( ... ) list")
    words = []
    for line in match.group(1).splitlines():
        words += line.split("#", 1)[0].split()
    return set(words)


def needed_packages(text):
    """The packages scripts/test names: its tool table and the "(Debian package X)" hints."""
    table = re.search(r"<<'TOOLS'\n(.*?)\nTOOLS\n", text, re.S)
    if not table:
        raise ValueError("scripts/test: no <<'TOOLS' table")
    needed = {line.split()[1] for line in table.group(1).splitlines() if line.strip()}
    needed |= set(re.findall(r"\(Debian package ([a-z0-9.+-]+)\)", text))
    needed.discard("$package")
    return needed


def main(argv):
    root = pathlib.Path(argv[1] if len(argv) > 1 else pathlib.Path(__file__).parents[2])
    have = bootstrap_packages((root / "scripts/bootstrap").read_text())
    need = needed_packages((root / "scripts/test").read_text())
    missing = sorted(need - have)
    if missing:
        print("check_bootstrap: scripts/test needs packages scripts/bootstrap does not install: "
              + ", ".join(missing), file=sys.stderr)
        return 1
    print(f"check_bootstrap: all {len(need)} packages scripts/test names are installed by bootstrap")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
