"""Preview sheets: images scaled up with nearest-neighbour on a checkerboard, labelled."""
from . import color as C

# 3x5 glyphs, rows top to bottom, for the labels under each preview cell.
_GLYPHS = {
    "a": "010101111101101", "b": "110101110101110", "c": "011100100100011",
    "d": "110101101101110", "e": "111100110100111", "f": "111100110100100",
    "g": "011100101101011", "h": "101101111101101", "i": "111010010010111",
    "j": "001001001101010", "k": "101101110101101", "l": "100100100100111",
    "m": "101111111101101", "n": "110101101101101", "o": "010101101101010",
    "p": "110101110100100", "q": "010101101110011", "r": "110101110101101",
    "s": "011100010001110", "t": "111010010010010", "u": "101101101101111",
    "v": "101101101101010", "w": "101101111111101", "x": "101101010101101",
    "y": "101101010010010", "z": "111001010100111", "0": "111101101101111",
    "1": "010110010010111", "2": "110001010100111", "3": "110001010001110",
    "4": "101101111001001", "5": "111100110001110", "6": "011100111101111",
    "7": "111001010010010", "8": "111101111101111", "9": "111101111001110",
    "_": "000000000000111", "-": "000000111000000", ".": "000000000000010",
    " ": "000000000000000",
}


class Sheet:
    def __init__(self, width, height, bg=(0.16, 0.15, 0.2, 1.0)):
        self.w, self.h = width, height
        self.px = [[bg] * width for _ in range(height)]

    def put(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def image(self, x0, y0, pixels, scale, cell=None):
        h, w = len(pixels), len(pixels[0])
        for y in range(h * scale):
            for x in range(w * scale):
                p = pixels[y // scale][x // scale]
                chk = 0.78 if ((x // 6) + (y // 6)) % 2 else 0.66
                a = p[3]
                self.put(x0 + x, y0 + y, (p[0] * a + chk * (1 - a), p[1] * a + chk * (1 - a),
                                          p[2] * a + chk * (1 - a), 1.0))

    def text(self, x0, y0, text, scale=2, col=(0.95, 0.95, 0.95, 1.0)):
        for i, ch in enumerate(text.lower()):
            g = _GLYPHS.get(ch, _GLYPHS[" "])
            for k, bit in enumerate(g):
                if bit == "1":
                    for sy in range(scale):
                        for sx in range(scale):
                            self.put(x0 + i * 4 * scale + (k % 3) * scale + sx,
                                     y0 + (k // 3) * scale + sy, col)

    def rows(self):
        return [b"".join(C.to_bytes(p) for p in row) for row in self.px]


def layout(items, cell_w, label_h=14, cols=6, pad=8):
    """items: list of (label, pixels, scale). Returns a Sheet."""
    rows_n = (len(items) + cols - 1) // cols
    cell_h_list = []
    for r in range(rows_n):
        row = items[r * cols:(r + 1) * cols]
        cell_h_list.append(max(len(p) * s for _, p, s in row) + label_h + pad)
    sheet = Sheet(cols * (cell_w + pad) + pad, sum(cell_h_list) + pad)
    y = pad
    for r in range(rows_n):
        for c, (label, pixels, s) in enumerate(items[r * cols:(r + 1) * cols]):
            x = pad + c * (cell_w + pad)
            sheet.image(x, y, pixels, s)
            sheet.text(x, y + len(pixels) * s + 3, label[: cell_w // 8])
        y += cell_h_list[r]
    return sheet
