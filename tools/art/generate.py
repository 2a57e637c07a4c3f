#!/usr/bin/env python3
"""Writes every game texture into assets/textures/, plus manifest.json and preview.png.

Standard library only and deterministic: the same sources give byte-identical PNGs.

    python3 tools/art/generate.py                # into the repository
    python3 tools/art/generate.py --out DIR --meta DIR --no-preview
"""
import argparse
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from artlib import color as C  # noqa: E402
from artlib import png, sheet  # noqa: E402
from content import ads, appicon, backdrop, colour_glyphs, drawit, icons, levels, sprites, ui  # noqa: E402

REPO = os.path.normpath(os.path.join(HERE, "..", ".."))
WEAPONS = ("blowtorch", "wheeloffire")

# The classifier catalogue is the game's own: the source colours of the colour records in
# assets/settings/colors, so the manifest's colour mix is what the game gathers.
COLOUR_RECORDS = os.path.join(REPO, "assets", "settings", "colors")


def _source_colours():
    out = {}
    for name, _ in drawit.NORMALIZED:
        with open(os.path.join(COLOUR_RECORDS, "Color_%s.json" % name.capitalize())) as f:
            out[name] = json.load(f)["SourceColors"]
    return out


SOURCE_COLOURS = _source_colours()

# Static bomb markers: opaque pixels whose blue channel rises with the unlock order.
BOMB_MARK_RED, BOMB_MARK_GREEN, BOMB_BLUE_STEP = 255, 48, 40


class Out:
    def __init__(self, root):
        self.root = root
        self.written = []

    def save(self, rel, pixels):
        """pixels: rows (top first) of RGBA float tuples."""
        path = os.path.join(self.root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        rows = [b"".join(C.to_bytes(p) for p in row) for row in pixels]
        png.write(path, len(pixels[0]), len(pixels), rows)
        self.written.append(rel)
        return rel


def _catalogue():
    out = []
    for name, hexcol in drawit.NORMALIZED:
        out.append((name, [C.hex_rgb(h) for h in SOURCE_COLOURS[name]]))
    return out


def classify(rgb, catalogue):
    """Nearest source colour in RGB, earliest wins ties (the game's own rule)."""
    best, result = float("inf"), "WHITE"
    for name, sources in catalogue:
        for s in sources:
            d = (s[0] - rgb[0]) ** 2 + (s[1] - rgb[1]) ** 2 + (s[2] - rgb[2]) ** 2
            if d < best:
                best, result = d, name
    return result


def colour_mix(pixels, catalogue):
    counts = {}
    total = 0
    for row in pixels:
        for p in row:
            if p[3] > 0:
                k = classify(p, catalogue)
                counts[k] = counts.get(k, 0) + 1
                total += 1
    return {k: round(v / total, 3) for k, v in sorted(counts.items(), key=lambda kv: -kv[1])}


def opaque(pixels):
    return sum(1 for row in pixels for p in row if p[3] > 0)


def bomb_pixels(w, h, marks):
    px = [[(0.0, 0.0, 0.0, 0.0)] * w for _ in range(h)]
    for i, (x, y) in enumerate(marks):
        blue = (i + 1) * BOMB_BLUE_STEP
        px[y][x] = (BOMB_MARK_RED / 255.0, BOMB_MARK_GREEN / 255.0, blue / 255.0, 1.0)
    return px


def hexs(rgb):
    return "#%02x%02x%02x" % tuple(int(round(c * 255)) for c in rgb[:3])


def _padded(px, margin):
    clear = (0.0, 0.0, 0.0, 0.0)
    w = len(px[0]) + 2 * margin
    rows = [[clear] * margin + list(row) + [clear] * margin for row in px]
    return [[clear] * w for _ in range(margin)] + rows + [[clear] * w for _ in range(margin)]


# --------------------------------------------------------------------------------
def build_levels(out, cat, preview):
    entries = []
    for i, lv in enumerate(levels.all_levels()):
        num = "%02d" % (i + 1)
        main = _padded(lv.picture.render(), lv.margin)
        w, h = len(main[0]), len(main)
        e = {"index": i, "id": "level_" + num, "subject": lv.key, "title": lv.title,
             "texture": out.save("levels/level_%s.png" % num, main), "size": [w, h],
             "targets": opaque(main), "hard_texture": None, "bomb_texture": None,
             "use_level_heat_color": lv.heat is not None, "heat_color": lv.heat,
             "colour_mix": colour_mix(main, cat)}
        hard = None
        if lv.hard:
            hard = lv.hard.render()
            e["hard_texture"] = out.save("levels/level_%s_hard.png" % num, hard)
            e["hard_size"] = [lv.hard.w, lv.hard.h]
            e["hard_targets"] = opaque(hard)
        if lv.bombs:
            e["bomb_texture"] = out.save("levels/level_%s_bombs.png" % num,
                                         bomb_pixels(w, h, lv.bombs))
            e["bomb_count"] = len(lv.bombs)
        entries.append(e)
        preview.append(("level_" + num + " " + lv.key, main, 4))
        if hard or lv.bombs:
            preview.append(("level_" + num + " layers", _level_preview(main, hard, lv.bombs), 4))
    return entries


def _level_preview(main, hard, bombs):
    """Main picture dimmed, the hard layer drawn over it, bomb spots marked."""
    px = [[C.mix(p[:3], (0.2, 0.2, 0.25), 0.6) + (p[3],) for p in row] for row in main]
    if hard:
        for y, row in enumerate(px):
            for x in range(len(row)):
                hy, hx = y // 2, x // 2
                if hy < len(hard) and hx < len(hard[0]) and hard[hy][hx][3] > 0:
                    row[x] = hard[hy][hx]
    for x, y in bombs or ():
        for dx, dy in ((0, 0), (-1, 0), (1, 0), (0, -1), (0, 1)):
            if 0 <= y + dy < len(px) and 0 <= x + dx < len(px[0]):
                px[y + dy][x + dx] = (1.0, 0.1, 0.1, 1.0) if (dx, dy) == (0, 0) else \
                    (1.0, 1.0, 1.0, 1.0)
    return px


def build_sprites(out, preview):
    s = {}

    def put(key, rel, img, scale=1):
        px = img.px if hasattr(img, "px") else img
        s[key] = {"file": out.save(rel, px), "size": [len(px[0]), len(px)]}
        preview.append((os.path.basename(rel)[:-4], px, scale))

    bomb = sprites.bomb_texture().render()
    put("bomb", "sprites/bomb.png", bomb, 8)
    s["bomb"]["parts"] = opaque(bomb)
    put("bomb_icon", "sprites/bomb_icon.png", sprites.bomb_icon())
    put("coin", "sprites/coin.png", sprites.coin(), 2)
    put("gas_cylinder", "sprites/gas_cylinder.png", sprites.gas_cylinder())
    put("arm_segment", "sprites/arm_segment.png", sprites.arm_segment())
    put("arm_joint", "sprites/arm_joint.png", sprites.arm_joint(), 2)
    put("flame", "sprites/flame.png", sprites.flame(), 2)
    put("drop", "sprites/drop.png", sprites.drop(), 2)
    put("target_pixel", "sprites/target_pixel.png", sprites.target_pixel(), 8)
    put("target_hard", "sprites/target_hard.png", sprites.target_hard(), 6)
    put("converter", "sprites/converter.png", sprites.converter())
    put("multiplier_sign", "sprites/multiplier_sign.png", sprites.multiplier_sign())
    put("color_container", "sprites/color_container.png", sprites.color_container())
    put("color_container_fill", "sprites/color_container_fill.png",
        sprites.color_container_fill())
    put("glyphs", "sprites/glyphs.png", colour_glyphs.sheet([name for name, _ in drawit.NORMALIZED]))
    return s


def build_weapons(out, preview):
    weapons = []
    for weapon in WEAPONS:
        skins = []
        for skin, info in sprites.SKINS.items():
            e = {"id": "%s_%s" % (weapon, skin), "skin": skin, "name": info["name"]}
            if weapon == "blowtorch":
                cv = sprites.blowtorch(skin)
                e["blowtorch_sprite"] = out.save("sprites/weapons/blowtorch_%s.png" % skin, cv.px)
                preview.append(("blowtorch_" + skin, cv.px, 1))
            else:
                cv = sprites.wheel(skin)
                e["wheel_sprite"] = out.save("sprites/weapons/wheeloffire_%s.png" % skin, cv.px)
                gun = sprites.wheel_gun(skin)
                e["gun_sprite"] = out.save("sprites/weapons/wheeloffire_gun_%s.png" % skin,
                                           gun.px)
                preview.append(("wheeloffire_" + skin, cv.px, 1))
                preview.append(("wheeloffire_gun_" + skin, gun.px, 2))
            seg = sprites.arm_segment(skin)
            joint = sprites.arm_joint(skin)
            e["arm_sprite"] = out.save("sprites/arms/arm_segment_%s.png" % skin, seg.px)
            e["joint_sprite"] = out.save("sprites/arms/arm_joint_%s.png" % skin, joint.px)
            pic = icons.skin_picture(weapon, skin)
            e["sprite_ui"] = out.save("icons/skin_%s_%s.png" % (weapon, skin), pic.px)
            locked = icons.skin_picture(weapon, skin, locked=True)
            e["sprite_progress_ui"] = out.save("icons/skin_%s_%s_locked.png" % (weapon, skin),
                                               locked.px)
            preview.append(("skin_%s_%s" % (weapon[:5], skin), pic.px, 1))
            skins.append(e)
        weapons.append({"id": weapon, "skins": skins})
    for skin in sprites.SKINS:
        preview.append(("arm_" + skin, sprites.arm_segment(skin).px, 1))
        preview.append(("joint_" + skin, sprites.arm_joint(skin).px, 1))
    return weapons


def build_icons(out, preview):
    perks, upgrades = {}, {}
    names = {"length": "Length", "damage": "Damage", "fuel": "Fuel", "size": "Size",
             "bomb": "Bomb"}
    for key, fn in icons.PERKS.items():
        cv = fn()
        perks[names[key]] = out.save("icons/perk_%s.png" % key, cv.px)
        preview.append(("perk_" + key, cv.px, 1))
    unames = {"maxfuel": "MaxFuel", "coinmultiplier": "CoinMultiplier",
              "attractor": "Attractor"}
    for key, fn in icons.UPGRADES.items():
        cv = fn()
        upgrades[unames[key]] = out.save("icons/upgrade_%s.png" % key, cv.px)
        preview.append(("upgrade_" + key, cv.px, 1))
    return perks, upgrades


def build_app_icon(out, preview):
    """The launcher and window icon, drawn natively at each size the desktop asks for."""
    files = {}
    for size in appicon.SIZES:
        cv = appicon.icon(size)
        files[str(size)] = out.save("app/icon_%d.png" % size, cv.px)
        if size == 128:
            preview.append(("app icon", cv.px, 1))
    return files


TINTABLE = {"button", "panel", "tile", "progress_frame", "progress_fill", "joystick_ring",
            "joystick_knob", "play", "icon_back", "icon_retry", "arrow_left", "arrow_right",
            "roulette_pointer"}


def build_ui(out, preview):
    entries = {}
    for key, fn in ui.ITEMS.items():
        cv = fn()
        e = {"file": out.save("ui/%s.png" % key, cv.px), "size": [cv.w, cv.h],
             "tintable": key in TINTABLE}
        if key in ui.SLICES:
            e["nine_slice_border"] = ui.SLICES[key]
        entries[key] = e
        preview.append((key, cv.px, 1))
    return entries


def build_backdrop(out, preview):
    """Scenery behind the picture: white layers the game tints."""
    entries = {}
    for key, fn in backdrop.ITEMS.items():
        cv = fn()
        entries[key] = {"file": out.save("backdrop/%s.png" % key, cv.px), "size": [cv.w, cv.h], "tintable": True}
        preview.append((key, cv.px, 1))
    return entries


def build_ads(out, preview):
    """House-ad creatives of the local ad network (assets/settings/AdNetwork.json)."""
    entries = {}
    for key, fn in ads.ITEMS.items():
        cv = fn()
        entries[key] = {"file": out.save("ads/%s.png" % key, cv.px), "size": [cv.w, cv.h]}
        preview.append((key, cv.px, 1))
    return entries


def build_drawit(out, cat, preview):
    pics = []
    for pid, rows in drawit.PICTURES.items():
        px = drawit.pixels(rows)
        e = {"id": pid, "texture": out.save("drawit/%s.png" % pid, px),
             "blurred_texture": out.save("drawit/%s_blurred.png" % pid, drawit.blurred(px)),
             "size": [len(px[0]), len(px)], "tiles": opaque(px),
             "colours": colour_mix(px, cat)}
        counts = {}
        for row in rows:
            for ch in row:
                if ch != ".":
                    counts[drawit.KEYS[ch]] = counts.get(drawit.KEYS[ch], 0) + 1
        e["tiles_by_colour"] = dict(sorted(counts.items()))
        del e["colours"]
        pics.append(e)
        preview.append((pid, px, 8))
        preview.append((pid + "_blurred", drawit.blurred(px), 8))
    soon = []
    for sid, rows in drawit.COMING_SOON.items():
        px = drawit.pixels(rows)
        soon.append(out.save("drawit/%s.png" % sid, px))
        preview.append((sid, px, 8))
    return pics, soon


def validate(root, manifest, cat):
    """Checks the rules the game relies on; raises on the first broken one."""
    def load(rel):
        w, h, rows = png.read(os.path.join(root, rel))
        return w, h, rows

    for lv in manifest["levels"]:
        w, h, rows = load(lv["texture"])
        assert [w, h] == lv["size"] and 32 <= w <= 64 and 32 <= h <= 64, lv["id"]
        alphas = {r[i + 3] for r in rows for i in range(0, len(r), 4)}
        assert alphas <= {0, 255}, "%s: partial alpha would make faint targets" % lv["id"]
        if lv["hard_texture"]:
            hw, hh, hrows = load(lv["hard_texture"])
            # The game resamples the hard layer to half the main size; drawing it at
            # exactly that size keeps the resample a copy.
            assert (hw, hh) == (w // 2, h // 2), lv["id"]
            assert {r[i + 3] for r in hrows for i in range(0, len(r), 4)} <= {0, 255}
        if lv["bomb_texture"]:
            bw, bh, brows = load(lv["bomb_texture"])
            assert (bw, bh) == (w, h), lv["id"]
            blues = [r[i + 2] for r in brows for i in range(0, len(r), 4) if r[i + 3] > 0]
            assert len(blues) == lv["bomb_count"] and len(set(blues)) == len(blues), \
                "%s: bomb order must not tie" % lv["id"]
    for pic in manifest["drawit"]["pictures"]:
        w, h, rows = load(pic["texture"])
        assert 8 <= w <= 16 and 8 <= h <= 16, pic["id"]
        allowed = {tuple(int(round(c * 255)) for c in C.hex_rgb(hx)) for _, hx in
                   drawit.NORMALIZED}
        for r in rows:
            for i in range(0, len(r), 4):
                if r[i + 3] == 0:
                    continue
                rgb = (r[i], r[i + 1], r[i + 2])
                assert r[i + 3] == 255 and rgb in allowed, pic["id"]
        bw, bh, _ = load(pic["blurred_texture"])
        assert (bw, bh) == (w, h), pic["id"]
    for name, hexcol in drawit.NORMALIZED:
        assert classify(C.hex_rgb(hexcol), cat) == name, name


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=os.path.join(REPO, "assets", "textures"))
    ap.add_argument("--meta", default=HERE, help="where manifest.json and preview.png go")
    ap.add_argument("--no-preview", action="store_true")
    args = ap.parse_args(argv)

    out = Out(args.out)
    cat = _catalogue()
    prev_levels, prev_sprites, prev_weapons, prev_icons, prev_ui, prev_draw = ([] for _ in
                                                                              range(6))
    prev_ads = []
    manifest = {
        "about": "Generated by tools/art/generate.py; see tools/art/README.md.",
        "pixel_origin": "PNG rows are stored top row first; the game's loader flips them so "
                        "that pixel (0, 0) is the bottom-left corner.",
        "levels": build_levels(out, cat, prev_levels),
        "bomb_texture_rule": {
            "size": "same as the level's main picture",
            "marker": "every opaque pixel is one static bomb; its blue channel orders them "
                      "(lowest blue is switched on first); blues never tie",
            "marker_colour": [BOMB_MARK_RED, BOMB_MARK_GREEN, "%d x (order + 1)" %
                              BOMB_BLUE_STEP, 255],
        },
        "sprites": build_sprites(out, prev_sprites),
        "weapons": build_weapons(out, prev_weapons),
    }
    manifest["perks"], manifest["upgrades"] = build_icons(out, prev_icons)
    manifest["ui"] = build_ui(out, prev_ui)
    manifest["backdrop"] = build_backdrop(out, prev_ui)
    manifest["app_icon"] = build_app_icon(out, prev_ui)
    manifest["ads"] = build_ads(out, prev_ads)
    pics, soon = build_drawit(out, cat, prev_draw)
    manifest["drawit"] = {"pictures": pics, "coming_soon": soon}
    manifest["normalized_colors"] = [
        {"type": name, "value": i, "color": hx, "source_colors": SOURCE_COLOURS[name]}
        for i, (name, hx) in enumerate(drawit.NORMALIZED)]
    validate(args.out, manifest, cat)

    os.makedirs(args.meta, exist_ok=True)
    with open(os.path.join(args.meta, "manifest.json"), "w") as f:
        json.dump(manifest, f, indent=2)
        f.write("\n")
    if not args.no_preview:
        _preview(os.path.join(args.meta, "preview.png"),
                 [("levels - layers show hard cells over the dimmed picture and bomb spots",
                   prev_levels, 6, 270),
                  ("sprites", prev_sprites, 7, 200), ("weapons and skins", prev_weapons, 8, 140),
                  ("shop icons", prev_icons, 8, 140), ("ui", prev_ui, 6, 260),
                  ("drawit", prev_draw, 10, 120), ("house ads", prev_ads, 5, 460)])
    print("wrote %d textures into %s" % (len(set(out.written)), os.path.relpath(args.out)))


def _preview(path, sections):
    sheets = []
    for title, items, cols, cell in sections:
        sh = sheet.layout(items, cell, cols=cols)
        sheets.append((title, sh))
    width = max(sh.w for _, sh in sheets)
    height = sum(sh.h + 24 for _, sh in sheets)
    big = sheet.Sheet(width, height)
    y = 0
    for title, sh in sheets:
        big.text(8, y + 6, title, scale=3, col=(1.0, 0.85, 0.4, 1.0))
        y += 24
        for yy in range(sh.h):
            big.px[y + yy][:sh.w] = sh.px[yy]
        y += sh.h
    png.write(path, big.w, big.h, big.rows())


if __name__ == "__main__":
    main()
