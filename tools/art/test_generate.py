"""Tests of the art generator: the committed textures are its exact, valid output.

    python3 -m unittest discover -s tools/art -p 'test_*.py'
"""
import hashlib
import json
import os
import shutil
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import generate  # noqa: E402
from artlib import png  # noqa: E402

COMMITTED = os.path.join(generate.REPO, "assets", "textures")


class GeneratedOutput(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp()
        cls.tex = os.path.join(cls.tmp, "tex")
        generate.main(["--out", cls.tex, "--meta", cls.tmp, "--no-preview"])
        with open(os.path.join(cls.tmp, "manifest.json")) as f:
            cls.manifest = json.load(f)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.tmp)

    def _files(self, root):
        out = set()
        for d, _, names in os.walk(root):
            for n in names:
                out.add(os.path.relpath(os.path.join(d, n), root))
        return out

    def test_committed_textures_match_a_fresh_run(self):
        # Catches both a non-deterministic generator and a forgotten regeneration.
        fresh = self._files(self.tex)
        self.assertEqual(fresh, self._files(COMMITTED))
        for rel in sorted(fresh):
            with open(os.path.join(self.tex, rel), "rb") as a, \
                    open(os.path.join(COMMITTED, rel), "rb") as b:
                self.assertEqual(hashlib.sha256(a.read()).hexdigest(),
                                 hashlib.sha256(b.read()).hexdigest(),
                                 "%s differs: run tools/art/generate.py" % rel)
        with open(os.path.join(HERE, "manifest.json")) as f:
            self.assertEqual(json.load(f), self.manifest)

    def test_manifest_names_only_files_that_exist(self):
        def walk(node):
            if isinstance(node, dict):
                for v in node.values():
                    yield from walk(v)
            elif isinstance(node, list):
                for v in node:
                    yield from walk(v)
            elif isinstance(node, str) and node.endswith(".png"):
                yield node
        paths = list(walk(self.manifest))
        self.assertGreater(len(paths), 100)
        for rel in paths:
            self.assertTrue(os.path.isfile(os.path.join(self.tex, rel)), rel)

    def test_catalogue_covers_what_content_needs(self):
        m = self.manifest
        self.assertGreaterEqual(len(m["levels"]), 14)
        self.assertGreaterEqual(sum(1 for lv in m["levels"] if lv["hard_texture"]), 4)
        self.assertGreaterEqual(sum(1 for lv in m["levels"] if lv["bomb_texture"]), 3)
        self.assertEqual(set(m["perks"]), {"Length", "Damage", "Fuel", "Size", "Bomb"})
        self.assertEqual(set(m["upgrades"]), {"MaxFuel", "CoinMultiplier", "Attractor"})
        for weapon in m["weapons"]:
            self.assertGreaterEqual(len(weapon["skins"]), 3)
            ids = [s["id"] for s in weapon["skins"]]
            self.assertEqual(len(ids), len(set(ids)))
        self.assertGreaterEqual(len(m["drawit"]["pictures"]), 8)


class Validation(unittest.TestCase):
    """The validator must refuse textures the game would misread."""

    def setUp(self):
        self.tmp = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.tmp)

    def _write(self, rel, w, h, pixel_at):
        path = os.path.join(self.tmp, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        rows = [b"".join(bytes(pixel_at(x, y)) for x in range(w)) for y in range(h)]
        png.write(path, w, h, rows)
        return rel

    def _manifest(self, level):
        return {"levels": [level], "drawit": {"pictures": []}}

    def _level(self, alpha=255, blues=(40, 80), hard=(16, 16)):
        main = self._write("l.png", 32, 32, lambda x, y: (200, 10, 10, alpha if x < 4 else 0))
        marks = {(i * 3, 5): b for i, b in enumerate(blues)}
        bombs = self._write("b.png", 32, 32,
                            lambda x, y: (255, 48, marks[(x, y)], 255) if (x, y) in marks
                            else (0, 0, 0, 0))
        hw, hh = hard
        hard_rel = self._write("h.png", hw, hh, lambda x, y: (90, 90, 90, 255))
        return {"id": "t", "texture": main, "size": [32, 32], "hard_texture": hard_rel,
                "bomb_texture": bombs, "bomb_count": len(blues)}

    def test_rules(self):
        cat = generate._catalogue()
        cases = [
            ("sound level", dict(), None),
            ("partial alpha", dict(alpha=128), AssertionError),
            ("tied bomb order", dict(blues=(40, 40)), AssertionError),
            ("hard layer not half size", dict(hard=(20, 16)), AssertionError),
        ]
        for name, kw, error in cases:
            with self.subTest(name):
                m = self._manifest(self._level(**kw))
                if error:
                    with self.assertRaises(error):
                        generate.validate(self.tmp, m, cat)
                else:
                    generate.validate(self.tmp, m, cat)

    def test_png_round_trip(self):
        rel = self._write("r.png", 3, 2, lambda x, y: (x * 80, y * 120, 7, 255 - x))
        w, h, rows = png.read(os.path.join(self.tmp, rel))
        self.assertEqual((w, h), (3, 2))
        self.assertEqual(rows[1][4:8], bytes((80, 120, 7, 254)))


if __name__ == "__main__":
    unittest.main()
