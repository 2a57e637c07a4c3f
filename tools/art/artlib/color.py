"""Colour helpers. Colours are (r, g, b) or (r, g, b, a) tuples of floats in 0..1."""
import colorsys


def hex_rgb(text):
    text = text.lstrip("#")
    return tuple(int(text[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def clamp01(v):
    return 0.0 if v < 0.0 else 1.0 if v > 1.0 else v


def shift(rgb, light=0.0, sat=0.0, hue=0.0):
    """Moves a colour in HLS space; hue in turns."""
    h, l, s = colorsys.rgb_to_hls(*rgb[:3])
    return colorsys.hls_to_rgb((h + hue) % 1.0, clamp01(l + light), clamp01(s + sat))


def ramp(base, steps=5, spread=0.14):
    """Shading ramp, dark to light, with the base in the middle.

    Shadows lean towards violet and lights towards yellow, which reads warmer and
    more finished than plain darkening.
    """
    base = hex_rgb(base) if isinstance(base, str) else base
    mid = steps // 2
    out = []
    for i in range(steps):
        k = i - mid
        if k < 0:
            out.append(shift(base, light=spread * k, sat=0.04 * -k, hue=-0.018 * k * (-1)))
        elif k > 0:
            out.append(shift(base, light=spread * 0.8 * k, sat=-0.05 * k, hue=0.012 * k))
        else:
            out.append(tuple(base))
    return out


OUTLINE_INK = hex_rgb("#2a1830")


def ink_of(rgb):
    """Dark line colour that keeps a hint of the local hue (selective outline)."""
    return mix(shift(rgb, light=-0.25), OUTLINE_INK, 0.55)


def to_bytes(rgba):
    return bytes(int(round(clamp01(c) * 255)) for c in rgba)


def luminance(rgb):
    return 0.3 * rgb[0] + 0.59 * rgb[1] + 0.11 * rgb[2]
