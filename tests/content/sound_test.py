"""The built sounds, as a player's decoder gives them. The argument is the asset folder."""

import io
import subprocess
import sys
import unittest
import wave
from pathlib import Path

import numpy as np

MUSIC = Path(sys.argv.pop(1), "music")
TUNES = 8
SHORTEST_TUNE = 30  # seconds


def decode(file):
    """The samples from -1 to 1, a row for each moment, and how many seconds they last."""
    decoded = subprocess.run(["oggdec", "--quiet", "-o", "-", file], check=True, capture_output=True).stdout
    with wave.open(io.BytesIO(decoded)) as sound:
        samples = np.frombuffer(sound.readframes(sound.getnframes()), "<i2").reshape(-1, sound.getnchannels())
        return samples / 32767, len(samples) / sound.getframerate()


class Sounds(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.sounds = {file.stem: decode(file) for file in MUSIC.glob("*.ogg")}

    def test_each_can_be_heard_does_not_clip_and_is_its_own(self):
        for name, (samples, _) in self.sounds.items():
            with self.subTest(name):
                self.assertGreater(np.abs(samples).max(), 0.05)
                self.assertLess(np.abs(samples).max(), 1)
        self.assertEqual(len({samples.tobytes() for samples, _ in self.sounds.values()}), len(self.sounds))

    def test_the_tunes_are_long_and_loop_without_a_click(self):
        tunes = [name for name in self.sounds if name.startswith("bgm_")]
        self.assertEqual(len(tunes), TUNES)
        for name in tunes:
            samples, seconds = self.sounds[name]
            with self.subTest(name):
                self.assertGreaterEqual(seconds, SHORTEST_TUNE)
                usual_step = np.percentile(np.abs(np.diff(samples, axis=0)), 99.9)
                self.assertLess(np.abs(samples[0] - samples[-1]).max(), usual_step)


if __name__ == "__main__":
    unittest.main()
