"""White glyphs that sit on the big menu buttons, drawn in pixels (Canvas
with 1 unit = 1 px, y up).  Each carries a faint drop shadow so it still
reads on a light face; holes are cut with masks so the face shows through."""

import math

from svg import Canvas, star_pts

WHITE = "#ffffff"
SHADOW = "#000000"
SHADOW_ALPHA = 0.22
CC = "currentColor"  # shapes take the colour of the layer they are drawn in


def _finish(c, *layers):
    """layers: (shapes, holes) pairs painted with currentColor, holes cut out
    of their own layer only.  The whole stack is drawn as a shadow, then white."""
    full = (f'<rect x="{c.x0}" y="{-c.y1}" width="{c.x1 - c.x0}" '
            f'height="{c.y1 - c.y0}" fill="#ffffff"/>')
    body = []
    for shapes, holes in layers:
        if holes:
            m = c.mask([full] + [f'<g color="#000000">{h}</g>' for h in holes])
            body.append(f'<g mask="{m}">{"".join(shapes)}</g>')
        else:
            body.extend(shapes)
    drop = c.w_px / 40
    c.add(f'<g transform="translate(0 {drop:.2f})" color="{SHADOW}" opacity="{SHADOW_ALPHA}">'
          + "".join(body) + "</g>")
    c.add(f'<g color="{WHITE}">' + "".join(body) + "</g>")
    return c


def _fill(c, pts, join=8):
    return c.poly(pts, fill=CC, stroke=CC, stroke_width=join, stroke_linejoin="round")


def _stroke(c, pts, w, cap="round"):
    return c.line(pts, stroke=CC, stroke_width=w, stroke_linecap=cap, stroke_linejoin="round")


# ------------------------------------------------------------- 160 px ------
def _bust(c, x, y, s):
    """A player's head and shoulders, centre of the shoulders' base at (x, y)."""
    head = c.circle(x, y + 62 * s, 17 * s, fill=CC)
    body = c.path("M", (x - 32 * s, y), "L", (x - 32 * s, y + 18 * s),
                  "Q", (x - 32 * s, y + 40 * s), (x - 10 * s, y + 40 * s),
                  "L", (x + 10 * s, y + 40 * s),
                  "Q", (x + 32 * s, y + 40 * s), (x + 32 * s, y + 18 * s),
                  "L", (x + 32 * s, y), "Z", fill=CC)
    return [head, body]


def icon_friendly():
    # Two players side by side over a ball: a match between friends.
    c = Canvas(0, 0, 160, 160, 1)
    players = _bust(c, 50, 42, 1.0) + _bust(c, 110, 42, 1.0)
    bx, by, r = 80, 34, 24
    gap = [c.circle(bx, by, r + 8, fill=CC)]
    pattern = [c.poly([(bx + 10 * math.cos(math.radians(90 + 72 * k)),
                        by + 10 * math.sin(math.radians(90 + 72 * k))) for k in range(5)],
                      fill=CC, stroke=CC, stroke_width=2, stroke_linejoin="round")]
    for k in range(5):
        a = math.radians(90 + 72 * k)
        pattern.append(c.line([(bx + 10 * math.cos(a), by + 10 * math.sin(a)),
                               (bx + (r + 1) * math.cos(a), by + (r + 1) * math.sin(a))],
                              stroke=CC, stroke_width=4, stroke_linecap="round"))
    return _finish(c, (players, gap), ([c.circle(bx, by, r, fill=CC)], pattern))


def icon_daily():
    # A calendar page with one day starred: today's match.
    c = Canvas(0, 0, 160, 160, 1)
    frame = [c.rect(16, 16, 128, 118, rx=18, fill=CC)]
    window = [c.rect(28, 28, 104, 76, rx=8, fill=CC)]
    ring_gaps = [c.rect(x - 13, 110, 26, 44, rx=13, fill=CC) for x in (50, 110)]
    rings = [c.rect(x - 7, 116, 14, 34, rx=7, fill=CC) for x in (50, 110)]
    cells = []
    for row in range(2):
        for col in range(3):
            if (row, col) != (0, 2):
                cells.append(c.rect(36 + col * 32, 38 + row * 34, 24, 24, rx=5, fill=CC))
    cells.append(c.poly(star_pts(112, 83, 15, 6.5, 5), fill=CC, stroke=CC, stroke_width=3,
                        stroke_linejoin="round"))
    return _finish(c, (frame, window + ring_gaps), (rings + cells, []))


def trophy_shapes(c, cx, base_y, s):
    """A small cup: bowl, handles, stem and base, bottom centre at (cx, base_y)."""
    y = base_y
    out = [c.rect(cx - 34 * s, y, 68 * s, 14 * s, rx=4 * s, fill=CC),
           c.rect(cx - 24 * s, y + 14 * s, 48 * s, 12 * s, rx=3 * s, fill=CC),
           _fill(c, [(cx - 8 * s, y + 26 * s), (cx + 8 * s, y + 26 * s), (cx + 5 * s, y + 50 * s),
                     (cx - 5 * s, y + 50 * s)], 4 * s),
           c.path("M", (cx - 44 * s, y + 112 * s), "L", (cx + 44 * s, y + 112 * s),
                  "Q", (cx + 44 * s, y + 50 * s), (cx, y + 46 * s),
                  "Q", (cx - 44 * s, y + 50 * s), (cx - 44 * s, y + 112 * s), "Z", fill=CC)]
    for sx in (-1, 1):
        out.append(c.path("M", (cx + sx * 40 * s, y + 104 * s), "Q", (cx + sx * 66 * s, y + 104 * s),
                          (cx + sx * 62 * s, y + 84 * s), "Q", (cx + sx * 58 * s, y + 66 * s),
                          (cx + sx * 30 * s, y + 62 * s),
                          fill="none", stroke=CC, stroke_width=10 * s, stroke_linecap="round"))
    return out


def icon_worldcup():
    c = Canvas(0, 0, 160, 160, 1)
    shapes = trophy_shapes(c, 80, 18, 1.05)
    star = [c.poly(star_pts(80, 104, 18, 8, 5), fill=CC, stroke=CC, stroke_width=3, stroke_linejoin="round")]
    return _finish(c, (shapes, star))


# ------------------------------------------------------------- 112 px ------
def _arrow(direction):
    c = Canvas(0, 0, 112, 112, 1)
    sx = -1 if direction == "left" else 1
    m = 56
    shaft = _stroke(c, [(m - sx * 34, m), (m + sx * 26, m)], 16)
    head = _stroke(c, [(m + sx * 4, m + 30), (m + sx * 34, m), (m + sx * 4, m - 30)], 16)
    return _finish(c, ([shaft, head], []))


def icon_back():
    return _arrow("left")


def icon_next():
    return _arrow("right")


def icon_exit():
    # Power symbol: an open ring with a bar through the gap.
    c = Canvas(0, 0, 112, 112, 1)
    m, r = 56, 34
    pts = [(m + r * math.cos(math.radians(a)), m - 4 + r * math.sin(math.radians(a)))
           for a in range(120, 421, 6)]
    return _finish(c, ([_stroke(c, pts, 14), _stroke(c, [(m, m + 4), (m, m + 44)], 14)], []))


def icon_tutorial():
    c = Canvas(0, 0, 112, 112, 1)
    m = 56
    hook = c.path("M", (m - 24, m + 22), "Q", (m - 22, m + 44), (m, m + 44),
                  "Q", (m + 26, m + 44), (m + 26, m + 20), "Q", (m + 26, m + 4), (m + 8, m - 2),
                  "Q", (m, m - 6), (m, m - 16),
                  fill="none", stroke=CC, stroke_width=15, stroke_linecap="round", stroke_linejoin="round")
    dot = c.circle(m, m - 38, 10, fill=CC)
    return _finish(c, ([hook, dot], []))


def icon_star():
    c = Canvas(0, 0, 112, 112, 1)
    return _finish(c, ([_fill(c, star_pts(56, 54, 46, 20, 5), 12)], []))


def icon_store():
    c = Canvas(0, 0, 112, 112, 1)
    bag = _fill(c, [(22, 14), (90, 14), (84, 76), (28, 76)], 10)
    handle = c.path("M", (40, 70), "L", (40, 82), "Q", (40, 100), (56, 100), "Q", (72, 100), (72, 82),
                    "L", (72, 70), fill="none", stroke=CC, stroke_width=9, stroke_linecap="round")
    holes = [c.circle(40, 64, 5.5, fill=CC), c.circle(72, 64, 5.5, fill=CC)]
    return _finish(c, ([bag, handle], holes))


def icon_video():
    c = Canvas(0, 0, 112, 112, 1)
    frame = c.rect(10, 22, 92, 68, rx=12, fill=CC)
    holes = [_fill(c, [(46, 40), (46, 72), (72, 56)], 6)]
    for i in range(5):
        for y in (28, 78):
            holes.append(c.rect(56 + 17 * (i - 2) - 4.5, y, 9, 6, rx=1.5, fill=CC))
    return _finish(c, ([frame], holes))


def icon_settings():
    # A gear: eight teeth round a ring with a hole through the middle.
    c = Canvas(0, 0, 112, 112, 1)
    m, outer, inner, teeth = 56, 44, 33, 8
    pts = []
    for k in range(teeth):
        a = 2 * math.pi * k / teeth
        for da, r in ((-0.22, inner), (-0.13, outer), (0.13, outer), (0.22, inner)):
            pts.append((m + r * math.cos(a + da), m + r * math.sin(a + da)))
        b = a + math.pi / teeth
        pts.append((m + inner * math.cos(b), m + inner * math.sin(b)))
    return _finish(c, ([_fill(c, pts, 4)], [c.circle(m, m, 14, fill=CC)]))
