"""Touch-pad buttons, pause button and 9-slice panels, drawn in pixels
(Canvas with 1 unit = 1 px, y up)."""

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
