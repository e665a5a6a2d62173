"""Finished jobs, each in a folder named by its key. Several checkouts may use one cache at the same time."""

import json
import os
import tempfile
from pathlib import Path


def write_atomically(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    partial = path.with_name(f".{path.name}.{os.getpid()}")
    partial.write_bytes(data)
    partial.replace(path)


class Cache:
    def __init__(self, folder):
        self.folder = folder.resolve()
        self.timings_file = self.folder / "timings.json"
        self.folder.mkdir(parents=True, exist_ok=True)

    def result(self, key):
        return self.folder / key

    def scratch(self):
        return Path(tempfile.mkdtemp(prefix=".scratch-", dir=self.folder))

    def store(self, key, scratch):
        try:
            scratch.rename(self.result(key))
        except OSError:
            # Another build that finished the same job first is as good as this one.
            if not self.result(key).exists():
                raise

    def timings(self):
        return json.loads(self.timings_file.read_text()) if self.timings_file.exists() else {}

    def save_timings(self, timings):
        write_atomically(self.timings_file, json.dumps(timings, sort_keys=True).encode())
