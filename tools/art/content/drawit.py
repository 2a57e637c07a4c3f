"""DrawIt pictures: small pictures in the eight normalised colours only.

Every opaque pixel becomes a floor tile that is filled with a voxel of its colour,
so the pictures use nothing but the eight clean colours below, fully opaque.
"""
from artlib import color as C

# Display colours of the eight normalised colours (WHITE..ORANGE, values 0-7).
NORMALIZED = [
    ("WHITE", "#ffffff"), ("BLACK", "#262626"), ("RED", "#e8303a"), ("BLUE", "#2f6fe8"),
    ("YELLOW", "#ffd628"), ("VIOLET", "#9a48d8"), ("GREEN", "#34b450"), ("ORANGE", "#ff8a18"),
]
KEYS = {"W": "WHITE", "K": "BLACK", "R": "RED", "B": "BLUE", "Y": "YELLOW", "V": "VIOLET",
        "G": "GREEN", "O": "ORANGE"}
_HEX = dict(NORMALIZED)

# Gallery order: the first picture is always open, so it is the smallest.
PICTURES = {
    "heart": [
        ".KK...KK.",
        "KRRK.KRRK",
        "KRWRKRRRK",
        "KRRRRRRRK",
        ".KRRRRRK.",
        "..KRRRK..",
        "...KRK...",
        "....K....",
    ],
    "apple": [
        ".....K.KK.",
        ".....KKGGK",
        ".KKKKKKKK.",
        "KRWRRKRRRK",
        "KRWRRRRRRK",
        "KRRRRRRRRK",
        "KRRRRRRRRK",
        ".KRRRRRRK.",
        "..KKRRKK..",
        "....KK....",
    ],
    "skeleton": [
        "...KKKKKK...",
        "..KWWWWWWK..",
        ".KWWWWWWWWK.",
        "KWWWWWWWWWWK",
        "KWKKKWWKKKWK",
        "KWKKKWWKKKWK",
        "KWWWWKKWWWWK",
        ".KWWWWWWWWK.",
        "..KWKWWKWK..",
        "..KWWWWWWK..",
        "...KKKKKK...",
    ],
    "mushroom": [
        "....KKKK....",
        "..KKRRRRKK..",
        ".KRRWWRRRRK.",
        ".KRWWWRRWWK.",
        "KRRRWRRRWWRK",
        "KRRRRRRRRRRK",
        "KWWRRRRRRWWK",
        ".KKKKKKKKKK.",
        "..KWWWWWWK..",
        "..KWKWWKWK..",
        "..KWWWWWWK..",
        "...KKKKKK...",
    ],
    "star": [
        ".....K.....",
        "....KYK....",
        "....KYK....",
        "KKKKYYYKKKK",
        "KYYYYWYYYYK",
        ".KYYYYYYYK.",
        "..KYYYYYK..",
        "..KYYOYYK..",
        ".KYYOKOYYK.",
        ".KYOK.KOYK.",
        ".KK.....KK.",
    ],
    "cat": [
        ".K........K.",
        "KOK......KOK",
        "KOOKKKKKKOOK",
        "KOOOOOOOOOOK",
        "KOGKOOOOGKOK",
        "KOGKOOOOGKOK",
        "KOOOOWWOOOOK",
        "KOOOWRRWOOOK",
        ".KOOWWWWOOK.",
        "..KKOOOOKK..",
        "....KKKK....",
    ],
    "fish": [
        "....KKKK......",
        "...KYYYYK.....",
        "..KBBBWBBK...K",
        ".KBBBBWBBBK.KK",
        "KBWKBBWBBBBKYK",
        "KBKKBBWBBBBYYK",
        "KBBBBBWBBBBKYK",
        ".KBBBBWBBBK.KK",
        "..KBBBWBBK...K",
        "...KKKKKK.....",
    ],
    "frog": [
        ".KKK....KKK.",
        "KWWWK..KWWWK",
        "KWKWKKKKWKWK",
        "KGGGGGGGGGGK",
        "KGRGGGGGGRGK",
        "KGKGGGGGGKGK",
        "KGGKKKKKKGGK",
        ".KGGGGGGGGK.",
        "KGGKKKKKKGGK",
        ".KK......KK.",
    ],
    "house": [
        "......K......",
        ".....KRK.....",
        "....KRRRK....",
        "...KRRRRRK...",
        "..KRRRRRRRK..",
        ".KRRRRRRRRRK.",
        "KKKKKKKKKKKKK",
        ".KYYYYYYYYYK.",
        ".KYBBYOYBBYK.",
        ".KYBBYOYBBYK.",
        ".KYYYYOYYYYK.",
        ".KKKKKKKKKKK.",
    ],
    "flower": [
        "....KKKK....",
        "..KKVVVVKK..",
        ".KVVVKKVVVK.",
        ".KVVKYYKVVK.",
        ".KVVKYYKVVK.",
        ".KVVVKKVVVK.",
        "..KKVVVVKK..",
        "....KKKK....",
        "..KK.KGK....",
        ".KGGKKGK.KK.",
        ".KGGGKGKKGGK",
        "..KKGGGGGGK.",
        "....KKGKKK..",
        ".....KGK....",
    ],
    "sun": [
        "......O......",
        "..O...O...O..",
        "...O.KKK.O...",
        "....KYYYK....",
        "...KYYYYYK...",
        "OOOKYKYKYKOOO",
        "...KYYYYYK...",
        "...KYKKKYK...",
        "....KYYYK....",
        "...O.KKK.O...",
        "..O...O...O..",
        "......O......",
    ],
    "rocket": [
        "....KK....",
        "...KRRK...",
        "..KRRRRK..",
        "..KWWWWK..",
        "..KWBBWK..",
        "..KWBBWK..",
        "..KWWWWK..",
        ".KKWWWWKK.",
        "KRKWWWWKRK",
        "KRKKKKKKRK",
        "KK.KOOK.KK",
        "...KYYK...",
        "....YY....",
    ],
}

# Shown grey on the gallery's coming-soon cells.
COMING_SOON = {
    "coming_soon_01": [
        "...KKKKK...",
        "..KGGGGGK..",
        ".KGGGRGGGK.",
        "KGGRGGGGGGK",
        "KGGGGGGRGGK",
        "KGRGGGGGGGK",
        ".KGGGGGRGK.",
        "..KKKOKKK..",
        "....KOK....",
        "....KOK....",
        "...KOOOK...",
        "..KKKKKKK..",
    ],
    "coming_soon_02": [
        "...KKKK...",
        "..KWWWWK..",
        ".KWWWWWWK.",
        ".KWKWWKWK.",
        "KWWKWWKWWK",
        "KWWWWWWWWK",
        "KWWWRRWWWK",
        "KWWWWWWWWK",
        "KWWWWWWWWK",
        "KWKKWWKKWK",
        "KK..KK..KK",
    ],
    "coming_soon_03": [
        "....KKKKK.....",
        "...KBWBWBK....",
        "..KBBBBBBBKKK.",
        ".KRRRRRRRRRRRK",
        "KYRRRRRRRRRRYK",
        "KRRKKRRRRKKRRK",
        ".KKWKKKKKKWKK.",
        "...KK....KK...",
    ],
}


def pixels(rows):
    out = []
    for row in rows:
        line = []
        for ch in row:
            if ch == ".":
                line.append((0.0, 0.0, 0.0, 0.0))
            else:
                r, g, b = C.hex_rgb(_HEX[KEYS[ch]])
                line.append((r, g, b, 1.0))
        out.append(line)
    return out


def blurred(px):
    """Soft version for locked cells; same size so pixel ids keep meaning the same tile."""
    h, w = len(px), len(px[0])
    k = [1, 2, 1]
    out = []
    for y in range(h):
        line = []
        for x in range(w):
            r = g = b = a = 0.0
            for j in (-1, 0, 1):
                for i in (-1, 0, 1):
                    xx, yy = x + i, y + j
                    if not (0 <= xx < w and 0 <= yy < h):
                        continue  # outside counts as transparent
                    p = px[yy][xx]
                    wgt = k[i + 1] * k[j + 1] / 16.0
                    r += p[0] * p[3] * wgt
                    g += p[1] * p[3] * wgt
                    b += p[2] * p[3] * wgt
                    a += p[3] * wgt
            if a > 1e-6:
                line.append((r / a, g / a, b / a, a))
            else:
                line.append((0.0, 0.0, 0.0, 0.0))
        out.append(line)
    return out
