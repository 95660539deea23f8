#!/usr/bin/env python3
"""Composes the committed PNGs into a game-like scene using only the
manifest's ppu and pivots, so a wrong pivot shows up as a broken figure.
Usage: preview.py OUT.png [day|night]   (needs rsvg-convert)"""

import base64
import json
import math
import os
import subprocess
import sys
import tempfile

# Keep __pycache__ out of the source tree.
sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))
sys.path.insert(0, HERE)
import figure  # noqa: E402

MANIFEST = json.load(open(os.path.join(ASSETS, "sprites", "manifest.json")))
CAM_Y, CAM_H, ASPECT, OUT_H = 23.0, 80.0, 16 / 9, 720


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    return int.from_bytes(head[16:20], "big"), int.from_bytes(head[20:24], "big")


class Scene:
    def __init__(self):
        self.defs, self.body, self.tints = [], [], {}

    def tint(self, rgb):
        if rgb is None:
            return ""
        key = "t%02x%02x%02x" % rgb
        if key not in self.tints:
            r, g, b = (v / 255 for v in rgb)
            self.tints[key] = (f'<filter id="{key}" color-interpolation-filters="sRGB">'
                               f'<feColorMatrix type="matrix" values="{r} 0 0 0 0 0 {g} 0 0 0 '
                               f'0 0 {b} 0 0 0 0 0 1 0"/></filter>')
        return f' filter="url(#{key})"'

    def sprite(self, name, x, y, rot=0.0, flip=False, scale=1.0, tint=None, alpha=1.0):
        e = MANIFEST[name]
        path = os.path.join(ASSETS, e["file"])
        wpx, hpx = png_size(path)
        w, h = wpx / e["ppu"] * scale, hpx / e["ppu"] * scale
        px, py = e["pivot"]
        data = base64.b64encode(open(path, "rb").read()).decode()
        fx = -1 if flip else 1
        self.body.append(
            f'<g transform="translate({x:.3f} {-y:.3f}) rotate({-rot:.2f}) scale({fx} 1)" opacity="{alpha}">'
            f'<image x="{-px * w:.3f}" y="{-(1 - py) * h:.3f}" width="{w:.3f}" height="{h:.3f}" '
            f'preserveAspectRatio="none" href="data:image/png;base64,{data}"{self.tint(tint)}/></g>')

    def svg(self):
        half_w = CAM_H * ASPECT / 2
        vb = f"{-half_w:.3f} {-(CAM_Y + CAM_H / 2):.3f} {2 * half_w:.3f} {CAM_H:.3f}"
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{round(OUT_H * ASPECT)}" height="{OUT_H}" '
                f'viewBox="{vb}"><defs>{"".join(self.tints.values())}</defs>{"".join(self.body)}</svg>')


def player(s, x, facing, shirt, shorts_c, socks, head="head", arm="arm",
           hip_rot=(0.0, 0.0), arm_rot=(0.0, 0.0), lift=0.0, lean=0.0, dark=0.78):
    """Rest rig from figure.py joints; rotations are in degrees towards facing."""
    flip = facing < 0

    def at(joint):
        return x + facing * joint[0], joint[1] + lift

    def shade(rgb):
        return tuple(int(v * dark) for v in rgb)

    # Far limbs first, slightly darker so the two sides read apart.
    s.sprite(arm, *at(figure.SHOULDER), rot=facing * arm_rot[1], flip=flip,
             tint=(int(255 * dark),) * 3)
    s.sprite("sleeve", *at(figure.SHOULDER), rot=facing * arm_rot[1], flip=flip, tint=shade(shirt))
    s.sprite("leg", *at(figure.HIP), rot=facing * hip_rot[1], flip=flip, tint=shade(socks))
    s.sprite("boot", *at(figure.HIP), rot=facing * hip_rot[1], flip=flip, tint=(int(255 * dark),) * 3)
    s.sprite("leg", *at(figure.HIP), rot=facing * hip_rot[0], flip=flip, tint=socks)
    s.sprite("boot", *at(figure.HIP), rot=facing * hip_rot[0], flip=flip)
    s.sprite("shorts", *at(figure.HIP), flip=flip, tint=shorts_c)
    s.sprite("torso", *at(figure.WAIST), rot=facing * lean, flip=flip, tint=shirt)
    s.sprite(head, *at(figure.NECK), flip=flip)
    s.sprite(arm, *at(figure.SHOULDER), rot=facing * arm_rot[0], flip=flip)
    s.sprite("sleeve", *at(figure.SHOULDER), rot=facing * arm_rot[0], flip=flip, tint=shirt)


def main(out, mode):
    s = Scene()
    s.sprite(f"pitch_{mode}", 0, 0)
    for sx in (-42, 42):
        s.sprite("shadow", sx, 0.1)
    s.sprite("shadow", -20, 0.1, scale=0.7)
    player(s, -42, 1, (230, 57, 70), (255, 255, 255), (230, 57, 70), head="head",
           hip_rot=(55, -15), arm_rot=(-35, 30))
    player(s, 42, -1, (29, 53, 87), (29, 53, 87), (255, 210, 63), head="head_c", arm="arm_c",
           hip_rot=(-20, 25), arm_rot=(25, -25), lift=5.0)
    player(s, 10, 1, (255, 255, 255), (20, 20, 20), (255, 255, 255), head="head_d", arm="arm_d")
    player(s, 22, -1, (6, 214, 160), (255, 255, 255), (6, 214, 160), head="head_b", arm="arm_b",
           hip_rot=(-35, 35), arm_rot=(40, -40))
    s.sprite("ball_classic", -20, 12)
    s.sprite("trail_dot", -24, 11, alpha=0.5, scale=0.8)
    s.sprite("trail_dot", -27.5, 10, alpha=0.3, scale=0.6)
    s.sprite("marker", -20, 16.5)
    s.sprite("ball_gold", 0, 30, rot=30)
    s.sprite("hit_spark", -37, 5)
    s.sprite("goal_confetti", -5, 45)
    for i, col in enumerate([(239, 71, 111), (6, 214, 160), (255, 209, 102)]):
        s.sprite("confetti_piece", 5 + 3 * i, 48 - i, rot=30 * i, tint=col)
    s.sprite("goal_left", -57, 0)
    s.sprite("goal_right", 57, 0)
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False) as f:
        f.write(s.svg())
    subprocess.run(["rsvg-convert", f.name, "-o", out], check=True)
    os.unlink(f.name)


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2] if len(sys.argv) > 2 else "day")
