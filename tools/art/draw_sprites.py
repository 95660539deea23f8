#!/usr/bin/env python3
"""Writes every sprite's SVG into SVG_DIR and assets/sprites/manifest.json.
Usage: draw_sprites.py SVG_DIR.  Rasterising is done by make_all.sh; the
SVGs are intermediate (this script is the source), so keep them out of git.  Pivots are fractions of width/height
from the bottom-left, computed from the same joints the drawings use."""

import json
import os
import re
import sys

# Keep __pycache__ out of the source tree.
sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import figure  # noqa: E402
import icons  # noqa: E402
import menu  # noqa: E402
import pitch  # noqa: E402
import props  # noqa: E402
import ui  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
MANIFEST = os.path.join(ROOT, "assets", "sprites", "manifest.json")
UI_PPU = 100
PICTURES = ("splash_1", "splash_2", "tutorial_pad", "tutorial_keys", "loading_1", "loading_2",
            "loading_3", "loading_4", "loading_hint", "square")


def sprites():
    """(name, canvas, ppu, pivot in canvas units or fraction, extra)."""
    out = []

    def add(name, c, pivot_world=None, pivot_frac=None, mirror=False, **extra):
        piv = pivot_frac if pivot_frac is not None else c.pivot(*pivot_world)
        out.append(dict(name=name, canvas=c, ppu=c.ppu if c.ppu != 1 else UI_PPU,
                        pivot=piv, mirror=mirror, extra=extra))

    for night in (False, True):
        # Pivot = world (0, 0): pitch centre on the grass line.
        # Drawn without blending: the antialiased edge rows are not quite opaque.
        add("pitch_night" if night else "pitch_day", pitch.make(night), (0.0, 0.0), opaque=True)
    g = props.goal()
    add("goal_right", g, (props.MOUTH_X, 0.0))
    piv = g.pivot(props.MOUTH_X, 0.0)
    add("goal_left", g, pivot_frac=[round(1 - piv[0], 6), piv[1]], mirror=True)
    add("ball_classic", props.ball_classic(), (0.0, 0.0))
    add("ball_gold", props.ball_gold(), (0.0, 0.0))

    add("head", figure.head("a"), figure.NECK)
    for v in "bcd":
        add(f"head_{v}", figure.head(v), figure.NECK)
    add("torso", figure.torso(), figure.WAIST)
    add("shorts", figure.shorts(), figure.HIP)
    add("leg", figure.leg(), figure.HIP)
    add("boot", figure.leg(boot_only=True), figure.HIP)
    add("arm", figure.arm("a"), figure.SHOULDER)
    for v in "bcd":
        add(f"arm_{v}", figure.arm(v), figure.SHOULDER)
    add("sleeve", figure.sleeve(), figure.SHOULDER)

    add("hit_spark", props.hit_spark(), (0.0, 0.0))
    add("goal_confetti", props.goal_confetti(), (0.0, 0.0))
    add("confetti_piece", props.confetti_piece(), (0.0, 0.0))
    add("trail_dot", props.trail_dot(), (0.0, 0.0))
    add("shadow", props.shadow(), (0.0, 0.0))
    add("marker", props.marker(), (0.0, 0.0))

    for name in ("pad_left", "pad_right", "pad_jump", "pad_shot_low", "pad_shot_high", "pause"):
        add(name, getattr(ui, name)(), pivot_frac=[0.5, 0.5])
    add("panel", ui.panel(), pivot_frac=[0.5, 0.5], slice=[24, 24, 24, 24])
    add("button", ui.button(), pivot_frac=[0.5, 0.5], slice=[24, 24, 24, 24])
    add("button_pressed", ui.button(pressed=True), pivot_frac=[0.5, 0.5], slice=[24, 24, 24, 24])

    # Menus.
    for colour in ui.FACES:
        add(f"button_{colour}", ui.face_button(colour), pivot_frac=[0.5, 0.5], slice=ui.FACE_SLICE)
    add("panel_dark", ui.panel_dark(), pivot_frac=[0.5, 0.5], slice=[32, 32, 32, 32])
    for name in ("button_round", "arrow_left", "arrow_right", "icon_plus", "sound_on", "sound_off"):
        add(name, getattr(ui, name)(), pivot_frac=[0.5, 0.5])
    for name in ("icon_friendly", "icon_daily", "icon_worldcup", "icon_back", "icon_next", "icon_exit",
                 "icon_tutorial", "icon_star", "icon_store", "icon_video", "icon_settings"):
        add(name, getattr(icons, name)(), pivot_frac=[0.5, 0.5])
    for name in ("logo", "trophy", "coin", "ring", "kit_shirt", "bracket_line"):
        add(name, getattr(menu, name)(), pivot_frac=[0.5, 0.5])
    add("bracket_slot", menu.bracket_slot(), pivot_frac=[0.5, 0.5], slice=[20, 20, 20, 20])
    return out


def flag_codes():
    text = open(os.path.join(ROOT, "tools", "flags", "make_flags.sh")).read()
    m = re.search(r"^CODES=\(([^)]*)\)", text, re.M)
    return m.group(1).split()


def mirrored(svg_text, width_px):
    """Same drawing flipped left-right (viewBox kept)."""
    m = re.search(r'viewBox="([-\d.]+) ([-\d.]+) ([-\d.]+) ([-\d.]+)"', svg_text)
    x0, w = float(m.group(1)), float(m.group(3))
    head, _, rest = svg_text.partition("\n")
    body, _, tail = rest.rpartition("</svg>")
    return (f'{head}\n<g transform="translate({2 * x0 + w:.4f} 0) scale(-1 1)">\n'
            f"{body}</g>\n</svg>\n")


def main(svg_dir):
    os.makedirs(svg_dir, exist_ok=True)
    os.makedirs(os.path.dirname(MANIFEST), exist_ok=True)
    manifest = {}
    listing = []
    for s in sprites():
        c = s["canvas"]
        text = c.text()
        if s["mirror"]:
            text = mirrored(text, c.w_px)
        with open(os.path.join(svg_dir, s["name"] + ".svg"), "w") as f:
            f.write(text)
        entry = {"file": f"sprites/{s['name']}.png", "ppu": s["ppu"], "pivot": s["pivot"]}
        entry.update(s["extra"])
        manifest[s["name"]] = entry
        listing.append(f"{s['name']} {c.w_px} {c.h_px}")
    for code in flag_codes():
        manifest[f"flag_{code}"] = {"file": f"flags/{code}.png", "ppu": UI_PPU, "pivot": [0.5, 0.5]}
    # The menus' backdrop: the day stadium dimmed once at load (a tinted copy per frame costs
    # the software renderer milliseconds).
    manifest["menu_backdrop"] = dict(manifest["pitch_day"], tint=[0.4, 0.42, 0.48])
    # The night stadium the same way, behind set-up and loading before a night match.
    manifest["menu_backdrop_night"] = dict(manifest["pitch_night"], tint=[0.4, 0.42, 0.48])
    # The start-up and tutorial pictures, drawn by pictures.py, and the plain square that fades
    # and bars are drawn with.
    for name in PICTURES:
        manifest[name] = {"file": f"pictures/{name}.png", "ppu": UI_PPU, "pivot": [0.5, 0.5]}
    with open(MANIFEST, "w") as f:
        json.dump(manifest, f, indent=2)
        f.write("\n")
    # make_all.sh reads "name width height" lines to rasterise.
    print("\n".join(listing))


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(sys.argv[1])
