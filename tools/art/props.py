"""Goal frame, balls and effect sprites (world units, 12 px per unit)."""

import math
import random

from svg import Canvas, star_pts

PPU = 12
MOUTH_X, BACK_X, BAR_Y = 57.0, 64.0, 22.0


# ---------------------------------------------------------------- goal -----
def goal():
    """Right-hand goal; the left one is the mirror image."""
    c = Canvas(56.0, 0.0, 66.0, 23.0, PPU)
    net = [(MOUTH_X, 0), (MOUTH_X, BAR_Y), (BACK_X, BAR_Y), (BACK_X + 0.9, 0)]
    clip = c.clip([c.poly(net)])
    c.add(c.poly(net, fill="#ffffff", fill_opacity=0.14))
    mesh = []
    step = 0.95
    k = -30
    while k < 40:
        b = k * step
        mesh.append(c.line([(50, b - 6), (72, b + 16)], stroke="#ffffff", stroke_width=0.09))
        mesh.append(c.line([(50, b + 16), (72, b - 6)], stroke="#ffffff", stroke_width=0.09))
        k += 1
    c.add(c.group(mesh, clip_path=clip, stroke_opacity=0.6))
    # Darker at the back so the net reads as depth, not a flat sheet.
    c.add(c.poly(net, fill=c.linear(MOUTH_X, 0, BACK_X, 0, [(0, "#000", 0.0), (1, "#0a1a33", 0.18)])))
    # Back stanchion and ground bar.
    c.add(c.line([(BACK_X, BAR_Y), (BACK_X + 0.9, 0.15)], stroke="#e9edf2", stroke_width=0.32, stroke_linecap="round"))
    c.add(c.line([(MOUTH_X, 0.15), (BACK_X + 0.9, 0.15)], stroke="#e9edf2", stroke_width=0.3))
    # Crossbar and front post, with an outline so they read on a bright sky.
    bar = c.rect(MOUTH_X - 0.4, BAR_Y - 0.4, BACK_X - MOUTH_X + 0.75, 0.8, rx=0.4)
    post = c.rect(MOUTH_X - 0.4, 0.0, 0.8, BAR_Y + 0.4, rx=0.4)
    for s in (bar, post):
        c.add(s.replace("/>", ' fill="#ffffff" stroke="#3a4250" stroke-width="0.16"/>'))
    c.add(c.rect(MOUTH_X + 0.05, 0.3, 0.25, BAR_Y - 0.5, rx=0.12, fill="#c9d0da"))
    c.add(c.rect(MOUTH_X + 0.1, BAR_Y - 0.32, BACK_X - MOUTH_X, 0.22, rx=0.11, fill="#c9d0da"))
    return c


# ---------------------------------------------------------------- balls ----
def _trunc_icosa():
    phi = (1 + 5 ** 0.5) / 2
    base = [(0, 1, 3 * phi), (1, 2 + phi, 2 * phi), (phi, 2, 2 * phi + 1)]
    verts = set()
    for (a, b, cc) in base:
        for sa in (-1, 1):
            for sb in (-1, 1):
                for sc in (-1, 1):
                    p = (a * sa, b * sb, cc * sc)
                    for i in range(3):  # even permutations
                        verts.add((round(p[i], 6), round(p[(i + 1) % 3], 6), round(p[(i + 2) % 3], 6)))
    verts = sorted(verts)
    edges = [(i, j) for i in range(len(verts)) for j in range(i + 1, len(verts))
             if abs(math.dist(verts[i], verts[j]) - 2.0) < 1e-3]
    pent_dirs = set()
    for (a, b) in ((1, phi),):
        for sa in (-1, 1):
            for sb in (-1, 1):
                p = (0, a * sa, b * sb)
                for i in range(3):
                    pent_dirs.add((p[i], p[(i + 1) % 3], p[(i + 2) % 3]))
    pents = []
    for d in sorted(pent_dirs):
        dots = sorted(range(len(verts)), key=lambda k: -sum(x * y for x, y in zip(verts[k], d)))
        pents.append((d, dots[:5]))
    return verts, edges, pents


def _rot(p, ax, ay):
    x, y, z = p
    ca, sa = math.cos(ax), math.sin(ax)
    y, z = y * ca - z * sa, y * sa + z * ca
    cb, sb = math.cos(ay), math.sin(ay)
    x, z = x * cb + z * sb, -x * sb + z * cb
    return x, y, z


def _norm(p):
    L = math.sqrt(sum(v * v for v in p))
    return tuple(v / L for v in p)


def _slerp(a, b, t):
    return _norm(tuple(a[i] * (1 - t) + b[i] * t for i in range(3)))


def ball_classic():
    c = Canvas(-2.5, -2.5, 2.5, 2.5, PPU)
    R = 2.38
    verts, edges, pents = _trunc_icosa()
    # Bring one pentagon to face the viewer, then tilt it a little off centre
    # so it reads as a ball rather than a diagram.
    d0 = _norm(pents[0][0])

    def view(p):
        ax = math.atan2(d0[1], d0[2])
        q = _rot(p, ax, 0)
        dq = _rot(d0, ax, 0)
        ay = -math.atan2(dq[0], dq[2])
        q = _rot(q, 0, ay)
        return _rot(q, 0.32, 0.28)
    rv = [view(_norm(v)) for v in verts]

    def proj(p):
        x, y, z = p
        if z < 0:  # pull hidden points onto the rim
            L = math.hypot(x, y) or 1
            x, y = x / L, y / L
        return (x * R, y * R)

    face = c.circle(0, 0, R)
    clip = c.clip([face])
    c.add(c.circle(0, 0, R, fill=c.radial(-0.8, 0.9, 4.2, [(0, "#ffffff", None), (0.55, "#f1f3f6", None), (1, "#b9c1cc", None)])))
    seams = []
    for (i, j) in edges:
        a, b = rv[i], rv[j]
        if a[2] < -0.05 and b[2] < -0.05:
            continue
        pts = [proj(_slerp(a, b, t / 6)) for t in range(7)]
        seams.append(c.line(pts, stroke="#8d96a3", stroke_width=0.09, stroke_linecap="round"))
    pent_svgs = []
    for (d, idx) in pents:
        dv = view(_norm(d))
        if dv[2] < -0.2:
            continue
        # Order round the face centre in the face's own plane.
        ux = _norm((dv[1], -dv[0], 0)) if abs(dv[2]) < 0.999 else (1, 0, 0)
        uy = (dv[1] * ux[2] - dv[2] * ux[1], dv[2] * ux[0] - dv[0] * ux[2], dv[0] * ux[1] - dv[1] * ux[0])
        ring = sorted(idx, key=lambda k: math.atan2(sum(rv[k][m] * uy[m] for m in range(3)),
                                                    sum(rv[k][m] * ux[m] for m in range(3))))
        pts = []
        for m in range(5):
            a, b = rv[ring[m]], rv[ring[(m + 1) % 5]]
            pts.extend(proj(_slerp(a, b, t / 5)) for t in range(5))
        pent_svgs.append(c.poly(pts, fill="#1d2028", stroke="#1d2028", stroke_width=0.1, stroke_linejoin="round"))
    c.add(c.group(seams + pent_svgs, clip_path=clip))
    # Soft shading over the pattern, then the rim.
    c.add(c.circle(0, 0, R, fill=c.radial(-0.9, 1.0, 4.6, [(0, "#ffffff", 0.0), (0.6, "#000000", 0.0), (1, "#1a2433", 0.35)])))
    c.add(c.circle(0, 0, R, fill="none", stroke="#1b1e24", stroke_width=0.2))
    return c


def ball_gold():
    c = Canvas(-2.5, -2.5, 2.5, 2.5, PPU)
    R = 2.38
    face = c.circle(0, 0, R)
    clip = c.clip([face])
    c.add(c.circle(0, 0, R, fill=c.radial(-0.8, 0.9, 4.2, [(0, "#ffe58a", None), (0.5, "#ffc233", None), (1, "#e07b00", None)])))
    bands = []
    # Two seams bowing towards each other, like a tennis ball: readable while
    # spinning and nothing like the classic pattern.
    for sgn in (-1, 1):
        cx = sgn * 3.35
        pts = [(cx - sgn * 2.25 * math.cos(math.radians(t)), 2.25 * math.sin(math.radians(t)))
               for t in range(-80, 81, 8)]
        bands.append(c.line(pts, stroke="#7a1410", stroke_width=0.95, stroke_linecap="round"))
        bands.append(c.line(pts, stroke="#c62a1f", stroke_width=0.7, stroke_linecap="round"))
        bands.append(c.line(pts, stroke="#ffe9a8", stroke_width=0.12, stroke_linecap="round"))
    bands.append(c.poly(star_pts(0, 0, 0.72, 0.32, 5), fill="#c62a1f", stroke="#7a1410",
                        stroke_width=0.12, stroke_linejoin="round"))
    for y in (1.75, -1.75):
        bands.append(c.circle(0, y, 0.22, fill="#c62a1f", stroke="#7a1410", stroke_width=0.08))
    c.add(c.group(bands, clip_path=clip))
    c.add(c.circle(0, 0, R, fill=c.radial(-0.9, 1.0, 4.6, [(0, "#ffffff", 0.0), (0.6, "#000000", 0.0), (1, "#5a2a00", 0.35)])))
    c.add(c.ellipse(-1.0, 1.15, 0.55, 0.3, fill="#ffffff", fill_opacity=0.55, transform="rotate(-40 -1 -1.15)"))
    c.add(c.circle(0, 0, R, fill="none", stroke="#5a2a00", stroke_width=0.2))
    return c


# ---------------------------------------------------------------- effects --
def hit_spark():
    c = Canvas(-2.0, -2.0, 2.0, 2.0, PPU)
    c.add(c.circle(0, 0, 1.9, fill=c.radial(0, 0, 1.9, [(0, "#fff6b0", 0.7), (1, "#ffd23f", 0.0)])))
    c.add(c.poly(star_pts(0, 0, 1.9, 0.55, 8, rot=90), fill="#ffd23f", stroke="#ff9f1c", stroke_width=0.1, stroke_linejoin="round"))
    c.add(c.poly(star_pts(0, 0, 1.15, 0.4, 8, rot=112.5), fill="#fff3a0"))
    c.add(c.circle(0, 0, 0.55, fill="#ffffff"))
    return c


CONFETTI_COLOURS = ["#ef476f", "#ffd166", "#06d6a0", "#118ab2", "#f78c6b", "#9b5de5", "#00bbf9", "#fee440"]


def goal_confetti():
    c = Canvas(-8 / 3, -8 / 3, 8 / 3, 8 / 3, PPU)
    rng = random.Random(5)
    spots = [(-1.7, 1.6), (0.2, 2.0), (1.8, 1.3), (-0.8, 0.3), (1.0, -0.1), (-1.9, -1.0),
             (0.1, -1.5), (1.9, -1.7), (-0.6, -2.1), (2.1, 0.35)]
    for i, (x, y) in enumerate(spots):
        col = CONFETTI_COLOURS[i % len(CONFETTI_COLOURS)]
        ang = rng.uniform(0, 180)
        tf = f"rotate({ang:.1f} {x:.3f} {-y:.3f})"
        kind = i % 3
        if kind == 0:
            c.add(c.rect(x - 0.45, y - 0.22, 0.9, 0.44, rx=0.08, fill=col, transform=tf))
        elif kind == 1:
            c.add(c.circle(x, y, 0.3, fill=col))
        else:
            c.add(c.path("M", (x - 0.5, y), "Q", (x - 0.25, y + 0.35), (x, y), "Q", (x + 0.25, y - 0.35), (x + 0.5, y),
                         fill="none", stroke=col, stroke_width=0.22, stroke_linecap="round", transform=tf))
    return c


def confetti_piece():
    c = Canvas(-0.5, -1 / 3, 0.5, 1 / 3, PPU)
    c.add(c.rect(-0.46, -0.29, 0.92, 0.58, rx=0.1, fill="#ffffff"))
    c.add(c.rect(-0.46, -0.29, 0.92, 0.2, rx=0.1, fill="#dcdcdc"))
    return c


def trail_dot():
    c = Canvas(-2.0, -2.0, 2.0, 2.0, PPU)
    c.add(c.circle(0, 0, 2.0, fill=c.radial(0, 0, 2.0, [(0, "#ffffff", 1.0), (0.35, "#ffffff", 0.7),
                                                       (0.7, "#ffffff", 0.22), (1, "#ffffff", 0.0)])))
    return c


def shadow():
    c = Canvas(-3.5, -1.0, 3.5, 1.0, PPU)
    c.add(c.ellipse(0, 0, 3.5, 1.0, fill=c.radial(0, 0, 3.5, [(0, "#000000", 0.5), (0.6, "#000000", 0.38),
                                                            (1, "#000000", 0.0)], sy=1.0 / 3.5)))
    return c


def marker():
    c = Canvas(-1.5, 0.0, 1.5, 3.0, PPU)
    tri = [(0, 0.35), (1.3, 2.65), (-1.3, 2.65)]
    c.add(c.poly(tri, fill="#1b1b1b", stroke="#1b1b1b", stroke_width=0.55, stroke_linejoin="round"))
    c.add(c.poly(tri, fill="#ffd23f", stroke="#ffd23f", stroke_width=0.1, stroke_linejoin="round"))
    c.add(c.poly([(0, 1.0), (0.75, 2.3), (0.2, 2.3)], fill="#fff3a0"))
    return c
