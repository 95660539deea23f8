#!/usr/bin/env python3
"""Writes the Android launcher icons: the classic ball on a striped pitch, from the same
drawings as the game's sprites, at the launcher sizes of each screen density.
Usage: launcher_icon.py   (needs rsvg-convert; optipng shrinks them when installed)"""

import os
import shutil
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import pitch  # noqa: E402
import props  # noqa: E402
from svg import Canvas, embed  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
RES = os.path.join(ROOT, "android", "app", "src", "main", "res")
# Launcher icon edge in pixels per density bucket (48 dp).
SIZES = {"mdpi": 48, "hdpi": 72, "xhdpi": 96, "xxhdpi": 144, "xxxhdpi": 192}


def icon():
    grass_a, grass_b = pitch.DAY["grass_a"], pitch.DAY["grass_b"]
    c = Canvas(-5, -5, 5, 5, 19.2)
    clip = c.clip(['<rect x="-5" y="-5" width="10" height="10" rx="1.9" ry="1.9"/>'])
    stripes = [f'<rect x="-5" y="-5" width="10" height="10" fill="{grass_a}"/>']
    for i in range(5):
        stripes.append(f'<rect x="{-5 + 2 * i}" y="-5" width="1" height="10" fill="{grass_b}"/>')
    # The half-way line and centre circle, as on the pitch.
    stripes.append('<line x1="0" y1="-5" x2="0" y2="5" stroke="#ffffff" stroke-opacity="0.85" '
                   'stroke-width="0.32"/>')
    stripes.append('<circle cx="0" cy="0" r="3.9" fill="none" stroke="#ffffff" '
                   'stroke-opacity="0.85" stroke-width="0.32"/>')
    stripes.append('<ellipse cx="0.35" cy="3.55" rx="2.9" ry="0.55" fill="#000000" '
                   'fill-opacity="0.28"/>')
    c.add(f'<g clip-path="{clip}">' + "".join(stripes) + "</g>")
    c.add(embed(c, props.ball_classic(), 0.0, 0.35, 1.45))
    return c


def main():
    svg_dir = tempfile.mkdtemp()
    try:
        source = os.path.join(svg_dir, "ic_launcher.svg")
        with open(source, "w", encoding="utf-8") as f:
            f.write(icon().text())
        for density, size in SIZES.items():
            out_dir = os.path.join(RES, f"mipmap-{density}")
            os.makedirs(out_dir, exist_ok=True)
            out = os.path.join(out_dir, "ic_launcher.png")
            subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), source, "-o", out],
                           check=True)
            if shutil.which("optipng"):
                subprocess.run(["optipng", "-quiet", "-o5", "-strip", "all", out], check=True)
            print(out)
    finally:
        shutil.rmtree(svg_dir)


if __name__ == "__main__":
    main()
