#!/usr/bin/env python3
"""Cross-checks assets/sprites/manifest.json against the PNGs on disk: every
entry's file exists with the expected size, every PNG is listed, pivots lie
on the image. Exit 1 on any mismatch."""
import json
import os
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")

# Sizes other code relies on (px).
EXPECTED = {
    "pitch_day": (1560, 570), "pitch_night": (1560, 570),
    "goal_left": (120, 276), "goal_right": (120, 276),
    "ball_classic": (60, 60), "ball_gold": (60, 60),
    "pad_left": (160, 160), "pad_right": (160, 160), "pad_jump": (160, 160),
    "pad_shot_low": (160, 160), "pad_shot_high": (160, 160),
    "pause": (128, 128), "panel": (96, 96), "button": (96, 96),
}


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    return int.from_bytes(head[16:20], "big"), int.from_bytes(head[20:24], "big")


def main():
    manifest = json.load(open(os.path.join(ASSETS, "sprites", "manifest.json")))
    errors = []
    listed = set()
    for name, e in manifest.items():
        path = os.path.join(ASSETS, e["file"])
        listed.add(os.path.normpath(path))
        if not os.path.isfile(path):
            errors.append(f"{name}: missing {e['file']}")
            continue
        try:
            size = png_size(path)
        except ValueError as exc:
            errors.append(f"{name}: {exc}")
            continue
        if name in EXPECTED and size != EXPECTED[name]:
            errors.append(f"{name}: {size[0]}x{size[1]}, expected {EXPECTED[name][0]}x{EXPECTED[name][1]}")
        if name.startswith("flag_") and size != (120, 90):
            errors.append(f"{name}: {size[0]}x{size[1]}, expected 120x90")
        px, py = e["pivot"]
        if not (0 <= px <= 1 and 0 <= py <= 1):
            errors.append(f"{name}: pivot {e['pivot']} outside the image")
        if not e.get("ppu", 0) > 0:
            errors.append(f"{name}: bad ppu")
        for k in e.get("slice", []):
            if 2 * k > min(size):
                errors.append(f"{name}: slice {k} too big for {size}")
    for sub in ("sprites", "flags"):
        d = os.path.join(ASSETS, sub)
        for f in sorted(os.listdir(d)):
            p = os.path.normpath(os.path.join(d, f))
            if f.endswith(".png") and p not in listed:
                errors.append(f"{sub}/{f}: not in manifest")
    for err in errors:
        print(err, file=sys.stderr)
    print(f"manifest: {len(manifest)} entries, {len(errors)} problems")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
