"""Character parts, drawn in figure space: feet centre at (0, 0), facing +x,
y up, units = world units.  Kit parts are white/grey so the game can tint
them by multiplication; skin parts (head, arm) carry their own colours.

Joints (figure space) shared with the game through the manifest pivots:"""

from svg import Canvas, arc_pts

PPU = 12
HIP = (0.0, 3.7)        # legs and shorts rotate here
WAIST = (0.0, 4.2)      # torso pivot (bottom of the shirt)
SHOULDER = (0.05, 7.7)  # arms rotate here
NECK = (0.25, 7.9)      # head pivot
HEAD_C, HEAD_R = (0.45, 10.75), 3.65

KIT = "#ffffff"
KIT_SHADE = "#d9d9d9"
KIT_TRIM = "#bcbcbc"
KIT_LINE = "#2b2b2b"
LW = 0.2

SKIN_TONES = {
    "a": dict(skin="#f1c27d", shade="#d9a35f", line="#5a3a22"),
    "b": dict(skin="#c68642", shade="#a86c30", line="#4a2c16"),
    "c": dict(skin="#8d5524", shade="#723f17", line="#2e1a0b"),
    "d": dict(skin="#ffdbac", shade="#eab98a", line="#6b4a33"),
}
HEADS = {
    "a": dict(tone="a", hair="#5b3a1e", hair_line="#2e1c0d", style="short"),
    "b": dict(tone="b", hair="#1e1a18", hair_line="#000000", style="spiky"),
    "c": dict(tone="c", hair="#15110f", hair_line="#000000", style="curly"),
    "d": dict(tone="d", hair="#e8c15a", hair_line="#8a6a1e", style="fringe"),
}


def rel(p):
    return (HEAD_C[0] + p[0], HEAD_C[1] + p[1])


# ---------------------------------------------------------------- legs -----
def leg_canvas():
    return Canvas(-1.0, -0.2, 2.0, 4.3, PPU)


def _boot(c, body, sole, stripe, line):
    out = [c.path("M", (-0.68, 0.0), "L", (1.25, 0.0),
                  "Q", (1.72, 0.02), (1.7, 0.42),
                  "Q", (1.62, 0.82), (0.85, 0.95),
                  "L", (0.55, 1.15), "L", (-0.62, 1.2),
                  "Q", (-0.72, 0.6), (-0.68, 0.0), "Z",
                  fill=body, stroke=line, stroke_width=LW, stroke_linejoin="round"),
           c.path("M", (-0.62, 0.05), "L", (1.3, 0.05), "Q", (1.66, 0.08), (1.68, 0.3),
                  "L", (-0.66, 0.3), "Z", fill=sole)]
    for k in range(3):
        x = -0.2 + k * 0.33
        out.append(c.line([(x, 0.42), (x + 0.28, 0.95)], stroke=stripe,
                          stroke_width=0.14, stroke_linecap="round"))
    return out


def leg(boot_only=False):
    c = leg_canvas()
    if not boot_only:
        rod = c.rect(-0.58, 0.75, 1.16, 3.4, rx=0.58)
        clip = c.clip([rod])
        c.add(c.rect(-0.58, 0.75, 1.16, 3.4, rx=0.58, fill=KIT))
        c.add(c.group([c.rect(-0.7, 0.5, 0.42, 4.0, fill=KIT_SHADE),
                       c.rect(-0.7, 1.55, 1.5, 0.22, fill=KIT_TRIM),
                       c.rect(-0.7, 1.95, 1.5, 0.22, fill=KIT_TRIM)], clip_path=clip))
        c.add(c.rect(-0.58, 0.75, 1.16, 3.4, rx=0.58, fill="none", stroke=KIT_LINE, stroke_width=LW))
        # Tinted with the kit, this grey boot reads as a darker shade of it.
        for s in _boot(c, "#8c8c8c", "#5c5c5c", "#d6d6d6", KIT_LINE):
            c.add(s)
    else:
        for s in _boot(c, "#1f1f24", "#7a7a80", "#ffffff", "#0d0d10"):
            c.add(s)
    return c


def shorts():
    c = Canvas(-2.0, 2.5, 2.0, 5.0, PPU)
    shape = c.path("M", (-1.55, 4.8), "L", (1.6, 4.8), "Q", (1.75, 3.9), (1.8, 2.95),
                   "L", (0.2, 2.8), "L", (0.0, 3.25), "L", (-0.2, 2.8), "L", (-1.75, 2.95),
                   "Q", (-1.7, 3.9), (-1.55, 4.8), "Z")
    clip = c.clip([shape])
    c.add(shape.replace("/>", f' fill="{KIT}"/>'))
    c.add(c.group([c.rect(-2.0, 2.5, 0.75, 2.6, fill=KIT_SHADE),
                   c.rect(-2.0, 4.45, 4.0, 0.4, fill=KIT_TRIM),
                   c.rect(1.2, 2.5, 0.22, 2.0, fill=KIT_TRIM)], clip_path=clip))
    c.add(shape.replace("/>", f' fill="none" stroke="{KIT_LINE}" stroke-width="{LW}" stroke-linejoin="round"/>'))
    return c


def torso():
    c = Canvas(-2.5, 3.6, 2.5, 8.6, PPU)
    shape = c.path("M", (-1.95, 4.2), "L", (2.05, 4.2),
                   "Q", (2.4, 5.6), (2.25, 7.1),
                   "Q", (2.15, 8.35), (1.1, 8.45),
                   "L", (-1.0, 8.45),
                   "Q", (-2.15, 8.35), (-2.2, 7.1),
                   "Q", (-2.3, 5.6), (-1.95, 4.2), "Z")
    clip = c.clip([shape])
    c.add(shape.replace("/>", f' fill="{KIT}"/>'))
    c.add(c.group([
        c.path("M", (-2.5, 4.0), "L", (-1.25, 4.0), "Q", (-1.6, 6.3), (-1.1, 8.6),
               "L", (-2.5, 8.6), "Z", fill=KIT_SHADE),
        c.rect(-2.5, 4.0, 5.0, 0.42, fill=KIT_TRIM),
        # V collar on the front (right) side.
        c.path("M", (-0.2, 8.6), "L", (0.75, 7.45), "L", (1.55, 8.6), "Z", fill=KIT_TRIM),
        c.path("M", (0.1, 8.6), "L", (0.75, 7.85), "L", (1.3, 8.6), "Z", fill=KIT_SHADE),
        # Side panel stripe.
        c.rect(-0.35, 4.0, 0.3, 4.7, fill=KIT_TRIM),
        c.circle(1.3, 6.9, 0.4, fill=KIT_TRIM),
    ], clip_path=clip))
    c.add(shape.replace("/>", f' fill="none" stroke="{KIT_LINE}" stroke-width="{LW}" stroke-linejoin="round"/>'))
    return c


def arm_canvas():
    sx = SHOULDER[0]
    return Canvas(sx - 0.875, 4.0, sx + 0.875, 8.5, PPU)


def arm(tone="a"):
    t = SKIN_TONES[tone]
    c = arm_canvas()
    sx = SHOULDER[0]
    c.add(c.rect(sx - 0.46, 5.0, 0.92, 3.05, rx=0.46, fill=t["skin"], stroke=t["line"], stroke_width=LW))
    c.add(c.rect(sx - 0.3, 5.2, 0.25, 2.5, rx=0.12, fill=t["shade"]))
    c.add(c.circle(sx, 4.82, 0.6, fill=t["skin"], stroke=t["line"], stroke_width=LW))
    c.add(c.path("M", (sx - 0.25, 4.65), "Q", (sx + 0.05, 4.45), (sx + 0.3, 4.7),
                 fill="none", stroke=t["shade"], stroke_width=0.14, stroke_linecap="round"))
    return c


def sleeve():
    c = arm_canvas()
    sx = SHOULDER[0]
    shape = c.path("M", (sx - 0.72, 6.55), "L", (sx - 0.72, 7.75),
                   "Q", (sx - 0.7, 8.32), (sx, 8.32), "Q", (sx + 0.7, 8.32), (sx + 0.72, 7.75),
                   "L", (sx + 0.72, 6.55), "Z")
    clip = c.clip([shape])
    c.add(shape.replace("/>", f' fill="{KIT}"/>'))
    c.add(c.group([c.rect(sx - 0.9, 6.4, 0.5, 2.2, fill=KIT_SHADE),
                   c.rect(sx - 0.9, 6.5, 1.8, 0.3, fill=KIT_TRIM)], clip_path=clip))
    c.add(shape.replace("/>", f' fill="none" stroke="{KIT_LINE}" stroke-width="{LW}" stroke-linejoin="round"/>'))
    return c


# ---------------------------------------------------------------- head -----
def head_canvas():
    return Canvas(-4.75, 6.5, 4.75, 16.0, PPU)


HAIRLINE = [(2.35, 2.05), (1.5, 2.3), (0.7, 2.05), (0.1, 1.5), (-0.25, 0.8),
            (-0.6, 0.62), (-1.25, 0.95), (-2.1, 0.15), (-3.0, -1.15)]


def _hair_shape(c, style, hair, line):
    cx, cy = HEAD_C
    r = HEAD_R
    out = []
    attrs = dict(fill=hair, stroke=line, stroke_width=LW, stroke_linejoin="round")
    if style == "curly":
        centres = arc_pts(cx, cy, r + 0.15, 218, 38, steps=11)
        base = arc_pts(cx, cy, r, 215, 40, steps=20) + [rel(p) for p in HAIRLINE]
        for (x, y) in centres:
            out.append(c.circle(x, y, 1.15, fill=hair, stroke=line, stroke_width=LW * 2))
        out.append(c.poly(base, fill=hair))
        for (x, y) in centres:
            out.append(c.circle(x, y, 1.15, fill=hair))
        # A few curls for texture.
        for (x, y) in arc_pts(cx, cy, r - 0.2, 200, 60, steps=6):
            out.append(c.path("M", (x - 0.35, y), "Q", (x, y + 0.45), (x + 0.35, y),
                              fill="none", stroke=line, stroke_width=0.14, stroke_linecap="round"))
        return out
    if style == "spiky":
        def rf(i, t):
            return r + (1.05 if i % 2 == 1 else 0.2)
        outer = arc_pts(cx, cy, r, 212, 35, steps=18, rfun=rf)
    else:
        outer = arc_pts(cx, cy, r + 0.28, 208, 40, steps=28)
    inner = [rel(p) for p in HAIRLINE]
    if style == "fringe":
        inner = [rel(p) for p in [(3.0, 1.9), (2.55, 1.55), (2.25, 2.0), (1.8, 1.6), (1.45, 2.05),
                                  (1.0, 1.75), (0.55, 1.95)]] + inner[3:]
    out.append(c.poly(outer + inner, **attrs))
    if style == "short":
        out.append(c.path("M", rel((-1.8, 2.6)), "Q", rel((0.0, 3.4)), rel((1.6, 3.0)),
                          fill="none", stroke="#ffffff", stroke_opacity=0.25, stroke_width=0.3,
                          stroke_linecap="round"))
    return out


def head(variant="a"):
    h = HEADS[variant]
    t = SKIN_TONES[h["tone"]]
    c = head_canvas()
    cx, cy = HEAD_C
    r = HEAD_R
    # Neck, hidden under the collar on the figure.
    c.add(c.rect(NECK[0] - 0.75, NECK[1] - 0.3, 1.5, 1.6, rx=0.3, fill=t["shade"], stroke=t["line"], stroke_width=LW))
    face = c.circle(cx, cy, r)
    clip = c.clip([face])
    c.add(c.circle(cx, cy, r, fill=t["shade"]))
    c.add(c.group([c.circle(cx + 0.35, cy + 0.3, r - 0.3, fill=t["skin"])], clip_path=clip))
    c.add(c.circle(cx, cy, r, fill="none", stroke=t["line"], stroke_width=LW))
    for s in _hair_shape(c, h["style"], h["hair"], h["hair_line"]):
        c.add(s)
    # Ear.
    c.add(c.ellipse(*rel((-0.55, -0.15)), 0.58, 0.78, fill=t["skin"], stroke=t["line"], stroke_width=LW))
    c.add(c.path("M", rel((-0.45, 0.3)), "Q", rel((-0.85, -0.1)), rel((-0.45, -0.55)),
                 fill="none", stroke=t["shade"], stroke_width=0.18, stroke_linecap="round"))
    # Cheek.
    c.add(c.circle(*rel((1.25, -1.0)), 0.5, fill="#ff7b6b", fill_opacity=0.3))
    # Eyes: near one large, far one narrower (three-quarter view facing right).
    for (ex, ey, rx, ry, px, pr) in [(1.7, 0.35, 0.62, 0.82, 1.95, 0.38),
                                     (3.0, 0.35, 0.42, 0.74, 3.13, 0.3)]:
        c.add(c.ellipse(*rel((ex, ey)), rx, ry, fill="#ffffff", stroke="#1b1b1b", stroke_width=0.16))
        c.add(c.circle(*rel((px, ey - 0.05)), pr, fill="#1b1b1b"))
        c.add(c.circle(*rel((px + pr * 0.35, ey + pr * 0.45)), pr * 0.35, fill="#ffffff"))
    # Eyebrows take the hair colour.
    brow = dict(fill="none", stroke=h["hair_line"] if h["style"] == "fringe" else h["hair"],
                stroke_width=0.3, stroke_linecap="round")
    c.add(c.path("M", rel((1.15, 1.45)), "Q", rel((1.7, 1.75)), rel((2.25, 1.5)), **brow))
    c.add(c.path("M", rel((2.7, 1.42)), "Q", rel((3.05, 1.62)), rel((3.35, 1.42)), **brow))
    # Nose and mouth.
    c.add(c.path("M", rel((2.7, -0.15)), "Q", rel((3.05, -0.55)), rel((2.6, -0.75)),
                 fill="none", stroke=t["line"], stroke_width=0.16, stroke_linecap="round"))
    c.add(c.path("M", rel((1.85, -1.55)), "Q", rel((2.4, -1.95)), rel((2.95, -1.45)),
                 fill="none", stroke="#7a2e2e", stroke_width=0.2, stroke_linecap="round"))
    return c
