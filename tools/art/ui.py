"""Touch-pad buttons, pause button, 9-slice panels and the menus' button
faces and round buttons, drawn in pixels (Canvas with 1 unit = 1 px, y up)."""

import math

from svg import Canvas

WHITE = "#ffffff"
DISC = "#101522"


def _pad(size=160, border=6):
    c = Canvas(0, 0, size, size, 1)
    m = size / 2
    c.add(c.circle(m, m, m - border / 2 - 1, fill=DISC, fill_opacity=0.45,
                   stroke=WHITE, stroke_opacity=0.95, stroke_width=border))
    return c, m


def _icon(c, pts):
    # Round joins soften the arrow corners so it reads as a friendly icon.
    c.add(c.poly(pts, fill=WHITE, stroke=WHITE, stroke_width=10, stroke_linejoin="round"))


def _arrow(direction):
    c, m = _pad()
    base = [(38, 80), (78, 122), (78, 99), (120, 99), (120, 61), (78, 61), (78, 38)]
    ang = {"left": 0, "up": -90, "right": 180}[direction]
    a = math.radians(ang)
    pts = [(m + (x - m) * math.cos(a) - (y - m) * math.sin(a),
            m + (x - m) * math.sin(a) + (y - m) * math.cos(a)) for x, y in base]
    _icon(c, pts)
    return c


def pad_left():
    return _arrow("left")


def pad_right():
    return _arrow("right")


def pad_jump():
    return _arrow("up")


def _ball_icon(c, x, y, r):
    c.add(c.circle(x, y, r, fill=WHITE))
    pent = [(x + 0.42 * r * math.cos(math.radians(90 + 72 * k)),
             y + 0.42 * r * math.sin(math.radians(90 + 72 * k))) for k in range(5)]
    c.add(c.poly(pent, fill=DISC, stroke=DISC, stroke_width=2, stroke_linejoin="round"))
    for k in range(5):
        a = math.radians(90 + 72 * k)
        c.add(c.line([(x + 0.42 * r * math.cos(a), y + 0.42 * r * math.sin(a)),
                      (x + 0.95 * r * math.cos(a), y + 0.95 * r * math.sin(a))],
                     stroke=DISC, stroke_width=3.2, stroke_linecap="round"))


def _head(c, tip, ang_deg, length=26, half=17):
    a = math.radians(ang_deg)
    ux, uy = math.cos(a), math.sin(a)
    bx, by = tip[0] - ux * length, tip[1] - uy * length
    _icon(c, [tip, (bx - uy * half, by + ux * half), (bx + uy * half, by - ux * half)])


def pad_shot_low():
    c, m = _pad()
    y = 70
    _ball_icon(c, 58, y, 23)
    c.add(c.line([(86, y), (112, y)], stroke=WHITE, stroke_width=14, stroke_linecap="round"))
    _head(c, (136, y), 0)
    for dy, x0 in ((-14, 22), (0, 16), (14, 22)):
        c.add(c.line([(x0, y + dy), (x0 + 8, y + dy)], stroke=WHITE, stroke_width=6,
                     stroke_linecap="round", stroke_opacity=0.85))
    return c


def pad_shot_high():
    c, m = _pad()
    bx, by = 54, 56
    _ball_icon(c, bx, by, 22)
    # Quadratic curve from beside the ball, rising to the upper right.
    p0, p1, p2 = (80, 62), (108, 72), (116, 104)
    pts = []
    for i in range(21):
        t = i / 20
        pts.append(((1 - t) ** 2 * p0[0] + 2 * (1 - t) * t * p1[0] + t * t * p2[0],
                    (1 - t) ** 2 * p0[1] + 2 * (1 - t) * t * p1[1] + t * t * p2[1]))
    c.add(c.line(pts, stroke=WHITE, stroke_width=14, stroke_linecap="round", stroke_linejoin="round"))
    tang = math.degrees(math.atan2(p2[1] - p1[1], p2[0] - p1[0]))
    tip = (p2[0] + 20 * math.cos(math.radians(tang)), p2[1] + 20 * math.sin(math.radians(tang)))
    _head(c, tip, tang)
    return c


def pause():
    c, m = _pad(128, 5)
    for x in (44, 70):
        c.add(c.rect(x, 40, 14, 48, rx=4, fill=WHITE))
    return c


def panel():
    c = Canvas(0, 0, 96, 96, 1)
    c.add(c.rect(0.5, 0.5, 95, 95, rx=20, fill=WHITE, stroke="#e1e5ec", stroke_width=3))
    return c


def button(pressed=False):
    c = Canvas(0, 0, 96, 96, 1)
    face_lo, face_hi = (3, 93) if pressed else (8, 96)
    c.add(c.rect(0.5, 0.5, 95, 92 if not pressed else 90, rx=20, fill="#b4bcc8"))
    c.add(c.rect(0.5, face_lo, 95, face_hi - face_lo - 0.5, rx=20, fill=WHITE))
    c.add(c.rect(0.5, face_lo + 1, 95, face_hi - face_lo - 1.5, rx=20, fill="none",
                 stroke="#e1e5ec", stroke_width=2))
    return c


# ---------------------------------------------------------------- menus ----
# Bright faces over a darker lip: the menus sit on a dark veil, so colour and
# the lip carry the shape without outlines.  Pressed is a tint, not a sprite.
FACES = {
    "green": ("#3fcf56", "#23903a", "#7ce68c"),
    "blue": ("#2f98ff", "#1b5fc4", "#7cc0ff"),
    "red": ("#ff4f4f", "#be2833", "#ff8f8a"),
    "gold": ("#ffb923", "#c8790a", "#ffd95e"),
}
FACE_SIZE, FACE_R, FACE_LIP = 128, 28, 12
# Left, top, right, bottom: the bottom inset also holds the lip.
FACE_SLICE = [32, 32, 32, 44]


def face_button(colour):
    face, lip, light = FACES[colour]
    s, r, d = FACE_SIZE, FACE_R, FACE_LIP
    c = Canvas(0, 0, s, s, 1)
    c.add(c.rect(1, 1, s - 2, s - 4, rx=r, fill=lip))
    top = c.rect(1, d, s - 2, s - d - 1, rx=r)
    c.add(top.replace("/>", f' fill="{face}"/>'))
    # Lighter upper half: stretches with the middle slice, so it stays a half.
    clip = c.clip([top])
    c.add(c.group([c.rect(0, s / 2 + d / 2, s, s, fill=light, fill_opacity=0.45)], clip_path=clip))
    c.add(c.rect(r * 0.6, s - 10, s - 1.2 * r, 4, rx=2, fill="#ffffff", fill_opacity=0.55))
    return c


def panel_dark():
    c = Canvas(0, 0, 128, 128, 1)
    c.add(c.rect(1.5, 1.5, 125, 125, rx=26, fill="#0d1836", fill_opacity=0.84,
                 stroke="#ffffff", stroke_opacity=0.35, stroke_width=3))
    # A faint inner line keeps the edge crisp on a busy stadium.
    c.add(c.rect(5, 5, 118, 118, rx=22.5, fill="none", stroke="#000000", stroke_opacity=0.25,
                 stroke_width=2))
    return c


def _round_base(c, cx, cy, r, face, lip, light, depth):
    # Soft shadow first, then the lip and the face: a chunky, pressable disc.
    c.add(c.circle(cx, cy - depth - 3, r + 4, fill=c.radial(
        cx, cy - depth - 3, r + 4, [(0, "#000000", 0.35), (0.85, "#000000", 0.25), (1, "#000000", 0.0)])))
    c.add(c.circle(cx, cy - depth, r, fill=lip))
    c.add(c.circle(cx, cy, r, fill=face))
    clip = c.clip([c.circle(cx, cy, r)])
    c.add(c.group([c.circle(cx, cy + r * 0.9, r * 1.25, fill=light, fill_opacity=0.45)], clip_path=clip))


def button_round():
    # White, so screens tint it; the lip comes out a darker shade of the tint.
    c = Canvas(0, 0, 200, 200, 1)
    _round_base(c, 100, 108, 88, WHITE, "#b4bcc8", WHITE, 12)
    c.add(c.circle(100, 108, 86.5, fill="none", stroke="#e1e5ec", stroke_width=3))
    return c


def _round_icon_button(size, colour):
    face, lip, light = FACES[colour]
    c = Canvas(0, 0, size, size, 1)
    k = size / 160
    cx, cy, r = size / 2, size / 2 + 6 * k, 68 * k
    _round_base(c, cx, cy, r, face, lip, light, 8 * k)
    return c, cx, cy, k, lip


def _glyph(c, shape_fn, lip, dy):
    # Each glyph twice: once in the lip colour a little lower, then white.
    c.add(shape_fn(lip, -dy))
    c.add(shape_fn(WHITE, 0))


def _arrow_button(direction):
    c, cx, cy, k, lip = _round_icon_button(160, "blue")
    sx = -1 if direction == "left" else 1

    def chevron(col, dy):
        pts = [(cx - sx * 12, cy + 30 + dy), (cx + sx * 18, cy + dy), (cx - sx * 12, cy - 30 + dy)]
        return c.line(pts, stroke=col, stroke_width=22, stroke_linecap="round", stroke_linejoin="round")
    _glyph(c, chevron, lip, 5)
    return c


def arrow_left():
    return _arrow_button("left")


def arrow_right():
    return _arrow_button("right")


def icon_plus():
    c, cx, cy, k, lip = _round_icon_button(96, "green")

    def plus(col, dy):
        a = 19
        return c.group([c.line([(cx - a, cy + dy), (cx + a, cy + dy)]),
                        c.line([(cx, cy - a + dy), (cx, cy + a + dy)])],
                       stroke=col, stroke_width=13, stroke_linecap="round")
    _glyph(c, plus, lip, 3)
    return c


def _sound(on):
    c, cx, cy, k, lip = _round_icon_button(128, "blue")
    # Speaker and what follows it (waves or a cross) centred together.
    x0 = cx - 20

    def icon(col, dy):
        y = cy + dy
        body = [(x0 - 22, y - 10), (x0 - 8, y - 10), (x0 + 8, y - 25), (x0 + 8, y + 25),
                (x0 - 8, y + 10), (x0 - 22, y + 10)]
        parts = [c.poly(body, fill=col, stroke=col, stroke_width=8, stroke_linejoin="round")]
        if on:
            for r in (14, 28):
                pts = [(x0 + 10 + r * math.cos(math.radians(a)), y + r * math.sin(math.radians(a)))
                       for a in range(-50, 51, 10)]
                parts.append(c.line(pts, stroke=col, stroke_width=8, stroke_linecap="round"))
        else:
            xc, a = x0 + 30, 12
            parts.append(c.group([c.line([(xc - a, y - a), (xc + a, y + a)]),
                                  c.line([(xc - a, y + a), (xc + a, y - a)])],
                                 stroke=col, stroke_width=9, stroke_linecap="round"))
        return c.group(parts)
    _glyph(c, icon, lip, 4)
    return c


def sound_on():
    return _sound(True)


def sound_off():
    return _sound(False)
