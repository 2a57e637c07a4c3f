"""Shop icons (128 x 128): perks on round badges, lasting upgrades on square badges."""
import math

from artlib import color as C
from artlib import sdf as S
from artlib.vector import Canvas, INK, gloss, lit, with_alpha
from content import glyphs
from content import sprites as SP

H = C.hex_rgb
N = 128


def _badge(cv, colour, square=False):
    shape = S.rect(8, 8, 120, 120, 30) if square else S.circle(64, 64, 56)
    cv.fill(shape.grow(5).move(0, 4), with_alpha(INK, 0.3), soft=3)
    cv.fill(shape.grow(5), INK)
    cv.fill(shape, lit(shape, H(colour), 26, gain=1.1))
    inner = S.rect(17, 17, 111, 111, 23) if square else S.circle(64, 64, 47)
    cv.fill(inner.ring(3), (1, 1, 1, 0.22))
    gloss(cv, S.rect(20, 14, 108, 62, 24) if square else S.ellipse(64, 38, 40, 22), alpha=0.22)


def _symbol(cv, shape, colour="#ffffff", ow=4.5, bevel=8):
    cv.fill(shape.grow(ow).move(0, 3.5), with_alpha(INK, 0.35), soft=2)
    cv.fill(shape.grow(ow), INK)
    cv.fill(shape, lit(shape, H(colour), bevel, gain=0.9))


def _arrow(x0, y0, x1, y1, w, head):
    dx, dy = x1 - x0, y1 - y0
    ln = math.hypot(dx, dy)
    ux, uy = dx / ln, dy / ln
    px, py = -uy, ux
    bx, by = x1 - ux * head, y1 - uy * head
    shaft = S.segment(x0, y0, bx, by, w / 2)
    tip = S.polygon([(x1, y1), (bx + px * head * 0.8, by + py * head * 0.8),
                     (bx - px * head * 0.8, by - py * head * 0.8)])
    return shaft | tip.grow(1.5)


def perk_length():
    cv = Canvas(N, N)
    _badge(cv, "#3f8cff")
    a = _arrow(64, 64, 98, 30, 12, 22) | _arrow(64, 64, 30, 98, 12, 22)
    _symbol(cv, a)
    return cv


def _flame_shape(cx, cy, r, h):
    return S.smooth_union(S.circle(cx, cy, r), S.polygon([(cx - r * 0.9, cy - r * 0.2),
                                                         (cx + r * 0.25, cy - h),
                                                         (cx + r * 0.95, cy - r * 0.1)]), r * 0.5)


def perk_damage():
    cv = Canvas(N, N)
    _badge(cv, "#ff5a3a")
    outer = S.union(_flame_shape(64, 80, 25, 68),
                    _flame_shape(44, 88, 14, 42).rotate(-24, 44, 88),
                    _flame_shape(85, 88, 14, 40).rotate(22, 85, 88))
    _symbol(cv, outer, "#ffb22e", bevel=14)
    inner = _flame_shape(65, 90, 13, 36)
    cv.fill(inner, lit(inner, H("#fff27a"), 8))
    return cv


def _jerry_can(cv, ox, oy, k, colour="#e5403c"):
    def t(sh):
        return sh.scale(k).move(ox, oy)
    body = t(S.rect(30, 40, 96, 108, 10))
    handle = t(S.rect(44, 24, 82, 44, 8) - S.rect(52, 30, 74, 40, 3))
    spout = t(S.polygon([(30, 46), (18, 26), (26, 20), (42, 40)]))
    cap = t(S.rect(13, 14, 27, 26, 3).rotate(-30, 20, 20))
    for sh, col in ((spout, "#b8c0cc"), (cap, "#3a4050"), (handle, colour)):
        cv.fill(sh.grow(4 * k), INK)
        cv.fill(sh, lit(sh, H(col), 5 * k))
    cv.fill(body.grow(4.5 * k).move(0, 3 * k), with_alpha(INK, 0.35), soft=2)
    cv.fill(body.grow(4.5 * k), INK)
    cv.fill(body, lit(body, H(colour), 12 * k))
    ridge = t(S.rect(38, 50, 88, 98, 6).ring(4))
    cv.fill(ridge, with_alpha(C.shift(H(colour), light=-0.16), 0.9))
    drop = t(S.smooth_union(S.circle(63, 82, 10), S.polygon([(63, 58), (54, 78), (72, 78)]), 3))
    cv.fill(drop.grow(3 * k), with_alpha(INK, 0.8))
    cv.fill(drop, lit(drop, H("#ffe066"), 6 * k))


def perk_fuel():
    cv = Canvas(N, N)
    _badge(cv, "#3fbf5a")
    _jerry_can(cv, 3, 4, 0.93)
    return cv


def perk_size():
    cv = Canvas(N, N)
    _badge(cv, "#a05aff")
    arrows = S.union(*[_arrow(64 + dx * 8, 64 + dy * 8, 64 + dx * 36, 64 + dy * 36, 11, 18)
                       for dx, dy in ((1, 1), (-1, 1), (1, -1), (-1, -1))])
    _symbol(cv, arrows)
    cv.fill(S.circle(64, 64, 8).grow(4.5), INK)
    cv.fill(S.circle(64, 64, 8), H("#ffe066"))
    return cv


def perk_bomb():
    cv = Canvas(N, N)
    _badge(cv, "#ffb02e")
    b = SP.bomb_icon(96)
    _blit(cv, b, 18, 20)
    return cv


def _blit(cv, src, ox, oy):
    for y in range(src.h):
        for x in range(src.w):
            p = src.px[y][x]
            if p[3] <= 0:
                continue
            tx, ty = x + ox, y + oy
            if not (0 <= tx < cv.w and 0 <= ty < cv.h):
                continue
            d = cv.px[ty][tx]
            a = p[3]
            oa = a + d[3] * (1 - a)
            k = d[3] * (1 - a)
            cv.px[ty][tx] = ((p[0] * a + d[0] * k) / oa, (p[1] * a + d[1] * k) / oa,
                             (p[2] * a + d[2] * k) / oa, oa)


def _plus_badge(cv, x, y):
    c = S.circle(x, y, 17)
    cv.fill(c.grow(4), INK)
    cv.fill(c, lit(c, H("#5ad65a"), 10))
    cv.fill(glyphs.glyph("+", x - 13, y - 13, 26, 7), (1, 1, 1, 1))


def upgrade_maxfuel():
    cv = Canvas(N, N)
    _badge(cv, "#20b8a8", square=True)
    tank = SP.gas_cylinder()
    small = _downscale(tank, 2)
    _blit(cv, small, 40, 24)
    _plus_badge(cv, 92, 92)
    return cv


def _downscale(src, f):
    """Box filter by an integer factor, in premultiplied alpha."""
    w, h = src.w // f, src.h // f
    out = Canvas(w, h)
    for y in range(h):
        for x in range(w):
            r = g = b = a = 0.0
            for yy in range(f):
                for xx in range(f):
                    p = src.px[y * f + yy][x * f + xx]
                    r += p[0] * p[3]
                    g += p[1] * p[3]
                    b += p[2] * p[3]
                    a += p[3]
            if a > 0:
                out.px[y][x] = (r / a, g / a, b / a, a / (f * f))
    return out


def upgrade_coinmultiplier():
    cv = Canvas(N, N)
    _badge(cv, "#ff8a20", square=True)
    _blit(cv, SP.coin(72), 14, 12)
    t = glyphs.text("x2", 47, 62, 35, 9.5, advance=0.74)
    _symbol(cv, t, ow=4.5, bevel=5)
    return cv


def upgrade_attractor():
    cv = Canvas(N, N)
    _badge(cv, "#e24a9a", square=True)
    u = S.circle(64, 60, 30).ring(20) & S.rect(0, 60, 128, 128)
    legs = S.rect(24, 30, 44, 62) | S.rect(84, 30, 104, 62)
    magnet = (u | legs)
    magnet = magnet.rotate(180, 64, 64)
    cv.fill(magnet.grow(4.5).move(0, 3.5), with_alpha(INK, 0.35), soft=2)
    cv.fill(magnet.grow(4.5), INK)
    cv.fill(magnet, lit(magnet, H("#e8403c"), 8))
    tips = (S.rect(24, 66, 44, 84) | S.rect(84, 66, 104, 84)).rotate(180, 64, 64)
    cv.fill(tips, lit(tips, H("#e4e8f0"), 6))
    cv.fill(S.rect(24, 44, 104, 46.5).rotate(180, 64, 64) & tips.grow(0.5), with_alpha(INK, 0.7))
    for x0, y0, x1, y1 in ((40, 100, 48, 94), (88, 100, 80, 94)):
        cv.fill(S.segment(x0, y0, x1, y1, 2.6), (1, 1, 1, 0.95))
    _blit(cv, SP.coin(30), 49, 84)
    return cv


def skin_picture(weapon, skin, locked=False):
    """Shop picture of a weapon skin on a round badge; locked shows only its shape."""
    cv = Canvas(N, N)
    _badge(cv, "#5a6a8a")
    art = Canvas(N, N)
    if weapon == "blowtorch":
        SP.draw_blowtorch(art, skin, SP.Xf(64 - 32 * 0.82, 64 - 64 * 0.82 + 2, 0.82))
    else:
        SP.draw_wheel_weapon(art, skin, SP.Xf(64 - 64 * 0.68, 64 - 64 * 0.68, 0.68))
    _blit(cv, silhouette(art) if locked else art, 0, 0)
    return cv


def silhouette(cv, colour="#3a3250", alpha_scale=1.0):
    """Locked look of a picture: its shape in one flat colour."""
    out = Canvas(cv.w, cv.h)
    col = H(colour)
    for y in range(cv.h):
        for x in range(cv.w):
            a = cv.px[y][x][3]
            if a > 0:
                out.px[y][x] = (col[0], col[1], col[2], a * alpha_scale)
    return out


PERKS = {"length": perk_length, "damage": perk_damage, "fuel": perk_fuel, "size": perk_size,
         "bomb": perk_bomb}
UPGRADES = {"maxfuel": upgrade_maxfuel, "coinmultiplier": upgrade_coinmultiplier,
            "attractor": upgrade_attractor}
