#!/usr/bin/env python3
"""Synthesises every sound the game plays into assets/sounds/<name>.wav.

Python 3 standard library only; deterministic (seeded noise), so a rerun rewrites byte-identical
files. Mono, 16-bit PCM at 22050 Hz: small files, and SDL_mixer converts on load. Peaks stay well under
full scale because the game mixes several at once (a melt, a drop, a coin and the flame's roar).

    python3 tools/sound/generate.py            # writes assets/sounds/ and prints each file's facts
    python3 tools/sound/generate.py --list     # only prints the facts of the files already there
"""

import argparse
import math
import os
import random
import struct
import sys
import wave

RATE = 22050
TAU = 2.0 * math.pi
ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
OUT = os.path.join(ROOT, "assets", "sounds")


# ---- building blocks: every generator returns a list of floats in [-1, 1] ----

def samples(seconds):
    return int(round(seconds * RATE))


def note(semitones_from_a4):
    return 440.0 * 2.0 ** (semitones_from_a4 / 12.0)


def envelope(n, attack, release, curve=1.0):
    """Linear attack, then a decay of `release` seconds shaped by `curve` (1 linear, >1 faster)."""
    a, out = max(1, samples(attack)), []
    r = max(1, samples(release))
    for i in range(n):
        if i < a:
            out.append(i / a)
        else:
            t = min(1.0, (i - a) / r)
            out.append((1.0 - t) ** curve)
    return out


def tone(freq, seconds, shape="sine", vibrato=0.0, glide_to=None):
    """An oscillator; `glide_to` slides the pitch exponentially over the length."""
    n, phase, out = samples(seconds), 0.0, []
    for i in range(n):
        t = i / n
        f = freq * (glide_to / freq) ** t if glide_to else freq
        f *= 1.0 + vibrato * math.sin(TAU * 5.5 * i / RATE)
        phase += f / RATE
        p = phase % 1.0
        if shape == "sine":
            v = math.sin(TAU * p)
        elif shape == "triangle":
            v = 4.0 * abs(p - 0.5) - 1.0
        elif shape == "soft_square":  # a few odd harmonics: hollow but not harsh
            v = sum(math.sin(TAU * p * k) / k for k in (1, 3, 5, 7)) * 0.8
        else:  # soft_saw
            v = sum(math.sin(TAU * p * k) / k for k in range(1, 7)) * 0.6
        out.append(v)
    return out


def noise(seconds, rng):
    return [rng.uniform(-1.0, 1.0) for _ in range(samples(seconds))]


def lowpass(signal, cutoff):
    """One-pole low-pass; `cutoff` in Hz, or a list of per-sample cut-offs."""
    out, y = [], 0.0
    for i, x in enumerate(signal):
        c = cutoff[i] if isinstance(cutoff, list) else cutoff
        k = 1.0 - math.exp(-TAU * c / RATE)
        y += k * (x - y)
        out.append(y)
    return out


def highpass(signal, cutoff):
    low = lowpass(signal, cutoff)
    return [x - l for x, l in zip(signal, low)]


def multiply(a, b):
    return [x * y for x, y in zip(a, b)]


def scale(signal, gain):
    return [x * gain for x in signal]


def mix(length_seconds, *parts):
    """Sums (start_seconds, signal) pairs into one buffer."""
    out = [0.0] * samples(length_seconds)
    for start, signal in parts:
        s = samples(start)
        for i, x in enumerate(signal):
            if 0 <= s + i < len(out):
                out[s + i] += x
    return out


def normalise(signal, peak_db):
    top = max(abs(x) for x in signal) or 1.0
    return scale(signal, 10.0 ** (peak_db / 20.0) / top)


def seamless(signal, fade_seconds):
    """Folds the tail over the head so that the loop point does not click."""
    f = samples(fade_seconds)
    body = signal[:-f]
    for i in range(f):
        w = i / f
        body[i] = body[i] * w + signal[len(signal) - f + i] * (1.0 - w)
    return body


def pluck(freq, seconds, shape="triangle", bright=0.0):
    body = tone(freq, seconds, shape)
    if bright:
        body = [x + bright * y for x, y in zip(body, tone(freq * 2.0, seconds, "sine"))]
    return multiply(body, envelope(len(body), 0.004, seconds, 2.5))


# ---- the sounds ----

def flame(rng):
    """A steady roar with a slow breath and a few crackles; loops."""
    length = 2.5
    roar = lowpass(lowpass(noise(length, rng), 700.0), 900.0)
    breath = [0.75 + 0.25 * math.sin(TAU * 1.2 * i / RATE) for i in range(len(roar))]
    hiss = scale(highpass(noise(length, rng), 3000.0), 0.08)
    body = [r * b * 3.0 + h for r, b, h in zip(multiply(roar, breath), breath, hiss)]
    crackles = []
    for _ in range(14):
        c = multiply(highpass(noise(0.02, rng), 1500.0), envelope(samples(0.02), 0.001, 0.019, 3.0))
        crackles.append((rng.uniform(0.0, length - 0.05), scale(c, rng.uniform(0.2, 0.5))))
    return normalise(seamless(mix(length, (0.0, body), *crackles), 0.25), -6.0)


def melt(rng):
    """A soft sizzle: bright noise that dies fast."""
    n = noise(0.14, rng)
    s = multiply(highpass(lowpass(n, 6000.0), 1800.0), envelope(len(n), 0.005, 0.135, 2.0))
    return normalise(s, -12.0)


def drop(rng):
    """A plip: a sine rising quickly, gone in a tenth of a second."""
    s = multiply(tone(520.0, 0.11, glide_to=1250.0), envelope(samples(0.11), 0.002, 0.105, 2.0))
    return normalise(s, -9.0)


def coin(rng):
    """Two bright bell notes, the second higher."""
    def bell(f, seconds):
        body = [a + 0.35 * b + 0.12 * c for a, b, c in
                zip(tone(f, seconds), tone(f * 2.76, seconds), tone(f * 5.4, seconds))]
        return multiply(body, envelope(len(body), 0.002, seconds, 3.0))
    return normalise(mix(0.34, (0.0, bell(note(19), 0.12)), (0.07, bell(note(24), 0.27))), -6.0)


def buy(rng):
    """A quick rising arpeggio."""
    parts = [(0.055 * k, pluck(note(s), 0.22, "soft_square")) for k, s in enumerate((3, 7, 10, 15))]
    return normalise(mix(0.45, *parts), -6.0)


def button(rng):
    """A short, woody click."""
    s = mix(0.06, (0.0, multiply(tone(900.0, 0.05, "triangle", glide_to=600.0), envelope(samples(0.05), 0.001, 0.045, 3.0))),
            (0.0, scale(multiply(noise(0.008, rng), envelope(samples(0.008), 0.0005, 0.0075)), 0.3)))
    return normalise(s, -8.0)


def cant(rng):
    """Two low, dull beeps, the second lower: no."""
    def beep(f):
        b = lowpass(tone(f, 0.1, "soft_square"), 1200.0)
        return multiply(b, envelope(len(b), 0.005, 0.095, 1.5))
    return normalise(mix(0.26, (0.0, beep(233.0)), (0.13, beep(196.0))), -6.0)


def bomb(rng):
    """A thump under a burst of noise whose brightness falls away."""
    length = 1.3
    n = samples(length)
    cut = [4000.0 * (1.0 - i / n) ** 3 + 120.0 for i in range(n)]
    rumble = multiply(lowpass(noise(length, rng), cut), envelope(n, 0.003, length, 1.8))
    thump = multiply(tone(90.0, 0.5, glide_to=32.0), envelope(samples(0.5), 0.002, 0.5, 1.5))
    return normalise(mix(length, (0.0, scale(rumble, 2.5)), (0.0, thump)), -3.0)


def level_won(rng):
    """A rising fanfare ending on a held chord."""
    steps = [(0.0, 3), (0.11, 7), (0.22, 10)]
    parts = [(t, pluck(note(s), 0.3, "soft_square", 0.3)) for t, s in steps]
    chord_len = 0.9
    for s in (15, 19, 22):
        c = tone(note(s), chord_len, "triangle", vibrato=0.004)
        parts.append((0.33, multiply(c, envelope(len(c), 0.01, chord_len, 1.6))))
    return normalise(mix(1.3, *parts), -5.0)


def level_failed(rng):
    """Four notes sliding down, the last one wobbling out."""
    parts = []
    for k, s in enumerate((-2, -3, -4)):
        t = tone(note(s), 0.26, "soft_saw")
        parts.append((0.24 * k, multiply(lowpass(t, 1600.0), envelope(len(t), 0.01, 0.25, 1.2))))
    last = lowpass(tone(note(-5), 0.8, "soft_saw", vibrato=0.02, glide_to=note(-6)), 1400.0)
    parts.append((0.72, multiply(last, envelope(len(last), 0.01, 0.8, 1.4))))
    return normalise(mix(1.55, *parts), -5.0)


def voxel_take(rng):
    """A small pop upwards."""
    s = multiply(tone(420.0, 0.09, "triangle", glide_to=880.0), envelope(samples(0.09), 0.002, 0.088, 2.0))
    return normalise(s, -8.0)


def voxel_pay(rng):
    """A soft block set down."""
    thunk = multiply(tone(260.0, 0.13, glide_to=140.0), envelope(samples(0.13), 0.002, 0.128, 2.2))
    tap = multiply(lowpass(noise(0.015, rng), 2500.0), envelope(samples(0.015), 0.001, 0.014, 2.0))
    return normalise(mix(0.14, (0.0, thunk), (0.0, scale(tap, 0.6))), -6.0)


def picture_done(rng):
    """A sparkle of rising bell notes over a chord."""
    parts = []
    for k, s in enumerate((10, 14, 17, 22, 26, 29)):
        parts.append((0.07 * k, pluck(note(s), 0.45, "sine", 0.25)))
    for s in (-2, 2, 5):
        c = tone(note(s), 1.4, "triangle")
        parts.append((0.0, scale(multiply(c, envelope(len(c), 0.05, 1.4, 1.5)), 0.5)))
    return normalise(mix(1.6, *parts), -5.0)


def music(rng, bpm, root, progression, melody, pad_shape, length_bars=8):
    """A quiet loop: a pad on each bar's chord, a plucked bass on the beats and a sparse tune."""
    beat = 60.0 / bpm
    bar = 4 * beat
    length = bar * length_bars
    parts = []
    for b in range(length_bars):
        chord = progression[b % len(progression)]
        for s in chord:
            p = tone(note(root + s), bar, pad_shape, vibrato=0.003)
            parts.append((b * bar, scale(multiply(lowpass(p, 1800.0), envelope(len(p), 0.25, bar, 0.9)), 0.22)))
        for q in range(4):
            bass = pluck(note(root + chord[0] - 12), beat * 0.9, "triangle")
            parts.append((b * bar + q * beat, scale(bass, 0.5 if q % 2 == 0 else 0.3)))
    for start_beats, s, beats in melody:
        m = pluck(note(root + s + 12), beat * beats, "sine", 0.2)
        parts.append((start_beats * beat, scale(m, 0.35)))
    # Rendered a little long so the pad's tail folds into the start and the loop joins cleanly.
    return normalise(seamless(mix(length + 0.5, *parts), 0.5), -14.0)


def music_melt(rng):
    progression = [(0, 4, 7), (-3, 0, 4), (5, 9, 12), (7, 11, 14)]
    tune = [(0, 7, 1), (1.5, 9, 0.5), (2, 12, 1), (4, 11, 2), (8, 9, 1), (9.5, 7, 0.5), (10, 4, 2),
            (12, 5, 1), (13, 7, 1), (14, 9, 2), (16, 7, 1), (17.5, 9, 0.5), (18, 12, 1), (20, 14, 2),
            (24, 12, 1), (25, 11, 1), (26, 9, 1), (28, 7, 3)]
    return music(rng, 104, -9, progression, tune, "triangle")


def music_drawit(rng):
    progression = [(0, 4, 7), (5, 9, 12), (2, 5, 9), (7, 11, 14)]
    tune = [(0, 4, 2), (2, 7, 2), (4, 9, 1), (5, 7, 1), (6, 5, 2), (8, 4, 2), (10, 2, 2), (12, 0, 4),
            (16, 4, 2), (18, 7, 2), (20, 12, 2), (22, 11, 2), (24, 9, 2), (26, 7, 2), (28, 4, 4)]
    return music(rng, 84, -7, progression, tune, "sine")


SOUNDS = {
    "flame": flame, "melt": melt, "drop": drop, "coin": coin, "buy": buy, "button": button,
    "cant": cant, "bomb": bomb, "level_won": level_won, "level_failed": level_failed,
    "voxel_take": voxel_take, "voxel_pay": voxel_pay, "picture_done": picture_done,
    "music_melt": music_melt, "music_drawit": music_drawit,
}


def write_wav(path, signal):
    pcm = b"".join(struct.pack("<h", max(-32767, min(32767, int(round(x * 32767.0))))) for x in signal)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(pcm)


def facts(path):
    """(seconds, peak in dBFS) of a 16-bit mono WAV file."""
    with wave.open(path, "rb") as w:
        frames = w.readframes(w.getnframes())
        seconds = w.getnframes() / w.getframerate()
    values = struct.unpack("<%dh" % (len(frames) // 2), frames)
    peak = max(abs(v) for v in values) / 32767.0
    return seconds, 20.0 * math.log10(peak) if peak > 0 else float("-inf")


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=OUT, help="folder to write into (default assets/sounds)")
    parser.add_argument("--list", action="store_true", help="only print the facts of the files there")
    args = parser.parse_args(argv)
    os.makedirs(args.out, exist_ok=True)
    print("| file | length | peak |\n|---|---|---|")
    for index, (name, build) in enumerate(SOUNDS.items()):
        path = os.path.join(args.out, name + ".wav")
        if not args.list:
            write_wav(path, build(random.Random(1000 + index)))
        seconds, peak = facts(path)
        print("| %s.wav | %.2f s | %.1f dBFS |" % (name, seconds, peak))
    return 0


if __name__ == "__main__":
    sys.exit(main())
