"""The content build, run on a small folder of jobs, and the rules of the skeleton files that the kit writes."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CONTENT = Path(__file__).resolve().parents[2] / "content"
sys.path.insert(0, str(CONTENT))

from kit import LINEAR, Rig
from kit.packing import PAGE_LIMIT, pack
from kit.skeleton_file import skeleton_json


class Build(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        shutil.copytree(CONTENT / "pipeline", self.root / "pipeline")
        shutil.copy(CONTENT / "build.py", self.root)
        (self.root / "art").mkdir()
        self.write("words.py", "WORD = 'one'")
        self.write("notes.txt", "first")
        self.write_job("greeting", "out.text('greeting.txt', WORD)", imports="from .words import WORD")
        self.write_job("plain", "out.text('plain.txt', 'plain')", options="(inputs=['art/*.txt'])")

    def write(self, name, text):
        (self.root / "art" / name).write_text(text)

    def write_job(self, name, body, imports="", options=""):
        self.write(f"{name}.py",
                   f"from pipeline.jobs import job\n{imports}\n@job{options}\ndef make(out):\n    {body}\n")

    def build(self, out="assets"):
        """Returns the modules whose jobs ran."""
        command = [sys.executable, "-B", self.root / "build.py", "--out", self.root / out, "--cache",
                   self.root / "cache"]
        # As a new user's shell has it, without the settings that the build would otherwise start again to make.
        environment = {k: v for k, v in os.environ.items() if k not in ("PYTHONDONTWRITEBYTECODE", "PYTHONHASHSEED")}
        self.result = subprocess.run(command, capture_output=True, text=True, env=environment)
        return {line.split(".")[1] for line in self.result.stdout.splitlines()}

    def assets(self, out="assets"):
        return {path.name: path.read_text() for path in (self.root / out).glob("*.txt")}

    def test_redoes_only_the_jobs_that_a_change_reaches(self):
        self.assertEqual(self.build(), {"greeting", "plain"})
        self.assertEqual(self.build(), set())
        self.write("words.py", "WORD = 'two'")
        self.assertEqual(self.build(), {"greeting"})
        self.write("notes.txt", "second")
        self.assertEqual(self.build(), {"plain"})
        self.assertEqual(self.assets(), {"greeting.txt": "two", "plain.txt": "plain"})
        self.assertEqual(list(self.root.rglob("*.pyc")), [])

    def test_takes_lost_files_and_a_second_folder_from_the_cache(self):
        self.build()
        (self.root / "assets/plain.txt").unlink()
        for out in "assets", "other":
            self.assertEqual(self.build(out), set())
            self.assertEqual(self.assets(out), {"greeting.txt": "one", "plain.txt": "plain"})

    def test_removes_what_no_job_makes_any_more(self):
        self.build()
        self.write_job("greeting", "out.text('renamed.txt', 'new')")
        (self.root / "art/plain.py").unlink()
        self.build()
        self.assertEqual(self.assets(), {"renamed.txt": "new"})

    def test_names_each_failure_and_finishes_the_rest(self):
        self.write_job("broken", "out.text('half.txt', ''); 1 / 0")
        self.write_job("unreadable", "(")
        self.write_job("twin", "out.text('plain.txt', 'plain')")
        self.build()
        self.assertEqual(self.result.returncode, 1)
        for message in "job art.broken.make failed", "module art.unreadable failed", "plain.txt is made by both":
            self.assertIn(message, self.result.stderr)
        self.assertEqual(self.assets(), {"greeting.txt": "one", "plain.txt": "plain"})


class Kit(unittest.TestCase):
    def test_an_animation_keeps_its_duration_and_its_long_turns(self):
        rig = Rig()
        rig.animation("spin", 2).rotate("root", {0: 0, 1: 720}, LINEAR)
        keys = skeleton_json(rig, None)["animations"]["spin"]["bones"]["root"]["rotate"]
        self.assertEqual((keys[-1]["time"], keys[-1]["angle"]), (2, 720))
        self.assertLess(max(after["angle"] - before["angle"] for before, after in zip(keys, keys[1:])), 180)

    def test_packed_pictures_stay_on_their_pages_and_never_touch(self):
        sizes = [(40 + index * 97 % 500, 30 + index * 61 % 400) for index in range(120)]
        placed = [(page, x, y, x + w, y + h) for (page, x, y), (w, h) in zip(pack(sizes), sizes)]
        self.assertGreater(max(placed)[0], 0)
        for index, (page, left, top, right, bottom) in enumerate(placed):
            self.assertLessEqual(max(right, bottom), PAGE_LIMIT)
            for other in placed[:index]:
                apart = left > other[3] or right < other[1] or top > other[4] or bottom < other[2]
                self.assertTrue(apart or page != other[0])


if __name__ == "__main__":
    unittest.main()
