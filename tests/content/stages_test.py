"""The stages as a whole, and the rules that keep a map playable."""

import re
import sys
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "content"))

from stages import dialog
from stages.cutscene import ENEMIES, Command
from stages.director import DROPS, TREASURES
from stages.geometry import StageError
from stages.sources import compile_stage, load, map_names

FIGHT = "arena 1\nfight gummy*3\nwin\n"
STORY_STAGES = 20


def story_maps(stages):
    """The maps of each story stage in the order of play, from the game's own table and the maps' exits."""
    by_name = {stage.name: stage for stage in stages}
    table = (ROOT / "src/data/stage_table.cpp").read_text(encoding="utf-8")
    for number, first in re.findall(r'\{(\d+), "(\w+/\w+)"', table)[:STORY_STAGES]:
        maps = [by_name[first]]
        while maps[-1].groups["MapPoint"]:
            maps.append(by_name[maps[-1].groups["MapPoint"][0].properties["NextMap"]])
        yield int(number), maps


def fights(stage):
    """The kinds of enemy in each fight, and those that wander or lurk outside every fight."""
    objects = {item.id: item for group in stage.groups.values() for item in group}
    kinds, keys = [], set()
    for zone in stage.groups["Battle Zone"]:
        foes = [int(key) for key in zone.properties["Key Enemy"].split(",") if key]
        keys.update(foes)
        spawn = objects.get(zone.properties["Born Point"])
        spawned = spawn.properties["Enemy"].split(",") if spawn else []
        kinds.append({objects[foe].properties["Type"] for foe in foes} | {int(kind) for kind in spawned})
    return kinds, {enemy.properties["Type"] for enemy in stage.groups["Enemies"] if enemy.id not in keys}


def field(script=FIGHT, cells=()):
    """A clearing of 20 by 9 cells, with the (column, row, character) `cells` put on it."""
    grid = [list(row) for row in ["T" * 20, *["T" + "." * 18 + "T"] * 7, "T" * 20]]
    for column, row, glyph in [(2, 4, "@"), (11, 4, "1"), *cells]:
        grid[row][column] = glyph
    return compile_stage("town/field", "".join(f"  {''.join(row)}\n" for row in grid) + "\n" + script)


def hedge(column, first_row=1):
    return [(column, row, "#") for row in range(first_row, 8)]


class Campaign(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.stages = [load(name) for name in map_names()]

    def values(self, group, name):
        return {item.properties[name] for stage in self.stages for item in stage.groups[group]}

    def test_the_dialog_table_is_full_and_its_known_lines_keep_their_numbers(self):
        table = dialog.line_table(dialog.line_numbers(self.stages))
        self.assertEqual(len(set(table) - {""}), dialog.LINE_COUNT)
        self.assertEqual([table[number - 1] for number in (1, 4, 44, 116, 142)],
                         ["皮姆你没事吧？", "特夫你怎么在这里？", "汪汪汪！", "找出藏在小镇里的传送门装置！", "我可是塔莫猫啊！"])

    def test_the_player_meets_everything_that_a_battle_can_hold(self):
        events = [event for stage in self.stages for scene in stage.scenes for event in scene.events]
        self.assertEqual({command for _, command, _ in events} | self.values("Trigger", "Command"), set(Command))
        self.assertEqual({values[0] for _, command, values in events if command == Command.TUTORIAL_PICTURE}, {1, 2, 4})
        self.assertEqual(self.values("Enemies", "Type"), set(ENEMIES.values()))
        self.assertEqual(len(self.values("Animation Object", "Animation")), 7)
        self.assertEqual(self.values("Treasurebox", "Command"), {0, *TREASURES.values()})

    def test_each_new_enemy_is_first_met_alone_and_the_overlord_where_the_story_says(self):
        met, overlord_stages = set(), set()
        for number, maps in story_maps(self.stages):
            for stage in maps:
                kinds, bystanders = fights(stage)
                with self.subTest(stage=stage.name, bystanders=bystanders):
                    self.assertLessEqual(bystanders, met.union(*kinds[:1]))
                for kind in kinds:
                    with self.subTest(stage=stage.name, kinds=kind):
                        self.assertTrue(kind <= met or len(kind) == 1)
                    met |= kind
                if ENEMIES["overlord"] in bystanders.union(*kinds):
                    overlord_stages.add(number)
        self.assertEqual(met, set(ENEMIES.values()))
        self.assertEqual(overlord_stages, {9, 14, 15, 20})

    def test_every_material_can_be_farmed_on_a_free_map(self):
        free_maps = [stage for stage in self.stages if not stage.groups["Battle Zone"] and stage.groups["Born Point"]]
        found = {chest.properties["Param1"] for stage in free_maps for chest in stage.groups["Treasurebox"]}
        self.assertLessEqual(set(DROPS.values()) - {DROPS["biscuit"]}, found)


class Rules(unittest.TestCase):
    def test_a_map_that_would_trap_or_lose_the_player_is_refused(self):
        field()
        for complaint, script, cells in [
            ("smaller than a screen", FIGHT.replace("arena 1", "arena 1 9x7"), []),
            ("cannot get to", FIGHT, hedge(4)),
            ("is open at", FIGHT, [(0, 4, ".")]),
            ("cuts off", FIGHT.replace("arena 1", "arena 1 11x5.7"), hedge(13, first_row=2)),
            ("is outside the fight", "arena 1\nfoe jelly 1+6.4,0\nfight\nwin", []),
            ("is out of reach", "arena 1\nfoe jelly 1+2,4\nfight\nwin", []),
            ("leads to no map", "exit 1 town/nowhere", []),
            ("line 12: pim is not there", "tamo: 喂？\npim: 汪！\nwin", []),
            ("needs 3 by 3 cells", FIGHT, [(5, 1, "H")]),
        ]:
            with self.subTest(complaint), self.assertRaisesRegex(StageError, complaint):
                field(script, cells)

    def test_a_pocket_that_the_hero_cannot_enter_is_walled_up(self):
        stage = field(cells=[*hedge(16), (18, 4, "2")])
        self.assertTrue(any(wall.rect.holds(stage.layout.mark("2")) for wall in stage.groups["Collision"]))


if __name__ == "__main__":
    unittest.main()
