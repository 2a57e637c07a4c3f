"""House-ad creatives: full-screen cards and banner strips for the local ad network."""
from artlib import color as C
from artlib import sdf as S
from artlib.vector import Canvas, gloss, solid_body, vgrad
from content import sprites as SP

H = C.hex_rgb

CARD_W, CARD_H = 300, 450
BANNER_W, BANNER_H = 640, 100

# A small melting picture: rows top first, "." is empty.
_HEART = ["..RR..RR..",
          ".RRRRRRRR.",
          "RRRRYRRRRR",
          "RRRYYYRRRR",
          ".RRRYRRRR.",
          "..RRRRRR..",
          "...RRRR...",
          "....RR...."]
_PALETTE = {"R": "#e8303a", "Y": "#ffd628", "B": "#2f6fe8", "G": "#34b450", "O": "#ff8a18",
            "V": "#9a48d8", "W": "#ffffff"}


def _frame(cv, top, bottom):
    cv.fill(S.rect(0, 0, cv.w, cv.h, 28), vgrad(0, cv.h, H(top), H(bottom)))
    cv.stroke(S.rect(4, 4, cv.w - 4, cv.h - 4, 24), 6, (1, 1, 1, 0.85))


def _cells(cv, rows, x0, y0, size, melted=()):
    for j, row in enumerate(rows):
        for i, ch in enumerate(row):
            if ch == "." or (i, j) in melted:
                continue
            shape = S.rect(x0 + i * size, y0 + j * size, x0 + (i + 1) * size - 2,
                           y0 + (j + 1) * size - 2, 3)
            cv.fill(shape, H(_PALETTE[ch]))
            cv.fill(S.rect(x0 + i * size + 3, y0 + j * size + 3, x0 + (i + 1) * size - 6,
                           y0 + j * size + 7, 2), (1, 1, 1, 0.35))


def _drops(cv, points, colour):
    for x, y, r in points:
        cv.fill(S.circle(x, y, r), H(colour))
        cv.fill(S.circle(x - r * 0.3, y - r * 0.3, r * 0.3), (1, 1, 1, 0.55))


def _flame(cv, x, y, k=1.0):
    outer = S.union(S.circle(x, y + 26 * k, 20 * k),
                    S.polygon([(x - 19 * k, y + 22 * k), (x + 19 * k, y + 22 * k), (x, y - 40 * k)]))
    cv.fill(outer, H("#ff7a30"))
    inner = S.union(S.circle(x, y + 28 * k, 11 * k),
                    S.polygon([(x - 10 * k, y + 26 * k), (x + 10 * k, y + 26 * k), (x, y - 14 * k)]))
    cv.fill(inner, H("#ffe066"))


def _play_button(cv, y):
    pill = S.rect(cv.w / 2 - 90, y, cv.w / 2 + 90, y + 56, 28)
    solid_body(cv, pill, H("#38c760"), bevel=10, outline=4)
    cx, cy = cv.w / 2, y + 28
    cv.fill(S.polygon([(cx - 12, cy - 16), (cx - 12, cy + 16), (cx + 18, cy)]), (1, 1, 1, 1))


def card_melt():
    cv = Canvas(CARD_W, CARD_H)
    _frame(cv, "#2b2f5c", "#7a3a8c")
    melted = {(4, 2), (5, 2), (4, 3), (5, 3), (3, 3), (6, 3), (4, 4), (5, 4), (5, 5)}
    _cells(cv, _HEART, 50, 60, 20, melted)
    _flame(cv, 150, 175, 1.2)
    _drops(cv, [(128, 240, 9), (160, 262, 8), (142, 292, 10), (176, 300, 7), (118, 318, 8)], "#e8303a")
    _drops(cv, [(150, 226, 7)], "#ffd628")
    conv = S.rect(70, 330, 230, 372, 10)
    solid_body(cv, conv, H("#9aa6b8"), bevel=8, outline=4)
    cv.fill(S.circle(150, 351, 13), H("#ffcc29"))
    _play_button(cv, 386)
    return cv


def card_drawit():
    cv = Canvas(CARD_W, CARD_H)
    _frame(cv, "#1f6fb0", "#3fbf9a")
    board = ["BBGGGGBB", "BGGYYGGB", "GGYYYYGG", "GGYOOYGG", "GGYOOYGG", "BGGYYGGB", "BB....BB"]
    cv.fill(S.rect(38, 48, 262, 258, 14), (1, 1, 1, 0.9))
    _cells(cv, board, 50, 60, 25, {(2, 6), (3, 6), (4, 6), (5, 6)})
    for i, colour in enumerate(["#ffd628", "#ff8a18", "#34b450", "#2f6fe8"]):
        y = 330 - i * 22
        solid_body(cv, S.rect(126, y, 174, y + 20, 4), H(colour), bevel=5, outline=3)
    solid_body(cv, S.circle(150, 250, 22), H("#ffe0c0"), bevel=8, outline=3)
    _play_button(cv, 386)
    return cv


def card_skins():
    cv = Canvas(CARD_W, CARD_H)
    _frame(cv, "#3b1f6a", "#d0407c")
    cv.fill(S.circle(150, 200, 120), (1, 1, 1, 0.12))
    for i, skin in enumerate(["regular", "gold", "neon", "candy"]):
        x = 36 + i * 60
        SP.draw_blowtorch(cv, skin, SP.Xf(x, 120, 0.85))
        _flame(cv, x + 27, 104, 0.5)
    for x, y in ((60, 70), (240, 90), (150, 60), (90, 300), (220, 310)):
        cv.fill(S.star(x, y, 12, 5), (1, 0.95, 0.6, 0.95))
    _play_button(cv, 386)
    return cv


def _banner(left, right):
    cv = Canvas(BANNER_W, BANNER_H)
    cv.fill(S.rect(0, 0, BANNER_W, BANNER_H, 12), vgrad(0, BANNER_H, H(left), H(right)))
    return cv


def banner_melt():
    cv = _banner("#2b2f5c", "#5a3a8c")
    _cells(cv, _HEART, 30, 14, 9, {(4, 2), (5, 2), (4, 3), (5, 3)})
    _flame(cv, 150, 52, 0.7)
    _drops(cv, [(190, 40, 6), (212, 58, 5), (232, 44, 6), (256, 66, 5)], "#e8303a")
    pill = S.rect(500, 26, 612, 74, 24)
    solid_body(cv, pill, H("#38c760"), bevel=8, outline=3)
    cv.fill(S.polygon([(546, 36), (546, 64), (572, 50)]), (1, 1, 1, 1))
    gloss(cv, S.rect(20, 8, 620, 20, 6), alpha=0.25)
    return cv


def banner_skins():
    cv = _banner("#3b1f6a", "#d0407c")
    for i, skin in enumerate(["regular", "gold", "neon", "candy"]):
        SP.draw_blowtorch(cv, skin, SP.Xf(40 + i * 70, 10, 0.62))
    for x, y in ((340, 30), (390, 68), (440, 36)):
        cv.fill(S.star(x, y, 10, 4), (1, 0.95, 0.6, 0.95))
    pill = S.rect(500, 26, 612, 74, 24)
    solid_body(cv, pill, H("#ffcc29"), bevel=8, outline=3)
    cv.fill(S.polygon([(546, 36), (546, 64), (572, 50)]), (1, 1, 1, 1))
    return cv


ITEMS = {"card_melt": card_melt, "card_drawit": card_drawit, "card_skins": card_skins,
         "banner_melt": banner_melt, "banner_skins": banner_skins}
