#!/usr/bin/env python3
"""Lays the menu sprites out on the stadium under the menus' dark veil, at
their pixel size, with 9-slice faces also stretched to a wide button and the
tintable ones tinted, so each can be judged as the screens will show it.
Usage: contact_sheet.py OUT.png [day|night [ZOOM]]   (needs rsvg-convert)
ZOOM 0.5 shows roughly the size on a 1280x720 screen."""

import base64
import json
import os
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))
MANIFEST = json.load(open(os.path.join(ASSETS, "sprites", "manifest.json")))

W, GAP = 2080, 28
ROWS = [
    ["logo", "trophy"],
    ["button_green", "button_blue", "button_red", "button_gold", "panel_dark", "button_round",
     "bracket_slot", "bracket_line"],
    ["arrow_left", "arrow_right", "sound_on", "sound_off", "icon_plus", "coin", "ring", "kit_shirt"],
    ["icon_friendly", "icon_daily", "icon_worldcup", "icon_back", "icon_next", "icon_exit",
     "icon_tutorial", "icon_star", "icon_store", "icon_video"],
]
TINTS = {"button_round": (255, 122, 0), "kit_shirt": (230, 57, 70), "bracket_slot": None}


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    return int.from_bytes(head[16:20], "big"), int.from_bytes(head[20:24], "big")


class Sheet:
    def __init__(self):
        self.defs, self.body = [], []

    def data(self, name):
        e = MANIFEST[name]
        path = os.path.join(ASSETS, e["file"])
        return "data:image/png;base64," + base64.b64encode(open(path, "rb").read()).decode(), png_size(path)

    def tint(self, rgb):
        if not rgb:
            return ""
        fid = "t%02x%02x%02x" % rgb
        r, g, b = (v / 255 for v in rgb)
        self.defs.append(f'<filter id="{fid}" color-interpolation-filters="sRGB"><feColorMatrix type="matrix" '
                         f'values="{r} 0 0 0 0 0 {g} 0 0 0 0 0 {b} 0 0 0 0 0 1 0"/></filter>')
        return f' filter="url(#{fid})"'

    def image(self, name, x, y, w=None, h=None, rgb=None):
        href, (pw, ph) = self.data(name)
        w, h = w or pw, h or ph
        self.body.append(f'<image x="{x}" y="{y}" width="{w}" height="{h}" preserveAspectRatio="none" '
                         f'href="{href}"{self.tint(rgb)}/>')

    def sliced(self, name, x, y, w, h, rgb=None):
        """Corners kept, edges and centre stretched, as the game draws it."""
        href, (pw, ph) = self.data(name)
        left, top, right, bottom = MANIFEST[name]["slice"]
        sx = [0, left, pw - right, pw]
        sy = [0, top, ph - bottom, ph]
        dx = [x, x + left, x + w - right, x + w]
        dy = [y, y + top, y + h - bottom, y + h]
        tint = self.tint(rgb)
        for r in range(3):
            for col in range(3):
                self.body.append(
                    f'<svg x="{dx[col]}" y="{dy[r]}" width="{dx[col + 1] - dx[col]}" height="{dy[r + 1] - dy[r]}" '
                    f'viewBox="{sx[col]} {sy[r]} {sx[col + 1] - sx[col]} {sy[r + 1] - sy[r]}" '
                    f'preserveAspectRatio="none"><image width="{pw}" height="{ph}" href="{href}"{tint}/></svg>')

    def label(self, text, x, y, size=18):
        self.body.append(f'<text x="{x}" y="{y}" font-family="DejaVu Sans" font-weight="bold" '
                         f'font-size="{size}" fill="#ffffff" fill-opacity="0.8" text-anchor="middle">{text}</text>')


def main(out, mode, zoom):
    s = Sheet()
    y = GAP
    for row in ROWS:
        x = GAP
        tallest = 0
        for name in row:
            _, (pw, ph) = s.data(name)
            s.image(name, x, y, rgb=TINTS.get(name))
            s.label(name, x + pw / 2, y + ph + 24)
            x += max(pw, 150) + GAP
            tallest = max(tallest, ph)
        y += tallest + 24 + 2 * GAP
    # The faces as the screens use them: wide buttons with text, a big panel.
    x = GAP
    s.sliced("panel_dark", x, y, 560, 300)
    s.label("panel_dark 560x300", x + 280, y + 40, 26)
    bx = x + 40
    for i, name in enumerate(("button_green", "button_blue", "button_red", "button_gold")):
        s.sliced(name, bx + (i % 2) * 250, y + 70 + (i // 2) * 110, 230, 96)
        s.label("PLAY", bx + (i % 2) * 250 + 115, y + 70 + (i // 2) * 110 + 56, 34)
    x += 600
    s.sliced("button_green", x, y, 420, 190)
    s.image("icon_friendly", x + 130, y + 6)
    s.label("FRIENDLY", x + 210, y + 168, 34)
    s.sliced("button_gold", x + 460, y, 420, 190)
    s.image("icon_worldcup", x + 590, y + 6)
    s.label("WORLD CUP", x + 670, y + 168, 34)
    s.sliced("button_blue", x + 920, y, 300, 110)
    s.image("icon_back", x + 930, y, 100, 100)
    s.label("BACK", x + 1110, y + 66, 36)
    s.sliced("bracket_slot", x + 920, y + 150, 150, 112)
    s.image("flag_ar", x + 935, y + 161, 120, 90)
    s.image("ring", x + 1080, y + 140)
    s.image("flag_fr", x + 1090, y + 165, 120, 90)
    s.image("kit_shirt", x + 1240, y + 140, rgb=(29, 53, 87))
    y += 320
    h = y + GAP
    # Stadium behind a veil, as on the menus.
    href, _ = s.data(f"pitch_{mode}")
    bg = (f'<image x="0" y="0" width="{W}" height="{h}" preserveAspectRatio="xMidYMid slice" href="{href}"/>'
          f'<rect width="{W}" height="{h}" fill="#080c1c" fill-opacity="0.62"/>')
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{h}"><defs>{"".join(s.defs)}</defs>'
           f'{bg}{"".join(s.body)}</svg>')
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False) as f:
        f.write(svg)
    subprocess.run(["rsvg-convert", "-z", str(zoom), f.name, "-o", out], check=True)
    os.unlink(f.name)


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2] if len(sys.argv) > 2 else "night",
         float(sys.argv[3]) if len(sys.argv) > 3 else 1.0)
