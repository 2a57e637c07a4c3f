"""The shipped sounds are what the script writes, and the loops join without a click."""
import array
import os
import sys
import tempfile
import unittest
import wave

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import generate  # noqa: E402

LOOPS = ("flame", "music_melt", "music_drawit")


def pcm(path):
    with wave.open(path, "rb") as w:
        a = array.array("h")
        a.frombytes(w.readframes(w.getnframes()))
        return a


class GenerateTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        generate.main(["--out", cls.tmp.name])

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def test_committed_files_match_a_fresh_run(self):
        for name in generate.SOUNDS:
            with open(os.path.join(self.tmp.name, name + ".wav"), "rb") as fresh, \
                    open(os.path.join(generate.OUT, name + ".wav"), "rb") as shipped:
                self.assertEqual(fresh.read(), shipped.read(), name + ".wav: rerun tools/sound/generate.py")

    def test_loops_end_where_they_start(self):
        for name in LOOPS:
            a = pcm(os.path.join(self.tmp.name, name + ".wav"))
            peak = max(abs(x) for x in a)
            self.assertLess(abs(a[-1] - a[0]), peak * 0.1, name + " clicks at its loop point")

    def test_no_sound_clips(self):
        for name in generate.SOUNDS:
            seconds, peak = generate.facts(os.path.join(self.tmp.name, name + ".wav"))
            self.assertLessEqual(peak, -1.0, name)
            self.assertGreater(seconds, 0.05, name)


if __name__ == "__main__":
    unittest.main()
