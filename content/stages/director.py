"""Turns a stage's script into triggers, zones and cut-scenes. README.md lists the steps.

A stage is a chain. Each scene ends by arming the one thing that starts the next (a trigger, a fight, a chest) and by
pointing the arrow at it, so nothing can be skipped or met out of order.
"""

import math
import re

from .cutscene import ELEMENTS, ENEMIES, HERO_ID, PARTNERS, Actor, Command, Line, bubble_corner, facing
from .geometry import CELL, Rect, StageError
from .layout import CHEST, START
from .stage import OFF, ON, ONCE

HERO = "tamo"
RUN_SPEED, PAN_SPEED = 9, 28  # pixels a frame
SETTLE_FRAMES = 14
HEADROOM = 100  # the camera looks this far above the speakers' feet, to leave room for their bubbles
ARENA_CELLS = (11.5, 7)
ARENA_TRIGGER = (800, 400)  # well inside the view of the arena's middle
SPAWN_INSET = (176, 144)
ELBOW_ROOM = 240  # between the hero and an enemy that appears
GOAL_TRIGGER = (300, 300)
EXIT_SIZE = (160, 96)
PLACED_ENEMIES = -1  # as a zone's spawn zone id, keeps the map's own enemies inside the fence
ENDLESS = -1
PACES = {"rush": (0, 0), "quick": (0, 1), "steady": (1, 2), "slow": (2, 4), "rare": (5, 8)}  # seconds between spawns
DROPS = {"biscuit": 1, "feather": 101, "jewel": 102, "leather": 103, "silver": 104, "iron": 105, "copper": 106}
TREASURES = {"gun": 1, "clue": 2, "coriander": 3, "red-chili": 4, "green-chili": 5}
GIFTS = {"items": 1, "gun": 2}
# Where a gathering stands about its mark: the hero, then his friends.
HERO_PLACE = (-90, 10)
FRIEND_PLACES = [(60, 0), (170, 50), (-200, 60), (280, 0), (-310, 10), (50, 110)]

SPEECH = re.compile(r"([\w-]+)(?: \((\d+)\))?: (.+)")
POSITION = re.compile(r"([@\d])(?:([+-][\d.]+),([+-]?[\d.]+))?")


class Director:
    """Each `do_` method is a step of the script, and takes that line's words."""

    def __init__(self, stage):
        self.stage = stage
        self.here = stage.layout.mark(START)  # where the story has got to
        self.came_from = self.here
        self.hero = Actor(HERO, HERO_ID, "hero")
        self.camera = Actor("camera", 0, "camera")
        self.cast = {HERO: self.hero}
        self.guide = stage.add_figure("guide", self.here)
        self.side_chests = list(stage.layout.spots[CHEST])
        self.arena = None
        self.foes = []
        self._start_scene(self._trigger(Rect.around(self.here, *GOAL_TRIGGER), ONCE))
        self.opening = self.scene

    def perform(self, line):
        if self.scene is None:
            raise StageError("nothing can follow the stage's end")
        if speech := SPEECH.fullmatch(line):
            return self._say(speech[1], Line(speech[3], int(speech[2] or 0)))
        step, *words = line.split()
        if not hasattr(self, f"do_{step}"):
            raise StageError(f"there is no step '{step}'")
        getattr(self, f"do_{step}")(*words)

    def finish(self):
        if self.scene:
            raise StageError("the script must end with 'win', 'exit' or 'roam'")
        if self.side_chests:
            raise StageError("a chest of the grid has no 'loot'")

    # What the player does next.

    def do_reach(self, mark):
        goal = self._position(mark)
        self._await_trigger(goal, Rect.around(goal, *GOAL_TRIGGER))
        self.arena = None

    def do_arena(self, mark, size=None):
        cells = [float(side) for side in size.split("x")] if size else ARENA_CELLS
        goal = self._position(mark)
        arena = Rect.around(goal, cells[0] * CELL, cells[1] * CELL).pushed_into(self.stage.visible)
        self._await_trigger(goal, Rect.around(arena.centre, *ARENA_TRIGGER))
        self.arena = arena
        self.standpoint = self.stage.layout.floor.nearest_reached(Rect.around(arena.centre, 640,
                                                                              0).nearest(self.came_from))
        self.scene.approach(self.camera, arena.centre, SETTLE_FRAMES)
        self.scene.wait(SETTLE_FRAMES + 1)

    def do_fight(self, *words):
        """The foes must fall; without any, the waves. Beside foes, waves come for as long as the fight lasts."""
        if not self.arena:
            raise StageError("a fight needs an arena")
        properties = {"State": ON, "Born Point": PLACED_ENEMIES,
                      "Key Enemy": ",".join(str(foe.id) for foe in self.foes)}
        if words:
            properties["Born Point"] = self._spawn_zone(self.arena.inset(*SPAWN_INSET), words, bool(self.foes)).id
        zone = self.stage.add("Battle Zone", self.arena, properties)
        self._clear_the_set(keep=self.foes)
        for foe in self.foes:
            self.scene.send(Command.ACTIVATE, foe.id)
        self.cast = {name: actor for name, actor in self.cast.items() if actor not in self.foes}
        self.foes = []
        self._end_scene(Command.ACTIVATE, zone.id)
        self._start_scene(zone)
        self.standpoint = None

    def do_chest(self, mark, treasure):
        goal = self._position(mark)
        chest = self.stage.add_chest(goal, TREASURES[treasure])
        self.opening.events[:0] = [(1, command, (chest.id,)) for command in (Command.DEACTIVATE, Command.HIDE)]
        self._send_to(goal, (Command.ACTIVATE, chest.id), (Command.SHOW, chest.id))
        self._start_scene(chest)
        self._hide_arrow()
        self.arena = None

    def do_exit(self, mark, next_map):
        goal = self._position(mark)
        door = self.stage.add("MapPoint", Rect.around(goal, *EXIT_SIZE), {"State": OFF, "NextMap": next_map})
        self._send_to(goal, (Command.SET_STATE, door.id, ON))
        self.scene = None

    def do_win(self):
        for actor in self.cast.values():
            if actor.shown and actor.name in PARTNERS:
                self.scene.pose(actor, "cheer")
        self._end_scene(Command.LEVEL_CLEAR)
        self.scene = None

    def do_roam(self):
        self._clear_the_set()
        self._end_scene()
        self.scene = None

    # What is on the map besides.

    def do_loot(self, *contents):
        for content in contents:
            drop, count = content.split("*")
            if not self.side_chests:
                raise StageError("the grid has too few chests")
            at = self.side_chests.pop(0)
            self.stage.goals.append(at)
            self.stage.add_chest(at, 0, DROPS[drop], int(count))

    def do_swarm(self, mark, size, *words):
        width, height = (float(side) * CELL for side in size.split("x"))
        area = Rect.around(self._position(mark), width, height).pushed_into(self.stage.visible)
        self.scene.send(Command.ACTIVATE, self._spawn_zone(area, words, endless=True).id)

    def do_lurk(self, *words):
        for name, mark in zip(words[::2], words[1::2]):
            enemy = self._add_enemy(name, mark)
            self.scene.send(Command.SHOW, enemy.id)
            self.scene.send(Command.ACTIVATE, enemy.id)

    def do_foe(self, *words):
        for name, mark in zip(words[::2], words[1::2]):
            foe = self._add_enemy(name, mark)
            self.foes.append(foe)
            if name in self.cast and self.cast[name].shown and self.cast[name] not in self.foes:
                self._hide(self.cast[name])  # the figure that has done the talking
            elif name not in self.cast or self.cast[name] not in self.foes:
                self.cast[name] = foe
            self._show(foe)

    # Staging.

    def do_gather(self, mark, *words):
        """Cuts to the hero and his friends around a mark. Whoever is followed by a position stands there instead."""
        self.here = self._position(mark)
        floor = self.stage.layout.floor
        opens_the_map = self.scene is self.opening and self.hero.at is None
        if not opens_the_map:
            self.scene.fade("blackout")
        view, self.home_view = self.stage.view_around(self.here.moved(0, -HEADROOM)), None
        for actor, at in ((self.hero, floor.nearest_reached(self.here.moved(*HERO_PLACE))), (self.camera, view.centre)):
            self.scene.place(actor, at) if opens_the_map else self.scene.move(actor, at, 0)
        self.stage.goals.append(self.hero.at)
        self.scene.send(Command.HIDE_PARTNERS)
        self.partners_hidden = True
        places = (floor.nearest_reached(self.here.moved(*place)) for place in FRIEND_PLACES)
        for name, following in zip(words, [*words[1:], ""]):
            if not POSITION.fullmatch(name):
                self._enter(name, self._position(following) if POSITION.fullmatch(following) else next(places))
        self.scene.wait(2)
        self._turn(self.hero, self.here.moved(0, 100))
        if opens_the_map:
            self.scene.wait(10)
        else:
            self.scene.fade("blackin")

    def do_enter(self, *words):
        for name, mark in zip(words[::2], words[1::2]):
            self._enter(name, self._position(mark))

    def do_run(self, *words):
        self._settle()
        runs = [(self._actor(name), self._position(mark)) for name, mark in zip(words[::2], words[1::2])]
        frames = max(round(math.dist(actor.at, to) / RUN_SPEED) for actor, to in runs)
        headings = [facing(actor.at, to) for actor, to in runs]
        for (actor, to), heading in zip(runs, headings):
            self.scene.pose(actor, "run", *heading)
            self.scene.move(actor, to, frames)
        self.scene.wait(frames + 1)
        for (actor, _), heading in zip(runs, headings):
            self.scene.pose(actor, "idle", *heading)
        self.stage.goals.append(self.hero.at)
        self.scene.wait(1)

    def do_leave(self, *words):
        self.do_run(*words)
        for name in words[::2]:
            self._hide(self.cast[name])

    def do_pose(self, *words):
        self._settle()
        for name, pose in zip(words[::2], words[1::2]):
            self.scene.pose(self._actor(name), pose)
            self.posing.add(name)
        self.scene.wait(20)

    def do_shake(self, name):
        self._settle()
        for shift in (6, -12, 12, -12, 12, -12, 12, -6):
            self.scene.send(Command.MOVE_BY, self._actor(name).id, shift, 0)
            self.scene.wait(2)

    def do_look(self, mark):
        self._settle()
        self.home_view = self.home_view or self.camera.at
        self._pan(self.stage.view_around(self._position(mark).moved(0, -HEADROOM)).centre)
        self.scene.wait(12)

    def do_music(self, name):
        self.scene.send(Command.MUSIC, 0, 0, 0, f"bgm_ambience_{name}")

    def do_sound(self, name):
        self.scene.send(Command.SOUND, 0, 0, 0, f"sfx_{name}")

    def do_team(self, *names):
        if names:
            self.scene.send(Command.SET_PARTNERS, *(PARTNERS[name] for name in names))
        else:
            self.scene.send(Command.DISMISS_PARTNERS)
        if self.partners_hidden:
            self.scene.send(Command.HIDE_PARTNERS)

    def do_gift(self, gift):
        self.scene.send(Command.TUTORIAL_GIFT, GIFTS[gift])

    def do_lesson(self, picture):
        self.lesson = int(picture)

    # The chain of scenes.

    def _trigger(self, rect, state):
        return self.stage.add("Trigger", rect, {"State": state, "Command": Command.CUTSCENE})

    def _start_scene(self, starter):
        self.scene, self.starter = self.stage.new_scene(), starter
        self.hero.at = self.camera.at = self.home_view = self.lesson = self.speaker = None
        self.standpoint = self.here  # where the hero can step to when the scene needs him; None if that is too far
        self.partners_hidden = False
        self.posing = set()

    def _end_scene(self, *last_command):
        """A command that takes the battle out of the cut-scene can only be its last."""
        if self.lesson and last_command:
            raise StageError("a lesson must be followed by a walk")
        if self.hero.at and last_command[:1] != (Command.LEVEL_CLEAR,):
            self.scene.pose(self.hero, "idle")
        if last_command := last_command or self.lesson and (Command.TUTORIAL_PICTURE, self.lesson):
            self.scene.wait(1)
            self.scene.send(*last_command)
        names = ("Param1", "Param2") if self.starter in self.stage.groups["Trigger"] else ("Cinema", "Frame")
        self.starter.properties.update(zip(names, (self.scene.number, self.scene.length)))

    def _send_to(self, goal, *arming):
        if self.foes:
            raise StageError("a foe has no fight")
        self._clear_the_set()
        for command in arming:
            self.scene.send(*command)
        self.scene.send(Command.SHOW_ARROW, *goal)
        self._put(self.guide, goal)
        self.scene.send(Command.SET_DEPTH, self.guide.id, 0)
        self._show(self.guide)
        self._end_scene()
        self.stage.goals.append(goal)
        self.came_from, self.here = self.here, goal

    def _await_trigger(self, goal, rect):
        if not rect.holds(goal):
            raise StageError("the arena's mark is too near the map's edge")
        trigger = self._trigger(rect, OFF)
        self._send_to(goal, (Command.SET_STATE, trigger.id, ONCE))
        self._start_scene(trigger)
        self._hide_arrow()

    def _hide_arrow(self):
        self.scene.send(Command.HIDE_ARROW)
        self._hide(self.guide)

    def _spawn_zone(self, rect, words, endless):
        pace = next((word for word in words if word in PACES), "quick")
        kinds, counts = zip(*(word.split("*") for word in words if word not in PACES))
        return self.stage.add("Born Point", rect, {
            "State": ON, "Amount": ENDLESS if endless else sum(map(int, counts)), "Rate": ",".join(counts),
            "Enemy": ",".join(str(ENEMIES[kind]) for kind in kinds), "Min Delay": PACES[pace][0],
            "Max Delay": PACES[pace][1]})

    def _clear_the_set(self, keep=()):
        """Hands the screen back to the player: the camera returns, and the real partners replace their stand-ins."""
        if self.home_view:
            self._pan(self.home_view)
        if not self.partners_hidden:
            return
        view = self.stage.view_around(self.camera.at).inset(-CELL, -CELL)
        leaving = [actor for actor in self.cast.values() if actor.shown and actor is not self.hero and actor not in keep
                   and actor.name not in ELEMENTS and view.holds(actor.at)]
        if leaving:
            self.scene.fade("blackout")
        for actor in leaving:
            self._hide(actor)
        self.scene.send(Command.SHOW_PARTNERS)
        if leaving:
            self.scene.fade("blackin")

    # Figures.

    def _position(self, text):
        if not (match := POSITION.fullmatch(text)):
            raise StageError(f"'{text}' is not a position")
        return self.stage.layout.mark(match[1]).moved(*(float(cells or 0) * CELL for cells in match.groups()[1:]))

    def _actor(self, name):
        if name not in self.cast or not self.cast[name].shown:
            raise StageError(f"{name} is not there")
        return self.cast[name]

    def _add_enemy(self, name, mark):
        at, hero = self._position(mark), self.hero.at or self.standpoint
        if hero and math.dist(at, hero) < ELBOW_ROOM:
            raise StageError(f"the {name} at {mark} appears on top of the hero")
        return self.stage.add_enemy(name, at, active=False)

    def _enter(self, name, at):
        """A second figure of a kind is named with a suffix: gummy-2."""
        if name in self.cast:
            self._put(self.cast[name], at)
        else:
            self.cast[name] = self.stage.add_figure(name.partition("-")[0], at)
        self._show(self.cast[name])
        self._turn(self.cast[name], self.hero.at or self.here)

    def _put(self, actor, at):
        if actor.shown or self.scene.moves(actor):
            self.scene.move(actor, at, 0)
            self.scene.wait(2)
        else:
            self.scene.send(Command.PLACE_AT, actor.id, at.x, self.stage.layout.bounds.height - at.y)
            actor.at = at

    def _show(self, actor):
        actor.shown = True
        self.scene.send(Command.SHOW, actor.id)

    def _hide(self, actor):
        actor.shown = False
        self.scene.send(Command.HIDE, actor.id)

    def _turn(self, actor, target):
        """Turns a figure towards a point, but never so far that the player loses its face."""
        if actor.name not in ELEMENTS:
            self.scene.pose(actor, "idle", 2, target.x < actor.at.x)

    def _pan(self, to):
        frames = round(math.dist(self.camera.at, to) / PAN_SPEED) + 8
        self.scene.move(self.camera, to, frames)
        self.scene.wait(frames + 1)

    def _settle(self):
        """Brings the hero and the camera from wherever the player left them to places that the scene can count on."""
        if self.hero.at:
            return
        if self.standpoint is None:
            raise StageError("after a fight, a scene must begin with 'gather'")
        if self.scene is self.opening:
            self.scene.place(self.hero, self.here)
        else:
            self.scene.approach(self.hero, self.standpoint, SETTLE_FRAMES, facing(self.came_from, self.here))
        if not self.camera.at:
            self.scene.approach(self.camera, self.stage.view_around(self.here.moved(0, -HEADROOM)).centre,
                                SETTLE_FRAMES)
        self.scene.frame = max(self.scene.frame, SETTLE_FRAMES + 2)
        self._turn(self.hero, self.here.moved(self.here.x - self.came_from.x, 0))
        self.stage.goals.append(self.hero.at)

    def _say(self, name, line):
        self._settle()
        speaker, view = self._actor(name), self.stage.view_around(self.camera.at)
        if not view.inset(40, 20).holds(speaker.at):
            raise StageError(f"{name} speaks from off the screen")
        if self.speaker not in (None, speaker):
            for one, other in ((speaker, self.speaker), (self.speaker, speaker)):
                if one.name not in self.posing:
                    self._turn(one, other.at)
        self.speaker = speaker
        others = [actor for actor in self.cast.values() if actor.shown and actor is not speaker]
        self.scene.wait(1)
        self.scene.send(Command.DIALOG, bubble_corner(speaker, view, others), speaker.id, line)
        self.scene.wait(2)
