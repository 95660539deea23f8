"""Tiny SVG writer in world units (y up), so sprites are drawn in the same
coordinates the game uses and pivots fall out of the joint positions."""

import math
import re


def n(v):
    s = f"{v:.3f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def attrs(kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        out.append(f'{k}="{n(v) if isinstance(v, float) else v}"')
    return (" " + " ".join(out)) if out else ""


class Canvas:
    """A window x0..x1, y0..y1 (world units, y up) rasterised at ppu."""

    def __init__(self, x0, y0, x1, y1, ppu):
        self.x0, self.y0, self.x1, self.y1, self.ppu = x0, y0, x1, y1, ppu
        self.w_px = round((x1 - x0) * ppu)
        self.h_px = round((y1 - y0) * ppu)
        assert abs(self.w_px - (x1 - x0) * ppu) < 1e-6, "width not whole pixels"
        assert abs(self.h_px - (y1 - y0) * ppu) < 1e-6, "height not whole pixels"
        self.defs = []
        self.body = []
        self._ids = 0

    # -- pivots -------------------------------------------------------------
    def pivot(self, x, y):
        return [round((x - self.x0) / (self.x1 - self.x0), 6),
                round((y - self.y0) / (self.y1 - self.y0), 6)]

    # -- output -------------------------------------------------------------
    def uid(self, stem):
        self._ids += 1
        return f"{stem}{self._ids}"

    def text(self):
        vb = f"{n(self.x0)} {n(-self.y1)} {n(self.x1 - self.x0)} {n(self.y1 - self.y0)}"
        defs = f"<defs>{''.join(self.defs)}</defs>" if self.defs else ""
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w_px}" '
                f'height="{self.h_px}" viewBox="{vb}">{defs}\n'
                + "\n".join(self.body) + "\n</svg>\n")

    def add(self, s):
        self.body.append(s)

    # -- shapes (world coordinates) ----------------------------------------
    @staticmethod
    def p(x, y):
        return f"{n(x)},{n(-y)}"

    def rect(self, x, y, w, h, rx=None, **kw):
        return (f'<rect x="{n(x)}" y="{n(-(y + h))}" width="{n(w)}" '
                f'height="{n(h)}"' + (f' rx="{n(rx)}"' if rx else "") + attrs(kw) + "/>")

    def circle(self, cx, cy, r, **kw):
        return f'<circle cx="{n(cx)}" cy="{n(-cy)}" r="{n(r)}"{attrs(kw)}/>'

    def ellipse(self, cx, cy, rx, ry, **kw):
        return (f'<ellipse cx="{n(cx)}" cy="{n(-cy)}" rx="{n(rx)}" '
                f'ry="{n(ry)}"{attrs(kw)}/>')

    def poly(self, pts, **kw):
        return f'<polygon points="{" ".join(self.p(x, y) for x, y in pts)}"{attrs(kw)}/>'

    def line(self, pts, **kw):
        return (f'<polyline points="{" ".join(self.p(x, y) for x, y in pts)}" '
                f'fill="none"{attrs(kw)}/>')

    def path(self, *items, **kw):
        """items: command letters and (x, y) tuples, e.g. "M", (0, 0), "Q", (1, 1), (2, 0)."""
        parts = [it if isinstance(it, str) else self.p(*it) for it in items]
        return f'<path d="{" ".join(parts)}"{attrs(kw)}/>'

    def group(self, children, **kw):
        return f"<g{attrs(kw)}>" + "".join(children) + "</g>"

    def linear(self, x1, y1, x2, y2, stops):
        gid = self.uid("lg")
        st = "".join(f'<stop offset="{n(o)}" stop-color="{c}"'
                     + (f' stop-opacity="{n(a)}"' if a is not None else "") + "/>"
                     for o, c, a in stops)
        self.defs.append(f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse" '
                         f'x1="{n(x1)}" y1="{n(-y1)}" x2="{n(x2)}" y2="{n(-y2)}">{st}</linearGradient>')
        return f"url(#{gid})"

    def radial(self, cx, cy, r, stops, sy=1.0):
        gid = self.uid("rg")
        st = "".join(f'<stop offset="{n(o)}" stop-color="{c}"'
                     + (f' stop-opacity="{n(a)}"' if a is not None else "") + "/>"
                     for o, c, a in stops)
        tf = ""
        if sy != 1.0:
            tf = (f' gradientTransform="translate({n(cx)} {n(-cy)}) scale(1 {n(sy)}) '
                  f'translate({n(-cx)} {n(cy)})"')
        self.defs.append(f'<radialGradient id="{gid}" gradientUnits="userSpaceOnUse" '
                         f'cx="{n(cx)}" cy="{n(-cy)}" r="{n(r)}"{tf}>{st}</radialGradient>')
        return f"url(#{gid})"

    def mask(self, shapes):
        mid = self.uid("mk")
        # Explicit region: the default is relative to the viewport, not the viewBox.
        self.defs.append(f'<mask id="{mid}" maskUnits="userSpaceOnUse" x="{n(self.x0)}" '
                         f'y="{n(-self.y1)}" width="{n(self.x1 - self.x0)}" '
                         f'height="{n(self.y1 - self.y0)}">{"".join(shapes)}</mask>')
        return f"url(#{mid})"

    def clip(self, shapes):
        cid = self.uid("cp")
        self.defs.append(f'<clipPath id="{cid}">{"".join(shapes)}</clipPath>')
        return f"url(#{cid})"


def arc_pts(cx, cy, r, a0, a1, steps=24, rfun=None):
    """Points on a circle from angle a0 to a1 (degrees, CCW positive)."""
    pts = []
    for i in range(steps + 1):
        t = a0 + (a1 - a0) * i / steps
        rr = rfun(i, t) if rfun else r
        pts.append((cx + rr * math.cos(math.radians(t)), cy + rr * math.sin(math.radians(t))))
    return pts


def star_pts(cx, cy, r_out, r_in, points, rot=90.0):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / points)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def embed(target, source, cx, cy, scale):
    """Draws `source` (another Canvas) into `target`, its origin at (cx, cy) and
    scaled; ids are prefixed so the two canvases' gradients never clash."""
    pre = target.uid("e")

    def rename(s):
        s = re.sub(r'id="([^"]+)"', lambda m: f'id="{pre}{m.group(1)}"', s)
        return re.sub(r"url\(#([^)]+)\)", lambda m: f"url(#{pre}{m.group(1)})", s)

    target.defs.extend(rename(d) for d in source.defs)
    return (f'<g transform="translate({n(cx)} {n(-cy)}) scale({n(scale)})">'
            + "".join(rename(b) for b in source.body) + "</g>")
