"""One simple shape per normalised colour, so that no colour is told apart by hue alone.

White shapes with a dark outline, readable on any fill; the game shows them on the colour
containers, and the same pictures are meant for tiles, cargo and voxels.
"""
from artlib import sdf as S
from artlib.vector import Canvas, INK

SIZE = 64


def _heart():
    return S.union(S.circle(22, 25, 12.5), S.circle(42, 25, 12.5),
                   S.polygon([(10.5, 29), (53.5, 29), (32, 54)]))


# The shape of each type; the names are the types', in value order.
SHAPES = {
    "WHITE": lambda: S.circle(32, 32, 20).ring(6),
    "BLACK": lambda: S.rect(13, 13, 51, 51, 3),
    "RED": _heart,
    "BLUE": lambda: S.polygon([(32, 9), (55, 51), (9, 51)]),
    "YELLOW": lambda: S.star(32, 34, 24, 10),
    "VIOLET": lambda: S.polygon([(32, 7), (55, 32), (32, 57), (9, 32)]),
    "GREEN": lambda: S.union(S.rect(25, 10, 39, 54, 2), S.rect(10, 25, 54, 39, 2)),
    "ORANGE": lambda: S.circle(32, 32, 21),
}


def glyph(name):
    cv = Canvas(SIZE, SIZE)
    shape = SHAPES[name]()
    cv.fill(shape.grow(4), INK)
    cv.fill(shape, (1, 1, 1, 1))
    return cv


def sheet(names):
    """The glyphs side by side, one 64-pixel cell each in the given order: one texture to draw."""
    cv = Canvas(SIZE * len(names), SIZE)
    for i, name in enumerate(names):
        cell = glyph(name)
        for y in range(SIZE):
            cv.px[y][i * SIZE:(i + 1) * SIZE] = cell.px[y]
    return cv
