#!/usr/bin/python3
"""Builds every asset from the jobs in the packages beside this file. See README.md."""

import argparse
import fnmatch
import json
import multiprocessing
import os
import shutil
import sys
import time
import traceback
from concurrent.futures import ProcessPoolExecutor, as_completed
from pathlib import Path

# Jobs run side by side, and sets of names must come out in the same order every time.
STEADY_ENVIRONMENT = {"PYTHONHASHSEED": "0", "OPENBLAS_NUM_THREADS": "1"}
if __name__ == "__main__" and any(os.environ.get(k) != v for k, v in STEADY_ENVIRONMENT.items()):
    # Keeping -B matters: bytecode written beside a source edited within the same second would hide the edit.
    flags = ["-B"] if sys.dont_write_bytecode else []
    os.execve(sys.executable, [sys.executable, *flags, *sys.argv], {**os.environ, **STEADY_ENVIRONMENT})

from pipeline.cache import Cache, write_atomically
from pipeline.discovery import Sources
from pipeline.jobs import JOBS, Output

STAMP = ".built.json"


class Assets:
    """The output folder, with a record of which job put which files there."""

    def __init__(self, folder):
        self.folder = folder
        stamp = folder / STAMP
        self.built = json.loads(stamp.read_text()) if stamp.exists() else {}

    def is_current(self, name, key):
        record = self.built.get(name)
        return bool(record) and record["key"] == key and all((self.folder / f).exists() for f in record["files"])

    def install(self, name, key, result):
        files = sorted(str(path.relative_to(result)) for path in result.rglob("*") if path.is_file())
        for file in files:
            write_atomically(self.folder / file, (result / file).read_bytes())
        self.replace(name, {"key": key, "files": files})

    def replace(self, name, record):
        """Records a job's new files, or with None forgets the job, and deletes what nobody makes any more."""
        former = self.built.pop(name, {"files": []})["files"]
        if record:
            self.built[name] = record
        for file in set(former).difference(*(other["files"] for other in self.built.values())):
            (self.folder / file).unlink(missing_ok=True)
        write_atomically(self.folder / STAMP, json.dumps(self.built, sort_keys=True).encode())

    def clashes(self):
        makers = {}
        for name, record in sorted(self.built.items()):
            for file in record["files"]:
                if makers.setdefault(file, name) != name:
                    yield f"{file} is made by both {makers[file]} and {name}"


def run_job(name, key, cache):
    """Runs in a worker. Returns the seconds taken and, on failure, the traceback."""
    started = time.monotonic()
    scratch = cache.scratch()
    try:
        JOBS[name].run(Output(scratch))
        cache.store(key, scratch)
        return time.monotonic() - started, None
    except Exception:
        return time.monotonic() - started, traceback.format_exc()
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


def run_jobs(keys, cache, assets, workers):
    """Runs the named jobs, longest first, and returns a message for each that failed."""
    timings = cache.timings()
    order = sorted(keys, key=lambda name: -timings.get(name, JOBS[name].seconds))
    failures = []
    with ProcessPoolExecutor(min(workers, len(order)), multiprocessing.get_context("fork")) as pool:
        names = {pool.submit(run_job, name, keys[name], cache): name for name in order}
        for done, future in enumerate(as_completed(names), 1):
            name = names[future]
            seconds, error = future.result()
            print(f"[{done}/{len(order)}] {name} {'FAILED' if error else f'{seconds:.1f} s'}", flush=True)
            if error:
                failures.append(f"job {name} failed:\n{error}")
            else:
                timings[name] = round(seconds, 2)
                assets.install(name, keys[name], cache.result(keys[name]))
    cache.save_timings(timings)
    return failures


def build(options):
    sources = Sources(Path(__file__).resolve().parent)
    failures = sources.load_jobs()
    assets = Assets(options.out)
    cache = Cache(options.cache or options.out.parent / "content-cache")
    if not failures:
        for name in set(assets.built) - set(JOBS):
            assets.replace(name, None)

    missing = {}
    for name in fnmatch.filter(JOBS, f"*{options.only}*"):
        key = sources.key(JOBS[name])
        if assets.is_current(name, key):
            continue
        if cache.result(key).exists():
            assets.install(name, key, cache.result(key))
        else:
            missing[name] = key
    if missing:
        failures += run_jobs(missing, cache, assets, options.jobs)
    return failures + list(assets.clashes())


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=lambda text: Path(text).resolve(), required=True, help="the assets folder")
    parser.add_argument("--cache", type=Path, default=os.environ.get("TAMO_CONTENT_CACHE") or None,
                        help="where results are kept (default: $TAMO_CONTENT_CACHE, else beside the assets)")
    parser.add_argument("--only", default="", metavar="PATTERN", help="only the jobs whose name holds this")
    parser.add_argument("-j", "--jobs", type=int, default=len(os.sched_getaffinity(0)))
    failures = build(parser.parse_args())
    for failure in failures:
        print(f"content: {failure}", file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
