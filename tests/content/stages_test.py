"""The stages as a whole, and the rules that keep a map playable."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "content"))

from stages import dialog
from stages.cutscene import ENEMIES, Command
from stages.director import DROPS, TREASURES
from stages.geometry import StageError
from stages.sources import compile_stage, load, map_names

FIGHT = "arena 1\nfight gummy*3\nwin\n"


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
