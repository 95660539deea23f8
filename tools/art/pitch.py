"""Stadium backdrops: sky, roof, floodlights, two tiers of crowd, advertising
boards and the grass strip below the playing surface (y = 0)."""

import math
import random

from svg import Canvas, arc_pts

X0, X1, Y0, Y1 = -130, 130, -20, 75
PPU = 6

# Stadium layout in world units.
BOARD_TOP = 3.4
LOWER_TIER = (4.6, 19.0)
BALCONY = (19.0, 21.6)
UPPER_TIER = (21.6, 43.0)
ROOF = (43.0, 47.0)
ROW_STEP = 1.5
SEAT_STEP = 1.22
AISLES = [-105, -75, -45, -15, 15, 45, 75, 105]
MASTS = [-112, -50, 50, 112]
GOAL_LINE = 57.0

DAY = dict(
    sky_top="#3d8fe0", sky_low="#bfe6ff",
    roof="#2c3444", roof_edge="#49566e", roof_stripe="#e84a5f",
    wall="#2d3a52", step_a="#45577a", step_b="#3e4f70", seat="#2f63b5",
    balcony="#1f2a40", balcony_stripe="#f2b134",
    haze="#cfe9ff", haze_a=0.4,
    grass_a="#5cbf4a", grass_b="#4faf3f", grass_edge="#7fd466",
    line_a=0.85, mast="#7c8799", bank="#dfe4ea", lamp="#f4f6f8",
)
NIGHT = dict(
    sky_top="#070b24", sky_low="#1e2f66",
    roof="#151a26", roof_edge="#2a3348", roof_stripe="#e84a5f",
    wall="#1a2236", step_a="#2b3856", step_b="#26324d", seat="#23498a",
    balcony="#10172a", balcony_stripe="#f2b134",
    haze="#0a1030", haze_a=0.46,
    grass_a="#46a83f", grass_b="#3b9535", grass_edge="#6cc95a",
    line_a=0.9, mast="#3b4458", bank="#2a3142", lamp="#fffbe8",
)

# No white shirts: white specks in the crowd would be mistaken for the ball.
SHIRTS = ["#e63946", "#a8dadc", "#457b9d", "#1d3557", "#ffb703", "#fb8500",
          "#8ecae6", "#2a9d8f", "#e9c46a", "#f4a261", "#d62828", "#6a4c93",
          "#90be6d", "#ef476f"]
SKINS = ["#f1c27d", "#e0ac69", "#c68642", "#8d5524", "#ffdbac", "#a8683c"]
HAIRS = ["#2b1d14", "#1a1a1a", "#5b3a1e", "#8a5a2b", "#d9b25f", "#3a2a20"]
BOARD_COLOURS = ["#e63946", "#1d3557", "#2a9d8f", "#f4a261", "#7b2cbf", "#ffb703"]


def project(px, depth):
    """Pitch point (x along the pitch, depth 0 far .. 1 near) to the grass strip."""
    return px * (1 + 0.25 * depth), -0.6 - depth * 19.4


def draw_grass(c, pal):
    c.add(c.rect(X0, Y0, X1 - X0, -Y0, fill=pal["grass_a"]))
    # Mowing stripes converge slightly towards the far touchline.
    w = 8.0
    k = -int(X1 / w) - 4
    while k * w < X1 * 1.3:
        if k % 2 == 0:
            a, b = k * w, (k + 1) * w
            c.add(c.poly([(a, 0), (b, 0), (b * 1.25, Y0), (a * 1.25, Y0)], fill=pal["grass_b"]))
        k += 1
    # Nearer grass is a touch darker so the eye rests on the playing line.
    c.add(c.rect(X0, Y0, X1 - X0, -Y0,
                 fill=c.linear(0, 0, 0, Y0, [(0, "#000", 0.0), (1, "#000", 0.16)])))
    c.add(c.rect(X0, -0.25, X1 - X0, 0.25, fill=pal["grass_edge"]))

    white = dict(stroke="#ffffff", stroke_opacity=pal["line_a"], stroke_width=0.32,
                 stroke_linejoin="round", stroke_linecap="round")
    # Far touchline, halfway line, centre circle.
    c.add(c.line([(X0, -0.6), (X1, -0.6)], **white))
    c.add(c.line([project(0, 0), project(0, 1)], **white))
    circ = [project(9 * math.cos(t), 0.5 + 0.3 * math.sin(t))
            for t in [i * math.pi / 32 for i in range(65)]]
    c.add(c.line(circ, **white))
    c.add(c.circle(*project(0, 0.5), 0.45, fill="#fff", fill_opacity=pal["line_a"]))
    for s in (-1, 1):
        g = s * GOAL_LINE
        c.add(c.line([project(g, 0), project(g, 1)], **white))
        box = [project(g, 0.18), project(g - s * 16, 0.18),
               project(g - s * 16, 0.82), project(g, 0.82)]
        c.add(c.line(box, **white))
        small = [project(g, 0.36), project(g - s * 5.5, 0.36),
                 project(g - s * 5.5, 0.64), project(g, 0.64)]
        c.add(c.line(small, **white))
        spot = g - s * 11
        c.add(c.circle(*project(spot, 0.5), 0.4, fill="#fff", fill_opacity=pal["line_a"]))
        # The "D": the part of a circle round the spot that lies outside the box.
        arc = []
        for i in range(49):
            t = -math.pi / 2 + i * math.pi / 48
            px = spot - s * 9 * math.cos(t)
            d = 0.5 + 0.3 * math.sin(t)
            if s * (g - s * 16 - px) >= 0:
                arc.append(project(px, d))
        if len(arc) > 1:
            c.add(c.line(arc, **white))
        # Corner arcs at both touchlines.
        for d0, sign in ((0.0, 1), (1.0, -1)):
            pts = [project(g - s * 1.6 * math.cos(t), d0 + sign * 0.06 * math.sin(t))
                   for t in [i * math.pi / 16 for i in range(9)]]
            c.add(c.line(pts, **white))


def draw_sky(c, pal, night, rng):
    c.add(c.rect(X0, ROOF[0], X1 - X0, Y1 - ROOF[0],
                 fill=c.linear(0, Y1, 0, ROOF[1], [(0, pal["sky_top"], None), (1, pal["sky_low"], None)])))
    if night:
        for _ in range(170):
            x, y = rng.uniform(X0, X1), rng.uniform(ROOF[1] + 2, Y1)
            r = rng.choice([0.12, 0.15, 0.2, 0.28])
            c.add(c.circle(x, y, r, fill="#ffffff", fill_opacity=round(rng.uniform(0.35, 0.95), 2)))
        # Crescent moon, well away from the play area.
        cut = c.mask([c.rect(X0, Y0, X1 - X0, Y1 - Y0, fill="#fff"),
                      c.circle(-86.6, 67.9, 2.9, fill="#000")])
        c.add(c.circle(-88, 67, 3.2, fill="#fff6d8", mask=cut))
    else:
        c.add(c.circle(95, 66, 7.0, fill="#fff3b0", fill_opacity=0.35))
        c.add(c.circle(95, 66, 4.2, fill="#fff6c9"))
        for (x, y, s) in [(-110, 64, 1.0), (-62, 69, 0.8), (-18, 60, 1.15), (28, 70, 0.7),
                          (62, 58, 0.95), (120, 69, 0.85), (-128, 55, 0.7), (5, 72, 0.6)]:
            blobs = [(-3.2, 0, 2.0), (-1.2, 1.2, 2.6), (1.4, 1.0, 2.3), (3.4, 0, 1.8), (0, -0.4, 2.2)]
            parts = [c.circle(x + bx * s, y + by * s, br * s) for bx, by, br in blobs]
            parts.append(c.rect(x - 3.4 * s, y - 1.9 * s, 6.8 * s, 1.9 * s, rx=0.9 * s))
            c.add(c.group(parts, fill="#ffffff", fill_opacity=0.92))


def draw_masts(c, pal, night):
    for mx in MASTS:
        base, top = ROOF[1] - 0.5, 57.0
        for dx in (-0.9, 0.9):
            c.add(c.line([(mx + dx * 1.4, base), (mx + dx, top)], stroke=pal["mast"], stroke_width=0.35))
        y, flip = base, 1
        while y < top - 1.4:
            c.add(c.line([(mx - 1.1 * flip, y), (mx + 1.1 * flip, y + 1.6)], stroke=pal["mast"], stroke_width=0.2))
            y += 1.6
            flip = -flip
        bw, bh = 10.0, 5.6
        bx, by = mx - bw / 2, top
        if night:
            c.add(c.circle(mx, by + bh / 2, 14, fill=c.radial(mx, by + bh / 2, 14, [
                (0, "#fffbe0", 0.55), (0.35, "#fff3c0", 0.2), (1, "#fff3c0", 0.0)])))
        c.add(c.rect(bx - 0.3, by - 0.3, bw + 0.6, bh + 0.6, rx=0.4, fill=pal["mast"]))
        c.add(c.rect(bx, by, bw, bh, rx=0.3, fill=pal["bank"]))
        for i in range(5):
            for j in range(3):
                lx, ly = bx + 1.0 + i * 2.0, by + 0.95 + j * 1.85
                c.add(c.circle(lx, ly, 0.72, fill=pal["lamp"], stroke=pal["mast"], stroke_width=0.12))
                if night:
                    c.add(c.circle(lx, ly, 0.35, fill="#ffffff"))


def draw_beams(c, mx):
    top = 57.0
    grad = c.linear(0, top, 0, 0, [(0, "#fff6cc", 0.13), (1, "#fff6cc", 0.0)])
    c.add(c.poly([(mx - 4.5, top), (mx + 4.5, top), (mx * 0.35 + 26, 0), (mx * 0.35 - 26, 0)], fill=grad))


def person(c, x, y, rng, night):
    """One spectator sitting on the step at height y; returns svg parts."""
    out = []
    shirt = rng.choice(SHIRTS)
    skin = rng.choice(SKINS)
    dy = rng.uniform(-0.08, 0.12)
    cheering = rng.random() < 0.09
    if cheering:
        side = rng.choice([-1, 1])
        for ax in (-0.42, 0.42):
            out.append(c.line([(x + ax, y + 1.0 + dy), (x + ax * 1.5 + side * 0.1, y + 2.25 + dy)],
                              stroke=skin, stroke_width=0.26, stroke_linecap="round"))
    out.append(c.rect(x - 0.5, y + 0.05 + dy, 1.0, 1.05, rx=0.32, fill=shirt))
    hair = rng.choice(HAIRS)
    out.append(c.circle(x, y + 1.55 + dy, 0.43, fill=hair))
    out.append(c.circle(x + 0.03, y + 1.48 + dy, 0.39, fill=skin))
    if night and rng.random() < 0.03:
        out.append(c.circle(x + 0.35, y + 1.9 + dy, 0.22, fill="#ffffff"))
        out.append(c.circle(x + 0.35, y + 1.9 + dy, 0.55, fill="#ffffff", fill_opacity=0.3))
    return out


def draw_tier(c, pal, lo, hi, rng, night):
    c.add(c.rect(X0, lo, X1 - X0, hi - lo, fill=pal["wall"]))
    rows = []
    y = lo + 0.2
    while y + 2.0 < hi:
        rows.append(y)
        y += ROW_STEP
    # Back rows first so nearer rows overlap them.
    for idx, ry in reversed(list(enumerate(rows))):
        step = pal["step_a"] if idx % 2 == 0 else pal["step_b"]
        c.add(c.rect(X0, ry - 0.2, X1 - X0, 1.5, fill=step))
        c.add(c.rect(X0, ry - 0.2, X1 - X0, 0.16, fill="#000", fill_opacity=0.18))
        parts = []
        x = X0 + 0.4 + (0.6 if idx % 2 else 0.0)
        while x < X1:
            if any(abs(x - a) < 1.5 for a in AISLES):
                x += SEAT_STEP
                continue
            jx = x + rng.uniform(-0.12, 0.12)
            if rng.random() < 0.88:
                parts.extend(person(c, jx, ry, rng, night))
            else:
                parts.append(c.rect(jx - 0.45, ry + 0.05, 0.9, 0.75, rx=0.15, fill=pal["seat"]))
            x += SEAT_STEP
        c.add("".join(parts))
    # Stair aisles with a handrail.
    for a in AISLES:
        c.add(c.rect(a - 1.1, lo, 2.2, hi - lo, fill=pal["step_b"]))
        for ry in rows:
            c.add(c.rect(a - 1.1, ry - 0.2, 2.2, 0.2, fill="#000", fill_opacity=0.22))
            c.add(c.rect(a - 1.1, ry + 0.55, 2.2, 0.14, fill="#000", fill_opacity=0.14))
        c.add(c.line([(a, lo + 0.5), (a, hi - 0.6)], stroke="#c9d2e0", stroke_width=0.16, stroke_opacity=0.8))


def draw_boards(c, night):
    w = 16.0
    x = X0 - 6
    i = 0
    c.add(c.rect(X0, 0, X1 - X0, BOARD_TOP, fill="#111827"))
    while x < X1:
        col = BOARD_COLOURS[i % len(BOARD_COLOURS)]
        c.add(c.rect(x + 0.15, 0.25, w - 0.3, BOARD_TOP - 0.5, rx=0.2, fill=col))
        c.add(c.rect(x + 0.15, BOARD_TOP - 1.3, w - 0.3, 1.05, rx=0.2, fill="#fff", fill_opacity=0.12))
        cx = x + w / 2
        if i % 2 == 0:
            c.add(f'<text x="{cx:.2f}" y="{-(1.0):.2f}" font-family="DejaVu Sans" font-weight="bold" '
                  f'font-size="2.1" text-anchor="middle" fill="#ffffff" letter-spacing="0.15">KICKLINE</text>')
        else:
            c.add(c.circle(cx - 3.2, 1.7, 1.05, fill="#ffffff"))
            c.add(c.circle(cx - 3.2, 1.7, 0.42, fill=col))
            for k in range(3):
                c.add(c.poly([(cx - 1.2 + k * 1.9, 0.75), (cx + 0.2 + k * 1.9, 0.75),
                              (cx + 1.0 + k * 1.9, 1.7), (cx + 0.2 + k * 1.9, 2.65),
                              (cx - 1.2 + k * 1.9, 2.65), (cx - 0.4 + k * 1.9, 1.7)],
                             fill="#ffffff", fill_opacity=0.9 - 0.2 * k))
        if night:
            c.add(c.rect(x + 0.15, 0.25, w - 0.3, BOARD_TOP - 0.5, rx=0.2, fill="#ffffff", fill_opacity=0.06))
        x += w
        i += 1
    c.add(c.rect(X0, BOARD_TOP, X1 - X0, LOWER_TIER[0] - BOARD_TOP, fill="#1b2436"))
    c.add(c.rect(X0, BOARD_TOP, X1 - X0, 0.2, fill="#000", fill_opacity=0.3))


def draw_balcony(c, pal, night):
    lo, hi = BALCONY
    c.add(c.rect(X0, lo, X1 - X0, hi - lo, fill=pal["balcony"]))
    c.add(c.rect(X0, lo + 0.9, X1 - X0, 0.55, fill=pal["balcony_stripe"]))
    c.add(c.rect(X0, hi - 0.35, X1 - X0, 0.35, fill="#ffffff", fill_opacity=0.18))
    # Small lit boxes (hospitality windows) along the balcony front.
    x = X0 + 3
    while x < X1:
        c.add(c.rect(x, lo + 1.6, 2.6, 0.55, rx=0.1, fill="#ffe9a8" if night else "#9fc4e8",
                     fill_opacity=0.9 if night else 0.7))
        x += 4.3


def draw_roof(c, pal):
    lo, hi = ROOF
    c.add(c.rect(X0, lo - 6, X1 - X0, 6,
                 fill=c.linear(0, lo, 0, lo - 6, [(0, "#000", 0.42), (1, "#000", 0.0)])))
    c.add(c.rect(X0, lo, X1 - X0, hi - lo, fill=pal["roof"]))
    c.add(c.rect(X0, lo, X1 - X0, 0.45, fill=pal["roof_edge"]))
    c.add(c.rect(X0, hi - 0.9, X1 - X0, 0.5, fill=pal["roof_stripe"]))
    # Truss zig-zag gives the canopy some structure.
    pts, x, up = [], X0, False
    while x <= X1 + 2:
        pts.append((x, hi - 1.2 if up else lo + 0.65))
        x += 2.0
        up = not up
    c.add(c.line(pts, stroke=pal["roof_edge"], stroke_width=0.22))
    c.add(c.rect(X0, hi - 0.15, X1 - X0, 0.3, fill=pal["roof_edge"]))


def make(night):
    pal = NIGHT if night else DAY
    rng = random.Random(7 if night else 3)
    c = Canvas(X0, Y0, X1, Y1, PPU)
    draw_sky(c, pal, night, rng)
    draw_masts(c, pal, night)
    draw_tier(c, pal, *UPPER_TIER, rng=random.Random(11), night=night)
    draw_balcony(c, pal, night)
    draw_tier(c, pal, *LOWER_TIER, rng=random.Random(12), night=night)
    # Haze pushes the crowd back so players and ball stand out.
    c.add(c.rect(X0, LOWER_TIER[0], X1 - X0, UPPER_TIER[1] - LOWER_TIER[0],
                 fill=pal["haze"], fill_opacity=pal["haze_a"]))
    draw_roof(c, pal)
    draw_boards(c, night)
    if night:
        for mx in MASTS:
            draw_beams(c, mx)
    draw_grass(c, pal)
    return c
