#!/usr/bin/python3
"""Kills the real game while it is saving, again and again, and checks that each start finds every acknowledged save.

    xvfb-run -a tools/kill_test.py build/bin/tamo [--kills 100] [--seed 1]

It needs xdotool. The player is rich and buys rescue items without end; the game's verbose log tells which screen it
shows, what it saves, which saves the server has answered, and what it loads.
"""

import argparse
import collections
import contextlib
import json
import os
import random
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time

HUB, TITLE, SHOP = "0", "7", "10"
KEYS_BY_SCREEN = {None: [], TITLE: ["Return"], HUB: ["Left", "Return"], SHOP: ["Return"]}
# A small window is quick to draw in software.
SHRINK_AND_FOCUS = ["search", "--name", "^Tamo$", "windowsize", "160", "90", "windowfocus"]
ITEMS, TUTORIAL = "5", "8"
RICH_PLAYER = {ITEMS: json.dumps({"itemNum": [9_000_000] * 2 + [0] * 9}), TUTORIAL: '{"introStage":6}'}
PLAYER_KEY = ("300", "tvg735081", "player")
PATIENCE = 120  # seconds
# A save takes a millisecond or two, and its answer is read in the next frame.
LONGEST_DELAYS = [0.001, 0.003, 0.01, 0.1]


class Game:
    """One run of the game, and what its log has said so far."""

    def __init__(self, program, folder):
        command = [program, "--data-dir", folder, "--no-intro", "--verbose"]
        environment = {**os.environ, "SDL_AUDIODRIVER": "dummy"}
        self.process = subprocess.Popen(command, env=environment, stderr=subprocess.PIPE, text=True, errors="replace")
        self.screen = None
        self.loaded = {}
        self.acknowledged = []
        self.unanswered = collections.deque()
        self.saves_until_kill = None
        self.kill_delay = 0
        self.reader = threading.Thread(target=self.read_log)
        self.reader.start()

    def read_log(self):
        for line in self.process.stderr:
            event, _, details = line.rstrip("\n").partition(": ")
            save_type, _, text = details.partition(" ")
            if event == "showing screen":
                if self.screen is None:
                    subprocess.run(["xdotool", *SHRINK_AND_FOCUS], check=False)
                self.screen = details
            elif event == "loaded":
                self.loaded.setdefault(save_type, text)
            elif event == "saving":
                self.unanswered.append((save_type, text))
                self.count_down()
            elif (event, details) == ("answered", "saveGameData"):
                self.acknowledged.append(self.unanswered.popleft())
            elif event == "tamo":
                print(line, end="")

    def count_down(self):
        if self.saves_until_kill is None:
            return
        self.saves_until_kill -= 1
        if self.saves_until_kill == 0:
            time.sleep(self.kill_delay)
            self.process.kill()

    def shop_until(self, is_done):
        deadline = time.monotonic() + PATIENCE
        while not is_done():
            if time.monotonic() > deadline or self.process.poll() not in (None, -9):
                self.kill()
                sys.exit(f"the game did not get on (screen {self.screen}, exit code {self.process.returncode})")
            if keys := KEYS_BY_SCREEN.get(self.screen, ["Escape"]):
                subprocess.run(["xdotool", "key", "--delay", "60", *keys], check=True)
            time.sleep(0.1)

    def kill(self):
        self.process.kill()
        self.process.wait()
        self.reader.join()


def make_rich_player(program, folder):
    game = Game(program, folder)
    game.shop_until(lambda: game.screen is not None)
    game.kill()
    with contextlib.closing(sqlite3.connect(f"{folder}/saves.db")) as database, database:
        for save in RICH_PLAYER.items():
            database.execute("INSERT INTO saves VALUES (?, ?, ?, ?, ?)", PLAYER_KEY + save)


def kill_while_starting(program, folder):
    game = Game(program, folder)
    time.sleep(random.uniform(0, 0.3))
    game.kill()


def check_loads(game, allowed):
    """Gives how many of the loaded texts had been sent but not acknowledged."""
    for save_type, text in game.loaded.items():
        if text not in allowed[save_type]:
            sys.exit(f"save {save_type} came back as {text!r}, not as one of {allowed[save_type]}")
    if ITEMS not in game.loaded:
        sys.exit("the game did not load the items")
    return sum(text != allowed[save_type][0] for save_type, text in game.loaded.items())


def run(program, folder, kills):
    make_rich_player(program, folder)
    # By type: the last acknowledged text, and then those that were on their way.
    allowed = collections.defaultdict(lambda: [""], {save_type: [text] for save_type, text in RICH_PLAYER.items()})
    totals = collections.Counter()
    for _ in range(kills):
        game = Game(program, folder)
        game.saves_until_kill = random.randint(1, 6)
        game.kill_delay = random.uniform(0, random.choice(LONGEST_DELAYS))
        game.shop_until(lambda: game.process.poll() is not None)
        game.kill()

        totals.update(kills_while_saving=1, acknowledged=len(game.acknowledged), unanswered=len(game.unanswered),
                      unanswered_but_kept=check_loads(game, allowed))
        for save_type, text in [*game.loaded.items(), *game.acknowledged]:
            allowed[save_type] = [text]
        for save_type, text in game.unanswered:
            allowed[save_type].append(text)
        if random.random() < 0.25:
            kill_while_starting(program, folder)
            totals.update(kills_while_starting=1)
        print(json.dumps(totals), flush=True)

    game = Game(program, folder)
    game.shop_until(lambda: ITEMS in game.loaded)
    game.kill()
    check_loads(game, allowed)
    print("Every start found every acknowledged save.")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("program")
    parser.add_argument("--kills", type=int, default=100)
    parser.add_argument("--seed", type=int, default=1)
    arguments = parser.parse_args()
    random.seed(arguments.seed)
    with tempfile.TemporaryDirectory() as folder:
        run(arguments.program, folder, arguments.kills)


if __name__ == "__main__":
    main()
