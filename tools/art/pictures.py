#!/usr/bin/env python3
"""Draws the full-screen pictures of the start-up and the tutorial from the committed
sprites (so they always match the game's art) into assets/pictures/:
splash_1 (day stadium, the logo), splash_2 (night stadium, the cup), tutorial_pad (the
on-screen pad) and tutorial_keys (the keyboard), the loading screen's loading_1 to 4 and
loading_hint, plus the plain white square the fades and bars are drawn with.  Usage: pictures.py   (needs rsvg-convert and pngquant; optipng when installed)

The full-screen pictures are made opaque (a seam between two shapes would otherwise let the
screen behind show through) and quantised to 256 colours: a third of the size, and they decode
several times faster, which is most of the start-up's first picture."""

import os
import shutil
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import preview  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
OUT = os.path.join(ROOT, "assets", "pictures")
W, H = 1600, 900          # 16:9; the game shows the middle of it on other shapes
CAM_Y, CAM_H = 23.0, 80.0
HALF_W = CAM_H * 16 / 9 / 2

RED = (230, 57, 70)
NAVY = (29, 53, 87)
GOLD = (255, 210, 63)
WHITE = (255, 255, 255)
TEAL = (6, 214, 160)


class Picture(preview.Scene):
    """A preview scene with extra plain shapes, framed 1600x900 unless told otherwise:
    `view` (x0, y_bottom, width, height) in world units and `size` in pixels."""

    def __init__(self, view=None, size=(W, H)):
        super().__init__()
        self.view = view or (-HALF_W, CAM_Y - CAM_H / 2, 2 * HALF_W, CAM_H)
        self.size = size

    def shape(self, svg):
        self.body.append(svg)

    def veil(self, alpha):
        self.shape(f'<rect x="{-HALF_W}" y="{-(CAM_Y + CAM_H / 2)}" width="{2 * HALF_W}" '
                   f'height="{CAM_H}" fill="#0b1020" opacity="{alpha}"/>')

    def svg(self):
        x0, y0, w, h = self.view
        vb = f"{x0:.3f} {-(y0 + h):.3f} {w:.3f} {h:.3f}"
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.size[0]}" '
                f'height="{self.size[1]}" '
                f'viewBox="{vb}"><defs>{"".join(self.tints.values())}</defs>'
                f'{"".join(self.body)}</svg>')


def key_cap(p, x, y, size, glyph=None, arrow=0):
    """A keyboard key centred at (x, y) world units, y up; arrow -1/1 draws ◀/▶."""
    h = size
    w = size
    top = -(y + h / 2)
    p.shape(f'<rect x="{x - w / 2 + 0.4}" y="{top + 0.9}" width="{w}" height="{h}" rx="1.6" '
            f'fill="#000" opacity="0.35"/>')
    p.shape(f'<rect x="{x - w / 2}" y="{top}" width="{w}" height="{h}" rx="1.6" fill="#f4f1e8" '
            f'stroke="#2b2f3a" stroke-width="0.45"/>')
    p.shape(f'<rect x="{x - w / 2 + 0.9}" y="{top + 0.7}" width="{w - 1.8}" height="{h - 2.4}" '
            f'rx="1.1" fill="#ffffff"/>')
    if arrow:
        s = size * 0.28
        pts = [(x - arrow * s, y + s), (x + arrow * s, y), (x - arrow * s, y - s)]
        p.shape('<polygon points="' + " ".join(f"{a:.2f},{-b:.2f}" for a, b in pts) +
                '" fill="#1d3557"/>')
    if glyph:
        p.shape(f'<text x="{x}" y="{-(y - size * 0.22)}" font-family="DejaVu Sans" '
                f'font-weight="bold" font-size="{size * 0.62}" text-anchor="middle" '
                f'fill="#1d3557">{glyph}</text>')


def ball_arc(p, x0, y0, x1, y1, lift, colour):
    """A dashed flight path from (x0, y0) to (x1, y1) bulging up by `lift`."""
    mx, my = (x0 + x1) / 2, max(y0, y1) + lift
    p.shape(f'<path d="M {x0} {-y0} Q {mx} {-my} {x1} {-y1}" fill="none" stroke="{colour}" '
            f'stroke-width="0.7" stroke-dasharray="1.6 1.2" stroke-linecap="round"/>')


def splash_1(view=None, size=(W, H)):
    p = Picture(view, size)
    p.sprite("pitch_day", 0, 0)
    p.veil(0.25)
    for sx in (-30, 30):
        p.sprite("shadow", sx, 0.1)
    preview.player(p, -30, 1, RED, WHITE, RED, hip_rot=(55, -15), arm_rot=(-35, 30))
    preview.player(p, 30, -1, NAVY, NAVY, GOLD, head="head_c", arm="arm_c",
                   hip_rot=(-20, 25), arm_rot=(25, -25), lift=5.0)
    p.sprite("ball_classic", -14, 14)
    p.sprite("trail_dot", -18, 12.5, alpha=0.5, scale=0.8)
    p.sprite("trail_dot", -21.5, 11, alpha=0.3, scale=0.6)
    p.sprite("goal_left", -57, 0)
    p.sprite("goal_right", 57, 0)
    p.sprite("logo", 0, 46, scale=6.0)
    return p


def splash_2(view=None, size=(W, H)):
    p = Picture(view, size)
    p.sprite("pitch_night", 0, 0)
    p.veil(0.35)
    p.sprite("trophy", 0, 33, scale=8.0)
    for i, (x, y, col) in enumerate([(-22, 50, RED), (-14, 56, TEAL), (14, 55, GOLD),
                                     (22, 49, WHITE), (-30, 42, GOLD), (30, 43, TEAL),
                                     (-8, 60, WHITE), (8, 59, RED)]):
        p.sprite("confetti_piece", x, y, rot=35 * i, tint=col, scale=1.6)
    p.sprite("goal_confetti", -36, 40)
    p.sprite("goal_confetti", 36, 40)
    for sx in (-34, 34):
        p.sprite("shadow", sx, 0.1)
    preview.player(p, -34, 1, RED, WHITE, RED, arm_rot=(-150, 150), lift=2.0)
    preview.player(p, 34, -1, NAVY, NAVY, GOLD, head="head_c", arm="arm_c",
                   arm_rot=(-150, 150), lift=2.0)
    p.sprite("ball_gold", 0, 3)
    return p


def tutorial_pad(view=None, size=(W, H)):
    """The pad as the match lays it out: run at the bottom left, jump and the two shots at the
    bottom right, each with what it does drawn above it."""
    p = Picture(view, size)
    p.sprite("pitch_day", 0, 0)
    p.veil(0.45)
    p.sprite("shadow", -6, 0.1)
    preview.player(p, -6, 1, RED, WHITE, RED, hip_rot=(30, -30), arm_rot=(-30, 30), lift=9.0)
    p.sprite("ball_classic", 10, 22)
    ball_arc(p, 4, 12, 10, 22, 6, "#ffd23f")
    pads = [("pad_left", -58, "#ffffff"), ("pad_right", -42, "#ffffff"),
            ("pad_jump", 30, "#7bdff2"), ("pad_shot_low", 45, "#ffd23f"),
            ("pad_shot_high", 60, "#ff8fa3")]
    for name, x, _ in pads:
        p.sprite(name, x, -7, scale=7.5)
    # A finger on the jump button and on the right arrow.
    p.sprite("ring", 30, -7, scale=9.0, tint=(123, 223, 242))
    p.sprite("ring", -42, -7, scale=9.0, tint=(255, 255, 255))
    # What each group does: arrows for running, an arc for the jump, two shot paths.
    p.shape('<path d="M -60 -6.5 L -40 -6.5" stroke="#ffffff" stroke-width="0" />')
    ball_arc(p, 26, 4, 34, 4, 7, "#7bdff2")
    p.shape('<line x1="40" y1="-5" x2="50" y2="-3.5" stroke="#ffd23f" stroke-width="0.8" '
            'stroke-dasharray="1.6 1.2" stroke-linecap="round"/>')
    ball_arc(p, 55, 3, 66, 9, 6, "#ff8fa3")
    return p


def tutorial_keys(view=None, size=(W, H)):
    p = Picture(view, size)
    p.sprite("pitch_night", 0, 0)
    p.veil(0.5)
    p.sprite("shadow", 0, 0.1)
    preview.player(p, 0, 1, NAVY, NAVY, GOLD, head="head_c", arm="arm_c",
                   hip_rot=(55, -15), arm_rot=(-35, 30))
    p.sprite("ball_classic", 9, 2.2)
    size = 11.0
    key_cap(p, -52, 0, size, arrow=-1)
    key_cap(p, -38, 0, size, arrow=1)
    key_cap(p, 30, 0, size, glyph="B")
    key_cap(p, 44, 0, size, glyph="M")
    key_cap(p, 58, 0, size, glyph="N")
    # Above each key what it does: run both ways, jump, a low hard shot, a high one.
    p.shape('<path d="M -58 -12 L -32 -12" stroke="#ffffff" stroke-width="0.9" '
            'marker-end="none"/>')
    for x, d in ((-58, -1), (-32, 1)):
        pts = [(x + d * 2.5, 12), (x - d * 0.5, 13.8), (x - d * 0.5, 10.2)]
        p.shape('<polygon points="' + " ".join(f"{a:.2f},{-b:.2f}" for a, b in pts) +
                '" fill="#ffffff"/>')
    ball_arc(p, 26, 9, 34, 9, 7, "#7bdff2")
    p.shape('<line x1="39" y1="-9" x2="50" y2="-10.5" stroke="#ffd23f" stroke-width="0.9" '
            'stroke-dasharray="1.6 1.2" stroke-linecap="round"/>')
    ball_arc(p, 53, 8, 64, 14, 6, "#ff8fa3")
    return p


# The loading screen's pictures: nearly square crops (its left 55 % of the screen) of the
# scenes above, and a tall card of the controls for its right side.
SQUARE = (880, 900)
SQUARE_W = CAM_H * SQUARE[0] / SQUARE[1]


def crop(make, cx):
    return make((cx - SQUARE_W / 2, CAM_Y - CAM_H / 2, SQUARE_W, CAM_H), SQUARE)


def loading_hint():
    """Each keyboard key beside the touch button that does the same, in a column."""
    w, h = 50.0, 63.0
    p = Picture((-w / 2, 0.0, w, h), (800, 1008))
    p.shape(f'<rect x="{-w / 2}" y="{-h}" width="{w}" height="{h}" fill="#101a33"/>')
    p.shape(f'<rect x="{-w / 2 + 1.5}" y="{-h + 1.5}" width="{w - 3}" height="{h - 3}" rx="3" '
            f'fill="none" stroke="#ffd23f" stroke-width="0.5" opacity="0.6"/>')
    # The bottom tenth stays clear: the loading bar runs across it.
    rows = [(53.0, dict(arrow=-1), "pad_left"), (42.5, dict(arrow=1), "pad_right"),
            (32.0, dict(glyph="B"), "pad_jump"), (21.5, dict(glyph="M"), "pad_shot_low"),
            (11.0, dict(glyph="N"), "pad_shot_high")]
    for y, key, pad in rows:
        key_cap(p, -11.0, y, 8.5, **key)
        p.shape(f'<text x="0" y="{-(y - 1.4)}" font-family="DejaVu Sans" font-weight="bold" '
                f'font-size="4.5" text-anchor="middle" fill="#ffffff">=</text>')
        p.sprite(pad, 11.0, y, scale=5.4)
    return p


def square(path):
    """An 8x8 white PNG, written by hand so it needs no drawing tool."""
    import struct
    import zlib

    def chunk(tag, data):
        c = struct.pack(">I", len(data)) + tag + data
        return c + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + b"\xff\xff\xff\xff" * 8 for _ in range(8))
    png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 8, 8, 8, 6, 0, 0, 0)) +
           chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
    with open(path, "wb") as f:
        f.write(png)


def shrink(path, opaque):
    """Quantises `path` in place (kept as drawn when pngquant cannot hold the quality)."""
    if opaque:
        subprocess.run(["pngquant", "--quality", "85-100", "--speed", "1", "--strip",
                        "--force", "--skip-if-larger", "--output", path, path], check=False)
    if shutil.which("optipng"):
        subprocess.run(["optipng", "-quiet", "-o2", "-strip", "all", path], check=True)


def main():
    if not shutil.which("pngquant"):
        sys.exit("pictures.py: missing pngquant (apt-get install pngquant)")
    os.makedirs(OUT, exist_ok=True)
    for name, make in (("splash_1", splash_1), ("splash_2", splash_2),
                       ("tutorial_pad", tutorial_pad), ("tutorial_keys", tutorial_keys),
                       ("loading_1", lambda: crop(splash_1, -12.0)),
                       ("loading_2", lambda: crop(splash_2, 0.0)),
                       ("loading_3", lambda: crop(tutorial_pad, -2.0)),
                       ("loading_4", lambda: crop(splash_2, -30.0)),
                       ("loading_hint", loading_hint)):
        with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False) as f:
            f.write(make().svg())
        out = os.path.join(OUT, name + ".png")
        opaque = name != "loading_hint"  # the hint panel is drawn over the loading screen
        background = ["--background-color", "#1d3557"] if opaque else []
        subprocess.run(["rsvg-convert", *background, f.name, "-o", out], check=True)
        os.unlink(f.name)
        shrink(out, opaque)
    square(os.path.join(OUT, "square.png"))
    print("pictures written to", OUT)


if __name__ == "__main__":
    main()
