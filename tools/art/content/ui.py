"""Interface images. Frames meant for tinting are white; symbols carry their colours."""
import math

from artlib import color as C
from artlib import sdf as S
from artlib.vector import Canvas, INK, gloss, lit, solid_body, vgrad
from content import glyphs
from content import sprites as SP
from content.icons import _downscale

H = C.hex_rgb

# 9-slice borders (pixels from each edge) for the stretchable frames.
SLICES = {"button": 32, "panel": 44, "progress_frame": 24, "progress_fill": 18, "tile": 24}


def button():
    """White rounded button with a lip at the bottom; tint it per use."""
    cv = Canvas(96, 96)
    face = S.rect(3, 3, 93, 85, 26)
    cv.fill(S.rect(3, 9, 93, 93, 26), (0.72, 0.72, 0.76, 1.0))
    cv.fill(face, vgrad(3, 85, (1, 1, 1, 1), (0.92, 0.92, 0.94, 1)))
    cv.fill(S.rect(12, 8, 84, 30, 11), (1, 1, 1, 0.6))
    return cv


def panel():
    cv = Canvas(128, 128)
    shape = S.rect(4, 4, 124, 124, 36)
    cv.fill(shape.move(0, 3), (0.0, 0.0, 0.0, 0.25), soft=3)
    cv.fill(shape, (0.86, 0.87, 0.9, 1.0))
    cv.fill(S.rect(9, 9, 119, 119, 31), vgrad(9, 119, (1, 1, 1, 1), (0.95, 0.95, 0.97, 1)))
    return cv


def tile():
    """Square cell for roulette tiles and gallery cells."""
    cv = Canvas(80, 80)
    shape = S.rect(3, 3, 77, 77, 18)
    cv.fill(shape, (0.8, 0.8, 0.84, 1.0))
    cv.fill(S.rect(7, 7, 73, 73, 14), vgrad(7, 73, (1, 1, 1, 1), (0.93, 0.93, 0.95, 1)))
    return cv


def progress_frame():
    cv = Canvas(256, 48)
    pill = S.rect(2, 2, 254, 46, 22)
    cv.fill(pill, (1, 1, 1, 1))
    cv.fill(S.rect(7, 7, 249, 41, 17), (0.12, 0.09, 0.18, 0.75))
    return cv


def progress_fill():
    """Sits inside the frame (6 px in from each edge); filled horizontally."""
    cv = Canvas(244, 36)
    pill = S.rect(0, 0, 244, 36, 17)
    cv.fill(pill, vgrad(0, 36, (1, 1, 1, 1), (0.8, 0.8, 0.82, 1)))
    cv.fill(S.rect(10, 4, 234, 12, 4), (1, 1, 1, 0.7))
    return cv


def joystick_ring():
    cv = Canvas(256, 256)
    cv.fill(S.circle(128, 128, 118), (1, 1, 1, 0.16))
    cv.stroke(S.circle(128, 128, 118), 10, (1, 1, 1, 0.85))
    for a in (0, 90, 180, 270):
        r = math.radians(a)
        cx, cy = 128 + 96 * math.cos(r), 128 + 96 * math.sin(r)
        tri = S.polygon([(cx + 10 * math.cos(r), cy + 10 * math.sin(r)),
                         (cx + 9 * math.cos(r + 2.1), cy + 9 * math.sin(r + 2.1)),
                         (cx + 9 * math.cos(r - 2.1), cy + 9 * math.sin(r - 2.1))])
        cv.fill(tri, (1, 1, 1, 0.6))
    return cv


def joystick_knob():
    cv = Canvas(128, 128)
    knob = S.circle(64, 62, 54)
    cv.fill(knob.move(0, 5), (0, 0, 0, 0.3), soft=4)
    cv.fill(knob, lit(knob, (1.0, 1.0, 1.0), 40, dark=(0.74, 0.75, 0.8), light=(1, 1, 1)))
    cv.stroke(S.circle(64, 62, 38), 3, (0.8, 0.81, 0.86, 0.9))
    return cv


def lock():
    cv = Canvas(128, 128)
    shackle = (S.circle(64, 50, 26).ring(12) & S.rect(0, 0, 128, 56)) | \
        S.rect(32, 48, 44, 66) | S.rect(84, 48, 96, 66)
    solid_body(cv, shackle, H("#b8c0cc"), bevel=6, outline=5)
    body = S.rect(24, 56, 104, 118, 14)
    solid_body(cv, body, H("#f2b632"), bevel=16, outline=5)
    hole = S.circle(64, 80, 8) | S.polygon([(59, 82), (69, 82), (72, 102), (56, 102)])
    cv.fill(hole, INK)
    gloss(cv, S.rect(32, 60, 96, 80, 8), alpha=0.3)
    return cv


def star(empty=False):
    cv = Canvas(128, 128)
    shape = S.star(64, 68, 54, 25, 5).grow(4)
    solid_body(cv, shape, H("#b9b6c8") if empty else H("#ffc93a"), bevel=18, outline=5)
    if not empty:
        gloss(cv, S.star(64, 68, 40, 18, 5), alpha=0.35)
    return cv


def icon_gallery():
    """Palette and brush: opens the picture gallery."""
    cv = Canvas(128, 128)
    pal = S.ellipse(56, 68, 48, 40) - S.circle(70, 90, 9)
    solid_body(cv, pal, H("#f2d7a8"), bevel=14, outline=5)
    dots = ["#ffffff", "#2a2a2a", "#e8303a", "#2f6fe8", "#ffd628", "#9a48d8", "#34b450",
            "#ff8a18"]
    spots = [(24, 62), (34, 44), (52, 36), (72, 40), (86, 54), (30, 82), (46, 96), (50, 66)]
    for (cx, cy), col in zip(spots, dots):
        c = S.circle(cx, cy, 7)
        cv.fill(c.grow(2.5), INK)
        cv.fill(c, lit(c, H(col), 5))
    handle = S.segment(76, 116, 104, 44, 5.5)
    cv.fill(handle.grow(4.5), INK)
    cv.fill(handle, lit(handle, H("#b06a3a"), 5))
    ferrule = S.segment(102, 50, 109, 32, 6.5)
    cv.fill(ferrule.grow(4), INK)
    cv.fill(ferrule, lit(ferrule, H("#c8d0dc"), 5))
    tip = S.smooth_union(S.circle(111, 26, 6), S.segment(111, 26, 116, 12, 1.5), 4)
    cv.fill(tip.grow(3.5), INK)
    cv.fill(tip, lit(tip, H("#e8303a"), 4))
    return cv


def icon_settings():
    cv = Canvas(128, 128)
    teeth = S.union(*[S.rect(56, 8, 72, 30, 3).rotate(a, 64, 64) for a in range(0, 360, 45)])
    gear = (S.circle(64, 64, 40) | teeth) - S.circle(64, 64, 16)
    solid_body(cv, gear, H("#a8b4c8"), bevel=10, outline=5)
    return cv


def icon_vibration():
    cv = Canvas(128, 128)
    phone = S.rect(40, 14, 88, 114, 10)
    solid_body(cv, phone, H("#3c4460"), bevel=8, outline=5)
    cv.fill(S.rect(46, 24, 82, 98, 4), lit(S.rect(46, 24, 82, 98, 4), H("#6ad0ff"), 10))
    cv.fill(S.circle(64, 106, 3.5), H("#8890a8"))
    for side in (-1, 1):
        for k in range(2):
            arc_ = S.arc(64 + side * 14, 64, 28 + k * 11, -35 if side > 0 else 145,
                         35 if side > 0 else 215, 6)
            cv.fill(arc_.grow(3), INK)
            cv.fill(arc_, (1, 1, 1, 1))
    return cv


def _waves(cv, cx, cy, count):
    """White sound arcs to the right of (cx, cy), outlined like the vibration icon's."""
    for k in range(count):
        arc_ = S.arc(cx, cy, 16 + k * 13, -40, 40, 6)
        cv.fill(arc_.grow(3), INK)
        cv.fill(arc_, (1, 1, 1, 1))


def icon_sound():
    """A speaker sending out waves: the sound-effects switch."""
    cv = Canvas(128, 128)
    speaker = S.rect(14, 48, 38, 80, 4) | S.polygon([(34, 50), (64, 24), (64, 104), (34, 78)])
    solid_body(cv, speaker, H("#ffb040"), bevel=9, outline=5)
    _waves(cv, 68, 64, 3)
    return cv


def icon_music():
    """Two beamed notes: the music switch."""
    cv = Canvas(128, 128)
    heads = S.ellipse(36, 96, 17, 13).rotate(-20, 36, 96) | S.ellipse(92, 84, 17, 13).rotate(-20, 92, 84)
    stems = S.rect(46, 30, 56, 96, 2) | S.rect(102, 18, 112, 84, 2)
    beam = S.polygon([(46, 30), (112, 14), (112, 34), (46, 50)])
    solid_body(cv, heads | stems | beam, H("#9a6cf0"), bevel=8, outline=5)
    return cv


def icon_frame_rate():
    """A speed dial with its needle: the frame-rate cap."""
    cv = Canvas(128, 128)
    dial = S.circle(64, 70, 50) - S.rect(0, 100, 128, 128)
    solid_body(cv, dial, H("#3c4460"), bevel=8, outline=5)
    face = S.circle(64, 70, 38) - S.rect(0, 94, 128, 128)
    cv.fill(face, lit(face, H("#6ad0ff"), 10))
    for a in (-150, -120, -90, -60, -30):
        r = math.radians(a)
        tick = S.segment(64 + 30 * math.cos(r), 70 + 30 * math.sin(r), 64 + 36 * math.cos(r),
                         70 + 36 * math.sin(r), 2.5)
        cv.fill(tick, (1, 1, 1, 1))
    needle = S.segment(64, 70, 90, 44, 5)
    cv.fill(needle.grow(3), INK)
    cv.fill(needle, lit(needle, H("#ff5a4a"), 4))
    hub = S.circle(64, 70, 8)
    cv.fill(hub.grow(3), INK)
    cv.fill(hub, H("#e8ecf4"))
    return cv


def play():
    """White play triangle with a soft shadow; sits on a tinted button."""
    cv = Canvas(128, 128)
    tri = S.polygon([(42, 28), (42, 100), (100, 64)]).grow(8)
    cv.fill(tri.move(0, 5), (0, 0, 0, 0.28), soft=3)
    cv.fill(tri, vgrad(20, 108, (1, 1, 1, 1), (0.9, 0.9, 0.93, 1)))
    return cv


def icon_video():
    """Rewarded video: screen with a play mark."""
    cv = Canvas(128, 128)
    scr = S.rect(12, 26, 116, 102, 14)
    solid_body(cv, scr, H("#7a5af0"), bevel=14, outline=5)
    tri = S.polygon([(54, 46), (54, 82), (84, 64)]).grow(4)
    cv.fill(tri, (1, 1, 1, 1))
    return cv


def icon_close():
    cv = Canvas(128, 128)
    x = S.segment(36, 36, 92, 92, 11) | S.segment(92, 36, 36, 92, 11)
    solid_body(cv, x, H("#ff5a5a"), bevel=6, outline=5)
    return cv


def icon_back():
    cv = Canvas(128, 128)
    a = S.segment(34, 64, 100, 64, 11) | S.polyline([(68, 30), (32, 64), (68, 98)], 11)
    solid_body(cv, a, (1, 1, 1), bevel=6, outline=5)
    return cv


def icon_retry():
    cv = Canvas(128, 128)
    ring = S.arc(64, 66, 36, -20, 250, 18)
    head = S.polygon([(82, 12), (112, 40), (74, 52)])
    solid_body(cv, ring | head, (1, 1, 1), bevel=7, outline=5)
    return cv


def arrow(direction):
    cv = Canvas(64, 96)
    pts = [(20, 16), (46, 48), (20, 80)] if direction > 0 else [(44, 16), (18, 48), (44, 80)]
    solid_body(cv, S.polyline(pts, 8), (1, 1, 1), bevel=5, outline=4)
    return cv


def balloon():
    """Speech balloon beside the gallery button."""
    cv = Canvas(96, 96)
    b = S.smooth_union(S.rect(8, 8, 88, 68, 22), S.polygon([(26, 60), (20, 88), (50, 62)]), 4)
    solid_body(cv, b, H("#ff4f7a"), bevel=14, outline=4)
    cv.fill(glyphs.glyph("!", 34, 14, 28, 9), (1, 1, 1, 1))
    return cv


def roulette_pointer():
    cv = Canvas(64, 64)
    tri = S.polygon([(10, 10), (54, 10), (32, 54)]).grow(3)
    solid_body(cv, tri, (1, 1, 1), bevel=8, outline=4)
    return cv


def icon_skins():
    """Tab icon of the skin shop: a blowtorch in its classic colours."""
    cv = Canvas(128, 128)
    SP.draw_blowtorch(cv, "regular", SP.Xf(64 - 32 * 0.9, 6, 0.9))
    return cv


def icon_upgrade():
    cv = Canvas(128, 128)
    a = S.rect(48, 54, 80, 112, 6) | S.polygon([(64, 10), (108, 60), (20, 60)]).grow(3)
    solid_body(cv, a, H("#4ad35a"), bevel=12, outline=5)
    return cv


def icon_fuel_warning():
    cv = Canvas(128, 128)
    tri = S.polygon([(64, 16), (114, 104), (14, 104)]).grow(6)
    solid_body(cv, tri, H("#ffc83a"), bevel=12, outline=5)
    cv.fill(glyphs.glyph("!", 45, 42, 38, 11), INK)
    return cv


def bomb_pointer_arrow():
    """Rotating part of the off-screen bomb pointer; points along +X (right)."""
    cv = Canvas(128, 128)
    ring = S.circle(60, 64, 42)
    head = S.polygon([(96, 38), (124, 64), (96, 90)])
    shape = ring | head
    solid_body(cv, shape, H("#ff4a3a"), bevel=10, outline=4)
    cv.fill(S.circle(60, 64, 34), (1, 1, 1, 1))
    return cv


def bomb_pointer_icon():
    return _downscale(SP.bomb_icon(128), 2)


def hand():
    """A pointing hand for the first-run hint; the fingertip is at (46, 10) of 128."""
    cv = Canvas(128, 128)
    finger = S.rect(36, 6, 56, 64, 10)
    palm = S.rect(30, 50, 104, 118, 22)
    knuckles = S.union(S.rect(56, 40, 74, 70, 9), S.rect(72, 46, 90, 74, 9), S.rect(88, 54, 104, 80, 8))
    thumb = S.segment(32, 80, 16, 62, 10)
    shape = S.smooth_union(S.union(finger, palm, knuckles, thumb), S.circle(64, 92, 24), 6)
    solid_body(cv, shape, H("#ffd9b8"), bevel=14, outline=5)
    cv.stroke(S.segment(60, 58, 60, 66, 0.1), 2.5, (0.75, 0.5, 0.4, 0.8))
    cv.stroke(S.segment(77, 64, 77, 72, 0.1), 2.5, (0.75, 0.5, 0.4, 0.8))
    gloss(cv, S.rect(40, 10, 50, 40, 5), alpha=0.35)
    return cv


def icon_coin():
    return SP.coin(64)


ITEMS = {
    "button": button, "panel": panel, "tile": tile, "progress_frame": progress_frame,
    "progress_fill": progress_fill, "joystick_ring": joystick_ring,
    "joystick_knob": joystick_knob, "lock": lock, "star": star,
    "star_empty": lambda: star(True), "icon_gallery": icon_gallery,
    "icon_settings": icon_settings, "icon_vibration": icon_vibration, "icon_sound": icon_sound,
    "icon_music": icon_music, "icon_frame_rate": icon_frame_rate, "play": play,
    "icon_video": icon_video, "icon_close": icon_close, "icon_back": icon_back,
    "icon_retry": icon_retry, "arrow_left": lambda: arrow(-1), "arrow_right": lambda: arrow(1),
    "balloon": balloon, "roulette_pointer": roulette_pointer, "icon_skins": icon_skins,
    "icon_upgrade": icon_upgrade, "icon_fuel_warning": icon_fuel_warning,
    "bomb_pointer_arrow": bomb_pointer_arrow, "bomb_pointer_icon": bomb_pointer_icon,
    "icon_coin": icon_coin, "hand": hand,
}
