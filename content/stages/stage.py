"""One battle map: its layout, the objects that the battle reads from it, and its cut-scenes."""

from collections import defaultdict
from dataclasses import dataclass

from places.things import BIN_TYPE

from .cutscene import ELEMENTS, ENEMIES, FIGURE_WIDTH, PARTNERS, Actor, Cutscene
from .geometry import HIDDEN_BORDER, SCREEN_HEIGHT, SCREEN_WIDTH, TILE, Point, Rect
from .layout import ROAMERS, START

FIRST_ID = 1000  # lower ids belong to the hero, the partners and what the battle makes as it runs
SCENES_PER_MAP = 100
BIN_HIT_POINTS, BIN_BISCUITS = 40, 15
SOLID_ELEMENTS = ("portal", "bomb")
CHEST_SIZE = (80, 90)
OFF, ON, ONCE = 0, 1, 3  # an object's "State"


@dataclass(eq=False)
class MapObject:
    """The battle stands a figure on the middle of its rectangle's top edge."""
    id: int
    rect: Rect
    properties: dict

    @property
    def foot(self):
        return Point(self.rect.centre.x, self.rect.y)


def standing(foot, width, height):
    return Rect(foot.x - width / 2, foot.y, width, height)


class Stage:
    def __init__(self, name, index, layout, indoors):
        self.name = name
        self.layout = layout
        self.groups = defaultdict(list)
        self.scenes = []
        self.goals = []  # every point that the story sends the hero to, or stands him on
        self._first_scene = (index + 1) * SCENES_PER_MAP
        self._next_id = FIRST_ID
        self.visible = layout.bounds.inset(HIDDEN_BORDER, HIDDEN_BORDER)
        self._add_layout()
        if indoors:
            self._limit_camera()

    def add(self, group, rect, properties):
        self.groups[group].append(MapObject(self._next_id, rect, properties))
        self._next_id += 1
        return self.groups[group][-1]

    def new_scene(self):
        self.scenes.append(Cutscene(self._first_scene + len(self.scenes)))
        return self.scenes[-1]

    def view_around(self, centre):
        return Rect.around(centre, SCREEN_WIDTH, SCREEN_HEIGHT).pushed_into(self.visible)

    def add_enemy(self, name, at, active):
        properties = {"Type": ENEMIES[name], "Active": int(active), "Visible": int(active)}
        enemy = self.add("Enemies", standing(at, FIGURE_WIDTH, 90), properties)
        return Actor(name, enemy.id, f"enemy({name},{enemy.id})", at, active)

    def add_figure(self, name, at):
        """A hidden figure for cut-scenes: a partner, an enemy that does not fight, or a story prop."""
        model = ELEMENTS.get(name) or (f"partner_{PARTNERS[name]}" if name in PARTNERS else f"enemy_{ENEMIES[name]}")
        actor = Actor(name, self._next_id, f"Special Object({name},{self._next_id})", at, shown=False)
        self.add("Special Object", standing(at, FIGURE_WIDTH, actor.height),
                 {"State": ON, "Animation": model, "Direction": 1, "Frame": actor.animation(1, "idle"), "Visible": 0})
        if name in SOLID_ELEMENTS:
            self.add("Collision", Rect.around(at.moved(0, -12), 112, 40), {"State": ON})
        return actor

    def add_chest(self, at, kind, drop=0, count=0):
        return self.add("Treasurebox", standing(at, *CHEST_SIZE), {"Command": kind, "Param1": drop, "Param2": count})

    def _add_layout(self):
        layout = self.layout
        self.add("Hero", Rect(*layout.mark(START), 0, 0), {})
        for wall in layout.floor.walls():
            self.add("Collision", wall, {"State": ON})
        for placed in layout.scenery:
            scenery = placed.thing
            properties = {"State": ON, "type": scenery.type, "Animation": placed.plot.pick(*scenery.animations)}
            if scenery.type == BIN_TYPE:
                properties |= {"HP": BIN_HIT_POINTS, "Drop": BIN_BISCUITS}
            self.add("Animation Object", standing(placed.foot, *scenery.size), properties)
        for glyph, name in ROAMERS.items():
            for at in layout.spots[glyph]:
                self.add_enemy(name, at, active=True)

    def _limit_camera(self):
        """Keeps the bare top of a building's walls out of view. The limit is wider than the map, or its ends would
        stop the camera too."""
        overhang = 4 * TILE
        self.add("Camera Collision", Rect(-overhang, -overhang, self.layout.bounds.width + 2 * overhang,
                                          overhang + TILE), {"State": ON})
        self.visible = Rect(self.visible.x, TILE, self.visible.width, self.visible.bottom - TILE)
