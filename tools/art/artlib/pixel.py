"""Pixel-art renderer: layered shapes, each lit as a soft dome, with outlines.

A picture is a stack of layers (later layers on top). Every pixel belongs to the
topmost layer whose shape covers its centre, so the result is crisp: alpha is
always 0 or 255, which the game relies on (any alpha above 0 becomes a target).
"""
import math

from . import color as C

# Towards the light: top-left and in front (image y grows downwards).
LIGHT = (-0.55, -0.7, 0.9)
_LN = math.sqrt(sum(v * v for v in LIGHT))
LIGHT = tuple(v / _LN for v in LIGHT)


def _hash(x, y, seed):
    h = (x * 374761393 + y * 668265263 + seed * 2147483647) & 0xFFFFFFFF
    h = ((h ^ (h >> 13)) * 1274126177) & 0xFFFFFFFF
    return ((h ^ (h >> 16)) & 0xFFFF) / 65535.0


class Layer:
    def __init__(self, shape, base, *, steps=5, bevel=4.0, shade="dome", outline=True,
                 group=None, clip=None, light_shape=None, gain=3.2, bias=0.0,
                 noise=0.0, spread=0.14, ramp=None, line=None, cast=True, edge=True):
        self.shape = shape
        self.ramp = ramp or C.ramp(base, steps, spread)
        self.bevel = bevel
        self.shade = shade
        self.outline = outline
        self.group = group
        self.clip = clip
        self.light_shape = light_shape or shape
        self.gain = gain
        self.bias = bias
        self.noise = noise
        self.line = line or C.ink_of(self.ramp[0])
        self.cast = cast
        self.edge = edge  # draw the silhouette line where this layer meets transparency

    def covers(self, x, y):
        if self.shape(x, y) >= 0.0:
            return False
        return self.clip is None or self.clip(x, y) < 0.0

    def colour_at(self, x, y, seed):
        n = len(self.ramp)
        mid = n // 2
        if self.shade == "flat":
            return self.ramp[mid]
        f = self.light_shape
        d = -f(x, y)
        if d <= 0.0:
            d = 0.01  # pixel covered through a clip or rounding; treat as edge
        e = 0.5
        gx = (f(x - e, y) - f(x + e, y)) / (2 * e)  # gradient of inner distance
        gy = (f(x, y - e) - f(x, y + e)) / (2 * e)
        r = self.bevel
        if d >= r:
            slope = 0.0
        else:
            t = max(d / r, 0.12)
            slope = (1.0 - t) / math.sqrt(1.0 - (1.0 - t) ** 2)
        nx, ny, nz = -slope * gx, -slope * gy, 1.0
        ln = math.sqrt(nx * nx + ny * ny + nz * nz)
        i = (nx * LIGHT[0] + ny * LIGHT[1] + nz * LIGHT[2]) / ln
        v = mid + (i - LIGHT[2]) * self.gain + self.bias
        if self.noise:
            v += (_hash(int(x), int(y), seed) - 0.5) * self.noise
        k = int(math.floor(v + 0.5))
        return self.ramp[max(0, min(n - 1, k))]


class Picture:
    def __init__(self, width, height, seed=1, lines=True):
        self.w, self.h = width, height
        self.layers = []
        self.seed = seed
        # Coarse layers (hard cells) are too small to spare a pixel for a line.
        self.lines = lines

    def add(self, shape, base, **kw):
        layer = Layer(shape, base, **kw)
        self.layers.append(layer)
        return layer

    def render(self):
        w, h = self.w, self.h
        owner = [[-1] * w for _ in range(h)]
        for li, layer in enumerate(self.layers):
            x0, y0, x1, y1 = layer.shape.bbox
            if layer.clip is not None:
                cx0, cy0, cx1, cy1 = layer.clip.bbox
                x0, y0, x1, y1 = max(x0, cx0), max(y0, cy0), min(x1, cx1), min(y1, cy1)
            for y in range(max(0, int(y0) - 1), min(h, int(math.ceil(y1)) + 1)):
                row = owner[y]
                for x in range(max(0, int(x0) - 1), min(w, int(math.ceil(x1)) + 1)):
                    if layer.covers(x + 0.5, y + 0.5):
                        row[x] = li
        px = [[None] * w for _ in range(h)]
        for y in range(h):
            for x in range(w):
                li = owner[y][x]
                if li >= 0:
                    px[y][x] = self.layers[li].colour_at(x + 0.5, y + 0.5, self.seed + li)
        self._shadows(owner, px)
        if self.lines:
            self._outlines(owner, px)
        return [[(c[0], c[1], c[2], 1.0) if c else (0, 0, 0, 0) for c in row] for row in px]

    def _shadows(self, owner, px):
        """One-pixel cast shadow below-right of a layer that lies on another."""
        for y in range(1, self.h):
            for x in range(1, self.w):
                li = owner[y][x]
                up = owner[y - 1][x - 1]
                if li < 0 or up <= li:
                    continue
                top, me = self.layers[up], self.layers[li]
                if not top.cast or (top.group is not None and top.group == me.group):
                    continue
                ramp = me.ramp
                c = px[y][x]
                k = ramp.index(c) if c in ramp else len(ramp) // 2
                px[y][x] = ramp[max(0, k - 1)]

    def _outlines(self, owner, px):
        w, h = self.w, self.h
        out = [row[:] for row in px]
        for y in range(h):
            for x in range(w):
                li = owner[y][x]
                if li < 0:
                    continue
                me = self.layers[li]
                for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                    nx, ny = x + dx, y + dy
                    other = owner[ny][nx] if 0 <= nx < w and 0 <= ny < h else -1
                    if other < 0:
                        if me.edge:
                            out[y][x] = me.line
                            break
                        continue
                    if me.outline and other < li:
                        o = self.layers[other]
                        if me.group is None or me.group != o.group:
                            out[y][x] = me.line
                            break
        for y in range(h):
            px[y] = out[y]


def pixels_to_rows(pixels):
    return [b"".join(C.to_bytes(p) for p in row) for row in pixels]
