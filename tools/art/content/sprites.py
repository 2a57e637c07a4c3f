"""World sprites: bomb, coin, fuel tank, weapons per skin, arm, flame, drop, targets."""
import math

from artlib import color as C
from artlib import sdf as S
from artlib.pixel import Picture
from artlib.vector import Canvas, INK, gloss, lit, solid_body, vgrad, with_alpha

H = C.hex_rgb

# Weapon skins: body metal, accent, nozzle tip, and an optional stripe colour.
SKINS = {
    "regular": {"name": "Classic", "body": "#9aa6b8", "accent": "#e2433f", "tip": "#e6b54e",
                "stripe": None},
    "gold": {"name": "Golden", "body": "#f2c23e", "accent": "#8a4f1c", "tip": "#fff1a8",
             "stripe": None},
    "neon": {"name": "Neon", "body": "#343858", "accent": "#3ef0ff", "tip": "#ff54d4",
             "stripe": "#3ef0ff"},
    "candy": {"name": "Candy", "body": "#ff8cc2", "accent": "#62dcb8", "tip": "#fff4fa",
              "stripe": "#ffffff"},
}


class Xf:
    """Places shapes authored in a weapon's own frame onto a canvas."""

    def __init__(self, ox=0.0, oy=0.0, k=1.0):
        self.ox, self.oy, self.k = ox, oy, k

    def __call__(self, shape):
        return shape.scale(self.k).move(self.ox, self.oy) if self.k != 1.0 or self.ox or self.oy \
            else shape

    def n(self, v):
        return v * self.k


# Bomb ----------------------------------------------------------------------------
def bomb_texture():
    """The shared bomb picture: every opaque pixel becomes one meltable bomb part."""
    p = Picture(12, 12, 31)
    p.add(S.rect(7, 1, 8, 3), "#b07a48", shade="flat", ramp=[H("#b07a48")], edge=False)
    p.add(S.circle(5.5, 7.3, 4.6), "#3a3f55", bevel=4, ramp=[H("#1e2030"), H("#2c3044"),
                                                           H("#3a3f55"), H("#5a6284"),
                                                           H("#8a94b8")])
    p.add(S.rect(4, 2, 7, 4), "#8c94a8", bevel=1, edge=False, outline=False,
          ramp=[H("#5a6070"), H("#8c94a8"), H("#b8c0d0")], steps=3)
    p.add(S.circle(3.8, 5.6, 0.9), "#ffffff", shade="flat", outline=False, ramp=[H("#c8d2ff")],
          cast=False)
    p.add(S.rect(9, 0, 10, 3) | S.rect(8, 1, 11, 2), "#ff9a1f", shade="flat", outline=False, ramp=[H("#ff9a1f")],
          edge=False, cast=False)
    p.add(S.rect(9, 1, 10, 2), "#fff07a", shade="flat", outline=False, ramp=[H("#fff07a")],
          edge=False, cast=False)
    return p


def bomb_icon(size=128):
    cv = Canvas(size, size)
    k = size / 128.0
    body = S.circle(60 * k, 72 * k, 42 * k)
    cap = S.rect(48 * k, 22 * k, 72 * k, 36 * k, 4 * k)
    fuse = S.polyline([(60 * k, 24 * k), (66 * k, 14 * k), (78 * k, 10 * k), (88 * k, 16 * k)],
                      3.2 * k)
    cv.fill(fuse.grow(3 * k), INK)
    cv.fill(fuse, H("#c8945a"))
    solid_body(cv, cap, H("#9aa2b6"), bevel=5 * k, outline=4 * k)
    solid_body(cv, body, H("#3c4160"), bevel=40 * k, outline=5 * k)
    cv.fill(S.ellipse(44 * k, 54 * k, 10 * k, 15 * k).rotate(35, 44 * k, 54 * k),
            (1, 1, 1, 0.55))
    spark = S.star(92 * k, 16 * k, 15 * k, 6 * k, 8, rot=-90)
    cv.fill(spark.grow(2 * k), H("#ff7a1a"))
    cv.fill(S.star(92 * k, 16 * k, 9 * k, 4 * k, 8, rot=-68), H("#fff27a"))
    return cv


# Coin ----------------------------------------------------------------------------
def coin(size=64):
    cv = Canvas(size, size)
    k = size / 64.0
    c = 32 * k
    rim = S.circle(c, c, 27 * k)
    solid_body(cv, rim, H("#f5b82e"), bevel=8 * k, outline=2.6 * k, shadow=False)
    face = S.circle(c, c, 19.5 * k)
    cv.fill(face, lit(face, H("#ffd64a"), 10 * k, gain=-1.0))
    st = S.star(c, c + 0.5 * k, 12.5 * k, 5.5 * k, 5)
    cv.fill(st.move(0.8 * k, 1.4 * k), with_alpha(H("#b77612"), 0.9))
    cv.fill(st, lit(st, H("#ffe680"), 4 * k))
    cv.fill(S.arc(c, c, 23.5 * k, 200, 260, 2.4 * k), (1, 1, 1, 0.75))
    return cv


# Fuel tank -----------------------------------------------------------------------
def gas_cylinder():
    cv = Canvas(96, 160)
    body = S.rect(14, 34, 82, 152, 26)
    shoulder = S.rect(30, 22, 66, 40, 8)
    valve = S.rect(40, 8, 56, 26, 3)
    wheel = S.rect(28, 4, 68, 12, 4)
    solid_body(cv, valve, H("#b8c0cc"), bevel=4, outline=3.5)
    solid_body(cv, wheel, H("#2f3544"), bevel=3, outline=3.5, shadow=False)
    solid_body(cv, shoulder, H("#b8c0cc"), bevel=6, outline=3.5, shadow=False)
    solid_body(cv, body, H("#e5403c"), bevel=24, outline=4.5)
    band = S.rect(14, 62, 82, 100) & body
    cv.fill(band, lit(body, H("#fbe9d2"), 24))
    drop = S.smooth_union(S.circle(48, 86, 8), S.polygon([(48, 66), (41, 82), (55, 82)]), 2)
    cv.fill(drop.grow(2), INK)
    cv.fill(drop, lit(drop, H("#ff9a22"), 6))
    gloss(cv, S.rect(22, 38, 36, 146, 7), alpha=0.35)
    return cv


# Weapons -------------------------------------------------------------------------
def _stripes(cv, shape, colour, x_step, width, k):
    if colour is None:
        return
    x0, y0, x1, y1 = shape.bbox
    parts = []
    x = x0 - (y1 - y0)
    while x < x1:
        parts.append(S.segment(x, y1, x + (y1 - y0) * 0.8, y0, width * k / 2))
        x += x_step * k
    if parts:
        cv.fill(S.union(*parts) & shape, with_alpha(H(colour), 0.75))


def draw_blowtorch(cv, skin, t):
    """Nozzle up; the joint attaches at the bottom centre."""
    s = SKINS[skin]
    k = t.k
    ow = 3.5 * k
    couple = t(S.rect(16, 100, 48, 124, 8))
    tube = t(S.rect(22, 40, 42, 106, 5))
    knob_stem = t(S.rect(40, 64, 50, 72, 1))
    knob = t(S.circle(50, 68, 7.5))
    nozzle = t(S.polygon([(23, 44), (41, 44), (44, 14), (20, 14)]))
    tip = t(S.rect(17, 4, 47, 16, 4))
    solid_body(cv, knob_stem, H(s["body"]), bevel=2 * k, outline=ow)
    solid_body(cv, knob, H(s["accent"]), bevel=6 * k, outline=ow)
    solid_body(cv, couple, H(s["accent"]), bevel=9 * k, outline=ow)
    solid_body(cv, tube, H(s["body"]), bevel=9 * k, outline=ow, shadow=False)
    _stripes(cv, tube, s["stripe"], 14, 4, k)
    solid_body(cv, nozzle, C.shift(H(s["body"]), light=-0.08), bevel=8 * k, outline=ow,
               shadow=False)
    solid_body(cv, tip, H(s["tip"]), bevel=5 * k, outline=ow, shadow=False)
    cv.fill(t(S.rect(22, 7, 42, 9.5, 1)), with_alpha(INK, 0.55))
    gloss(cv, t(S.rect(25, 44, 31, 102, 3)), alpha=0.4)
    cv.fill(t(S.rect(22, 84, 42, 90)), with_alpha(H(s["accent"]), 0.9))


def blowtorch(skin):
    cv = Canvas(64, 128)
    draw_blowtorch(cv, skin, Xf())
    return cv


def draw_wheel(cv, skin, t):
    """Wheel that carries the guns; gun mounts at the six spoke ends."""
    s = SKINS[skin]
    k = t.k
    c = 64
    spokes = S.union(*[S.segment(c, c, c + 46 * math.cos(math.radians(a)),
                                 c + 46 * math.sin(math.radians(a)), 4.5)
                       for a in range(-90, 270, 60)])
    rim = S.circle(c, c, 50).ring(11)
    hub = S.circle(c, c, 15)
    mounts = S.union(*[S.circle(c + 50 * math.cos(math.radians(a)),
                                c + 50 * math.sin(math.radians(a)), 8.5)
                       for a in range(-90, 270, 60)])
    body = H(s["body"])
    solid_body(cv, t(spokes), C.shift(body, light=-0.1), bevel=4 * k, outline=3 * k)
    solid_body(cv, t(rim), body, bevel=6 * k, outline=3.5 * k)
    if s["stripe"]:
        cv.fill(t(S.circle(c, c, 50).ring(3)), with_alpha(H(s["stripe"]), 0.85))
    solid_body(cv, t(mounts), H(s["accent"]), bevel=7 * k, outline=3 * k, shadow=False)
    solid_body(cv, t(hub), H(s["accent"]), bevel=14 * k, outline=3.5 * k)
    solid_body(cv, t(S.circle(c, c, 6)), H(s["tip"]), bevel=6 * k, outline=2.5 * k, shadow=False)


def wheel(skin):
    cv = Canvas(128, 128)
    draw_wheel(cv, skin, Xf())
    return cv


def draw_wheel_gun(cv, skin, t):
    s = SKINS[skin]
    k = t.k
    base = t(S.rect(8, 44, 24, 60, 5))
    tube = t(S.rect(11, 16, 21, 48, 3))
    tip = t(S.rect(7, 6, 25, 16, 3))
    ow = 2.6 * k
    solid_body(cv, base, H(s["accent"]), bevel=6 * k, outline=ow)
    solid_body(cv, tube, H(s["body"]), bevel=5 * k, outline=ow, shadow=False)
    solid_body(cv, tip, H(s["tip"]), bevel=4 * k, outline=ow, shadow=False)


def wheel_gun(skin):
    cv = Canvas(32, 64)
    draw_wheel_gun(cv, skin, Xf())
    return cv


def draw_wheel_weapon(cv, skin, t):
    """Wheel with its guns pointing outwards, for previews and skin pictures."""
    for a in range(-90, 270, 60):
        r = math.radians(a)
        gx, gy = 64 + 62 * math.cos(r), 64 + 62 * math.sin(r)
        gt = Xf(t.ox + (gx - 16 * 0.9) * t.k, t.oy + (gy - 32 * 0.9) * t.k, 0.9 * t.k)
        _rotated_gun(cv, skin, gt, a + 90, (t.ox + gx * t.k, t.oy + gy * t.k))
    draw_wheel(cv, skin, t)


def _rotated_gun(cv, skin, t, deg, centre):
    s = SKINS[skin]
    k = t.k
    parts = [(S.rect(11, 16, 21, 48, 3), H(s["body"])), (S.rect(7, 6, 25, 16, 3), H(s["tip"]))]
    for shape, col in parts:
        sh = t(shape).rotate(deg, *centre)
        solid_body(cv, sh, col, bevel=4 * k, outline=2.6 * k, shadow=False)


# Arm ----------------------------------------------------------------------------
def arm_segment(skin="regular"):
    """Horizontal, pointing +X; scaled along X by the arm length."""
    s = SKINS[skin]
    cv = Canvas(128, 32)
    bar = S.rect(4, 7, 124, 25, 9)
    solid_body(cv, bar, H(s["body"]), bevel=9, outline=3, shadow=False)
    _stripes(cv, bar, s["stripe"], 16, 4, 1.0)
    cv.fill(S.rect(14, 14.5, 114, 17.5, 1.5), with_alpha(H(s["accent"]), 0.85))
    gloss(cv, S.rect(10, 9, 118, 14, 2.5), alpha=0.35)
    return cv


def arm_joint(skin="regular"):
    s = SKINS[skin]
    cv = Canvas(48, 48)
    outer = S.circle(24, 24, 19)
    solid_body(cv, outer, H(s["accent"]), bevel=12, outline=3, shadow=False)
    bolt = S.circle(24, 24, 8)
    solid_body(cv, bolt, H(s["tip"]), bevel=7, outline=2.5, shadow=False)
    cv.fill(S.rect(19.5, 22.8, 28.5, 25.2, 1), with_alpha(INK, 0.6))
    return cv


# Effects and targets -------------------------------------------------------------
def flame(size=64):
    """Soft radial particle, white with alpha, tinted by the effect."""
    cv = Canvas(size, size)
    c = size / 2.0
    for y in range(size):
        for x in range(size):
            r = math.hypot(x + 0.5 - c, y + 0.5 - c) / c
            a = max(0.0, 1.0 - r) ** 1.8
            cv.px[y][x] = (1.0, 1.0, 1.0, a)
    return cv


def drop(size=64):
    """Metaball splat: a smooth bump whose sum over neighbours makes the fluid surface."""
    cv = Canvas(size, size)
    c = size / 2.0
    for y in range(size):
        for x in range(size):
            r = math.hypot(x + 0.5 - c, y + 0.5 - c) / c
            a = (1.0 - r * r) ** 2 if r < 1.0 else 0.0
            cv.px[y][x] = (1.0, 1.0, 1.0, a)
    return cv


def target_pixel():
    """Main target cell: plain white so the tint is exactly the picture's pixel colour."""
    cv = Canvas(8, 8)
    for y in range(8):
        cv.px[y] = [(1.0, 1.0, 1.0, 1.0)] * 8
    return cv


def target_hard():
    """Hard cell: a white block with a bevel, so armour reads as tougher than the picture."""
    cv = Canvas(16, 16)
    for y in range(16):
        for x in range(16):
            v = 1.0
            if x == 0 or y == 0:
                v = 1.0
            elif x == 15 or y == 15:
                v = 0.62
            elif x == 1 or y == 1:
                v = 0.94
            elif x == 14 or y == 14:
                v = 0.76
            else:
                v = 0.86
            cv.px[y][x] = (v, v, v, 1.0)
    cv.px[3][3] = cv.px[3][4] = cv.px[4][3] = (1.0, 1.0, 1.0, 1.0)
    return cv


# Converter, multiplier sign and colour containers --------------------------------
def converter():
    cv = Canvas(192, 96)
    funnel = S.polygon([(6, 10), (186, 10), (126, 70), (66, 70)])
    lip = S.rect(2, 4, 190, 18, 6)
    spout = S.rect(70, 64, 122, 92, 6)
    solid_body(cv, spout, H("#6d7888"), bevel=8, outline=4)
    solid_body(cv, funnel, H("#9aa6b8"), bevel=14, outline=4, shadow=False)
    solid_body(cv, lip, H("#f2c23e"), bevel=6, outline=4, shadow=False)
    c = S.circle(96, 44, 11)
    cv.fill(c.grow(2.5), INK)
    cv.fill(c, lit(c, H("#ffd64a"), 6))
    cv.fill(S.star(96, 44.5, 6.5, 3, 5), H("#c9860f"))
    return cv


def multiplier_sign():
    cv = Canvas(96, 64)
    plate = S.rect(6, 6, 90, 58, 14)
    solid_body(cv, plate, H("#3f9fff"), bevel=12, outline=4)
    gloss(cv, S.rect(12, 10, 84, 30, 10), alpha=0.35)
    return cv


def color_container():
    """Glass jar, open at the top; the fill sprite sits inside and is tinted per colour."""
    cv = Canvas(64, 96)
    jar = S.rect(6, 8, 58, 92, 12)
    # Light glass, so that a black fill reads as dark and a white one as bright.
    cv.fill(jar, (0.72, 0.8, 0.9, 0.55))
    cv.fill(jar.grow(1.5).ring(3), INK)
    cv.fill(S.rect(2, 2, 62, 12, 4).grow(2), INK)
    cv.fill(S.rect(2, 2, 62, 12, 4), lit(S.rect(2, 2, 62, 12, 4), H("#d8dee8"), 4))
    cv.fill(S.rect(11, 18, 16, 84, 2.5), (1, 1, 1, 0.45))
    return cv


def color_container_fill():
    cv = Canvas(48, 72)
    shape = S.rect(0, 0, 48, 72, 8)
    cv.fill(shape, vgrad(0, 72, (1, 1, 1, 1), (0.86, 0.86, 0.86, 1)))
    return cv
