"""A job is a function that writes some assets."""

import json
from dataclasses import dataclass
from typing import Callable

JOBS = {}


@dataclass
class Job:
    name: str
    module: str
    run: Callable
    inputs: tuple
    seconds: float


def job(function=None, *, each=None, inputs=(), seconds=1):
    """Declares `function(out)` a job; with `each`, one job `function(out, item)` for each number or name in it.

    `inputs` is what the result depends on besides the imported modules: glob patterns under content/, or functions
    that return a text. `seconds` is a guess that orders the very first build.
    """
    def declare(function):
        def add(suffix, run):
            name = f"{function.__module__}.{function.__name__}{suffix}"
            JOBS[name] = Job(name, function.__module__, run, tuple(inputs), seconds)

        if each is None:
            add("", function)
        else:
            for item in each:
                add(f":{item}", lambda out, item=item: function(out, item))
        return function

    return declare(function) if function else declare


class Output:
    """Where a job writes. Every name is a path under the assets folder."""

    def __init__(self, folder):
        self.folder = folder

    def path(self, name):
        path = self.folder / name
        path.parent.mkdir(parents=True, exist_ok=True)
        return path

    def bytes(self, name, data):
        self.path(name).write_bytes(data)

    def text(self, name, text):
        self.bytes(name, text.encode())

    def json(self, name, value):
        self.text(name, json.dumps(value, ensure_ascii=False, separators=(",", ":")))

    def png(self, name, picture):
        """Takes a kit Picture or a PIL image."""
        picture.save(self.path(name))
