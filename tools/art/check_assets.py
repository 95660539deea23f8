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
    # Menus.
    "arrow_left": (160, 160), "arrow_right": (160, 160), "logo": (900, 260), "trophy": (300, 400),
    "coin": (96, 96), "icon_plus": (96, 96), "sound_on": (128, 128), "sound_off": (128, 128),
    "icon_friendly": (160, 160), "icon_daily": (160, 160), "icon_worldcup": (160, 160),
    "icon_back": (112, 112), "icon_next": (112, 112), "icon_exit": (112, 112),
    "icon_tutorial": (112, 112), "icon_star": (112, 112), "icon_store": (112, 112),
    "icon_settings": (112, 112),
    "icon_video": (112, 112), "button_green": (128, 128), "button_blue": (128, 128),
    "button_red": (128, 128), "button_gold": (128, 128), "button_round": (200, 200),
    "panel_dark": (128, 128), "ring": (140, 140), "kit_shirt": (160, 160),
    "bracket_slot": (120, 90), "bracket_line": (8, 8),
}
# Drawn stretched by the screens, so they must carry 9-slice insets.
SLICED = {"panel", "button", "button_pressed", "panel_dark", "button_green", "button_blue",
          "button_red", "button_gold"}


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
        cut = e.get("slice")
        if cut is None:
            if name in SLICED:
                errors.append(f"{name}: needs a 9-slice \"slice\"")
        elif len(cut) != 4 or min(cut) < 0:
            errors.append(f"{name}: slice {cut} is not [left, top, right, bottom]")
        elif cut[0] + cut[2] >= size[0] or cut[1] + cut[3] >= size[1]:
            errors.append(f"{name}: slice {cut} leaves no middle in {size[0]}x{size[1]}")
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
