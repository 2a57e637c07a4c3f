"""The game's own icon (launcher, window, package): a pixel heart melting under the torch.

Authored on a 256 px grid and drawn natively at every size, so small sizes stay sharp.
"""
import math

from artlib import color as C
from artlib import sdf as S
from artlib.vector import Canvas, INK, gloss, lit, vgrad, with_alpha
from content import sprites as SP

H = C.hex_rgb
SIZES = (48, 64, 128, 256)
GRID = 256.0

HEART = (
    ".XX...XX.",
    "XXXX.XXXX",
    "XXXXXXXXX",
    "XXXXXXXXX",
    ".XXXXXXX.",
    "..XXXXX..",
    "...XX....",
    "....X....",
)
CELL = 19.0
ORIGIN = (30.0, 40.0)
# Where the flame touches the picture: cells near it glow with heat.
HOT = (150.0, 146.0)
TILE = (14, 14, 242, 242, 52)
# The torch: centre, size against the game sprite, turn (counter-clockwise, degrees).
TORCH = ((212.0, 216.0), 1.0, 42.0)
COLD, WARM, HEAT = H("#e8303a"), H("#ff8a18"), H("#ffd628")


def icon(size):
    cv = Canvas(size, size)
    k = size / GRID
    _backdrop(cv, k)
    _heart(cv, k)
    _drops(cv, k)
    _torch(cv, k)
    return cv


def _backdrop(cv, k):
    tile = S.rect(*TILE).scale(k)
    cv.fill(tile.move(0, 5 * k), with_alpha(INK, 0.35), soft=max(1.0, 4 * k))
    cv.fill(tile, vgrad(14 * k, 242 * k, H("#5a3d9a"), H("#241a4a")))
    cv.fill(S.rect(22, 22, 234, 234, 45).scale(k).ring(max(1.0, 3 * k)), (1, 1, 1, 0.12))
    glow = S.circle(HOT[0], HOT[1], 55).scale(k)
    cv.fill(glow, _glow_paint(k), soft=max(1.0, 40 * k))


def _glow_paint(k):
    def paint(x, y):
        d = math.hypot(x / k - HOT[0], y / k - HOT[1]) / 60.0
        return with_alpha(H("#ff9a3a"), 0.45 * max(0.0, 1.0 - d) ** 1.5)
    return paint


def _cells():
    for row, line in enumerate(HEART):
        for col, ch in enumerate(line):
            if ch == "X":
                yield ORIGIN[0] + col * CELL, ORIGIN[1] + row * CELL


def _heat(x, y):
    d = math.hypot(x + CELL / 2 - HOT[0], y + CELL / 2 - HOT[1])
    t = C.clamp01(1.0 - (d - 12.0) / 50.0)
    return C.mix(COLD, WARM, t * 1.6) if t < 0.62 else C.mix(WARM, HEAT, (t - 0.62) / 0.38)


def _heart(cv, k):
    outline = S.union(*[S.rect(x, y, x + CELL, y + CELL, 3) for x, y in _cells()]).scale(k)
    cv.fill(outline.grow(6 * k).move(0, 4 * k), with_alpha(INK, 0.35), soft=max(1.0, 3 * k))
    cv.fill(outline.grow(6 * k), INK)
    gap = 1.2 if k > 0.3 else 0.6
    for x, y in _cells():
        block = S.rect(x + gap, y + gap, x + CELL - gap, y + CELL - gap, 3).scale(k)
        cv.fill(block, lit(block, _heat(x, y), 4 * k, gain=1.0))
    gloss(cv, S.rect(ORIGIN[0] + 4, ORIGIN[1] + 4, ORIGIN[0] + 150, ORIGIN[1] + 40, 14).scale(k),
          alpha=0.25)


def _drop(cx, cy, r):
    return S.smooth_union(S.circle(cx, cy, r), S.polygon([(cx - r * 0.8, cy - r * 0.4),
                                                         (cx, cy - r * 2.6),
                                                         (cx + r * 0.8, cy - r * 0.4)]), r * 0.6)


def _drops(cv, k):
    for cx, cy, r, colour in ((112, 210, 11, WARM), (146, 232, 8, HEAT), (86, 236, 7, COLD)):
        d = _drop(cx, cy, r).scale(k)
        cv.fill(d.grow(4 * k), INK)
        cv.fill(d, lit(d, colour, 6 * k))
        cv.fill(S.circle(cx - r * 0.35, cy - r * 0.3, r * 0.3).scale(k), (1, 1, 1, 0.6))


def _torch(cv, k):
    # The game's own blowtorch, turned so its flame reaches the heart from below right; it
    # enters from outside the tile, so the tile clips it.
    (cx, cy), scale, turn = TORCH
    t = k * scale
    torch = Canvas(int(math.ceil(64 * t)), int(math.ceil(128 * t)))
    SP.draw_blowtorch(torch, "regular", SP.Xf(0, 0, t))
    a = math.radians(turn)
    tip = (cx - 60 * scale * math.sin(a), cy - 60 * scale * math.cos(a))
    _blit_rotated(cv, torch, (cx * k, cy * k), -turn, (32 * t, 64 * t), S.rect(*TILE).scale(k))
    _flame(cv, k, tip)


def _flame(cv, k, base):
    # A cone that widens from the nozzle and splashes on the picture.
    end = (HOT[0] - 6, HOT[1] - 6)
    for grow, colour, alpha in ((0.0, "#ff5a2a", 0.85), (-5.0, "#ffb22e", 0.95),
                                (-10.0, "#fff7b0", 1.0)):
        cone = (S.polygon(_taper(base, end, 5.0, 15.0)) | S.circle(end[0], end[1], 15.0)).grow(grow)
        cv.fill(cone.scale(k), with_alpha(H(colour), alpha), soft=max(1.0, 2.5 * k))


def _taper(a, b, wa, wb):
    dx, dy = b[0] - a[0], b[1] - a[1]
    ln = math.hypot(dx, dy)
    nx, ny = -dy / ln, dx / ln
    return [(a[0] + nx * wa, a[1] + ny * wa), (b[0] + nx * wb, b[1] + ny * wb),
            (b[0] - nx * wb, b[1] - ny * wb), (a[0] - nx * wa, a[1] - ny * wa)]


def _blit_rotated(dst, src, centre, deg, pivot, clip):
    """Draws src turned by deg (clockwise on screen) with its pivot at centre, bilinear,
    inside clip only."""
    c, s = math.cos(math.radians(deg)), math.sin(math.radians(deg))
    reach = math.hypot(src.w, src.h)
    x0, x1 = max(0, int(centre[0] - reach)), min(dst.w, int(centre[0] + reach) + 1)
    y0, y1 = max(0, int(centre[1] - reach)), min(dst.h, int(centre[1] + reach) + 1)
    for y in range(y0, y1):
        for x in range(x0, x1):
            dx, dy = x + 0.5 - centre[0], y + 0.5 - centre[1]
            sx = pivot[0] + dx * c + dy * s - 0.5
            sy = pivot[1] - dx * s + dy * c - 0.5
            p = _sample(src, sx, sy)
            inside = C.clamp01(0.5 - clip(x + 0.5, y + 0.5))
            p = p[:3] + (p[3] * inside,)
            if p[3] > 0.0:
                dst.px[y][x] = _over(p, dst.px[y][x])


def _sample(src, sx, sy):
    ix, iy = int(math.floor(sx)), int(math.floor(sy))
    fx, fy = sx - ix, sy - iy
    acc = [0.0, 0.0, 0.0, 0.0]
    for ox, oy, wgt in ((0, 0, (1 - fx) * (1 - fy)), (1, 0, fx * (1 - fy)),
                        (0, 1, (1 - fx) * fy), (1, 1, fx * fy)):
        px, py = ix + ox, iy + oy
        if 0 <= px < src.w and 0 <= py < src.h and wgt > 0.0:
            r, g, b, a = src.px[py][px]
            acc[0] += r * a * wgt
            acc[1] += g * a * wgt
            acc[2] += b * a * wgt
            acc[3] += a * wgt
    if acc[3] <= 1e-6:
        return (0.0, 0.0, 0.0, 0.0)
    return (acc[0] / acc[3], acc[1] / acc[3], acc[2] / acc[3], acc[3])


def _over(top, under):
    a, da = top[3], under[3]
    oa = a + da * (1.0 - a)
    if oa <= 0.0:
        return (0.0, 0.0, 0.0, 0.0)
    kk = da * (1.0 - a)
    return tuple((top[i] * a + under[i] * kk) / oa for i in range(3)) + (oa,)
