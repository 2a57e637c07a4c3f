"""Signed distance shapes in image coordinates (x right, y down, pixels).

Negative inside. Each shape carries a conservative bounding box so painters only
visit the pixels it can touch.
"""
import math

INF = 1e9


class Shape:
    __slots__ = ("fn", "bbox")

    def __init__(self, fn, bbox):
        self.fn = fn
        self.bbox = bbox  # (x0, y0, x1, y1)

    def __call__(self, x, y):
        return self.fn(x, y)

    # Combinators -------------------------------------------------------
    def __or__(self, other):
        a, b = self.fn, other.fn
        return Shape(lambda x, y: min(a(x, y), b(x, y)), _bunion(self.bbox, other.bbox))

    def __and__(self, other):
        a, b = self.fn, other.fn
        return Shape(lambda x, y: max(a(x, y), b(x, y)), _binter(self.bbox, other.bbox))

    def __sub__(self, other):
        a, b = self.fn, other.fn
        return Shape(lambda x, y: max(a(x, y), -b(x, y)), self.bbox)

    def grow(self, r):
        f = self.fn
        x0, y0, x1, y1 = self.bbox
        return Shape(lambda x, y: f(x, y) - r, (x0 - r, y0 - r, x1 + r, y1 + r))

    def ring(self, width):
        f = self.fn
        h = width / 2.0
        x0, y0, x1, y1 = self.bbox
        return Shape(lambda x, y: abs(f(x, y)) - h, (x0 - h, y0 - h, x1 + h, y1 + h))

    def move(self, dx, dy):
        f = self.fn
        x0, y0, x1, y1 = self.bbox
        return Shape(lambda x, y: f(x - dx, y - dy), (x0 + dx, y0 + dy, x1 + dx, y1 + dy))

    def rotate(self, deg, cx, cy):
        """Rotates clockwise on screen (y down) by deg around (cx, cy)."""
        f = self.fn
        c, s = math.cos(math.radians(deg)), math.sin(math.radians(deg))

        def g(x, y):
            dx, dy = x - cx, y - cy
            return f(cx + dx * c + dy * s, cy - dx * s + dy * c)
        x0, y0, x1, y1 = self.bbox
        pts = [(x0, y0), (x1, y0), (x0, y1), (x1, y1)]
        rx = [cx + (px - cx) * c - (py - cy) * s for px, py in pts]
        ry = [cy + (px - cx) * s + (py - cy) * c for px, py in pts]
        return Shape(g, (min(rx), min(ry), max(rx), max(ry)))

    def scale(self, k):
        """Scales about the origin; used to draw a layer at a coarser grid."""
        f = self.fn
        x0, y0, x1, y1 = self.bbox
        return Shape(lambda x, y: f(x / k, y / k) * k, (x0 * k, y0 * k, x1 * k, y1 * k))

    def mirror_x(self, axis):
        """Union of the shape and its mirror image about x = axis."""
        f = self.fn
        x0, y0, x1, y1 = self.bbox
        bb = (min(x0, 2 * axis - x1), y0, max(x1, 2 * axis - x0), y1)
        return Shape(lambda x, y: min(f(x, y), f(2 * axis - x, y)), bb)


def _bunion(a, b):
    return (min(a[0], b[0]), min(a[1], b[1]), max(a[2], b[2]), max(a[3], b[3]))


def _binter(a, b):
    return (max(a[0], b[0]), max(a[1], b[1]), min(a[2], b[2]), min(a[3], b[3]))


def union(*shapes):
    out = shapes[0]
    for s in shapes[1:]:
        out = out | s
    return out


def smooth_union(a, b, k):
    fa, fb = a.fn, b.fn

    def f(x, y):
        da, db = fa(x, y), fb(x, y)
        h = max(k - abs(da - db), 0.0) / k
        return min(da, db) - h * h * k * 0.25
    return Shape(f, _bunion(a.bbox, b.bbox))


# Primitives -----------------------------------------------------------------
def circle(cx, cy, r):
    return Shape(lambda x, y: math.hypot(x - cx, y - cy) - r, (cx - r, cy - r, cx + r, cy + r))


def ellipse(cx, cy, rx, ry):
    m = min(rx, ry)

    def f(x, y):
        # Scaled-circle distance: exact on the axes, close enough for art elsewhere.
        k = math.hypot((x - cx) / rx, (y - cy) / ry)
        return (k - 1.0) * m
    return Shape(f, (cx - rx, cy - ry, cx + rx, cy + ry))


def box(cx, cy, hw, hh, r=0.0):
    def f(x, y):
        qx = abs(x - cx) - hw + r
        qy = abs(y - cy) - hh + r
        return math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0) - r
    return Shape(f, (cx - hw, cy - hh, cx + hw, cy + hh))


def rect(x0, y0, x1, y1, r=0.0):
    """Box given by its edges (x1, y1 exclusive in pixel terms)."""
    return box((x0 + x1) / 2.0, (y0 + y1) / 2.0, (x1 - x0) / 2.0, (y1 - y0) / 2.0, r)


def segment(ax, ay, bx, by, r):
    dx, dy = bx - ax, by - ay
    ll = dx * dx + dy * dy or 1e-9

    def f(x, y):
        t = ((x - ax) * dx + (y - ay) * dy) / ll
        t = 0.0 if t < 0.0 else 1.0 if t > 1.0 else t
        return math.hypot(x - ax - dx * t, y - ay - dy * t) - r
    return Shape(f, (min(ax, bx) - r, min(ay, by) - r, max(ax, bx) + r, max(ay, by) + r))


def polyline(points, r):
    return union(*[segment(*points[i], *points[i + 1], r) for i in range(len(points) - 1)])


def polygon(points):
    pts = [(float(x), float(y)) for x, y in points]
    n = len(pts)

    def f(x, y):
        d = INF
        inside = False
        j = n - 1
        for i in range(n):
            xi, yi = pts[i]
            xj, yj = pts[j]
            ex, ey = xj - xi, yj - yi
            wx, wy = x - xi, y - yi
            ll = ex * ex + ey * ey or 1e-9
            t = (wx * ex + wy * ey) / ll
            t = 0.0 if t < 0.0 else 1.0 if t > 1.0 else t
            bx, by = wx - ex * t, wy - ey * t
            dd = bx * bx + by * by
            if dd < d:
                d = dd
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                inside = not inside
            j = i
        d = math.sqrt(d)
        return -d if inside else d
    xs = [p[0] for p in pts]
    ys = [p[1] for p in pts]
    return Shape(f, (min(xs), min(ys), max(xs), max(ys)))


def arc(cx, cy, r, a0, a1, width):
    """Ring sector from angle a0 to a1 (degrees, 0 = right, clockwise on screen)."""
    h = width / 2.0
    mid = math.radians((a0 + a1) / 2.0)
    half = math.radians(abs(a1 - a0) / 2.0)
    ex0 = (cx + r * math.cos(mid - half), cy + r * math.sin(mid - half))
    ex1 = (cx + r * math.cos(mid + half), cy + r * math.sin(mid + half))

    def f(x, y):
        ang = math.atan2(y - cy, x - cx) - mid
        ang = (ang + math.pi) % (2 * math.pi) - math.pi
        if abs(ang) <= half:
            return abs(math.hypot(x - cx, y - cy) - r) - h
        return min(math.hypot(x - ex0[0], y - ex0[1]), math.hypot(x - ex1[0], y - ex1[1])) - h
    rr = r + h
    return Shape(f, (cx - rr, cy - rr, cx + rr, cy + rr))


def star(cx, cy, r_out, r_in, points=5, rot=-90.0):
    pts = []
    for i in range(points * 2):
        a = math.radians(rot + i * 180.0 / points)
        rr = r_out if i % 2 == 0 else r_in
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return polygon(pts)


def empty():
    return Shape(lambda x, y: INF, (0, 0, 0, 0))
