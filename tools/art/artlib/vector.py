"""Anti-aliased painter for the larger sprites, icons and UI images."""
import math

from . import color as C
from .pixel import LIGHT


class Canvas:
    def __init__(self, width, height):
        self.w, self.h = width, height
        self.px = [[(0.0, 0.0, 0.0, 0.0)] * width for _ in range(height)]

    def fill(self, shape, paint, soft=1.0, opacity=1.0, clip=None):
        x0, y0, x1, y1 = shape.bbox
        pad = soft + 1
        xa, xb = max(0, int(x0 - pad)), min(self.w, int(math.ceil(x1 + pad)))
        ya, yb = max(0, int(y0 - pad)), min(self.h, int(math.ceil(y1 + pad)))
        solid = not callable(paint)
        if solid:
            pr, pg, pb = paint[0], paint[1], paint[2]
            pa = paint[3] if len(paint) > 3 else 1.0
        for y in range(ya, yb):
            row = self.px[y]
            fy = y + 0.5
            for x in range(xa, xb):
                fx = x + 0.5
                cov = 0.5 - shape(fx, fy) / soft
                if cov <= 0.0:
                    continue
                if cov > 1.0:
                    cov = 1.0
                if clip is not None:
                    cc = 0.5 - clip(fx, fy)
                    if cc <= 0.0:
                        continue
                    cov *= cc if cc < 1.0 else 1.0
                if not solid:
                    col = paint(fx, fy)
                    pr, pg, pb = col[0], col[1], col[2]
                    pa = col[3] if len(col) > 3 else 1.0
                a = pa * cov * opacity
                if a <= 0.0:
                    continue
                dr, dg, db, da = row[x]
                oa = a + da * (1.0 - a)
                if oa <= 0.0:
                    continue
                k = da * (1.0 - a)
                row[x] = ((pr * a + dr * k) / oa, (pg * a + dg * k) / oa,
                          (pb * a + db * k) / oa, oa)

    def stroke(self, shape, width, paint, **kw):
        self.fill(shape.ring(width), paint, **kw)

    def rows(self):
        return [b"".join(C.to_bytes(p) for p in row) for row in self.px]


# Paints ------------------------------------------------------------------------
def vgrad(y0, y1, c0, c1):
    span = (y1 - y0) or 1.0

    def f(x, y):
        t = C.clamp01((y - y0) / span)
        return C.mix(c0, c1, t)
    return f


def radial(cx, cy, r, c0, c1):
    def f(x, y):
        t = C.clamp01(math.hypot(x - cx, y - cy) / r)
        return C.mix(c0, c1, t)
    return f


def lit(shape, base, bevel, gain=1.3, dark=None, light=None, flat_bias=0.0):
    """Continuous version of the pixel-art dome light, for smooth sprites."""
    base = C.hex_rgb(base) if isinstance(base, str) else base
    dark = dark or C.shift(base, light=-0.24, sat=0.05, hue=-0.02)
    light = light or C.shift(base, light=0.2, sat=-0.08, hue=0.01)
    f = shape.fn

    def paint(x, y):
        d = -f(x, y)
        e = 0.75
        gx = (f(x - e, y) - f(x + e, y)) / (2 * e)
        gy = (f(x, y - e) - f(x, y + e)) / (2 * e)
        if d >= bevel:
            slope = 0.0
        else:
            t = max(d / bevel, 0.1)
            slope = (1.0 - t) / math.sqrt(1.0 - (1.0 - t) ** 2)
        nx, ny = -slope * gx, -slope * gy
        ln = math.sqrt(nx * nx + ny * ny + 1.0)
        i = (nx * LIGHT[0] + ny * LIGHT[1] + LIGHT[2]) / ln
        t = (i - LIGHT[2]) * gain + flat_bias
        if t >= 0:
            return C.mix(base, light, min(1.0, t))
        return C.mix(base, dark, min(1.0, -t))
    return paint


def with_alpha(rgb, a):
    return (rgb[0], rgb[1], rgb[2], a)


# Composition helpers ------------------------------------------------------------
INK = C.hex_rgb("#2a1830")


def solid_body(cv, shape, base, bevel=10.0, outline=4.0, ink=None, shadow=True, gain=1.3):
    """A filled shape with a thick dark outline and a soft drop shadow."""
    ink = ink or INK
    if shadow:
        cv.fill(shape.grow(outline).move(0, outline * 0.9), with_alpha(ink, 0.35), soft=2.5)
    if outline:
        cv.fill(shape.grow(outline), ink)
    cv.fill(shape, lit(shape, base, bevel, gain=gain))


def gloss(cv, shape, alpha=0.45):
    """Soft white sheen along the top of a shape."""
    x0, y0, x1, y1 = shape.bbox
    cv.fill(shape, vgrad(y0, y0 + (y1 - y0) * 0.55, (1, 1, 1, alpha), (1, 1, 1, 0.0)))
