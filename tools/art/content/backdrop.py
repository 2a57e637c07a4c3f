"""Scenery behind the level picture: rolling hills and a scatter of stars, white so the game
tints each layer (a far layer paler, a near one darker, which reads as distance)."""
import math
import random

from artlib import sdf as S
from artlib.vector import Canvas, vgrad


def _ridge(width, height, top, waves, seed):
    """The area under a rolling crest: crest height `top` (pixels from the image top) plus sine
    waves (amplitude, periods across the width, phase) that wrap, so copies side by side join."""
    rng = random.Random(seed)
    phases = [rng.uniform(0.0, 2.0 * math.pi) for _ in waves]

    def crest(x):
        return top + sum(a * math.sin(2.0 * math.pi * n * x / width + p) for (a, n), p in zip(waves, phases))

    def slope(x):
        return sum(a * 2.0 * math.pi * n / width * math.cos(2.0 * math.pi * n * x / width + p)
                   for (a, n), p in zip(waves, phases))

    def fn(x, y):
        return (crest(x) - y) / math.sqrt(1.0 + slope(x) ** 2)  # negative below the crest
    return S.Shape(fn, (0, 0, width, height))


def hills(seed, top, waves, width=512, height=192):
    cv = Canvas(width, height)
    # Lighter at the crest than at the foot, as if lit from the sky above.
    cv.fill(_ridge(width, height, top, waves, seed), vgrad(top - 30, height, (1, 1, 1, 1), (0.7, 0.7, 0.74, 1)),
            soft=1.5)
    return cv


def hills_far():
    return hills(seed=3, top=70, waves=[(11, 1), (6, 3), (2, 7)])


def hills_near():
    return hills(seed=11, top=60, waves=[(8, 2), (5, 5), (2, 11)], height=288)  # reaches below any view


def stars(size=512, count=44, seed=5):
    """Thicker towards the top, thinning out to nothing at the bottom edge (the horizon)."""
    cv = Canvas(size, size)
    rng = random.Random(seed)
    for _ in range(count):
        x, y = rng.uniform(8, size - 8), 8 + (size - 16) * rng.random() ** 1.7
        r = rng.choice((0.9, 1.1, 1.3, 1.7))
        fade = 1.0 - y / size
        cv.fill(S.circle(x, y, r * 3.0), (1, 1, 1, 0.16 * fade), soft=r * 2.5)  # a faint halo
        cv.fill(S.circle(x, y, r), (1, 1, 1, fade), soft=1.0)
        if r > 1.5:  # the brightest twinkle
            cv.fill(S.box(x, y, r * 2.6, 0.4), (1, 1, 1, 0.6 * fade), soft=1.0)
            cv.fill(S.box(x, y, 0.4, r * 2.6), (1, 1, 1, 0.6 * fade), soft=1.0)
    return cv


ITEMS = {"hills_far": hills_far, "hills_near": hills_near, "stars": stars}
