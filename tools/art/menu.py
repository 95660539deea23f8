"""Menu pictures: the wordmark, trophy, coin, bracket pieces and the kit
shirt, drawn in pixels (Canvas with 1 unit = 1 px, y up)."""

import math

import figure
import props
from svg import Canvas, embed, star_pts

INK = "#0b1430"          # outline and shadow for pictures that sit on the veil
GOLD_HI = "#fff1a8"
GOLD_LIGHT = "#ffd84a"
GOLD = "#f6b51e"
GOLD_DARK = "#d2860b"
GOLD_LINE = "#6e3f00"


# ---------------------------------------------------------------- logo -----
def logo():
    c = Canvas(0, 0, 900, 260, 1)
    size = 138                # DejaVu Sans Bold: caps about 103 px high, the word about 720 wide
    cap = 0.745 * size
    font = (f'font-family="DejaVu Sans" font-weight="bold" font-size="{size}" '
            'text-anchor="middle" letter-spacing="2"')
    x, y = 386, 106
    # Slanted forward, as if already moving; gradients are in the text's own space.
    tf = f'transform="translate({x} {-y}) skewX(-9)"'
    gold = c.linear(0, cap, 0, 0, [(0, "#fff27a", None), (0.5, "#ffc21f", None), (1, "#ff8a00", None)])
    sky = c.linear(0, cap, 0, 0, [(0, "#ffffff", None), (0.5, "#dff1ff", None), (1, "#7cc8ff", None)])

    def text(extra, content="KICKLINE"):
        return f'<text x="0" y="0" {font} {tf} {extra}>{content}</text>'
    # Swoosh under the word, ending at the ball: the line of the kick.
    sw = c.path("M", (36, 92), "Q", (400, 26), (770, 72), "L", (764, 94), "Q", (400, 54), (40, 100), "Z")
    c.add(sw.replace("/>", f' fill="{INK}" stroke="{INK}" stroke-width="14" stroke-linejoin="round" '
                     f'transform="translate(0 8)" opacity="0.55"/>'))
    c.add(sw.replace("/>", f' fill="#3fcf56" stroke="{INK}" stroke-width="10" stroke-linejoin="round"/>'))
    c.add(c.path("M", (60, 96), "Q", (400, 50), (740, 84), fill="none", stroke="#a6f5b0",
                 stroke_width=4, stroke_linecap="round"))
    # Drop shadow, fat outline, a white keyline, then the two-colour fill.
    c.add(text(f'fill="{INK}" stroke="{INK}" stroke-width="26" stroke-linejoin="round" '
               f'opacity="0.55" dy="10"'))
    c.add(text(f'fill="{INK}" stroke="{INK}" stroke-width="22" stroke-linejoin="round"'))
    c.add(text('fill="#ffffff" stroke="#ffffff" stroke-width="7" stroke-linejoin="round"'))
    c.add(text("", f'<tspan fill="{gold}">KICK</tspan><tspan fill="{sky}">LINE</tspan>'))
    # Shine across the top of the letters.
    band = c.clip([text("")])
    c.add(c.group([c.rect(0, y + cap * 0.62, 900, cap * 0.2, fill="#ffffff", fill_opacity=0.35)],
                  clip_path=band))
    bx, by, r = 826, 118, 58
    c.add(c.circle(bx + 4, by - 8, r + 7, fill=INK, fill_opacity=0.55))
    c.add(c.circle(bx, by, r + 7, fill=INK))
    c.add(embed(c, props.ball_classic(), bx, by, r / 2.38))
    return c


# ---------------------------------------------------------------- trophy ---
def trophy():
    c = Canvas(0, 0, 300, 400, 1)
    cx = 150
    lw = 6
    line = dict(stroke=GOLD_LINE, stroke_width=lw, stroke_linejoin="round")

    def shaded(shape, clip_extra):
        # Flat gold, a darker right side and a bright strip on the left.
        clip = c.clip([shape])
        c.add(shape.replace("/>", f' fill="{GOLD}"/>'))
        c.add(c.group(clip_extra, clip_path=clip))
        c.add(shape.replace("/>", f' fill="none" stroke="{GOLD_LINE}" stroke-width="{lw}" '
                                  f'stroke-linejoin="round"/>'))

    # Base: a dark plinth with a gold plate, then a gold foot.
    c.add(c.rect(cx - 100, 10, 200, 62, rx=12, fill="#15224a", **line))
    c.add(c.rect(cx - 100, 10, 200, 14, rx=7, fill="#0b1430"))
    c.add(c.rect(cx - 56, 30, 112, 24, rx=5, fill=GOLD_LIGHT, stroke=GOLD_LINE, stroke_width=3))
    c.add(c.rect(cx - 44, 40, 88, 4, rx=2, fill=GOLD_DARK))
    foot = c.path("M", (cx - 76, 72), "L", (cx + 76, 72), "L", (cx + 60, 98), "L", (cx - 60, 98), "Z")
    shaded(foot, [c.rect(cx + 30, 60, 60, 50, fill=GOLD_DARK), c.rect(cx - 60, 90, 120, 6, fill=GOLD_HI)])
    # Stem with a knot: two figures' worth of twist, kept abstract.
    stem = c.path("M", (cx - 40, 98), "Q", (cx - 16, 130), (cx - 20, 178), "L", (cx + 20, 178),
                  "Q", (cx + 16, 130), (cx + 40, 98), "Z")
    shaded(stem, [c.path("M", (cx + 4, 98), "Q", (cx + 6, 140), (cx + 4, 180), "L", (cx + 50, 180),
                         "L", (cx + 50, 98), "Z", fill=GOLD_DARK),
                  c.path("M", (cx - 28, 102), "Q", (cx - 12, 135), (cx - 13, 176), fill="none",
                         stroke=GOLD_HI, stroke_width=6, stroke_linecap="round")])
    knot = c.ellipse(cx, 180, 34, 12)
    shaded(knot, [c.rect(cx + 6, 160, 40, 40, fill=GOLD_DARK), c.rect(cx - 30, 182, 40, 5, fill=GOLD_HI)])
    # Handles behind the bowl.
    for sx in (-1, 1):
        h = c.path("M", (cx + sx * 78, 322), "Q", (cx + sx * 140, 326), (cx + sx * 130, 268),
                   "Q", (cx + sx * 122, 226), (cx + sx * 56, 222))
        c.add(h.replace("/>", f' fill="none" stroke="{GOLD_LINE}" stroke-width="30" stroke-linecap="round"/>'))
        c.add(h.replace("/>", f' fill="none" stroke="{GOLD if sx < 0 else GOLD_DARK}" stroke-width="18" '
                              f'stroke-linecap="round"/>'))
    # Bowl.
    bowl = c.path("M", (cx - 92, 340), "L", (cx + 92, 340), "Q", (cx + 94, 236), (cx + 22, 196),
                  "L", (cx - 22, 196), "Q", (cx - 94, 236), (cx - 92, 340), "Z")
    shaded(bowl, [c.path("M", (cx + 30, 340), "Q", (cx + 40, 250), (cx + 8, 190), "L", (cx + 110, 190),
                         "L", (cx + 110, 340), "Z", fill=GOLD_DARK),
                  c.path("M", (cx - 70, 326), "Q", (cx - 70, 258), (cx - 30, 222), fill="none",
                         stroke=GOLD_HI, stroke_width=12, stroke_linecap="round"),
                  c.rect(cx - 100, 312, 200, 12, fill=GOLD_DARK, fill_opacity=0.6)])
    # Rim, then a globe rising out of the cup, which is what makes it a world cup.
    rim = c.ellipse(cx, 340, 96, 16)
    shaded(rim, [c.ellipse(cx, 343, 80, 9, fill=GOLD_DARK), c.rect(cx - 96, 348, 192, 10, fill=GOLD_HI)])
    gx, gy, gr = cx, 354, 36
    globe = c.circle(gx, gy, gr)
    shaded(globe, [c.circle(gx + 16, gy - 12, gr, fill=GOLD_DARK),
                   c.circle(gx - 6, gy + 6, gr - 6, fill=GOLD_LIGHT)])
    # Meridians and a parallel, cut into the gold.
    clip = c.clip([c.circle(gx, gy, gr)])
    c.add(c.group([c.ellipse(gx, gy, 16, gr, fill="none", stroke=GOLD_LINE, stroke_width=3.5),
                   c.line([(gx - gr, gy + 12), (gx + gr, gy + 12)], stroke=GOLD_LINE, stroke_width=3.5),
                   c.line([(gx - gr, gy - 12), (gx + gr, gy - 12)], stroke=GOLD_LINE, stroke_width=3.5),
                   c.line([(gx, gy - gr), (gx, gy + gr)], stroke=GOLD_LINE, stroke_width=3.5)],
                  clip_path=clip))
    c.add(c.circle(gx, gy, gr, fill="none", stroke=GOLD_LINE, stroke_width=lw))
    c.add(c.ellipse(gx - 14, gy + 16, 9, 6, fill="#ffffff", fill_opacity=0.8,
                    transform=f"rotate(-35 {gx - 14} {-(gy + 16)})"))
    # Star on the bowl and sparkles.
    c.add(c.poly(star_pts(cx, 270, 30, 13, 5), fill=GOLD_HI, stroke=GOLD_LINE, stroke_width=4,
                 stroke_linejoin="round"))
    for sx, sy, s in ((cx - 70, 300, 13), (cx + 58, 232, 9)):
        c.add(c.poly(star_pts(sx, sy, s, s * 0.28, 4), fill="#ffffff"))
    return c


# ---------------------------------------------------------------- coin -----
def coin():
    c = Canvas(0, 0, 96, 96, 1)
    m = 48
    c.add(c.circle(m, m - 3, 43, fill=GOLD_DARK, stroke=GOLD_LINE, stroke_width=4))
    c.add(c.circle(m, m + 1, 41, fill=GOLD, stroke=GOLD_LINE, stroke_width=4))
    c.add(c.circle(m, m + 1, 31, fill=GOLD_LIGHT, stroke=GOLD_DARK, stroke_width=4))
    c.add(c.poly(star_pts(m, m + 1, 20, 8.5, 5), fill=GOLD, stroke=GOLD_DARK, stroke_width=3,
                 stroke_linejoin="round"))
    c.add(c.path("M", (m - 30, m + 14), "Q", (m - 26, m + 30), (m - 10, m + 36), fill="none",
                 stroke="#ffffff", stroke_width=5, stroke_linecap="round", stroke_opacity=0.85))
    return c


# ---------------------------------------------------------------- bracket --
def ring():
    c = Canvas(0, 0, 140, 140, 1)
    m = 70
    c.add(c.circle(m, m, 66, fill=c.radial(m, m, 70, [(0.78, "#ffe14d", 0.0), (0.86, "#ffe14d", 0.45),
                                                      (1, "#ffe14d", 0.0)])))
    c.add(c.circle(m, m, 58, fill="none", stroke="#8a5a00", stroke_width=14))
    c.add(c.circle(m, m, 58, fill="none", stroke="#ffd21f", stroke_width=9))
    pts = [(m + 58 * math.cos(math.radians(a)), m + 58 * math.sin(math.radians(a))) for a in range(110, 161, 5)]
    c.add(c.line(pts, stroke="#fff6b8", stroke_width=3.5, stroke_linecap="round"))
    return c


def bracket_slot():
    c = Canvas(0, 0, 120, 90, 1)
    c.add(c.rect(3, 3, 114, 84, rx=14, fill="#ffffff", fill_opacity=0.18, stroke="#ffffff", stroke_width=6))
    return c


def bracket_line():
    c = Canvas(0, 0, 8, 8, 1)
    c.add(c.rect(0, 0, 8, 8, fill="#ffffff"))
    return c


# ---------------------------------------------------------------- kit ------
def kit_shirt():
    """Front view of the shirt in the kit greys, for the team-select preview."""
    c = Canvas(0, 0, 160, 160, 1)
    k, shade, trim, ink = figure.KIT, figure.KIT_SHADE, figure.KIT_TRIM, figure.KIT_LINE
    shape = c.path("M", (56, 146), "L", (80, 122), "L", (104, 146),
                   "L", (140, 128), "L", (154, 92), "L", (126, 80), "L", (120, 94),
                   "L", (122, 14), "Q", (80, 6), (38, 14),
                   "L", (40, 94), "L", (34, 80), "L", (6, 92), "L", (20, 128), "Z")
    # The back of the collar shows inside the V.
    c.add(c.path("M", (56, 146), "Q", (80, 154), (104, 146), "L", (80, 122), "Z", fill=shade,
                 stroke=ink, stroke_width=5, stroke_linejoin="round"))
    clip = c.clip([shape])
    c.add(shape.replace("/>", f' fill="{k}"/>'))
    c.add(c.group([
        # Shade down the left side and under the right arm.
        c.path("M", (0, 0), "L", (56, 0), "Q", (48, 70), (58, 148), "L", (0, 148), "Z", fill=shade),
        c.path("M", (118, 100), "Q", (106, 60), (124, 10), "L", (160, 10), "L", (160, 100), "Z", fill=shade),
        # Sleeve cuffs, hem and the V collar.
        c.poly([(6, 92), (34, 80), (38, 90), (10, 102)], fill=trim),
        c.poly([(154, 92), (126, 80), (122, 90), (150, 102)], fill=trim),
        c.rect(0, 8, 160, 12, fill=trim),
        c.line([(52, 150), (80, 120), (108, 150)], stroke=trim, stroke_width=14, stroke_linejoin="round"),
        # A badge on the chest, as on the figure's torso.
        c.circle(103, 112, 9, fill=trim),
    ], clip_path=clip))
    c.add(shape.replace("/>", f' fill="none" stroke="{ink}" stroke-width="5" stroke-linejoin="round"/>'))
    return c
