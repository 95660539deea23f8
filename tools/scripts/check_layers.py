#!/usr/bin/env python3
"""Checks that includes between the folders of src/ point one way: down the table below.

    tools/scripts/check_layers.py [REPOSITORY]   # exit 0 when every include is allowed, else 1
    tools/scripts/check_layers.py --table        # the table as docs/architecture.md shows it

An include whose first part names a folder of src/ ("ui/UIControl.h") is checked against the
folder of the file that includes it; other includes (<SDL.h>, "box2d/b2_common.h") are not the
project's folders and pass. Each broken rule is one line: file:line, what it includes and
the rule it breaks.
"""
import pathlib
import re
import sys

# Bottom to top. A folder may include itself and the folders on its row, all of them rows above
# it, so the table has no cycle. Folders are not namespaces: profile, tournament and the
# catalogue are all Brivo::Kickline::Catalog.
LAYERS = [
    ("platform", [], "the engine layer: no game knowledge"),
    ("catalog", ["platform"], "the catalogue: teams, balls, pitches, daily fixtures"),
    ("profile", ["catalog", "platform"], "the saved profile and settings, read from the store"),
    ("tournament", ["profile", "catalog", "platform"],
     "the World Cup engine: it reports a result's outcome, the screens act on it"),
    ("presentation", ["platform"], "localised texts, sounds, motion, splash, ads"),
    ("gameplay", ["presentation", "profile", "catalog", "platform"],
     "the match; it switches its screens through MatchScreenRegistry, never ui"),
    ("replay", ["gameplay", "presentation", "profile", "catalog", "platform"],
     "match recordings: recorder, format, the kept ones"),
    ("ui", ["gameplay", "presentation", "tournament", "profile", "catalog", "platform"],
     "the screens and their kit"),
    ("scenes", ["ui", "gameplay", "presentation", "tournament", "profile", "catalog",
                "platform"], "scene builders, templates, the profile loader"),
    ("app", ["scenes", "ui", "replay", "gameplay", "presentation", "tournament", "profile",
             "catalog", "platform"], "main(), the command line, the game loop, automation"),
]

# Inside the engine layer: (folder, folder it must never include, why).
ENGINE_RULES = [
    ("platform/widgets", "platform/render", "render draws the widgets, not the reverse"),
]

SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc", ".inl"}
INCLUDE = re.compile(r'^\s*#\s*include\s*["<]([^">]+)[">]')


def check_table(layers=LAYERS):
    """Problems of the table itself: a row naming a folder that is not below it."""
    problems, below = [], set()
    for folder, allowed, _ in layers:
        for other in allowed:
            if other not in below:
                problems.append(f"check_layers: the table lets {folder} include {other}, "
                                "which is not a row below it")
        below.add(folder)
    return problems


def includes(path):
    """(line number, included path) of each include of a file, quoted or angled: src/ is on the
    include path, so <ui/UIControl.h> would find the screens too."""
    with open(path, encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            match = INCLUDE.match(line)
            if match:
                yield number, match.group(1)


def check_tree(root, layers=LAYERS, engine_rules=ENGINE_RULES):
    """One line per include of src/ that the table or the engine's rules forbid, and per folder
    of src/ the table does not place."""
    src = pathlib.Path(root) / "src"
    allowed = {folder: set(others) | {folder} for folder, others, _ in layers}
    rows = {folder: others for folder, others, _ in layers}
    problems = []
    folders = sorted(p.name for p in src.iterdir() if p.is_dir())
    for folder in folders:
        if folder not in allowed:
            problems.append(f"src/{folder}: a folder the layer table does not place; add its row "
                            "to tools/scripts/check_layers.py and docs/architecture.md")
    for path in sorted(src.rglob("*")):
        if path.suffix not in SOURCE_SUFFIXES or not path.is_file():
            continue
        relative = path.relative_to(root).as_posix()
        inside = path.relative_to(src).as_posix()
        folder = inside.split("/", 1)[0]
        if folder not in allowed:
            continue
        for number, included in includes(path):
            target = included.split("/", 1)[0]
            if target not in allowed or "/" not in included:
                continue
            if target not in allowed[folder]:
                rule = f"{folder} may include only itself"
                if rows[folder]:
                    rule += " and " + ", ".join(rows[folder])
                problems.append(f'{relative}:{number}: {folder} includes {target} ("{included}"); '
                                f"{rule}")
                continue
            for inner, never, why in engine_rules:
                if inside.startswith(inner + "/") and included.startswith(never + "/"):
                    problems.append(f'{relative}:{number}: {inner} includes {never} '
                                    f'("{included}"): {why}')
    return problems


def markdown_table(layers=LAYERS, engine_rules=ENGINE_RULES):
    """The table for docs/architecture.md, top layer first."""
    lines = ["| folder | may include (besides itself) | what it is |", "|---|---|---|"]
    for folder, others, what in reversed(layers):
        lines.append(f"| `src/{folder}/` | {', '.join(others) or 'no game folder'} | {what} |")
    lines.append("")
    for inner, never, why in engine_rules:
        lines.append(f"Inside the engine, `src/{inner}/` never includes `src/{never}/`: {why}.")
    return "\n".join(lines) + "\n"


def main(argv):
    if len(argv) > 1 and argv[1] == "--table":
        sys.stdout.write(markdown_table())
        return 0
    root = pathlib.Path(argv[1] if len(argv) > 1 else pathlib.Path(__file__).parents[2])
    problems = check_table() + check_tree(root)
    if problems:
        print("check_layers: includes that point up the layers (docs/architecture.md, "
              "\"Layers\"):", file=sys.stderr)
        for line in problems:
            print("  " + line, file=sys.stderr)
        return 1
    print(f"check_layers: every include of {root / 'src'} points down the {len(LAYERS)} layers")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
