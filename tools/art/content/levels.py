"""Level pictures of the melting mode, their hard layers and static bomb maps.

Coordinates are image pixels, y growing downwards (PNG row order). Each level
function returns a Level; the hard layer is drawn from the same shapes scaled
by one half, the size the game resamples it to.
"""
from artlib import sdf as S
from artlib.pixel import Picture

WHITE_SHINE = "#fff8ec"


class Level:
    def __init__(self, key, title, picture, hard=None, bombs=None, heat=None, margin=0):
        self.key = key            # short subject name, for the manifest
        self.title = title
        self.picture = picture
        self.hard = hard          # Picture at half size, or None
        self.bombs = bombs        # list of (x, y) image pixels, in unlock order
        self.heat = heat          # suggested level heat colour (hex) or None
        # Clear pixels around the picture: the game fits every picture to the same box, so a
        # margin draws the picture smaller, and a small picture is a quick level (the first ones).
        self.margin = margin
        assert margin == 0 or (hard is None and not bombs), "a margin would shift the layers"


def _half(w, h, seed):
    return Picture(w // 2, h // 2, seed, lines=False)


def eye(p, x, y, r=2.2, iris="#2a1830", shine=True):
    p.add(S.circle(x, y, r), iris, shade="flat", outline=False, steps=1, ramp=[_rgb(iris)])
    if shine:
        p.add(S.circle(x - r * 0.35, y - r * 0.4, 0.75), "#ffffff", shade="flat", outline=False,
              ramp=[_rgb("#ffffff")], cast=False)


def _rgb(h):
    from artlib.color import hex_rgb
    return hex_rgb(h)


def flat(p, shape, col, **kw):
    kw.setdefault("outline", False)
    kw.setdefault("cast", False)
    return p.add(shape, col, shade="flat", ramp=[_rgb(col)], **kw)


# --------------------------------------------------------------------------------
def apple():
    p = Picture(40, 40, 11)
    body = S.smooth_union(S.circle(14.5, 23, 12.5), S.circle(25.5, 23, 12.5), 6) - S.circle(20, 8.5, 4.5)
    body = body - S.circle(20, 38.5, 2.2)
    p.add(S.segment(20.5, 13, 22.5, 3.5, 1.4), "#7a4a25", bevel=2)
    p.add(body, "#e5383b", bevel=11)
    p.add(S.ellipse(28, 6.5, 6.5, 3).rotate(-25, 28, 6.5), "#56b94a", bevel=3)
    flat(p, S.ellipse(12, 17, 2.4, 4).rotate(35, 12, 17), WHITE_SHINE)
    return Level("apple", "Apple", p, margin=7)


def heart():
    p = Picture(40, 36, 12)
    lobes = S.circle(12, 13, 9.5) | S.circle(28, 13, 9.5)
    tip = S.polygon([(3.2, 16), (36.8, 16), (20, 33.5)])
    body = S.smooth_union(lobes, tip, 3)
    p.add(body, "#ff4d7d", bevel=9)
    flat(p, S.ellipse(10, 10.5, 3, 2).rotate(-35, 10, 10.5), WHITE_SHINE)
    flat(p, S.circle(15, 8.5, 1.1), WHITE_SHINE)
    return Level("heart", "Heart", p, margin=6)


def fish():
    p = Picture(56, 40, 13)
    body = S.ellipse(24, 20, 18, 12.5)
    tail = S.polygon([(38, 20), (53, 7), (50, 20), (53, 33)])
    fin_top = S.polygon([(16, 10), (24, 2.5), (32, 9)])
    fin_low = S.polygon([(20, 30), (26, 37), (29, 30)])
    p.add(tail, "#ff8a2a", bevel=4)
    p.add(fin_top, "#ff8a2a", bevel=3)
    p.add(fin_low, "#ff8a2a", bevel=3)
    p.add(body, "#ffa63d", bevel=9)
    bands = (S.rect(17, 0, 21, 40) | S.rect(29, 0, 33, 40)) & body
    p.add(bands, "#fff1e0", bevel=9, light_shape=body, outline=True)
    p.add(S.circle(12, 17, 3.6), "#ffffff", bevel=2, outline=True)
    eye(p, 12.5, 17.2, 1.8)
    flat(p, S.segment(6.8, 23.5, 9.5, 23.5, 0.6), "#a0422c")
    return Level("fish", "Fish", p, margin=4)


def mushroom():
    p = Picture(44, 44, 14)
    cap = S.ellipse(22, 21, 20, 17) & S.rect(0, 0, 44, 25)
    cap = S.smooth_union(cap, S.rect(3, 18, 41, 25.5, 3), 2)
    stem = S.polygon([(14, 24), (30, 24), (31.5, 40), (12.5, 40)])
    stem = S.smooth_union(stem, S.box(22, 38.5, 10, 3, 3), 2)
    p.add(stem, "#f6e7cb", bevel=6)
    p.add(cap, "#e8373f", bevel=8)
    spots = S.union(S.circle(12, 13, 3.5), S.circle(24, 8, 3), S.circle(33, 15, 3.8),
                    S.circle(21, 18, 2.4), S.circle(6, 21, 1.8), S.circle(38, 22, 1.6))
    p.add(spots & cap, "#fff8ee", bevel=3, light_shape=spots)
    eye(p, 18, 31, 1.6)
    eye(p, 26, 31, 1.6)
    flat(p, S.arc(22, 33.5, 2.6, 20, 160, 1.0), "#6a2f2f")
    flat(p, S.circle(15, 34, 1.3), "#f7a3a3")
    flat(p, S.circle(29, 34, 1.3), "#f7a3a3")
    return Level("mushroom", "Mushroom", p, margin=2)


def house():
    w, h = 48, 48
    p = Picture(w, h, 15)
    walls = S.rect(8, 20, 40, 44)
    roof = S.polygon([(3, 22), (24, 4), (45, 22)])
    roof = S.smooth_union(roof, S.rect(2.5, 19, 45.5, 24.5, 1.5), 1.5)
    chimney = S.rect(31, 5, 37, 16)
    base = S.rect(6, 40, 42, 46, 1)
    p.add(chimney, "#b5523b", bevel=2)
    p.add(walls, "#f2d28c", bevel=3)
    p.add(roof, "#d9483b", bevel=5)
    p.add(S.rect(12, 26, 20, 34, 1), "#7cc7f0", bevel=2)
    p.add(S.rect(28, 26, 36, 34, 1), "#7cc7f0", bevel=2)
    flat(p, S.rect(15.5, 26, 16.5, 34) | S.rect(12, 29.5, 20, 30.5), "#fff6e2")
    flat(p, S.rect(31.5, 26, 32.5, 34) | S.rect(28, 29.5, 36, 30.5), "#fff6e2")
    p.add(S.rect(21, 31, 27, 41, 2), "#8a5330", bevel=2)
    flat(p, S.circle(25.5, 36.5, 0.8), "#ffd24a")
    p.add(S.circle(24, 14.5, 3.2), "#7cc7f0", bevel=2)
    p.add(base, "#9aa0a8", bevel=3, noise=1.2)
    hard = _half(w, h, 115)
    hard.add(base.scale(0.5), "#8b929c", bevel=2, noise=1.0)
    hard.add(chimney.scale(0.5), "#8b929c", bevel=1)
    bombs = [(24, 24), (14, 38), (35, 38)]
    return Level("house", "House", p, hard=hard, bombs=bombs)


def rocket():
    w, h = 40, 56
    p = Picture(w, h, 16)
    body = S.ellipse(20, 26, 9.5, 22) & S.rect(0, 0, 40, 44)
    body = S.smooth_union(body, S.rect(11, 30, 29, 44, 2), 2)
    nose = S.ellipse(20, 26, 9.5, 22) & S.rect(0, 0, 40, 14)
    fin_l = S.polygon([(11.5, 28), (3, 42), (3, 48), (12, 43)])
    fin_r = S.polygon([(28.5, 28), (37, 42), (37, 48), (28, 43)])
    fin_c = S.rect(18, 36, 22, 48, 1.5)
    flame_o = S.polygon([(13, 44), (27, 44), (24, 50), (20, 55.5), (16, 50)])
    flame_i = S.polygon([(16, 44), (24, 44), (22, 49), (20, 52.5), (18, 49)])
    p.add(flame_o, "#ff8a1f", bevel=2, outline=False)
    p.add(flame_i, "#ffe15a", shade="flat", outline=False)
    p.add(fin_l, "#d93a4a", bevel=3)
    p.add(fin_r, "#d93a4a", bevel=3)
    p.add(body, "#eef2f6", bevel=7)
    p.add(nose, "#d93a4a", bevel=7, light_shape=body)
    p.add(S.rect(11, 40, 29, 44), "#6d7888", bevel=2, light_shape=body)
    p.add(fin_c, "#d93a4a", bevel=2)
    p.add(S.circle(20, 23, 5), "#59606e", bevel=2)
    p.add(S.circle(20, 23, 3.6), "#5ec8ff", bevel=3)
    flat(p, S.circle(18.6, 21.8, 1.1), "#ffffff")
    hard = _half(w, h, 116)
    metal = "#aab4c2"
    hard.add(nose.scale(0.5), metal, bevel=3)
    hard.add(fin_l.scale(0.5), metal, bevel=2)
    hard.add(fin_r.scale(0.5), metal, bevel=2)
    return Level("rocket", "Rocket", p, hard=hard)


def tree():
    w, h = 48, 56
    p = Picture(w, h, 17)
    trunk = S.polygon([(20, 30), (28, 30), (29.5, 50), (18.5, 50)])
    trunk = trunk | S.segment(27, 38, 33, 32, 1.8)
    crown = S.union(S.circle(24, 16, 12.5), S.circle(13, 25, 9.5), S.circle(35, 25, 9.5),
                    S.circle(24, 30, 9))
    ground = S.ellipse(24, 51, 17, 3.6)
    p.add(ground, "#6cbf4a", bevel=2)
    p.add(trunk, "#8a5a33", bevel=3, noise=0.8)
    p.add(crown, "#3fae4e", bevel=8, noise=1.1)
    p.add(S.circle(17, 18, 4.5) | S.circle(30, 12, 4), "#5cc95a", bevel=3, outline=False, cast=False)
    for x, y in ((15, 26), (29, 21), (33, 30), (21, 33), (22, 12)):
        p.add(S.circle(x, y, 2.2), "#ff4444", bevel=2)
        flat(p, S.circle(x - 0.8, y - 0.8, 0.6), WHITE_SHINE)
    bombs = [(24, 22), (12, 24), (36, 24), (24, 40)]
    return Level("tree", "Apple tree", p, bombs=bombs)


def car():
    w, h = 64, 40
    p = Picture(w, h, 18)
    body = S.rect(3, 17, 61, 31, 4)
    cabin = S.polygon([(15, 18), (21, 6), (44, 6), (52, 18)])
    cabin = S.smooth_union(cabin, S.rect(15, 15, 52, 19), 1)
    wheels = S.circle(16, 31, 7) | S.circle(48, 31, 7)
    p.add(cabin, "#3b82e0", bevel=4)
    p.add(body, "#3b82e0", bevel=5, group="body")
    p.add(S.polygon([(19, 17), (23, 9), (32, 9), (32, 17)]), "#bfe8ff", bevel=2)
    p.add(S.polygon([(35, 17), (35, 9), (42, 9), (48, 17)]), "#bfe8ff", bevel=2)
    p.add(S.rect(3, 24, 61, 26) & body, "#fff1d2", bevel=2, light_shape=body, outline=False)
    p.add(S.rect(57, 19, 61, 22, 1), "#ffe066", shade="flat", outline=False)
    p.add(S.rect(3, 19, 6, 22, 1), "#ff5a4a", shade="flat", outline=False)
    p.add(wheels, "#343a48", bevel=4)
    p.add(S.circle(16, 31, 3.3) | S.circle(48, 31, 3.3), "#c5ccd8", bevel=2)
    hard = _half(w, h, 118)
    hard.add(wheels.scale(0.5), "#3c4250", bevel=2)
    hard.add((S.circle(16, 31, 2.6) | S.circle(48, 31, 2.6)).scale(0.5), "#9aa3b2", bevel=1)
    return Level("car", "Car", p, hard=hard)


def icecream():
    w, h = 36, 56
    p = Picture(w, h, 19)
    cone = S.polygon([(7, 27), (29, 27), (18, 54)])
    scoop1 = S.circle(18, 25, 10) | S.rect(8, 24, 28, 30, 3)
    scoop2 = S.circle(18, 14, 8)
    p.add(cone, "#e0a458", bevel=4)
    waffle = S.union(*[S.segment(4 + k * 5, 27, 18 + k * 5, 56, 0.5) for k in range(-3, 4)],
                     *[S.segment(32 - k * 5, 27, 18 - k * 5, 56, 0.5) for k in range(-3, 4)])
    p.add(waffle & cone, "#b8763a", shade="flat", outline=False, cast=False)
    p.add(scoop1, "#8fe0c0", bevel=6)
    drips = S.circle(11, 31.5, 2) | S.circle(22, 32, 2.4) | S.circle(27, 30, 1.6)
    p.add(drips, "#8fe0c0", bevel=2, group="mint")
    p.add(scoop2, "#ff9ec4", bevel=6)
    p.add(S.circle(18, 5, 3.3), "#e8283c", bevel=3)
    p.add(S.segment(19, 3, 22, 0.5, 0.6), "#5a8a30", shade="flat", outline=False)
    for x, y, c in ((13, 12, "#ffe066"), (21, 10, "#6fb8ff"), (15, 18, "#ffffff"),
                    (23, 16, "#b48cff"), (12, 24, "#ff6f6f"), (24, 23, "#ffe066")):
        flat(p, S.rect(x, y, x + 2, y + 1), c)
    hard = _half(w, h, 119)
    hard.add(cone.scale(0.5), "#c98c48", bevel=2)
    return Level("icecream", "Ice cream", p, hard=hard)


def robot():
    w, h = 48, 56
    p = Picture(w, h, 20)
    head = S.rect(11, 8, 37, 28, 4)
    body = S.rect(13, 30, 35, 48, 3)
    neck = S.rect(20, 26, 28, 32)
    arms = S.segment(10, 33, 5, 44, 2.4) | S.segment(38, 33, 43, 44, 2.4)
    legs = S.rect(16, 47, 22, 54, 1) | S.rect(26, 47, 32, 54, 1)
    p.add(S.segment(24, 8, 24, 2.5, 0.8), "#8b95a8", bevel=1)
    p.add(S.circle(24, 2.5, 2.2), "#ff5a5a", bevel=2)
    p.add(legs, "#6d7a90", bevel=2)
    p.add(arms, "#8b95a8", bevel=2)
    p.add(S.circle(5, 45, 3) | S.circle(43, 45, 3), "#ffb02e", bevel=2)
    p.add(neck, "#6d7a90", bevel=2)
    p.add(body, "#9fb2cc", bevel=4)
    p.add(head, "#b5c6dd", bevel=5)
    p.add(S.rect(14, 13, 34, 23, 3), "#2b3446", bevel=2)
    p.add(S.circle(19, 18, 2.6) | S.circle(29, 18, 2.6), "#5ef0ff", bevel=2, outline=False)
    flat(p, S.circle(18.3, 17.2, 0.8) | S.circle(28.3, 17.2, 0.8), "#ffffff")
    p.add(S.rect(18, 34, 30, 42, 2), "#2b3446", bevel=2)
    flat(p, S.rect(20, 36, 22, 38), "#ff5a5a")
    flat(p, S.rect(23, 36, 25, 38), "#ffe066")
    flat(p, S.rect(26, 36, 28, 38), "#6cf06c")
    flat(p, S.rect(20, 39.5, 28, 40.5), "#5ef0ff")
    flat(p, S.circle(9.5, 18, 1.5) | S.circle(38.5, 18, 1.5), "#8b95a8")
    hard = _half(w, h, 120)
    helmet = ((S.ellipse(24, 16, 15, 11) & S.rect(0, 0, 48, 16)) | S.rect(9, 12, 39, 16, 1)).scale(0.5)
    hard.add(helmet, "#d0a040", bevel=2)
    return Level("robot", "Robot", p, hard=hard, heat="#ff7a30")


def flower():
    w, h = 40, 56
    p = Picture(w, h, 21)
    pot = S.polygon([(9, 40), (31, 40), (28, 55), (12, 55)])
    rim = S.rect(7, 37, 33, 42, 1.5)
    stem = S.segment(20, 16, 20, 38, 1.3)
    leaf_l = S.ellipse(13, 31, 6, 2.6).rotate(-30, 13, 31)
    leaf_r = S.ellipse(27, 27, 6, 2.6).rotate(30, 27, 27)
    p.add(stem, "#3f9e45", bevel=1)
    p.add(leaf_l, "#54b94c", bevel=2)
    p.add(leaf_r, "#54b94c", bevel=2)
    import math
    for k in range(6):
        a = math.radians(k * 60 - 90)
        p.add(S.circle(20 + 7.5 * math.cos(a), 14 + 7.5 * math.sin(a), 5.2), "#b46cf0", bevel=4,
              group="petal")
    p.add(S.circle(20, 14, 4.4), "#ffcf3a", bevel=3, noise=0.7)
    p.add(pot, "#d8693a", bevel=4)
    p.add(rim, "#e57b48", bevel=2)
    flat(p, S.rect(12, 46, 28, 47.5) & pot, "#f0a070")
    hard = _half(w, h, 121)
    hard.add((pot | rim).scale(0.5), "#b8583a", bevel=2)
    bombs = None
    return Level("flower", "Flower pot", p, hard=hard, bombs=bombs)


def cat():
    w, h = 48, 44
    p = Picture(w, h, 22)
    head = S.ellipse(24, 26, 19, 15.5)
    ear_l = S.polygon([(6, 22), (8, 3), (21, 13)])
    ear_r = S.polygon([(42, 22), (40, 3), (27, 13)])
    p.add(ear_l, "#f29b38", bevel=3)
    p.add(ear_r, "#f29b38", bevel=3)
    p.add(S.polygon([(10, 16), (10.5, 8), (17, 13)]), "#ffb4c2", bevel=2, outline=False)
    p.add(S.polygon([(38, 16), (37.5, 8), (31, 13)]), "#ffb4c2", bevel=2, outline=False)
    p.add(head, "#f29b38", bevel=9)
    stripes = (S.rect(22.5, 10, 25.5, 17, 1) | S.rect(17, 11.5, 19.5, 16, 1)
               | S.rect(28.5, 11.5, 31, 16, 1))
    p.add(stripes & head, "#c96a1e", shade="flat", outline=False, cast=False)
    muzzle = S.ellipse(24, 33, 9, 6)
    p.add(muzzle, "#fff3e4", bevel=4, outline=False)
    p.add(S.ellipse(16, 24, 3.4, 4) | S.ellipse(32, 24, 3.4, 4), "#7ad35a", bevel=2)
    flat(p, S.ellipse(16, 24, 1.1, 3) | S.ellipse(32, 24, 1.1, 3), "#2a1830")
    flat(p, S.circle(15, 22.5, 0.8) | S.circle(31, 22.5, 0.8), "#ffffff")
    flat(p, S.polygon([(21.5, 30), (26.5, 30), (24, 32.8)]), "#ff7a95")
    flat(p, S.arc(21.8, 33.6, 2.2, 10, 170, 1.0) | S.arc(26.2, 33.6, 2.2, 10, 170, 1.0), "#7a3a2a")
    whiskers = S.union(S.segment(2, 30, 12, 31.5, 0.5), S.segment(2, 35, 12, 33.5, 0.5),
                       S.segment(46, 30, 36, 31.5, 0.5), S.segment(46, 35, 36, 33.5, 0.5))
    flat(p, whiskers, "#5a3424")
    bombs = [(24, 20), (10, 30), (38, 30), (24, 38)]
    return Level("cat", "Cat face", p, bombs=bombs)


def sun():
    w, h = 48, 48
    p = Picture(w, h, 23)
    import math
    rays = S.empty()
    for k in range(12):
        a = math.radians(k * 30)
        c, s = math.cos(a), math.sin(a)
        tip = (24 + 22.5 * c, 24 + 22.5 * s)
        b1 = (24 + 14 * math.cos(a - 0.2), 24 + 14 * math.sin(a - 0.2))
        b2 = (24 + 14 * math.cos(a + 0.2), 24 + 14 * math.sin(a + 0.2))
        rays = rays | S.polygon([tip, b1, b2])
    p.add(rays, "#ff9a1f", bevel=3)
    p.add(S.circle(24, 24, 15), "#ffd23a", bevel=10)
    eye(p, 19, 21, 2)
    eye(p, 29, 21, 2)
    flat(p, S.arc(24, 25.5, 5, 25, 155, 1.3), "#9a4a10")
    flat(p, S.ellipse(15.5, 27, 2.2, 1.3) | S.ellipse(32.5, 27, 2.2, 1.3), "#ff9a6a")
    bombs = [(24, 12), (13, 32), (35, 32), (24, 36), (24, 24)]
    return Level("sun", "Sun", p, bombs=bombs, heat="#ff4020")


def turtle():
    w, h = 56, 40
    p = Picture(w, h, 24)
    shell = S.ellipse(27, 22, 17, 14) & S.rect(0, 0, 56, 29)
    shell = S.smooth_union(shell, S.rect(9, 25, 45, 30.5, 2.5), 2)
    head = S.circle(47.5, 20, 6)
    legs = S.union(S.rect(13, 27, 19, 36, 2.2), S.rect(34, 27, 40, 36, 2.2))
    tail = S.polygon([(11, 25), (3, 29), (11, 29)])
    p.add(tail, "#8bd35a", bevel=2)
    p.add(legs, "#8bd35a", bevel=2)
    p.add(head, "#8bd35a", bevel=4)
    eye(p, 49.5, 18.5, 1.5)
    flat(p, S.arc(48, 21.5, 2.8, 20, 110, 0.9), "#3a5a20")
    p.add(shell, "#3f8f4a", bevel=7)
    plates = S.union(S.circle(27, 15, 4.2), S.circle(19, 20.5, 3.6), S.circle(35, 20.5, 3.6),
                     S.circle(27, 24, 3.4), S.circle(16, 12, 2.2) & shell,
                     S.circle(38, 12, 2.2) & shell)
    p.add(plates & shell, "#6cbf5a", bevel=3, light_shape=plates)
    p.add(S.rect(9, 28, 45, 31, 1.5), "#d7c46a", bevel=2)
    hard = _half(w, h, 124)
    hard.add(shell.scale(0.5), "#7a6a48", bevel=3)
    bombs = [(27, 14), (20, 34), (46, 28)]
    return Level("turtle", "Turtle", p, hard=hard, bombs=bombs)


def cupcake():
    w, h = 44, 48
    p = Picture(w, h, 25)
    wrap = S.polygon([(8, 28), (36, 28), (32, 46), (12, 46)])
    frost = S.union(S.ellipse(22, 27, 17, 5), S.ellipse(22, 20, 13, 5.5), S.ellipse(22, 13, 8, 4.5),
                    S.circle(22, 8, 3))
    p.add(wrap, "#4aa0f0", bevel=4)
    ribs = S.union(*[S.segment(10 + k * 4, 28, 13 + k * 3, 46, 0.55) for k in range(7)])
    p.add(ribs & wrap, "#2e78c8", shade="flat", outline=False, cast=False)
    p.add(frost, "#ffc2dc", bevel=5)
    p.add(S.circle(22, 3.8, 3.2), "#e8283c", bevel=3)
    for x, y, c in ((14, 24, "#ffe066"), (19, 18, "#6fe0ff"), (27, 23, "#8cf070"),
                    (25, 15, "#ffffff"), (31, 26, "#b48cff"), (17, 28, "#ff7a7a")):
        flat(p, S.rect(x, y, x + 2, y + 1), c)
    return Level("cupcake", "Cupcake", p)


def penguin():
    w, h = 40, 52
    p = Picture(w, h, 26)
    body = S.ellipse(20, 30, 14, 18)
    head = S.circle(20, 14, 11)
    bodyall = S.smooth_union(body, head, 4)
    belly = S.ellipse(20, 33, 9.5, 13) | S.ellipse(20, 18, 8.5, 6.5)
    wings = S.ellipse(6, 31, 3.5, 9).rotate(15, 6, 31) | S.ellipse(34, 31, 3.5, 9).rotate(-15, 34, 31)
    feet = S.ellipse(14, 48.5, 5, 2.5) | S.ellipse(26, 48.5, 5, 2.5)
    p.add(feet, "#ff9a1f", bevel=2)
    p.add(wings, "#2d3448", bevel=3)
    p.add(bodyall, "#343c52", bevel=8)
    p.add(belly & bodyall, "#f6f4f0", bevel=6, outline=False)
    eye(p, 16, 15, 1.7)
    eye(p, 24, 15, 1.7)
    p.add(S.polygon([(17, 18.5), (23, 18.5), (20, 22.5)]), "#ffa126", bevel=2)
    flat(p, S.ellipse(12.5, 20, 1.8, 1.1) | S.ellipse(27.5, 20, 1.8, 1.1), "#ffb0c0")
    return Level("penguin", "Penguin", p)


def watermelon():
    w, h = 56, 36
    p = Picture(w, h, 27)
    disc = S.circle(28, 2, 27)
    slice_ = disc & S.rect(0, 4, 56, 40)
    p.add(slice_, "#3c9a3e", bevel=4)
    p.add(S.circle(28, 2, 24.5) & S.rect(0, 4, 56, 40), "#dff4c0", bevel=3, outline=False,
          light_shape=slice_)
    flesh = S.circle(28, 2, 22.5) & S.rect(0, 4, 56, 40)
    p.add(flesh, "#ff4f5e", bevel=5, outline=False)
    for x, y in ((18, 10), (28, 12), (38, 10), (23, 18), (33, 18), (28, 6), (14, 6), (42, 6)):
        flat(p, S.ellipse(x, y, 0.9, 1.6), "#2a1830")
    return Level("watermelon", "Watermelon", p)


def snail():
    w, h = 56, 44
    p = Picture(w, h, 28)
    body = S.smooth_union(S.rect(6, 32, 50, 40, 4), S.rect(40, 16, 49, 38, 4.5), 3)
    shell = S.circle(25, 22, 15)
    p.add(S.segment(43, 17, 40, 6, 0.8) | S.segment(47, 17, 49, 6, 0.8), "#b7d6a0", bevel=1)
    p.add(S.circle(40, 5.5, 1.8) | S.circle(49, 5.5, 1.8), "#2a1830", shade="flat")
    p.add(body, "#c7e6a8", bevel=4)
    eye(p, 46, 24, 1.4)
    flat(p, S.arc(45, 28, 2.4, 20, 150, 0.9), "#55703c")
    p.add(shell, "#c56a3a", bevel=9)
    import math
    spiral = []
    for k in range(60):
        t = k / 59.0
        a = t * 2.6 * 2 * math.pi
        r = 11.5 * (1 - t) + 1.0
        spiral.append((25 + r * math.cos(a), 22 + r * math.sin(a)))
    flat(p, S.polyline(spiral, 0.9) & shell, "#7a3a24")
    hard = _half(w, h, 128)
    hard.add(shell.scale(0.5), "#8a6a4a", bevel=3)
    bombs = [(25, 22), (12, 36), (44, 30)]
    return Level("snail", "Snail", p, hard=hard, bombs=bombs)


# Play order: simple shapes first, then busier pictures and extra layers.
ORDER = [apple, heart, fish, mushroom, house, sun, car, cat, rocket, tree, icecream, turtle,
         flower, robot, cupcake, penguin, watermelon, snail]


def all_levels():
    return [f() for f in ORDER]
