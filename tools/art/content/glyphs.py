"""A few stroke glyphs (digits, x, +, !) for icons; the game draws its real text with fonts."""
from artlib import sdf as S

# Each glyph is a list of polylines in a 0..1 box (x right, y down).
_G = {
    "x": [[(0.1, 0.35), (0.9, 1.0)], [(0.9, 0.35), (0.1, 1.0)]],
    "2": [[(0.12, 0.25), (0.3, 0.06), (0.62, 0.02), (0.86, 0.18), (0.86, 0.4), (0.1, 0.98),
           (0.92, 0.98)]],
    "3": [[(0.12, 0.1), (0.85, 0.1), (0.45, 0.46), (0.8, 0.55), (0.88, 0.78), (0.6, 0.98),
           (0.1, 0.9)]],
    "5": [[(0.85, 0.04), (0.2, 0.04), (0.14, 0.45), (0.6, 0.4), (0.88, 0.6), (0.82, 0.88),
           (0.5, 0.98), (0.1, 0.88)]],
    "+": [[(0.5, 0.15), (0.5, 0.85)], [(0.15, 0.5), (0.85, 0.5)]],
    "!": [[(0.5, 0.05), (0.5, 0.6)]],
}


def glyph(ch, x, y, size, width):
    """Shape of one glyph in a size-by-size box at (x, y)."""
    parts = []
    for line in _G[ch]:
        pts = [(x + px * size, y + py * size) for px, py in line]
        parts.append(S.polyline(pts, width / 2.0))
    if ch == "!":
        parts.append(S.circle(x + 0.5 * size, y + 0.88 * size, width * 0.62))
    return S.union(*parts)


def text(s, x, y, size, width, advance=0.78):
    shapes = []
    for i, ch in enumerate(s):
        shapes.append(glyph(ch, x + i * size * advance, y, size, width))
    return S.union(*shapes)
