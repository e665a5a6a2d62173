#!/usr/bin/python3
"""Plays campaigns with the pilot and rewrites the table at the end of docs/stages.md."""

import argparse
import json
import subprocess
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path
from statistics import median_low

ROOT = Path(__file__).resolve().parent.parent
DOCUMENT = ROOT / "docs/stages.md"
HEADING = "| stage | length | enemies | biscuits | lowest hit points | deaths | hero's level | popcorn gun | corn cone gun |"
SKILLS = ("fair", "clumsy")
STORY_STAGES = 20
FRAMES_PER_SECOND = 30


def play(pilot, skill, seed):
    run = subprocess.run([pilot, "campaign", "--skill", skill, "--seed", str(seed)], capture_output=True, text=True)
    figures = json.loads(run.stdout.splitlines()[-1])
    battles = figures.pop("log", [])
    print(skill, seed, figures, flush=True)
    if run.returncode != 0:
        raise SystemExit(f"the {skill} pilot fails with seed {seed}: {battles[-1:]}")
    return [battle | {"skill": skill} for battle in battles]


def row(stage, battles):
    def those(result, skill):
        return [b for b in battles if (b["stage"], b["result"], b["skill"]) == (stage, result, skill)]

    def usual(figure, skill="fair"):
        return median_low(battle[figure] for battle in those("won", skill))

    minutes, seconds = divmod(usual("frames") // FRAMES_PER_SECOND, 60)
    weapons = [weapon.partition(":")[2] for weapon in usual("weapons")]
    cells = [stage, f"{minutes}:{seconds:02}", usual("kills"), usual("biscuits"),
             " / ".join(f"{usual('lowest_hp_percent', skill)} %" for skill in SKILLS),
             " / ".join(str(len(those("lost", skill))) for skill in SKILLS), usual("level"), *(weapons + [""])[:2]]
    return "| " + " | ".join(map(str, cells)) + " |"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--pilot", default=ROOT / "build/bin/tamo-pilot")
    parser.add_argument("--seeds", type=int, default=10)
    parser.add_argument("--jobs", type=int, default=3)
    options = parser.parse_args()

    runs = [(skill, seed) for skill in SKILLS for seed in range(1, options.seeds + 1)]
    with ThreadPoolExecutor(options.jobs) as pool:
        battles = [battle for log in pool.map(lambda run: play(options.pilot, *run), runs) for battle in log]
    rule = "|---" * (HEADING.count("|") - 1) + "|"
    rows = [row(stage, battles) for stage in range(1, STORY_STAGES + 1)]
    DOCUMENT.write_text(DOCUMENT.read_text().partition(HEADING)[0] + "\n".join([HEADING, rule, *rows]) + "\n")


if __name__ == "__main__":
    main()
