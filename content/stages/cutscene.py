"""Cut-scenes: a timeline of moves, poses and commands, and the figures that play in it."""

import math
from collections import defaultdict
from dataclasses import dataclass
from enum import IntEnum

from .geometry import SCREEN_HEIGHT, SCREEN_WIDTH, Point, Rect, StageError

FADE_FRAMES = 16
FIGURE_WIDTH = 56
HERO_ID = 1
HUD_CORNER = 170, 250  # the hero's portrait, his weapons and the item button, at the screen's top left

PARTNERS = {"tevo": 1, "pim": 2, "velna": 3, "doro": 4, "tikk": 5, "gorm": 6}
ENEMIES = {"gummy": 1, "jelly": 2, "cupcake": 3, "cherry": 4, "melon": 5, "catapult": 6, "fries": 7, "sausage": 8,
           "overlord": 9, "armoured": 10}
BOSSES = ("overlord", "armoured")
ELEMENTS = {"portal": "obj_story_portal", "bomb": "obj_story_bomb", "guide": "obj_story_guide"}

# A pose's place in a skeleton's animation names. Those after "run" are played in the front view.
_HERO_POSES = {"idle": "1_idle", "run": "2_run", "hurt": "5_hurt_idle", "cheer": "12_victory"}
_PARTNER_POSES = {**_HERO_POSES, "cheer": "10_victory"}
_ENEMY_POSES = {"idle": "1_idle", "run": "2_run"}
_OWN_POSES = {
    "jelly": {"cheer": "6_encourage"},
    "cupcake": {"cheer": "4_summon", "hurt": "6_scare"},
    "fries": {"run": "3_run"},
    "sausage": {"run": "3_run", "hurt": "6_daze"},
    **{boss: {"angry": "9_angry", "hurt": "7_whirling_stun"} for boss in BOSSES},
}
_ELEMENT_POSES = {"idle": "1_idle", "off": "2_off"}


class Command(IntEnum):
    ACTIVATE = 1
    DEACTIVATE = 2
    SHOW = 3
    HIDE = 4
    MOVE_BY = 5
    PLACE_AT = 6
    SET_STATE = 7
    SET_DEPTH = 8
    CUTSCENE = 9
    DIALOG = 10
    MUSIC = 11
    SOUND = 12
    LEVEL_CLEAR = 13
    SHOW_ARROW = 15
    HIDE_ARROW = 16
    DISMISS_PARTNERS = 20
    SET_PARTNERS = 21
    HIDE_PARTNERS = 22
    SHOW_PARTNERS = 23
    TUTORIAL_PICTURE = 24
    TUTORIAL_GIFT = 25


class Corner(IntEnum):
    """Where a speech bubble hangs from its speaker."""
    UP_RIGHT = 1
    UP_LEFT = 2
    DOWN_LEFT = 3
    DOWN_RIGHT = 4


@dataclass(frozen=True)
class Line:
    """A line of dialog. It has a number of its own only where the script gives it one."""
    text: str
    number: int = 0


@dataclass(eq=False)
class Actor:
    """Whatever a cut-scene moves. `at` is None while only the player knows where that is."""
    name: str
    id: int
    layer: str
    at: Point = None
    shown: bool = True

    @property
    def height(self):
        """How far above its feet the battle hangs its bubble."""
        return 90 if self.layer == "hero" or self.layer.startswith("enemy") else 190 if self.name in BOSSES else 108

    def animation(self, view, pose):
        if self.name in ELEMENTS:
            return _ELEMENT_POSES[pose]
        if self.name in PARTNERS:
            return f"partner_{PARTNERS[self.name]}_{view}_{_PARTNER_POSES[pose]}"
        if self.name in ENEMIES:
            return f"e{ENEMIES[self.name]}_{view}_{(_ENEMY_POSES | _OWN_POSES.get(self.name, {}))[pose]}"
        return f"p1_{view}_{_HERO_POSES[pose]}"

    def waypoint(self, at):
        """A position as the battle wants it: the camera's top left corner, a figure's left edge."""
        if self.layer == "camera":
            return at.moved(-SCREEN_WIDTH / 2, -SCREEN_HEIGHT / 2)
        return at if self.layer == "hero" else at.moved(-FIGURE_WIDTH / 2, 0)


def facing(start, target):
    """The view, 1 (front) to 5 (back), that looks from `start` at `target`, and whether it is mirrored."""
    from_front = math.degrees(math.atan2(abs(target.x - start.x), target.y - start.y))
    view = 1 + round(from_front / 45)
    return view, 1 < view < 5 and target.x < start.x


def bubble_corner(speaker, view, others):
    """The corner at which the bubble is whole on screen and covers the least of the other figures and the HUD."""
    width, height, keys = 310, 215, 10  # the keys stick out of the bubble's lower edge
    above, below = speaker.at.y - speaker.height - 20 - height, speaker.at.y - speaker.height + 80
    left, right = speaker.at.x - width, speaker.at.x
    bubbles = {Corner.UP_RIGHT: Rect(right, above, width, height), Corner.UP_LEFT: Rect(left, above, width, height),
               Corner.DOWN_RIGHT: Rect(right, below, width, height + keys),
               Corner.DOWN_LEFT: Rect(left, below, width, height + keys)}
    fitting = [corner for corner, bubble in bubbles.items() if view.encloses(bubble)]
    if not fitting:
        raise StageError(f"{speaker.name}'s bubble does not fit on the screen")

    def fault(corner):
        bubble = bubbles[corner]
        covered = sum(bubble.inset(-20, -30).holds(other.at.moved(0, -other.height / 2)) for other in others)
        covered += bubble.x < view.x + HUD_CORNER[0] and bubble.y < view.y + HUD_CORNER[1]
        return covered + (bubble.y == below) / 2, abs(bubble.centre.x - view.centre.x)

    return min(fitting, key=fault)


class Cutscene:
    """Steps are written one after another; `frame` is where the next one goes."""

    def __init__(self, number):
        self.number = number
        self.frame = 1  # at frame 0 the battle takes every command for a waypoint
        self.events = []  # (frame, Command, parameters)
        self._layers = defaultdict(lambda: defaultdict(list))
        self._last_waypoint = {}

    @property
    def length(self):
        return self.frame + 1

    def wait(self, frames):
        self.frame += frames

    def send(self, command, *parameters):
        self.events.append((self.frame, command, parameters))

    def fade(self, command):
        self._layers["basic"][self.frame].append(f"{command}();")
        self.wait(FADE_FRAMES)

    def pose(self, actor, pose, view=1, mirrored=False, frame=None):
        self._layers[actor.layer][frame or self.frame] += [f"{'add' if mirrored else 'remove'}flags({view},flip_x);",
                                                           f"setanim({view},{actor.animation(view, pose)});"]

    def place(self, actor, at):
        """Starts the scene with the actor at this point."""
        self._waypoint(actor, 0, at)

    def approach(self, actor, to, frames, heading=None):
        """Starts the scene with a move from wherever the actor is. A figure runs, seen as `heading` says."""
        self._layers[actor.layer][0].append("anchor();")
        if heading:
            self.pose(actor, "run", *heading, frame=1)
        self._waypoint(actor, frames + 1, to)

    def moves(self, actor):
        return actor in self._last_waypoint

    def move(self, actor, to, frames):
        """Starts a straight move, or with 0 frames a jump, which needs no known start. Does not wait for its end."""
        if actor.at is None:
            self._waypoint(actor, self.frame, to)
        else:
            if actor not in self._last_waypoint:
                self._waypoint(actor, 0, actor.at)
            if self._last_waypoint[actor] < self.frame:
                self._waypoint(actor, self.frame, actor.at)
        self._waypoint(actor, self.frame + frames + 1, to)

    def _waypoint(self, actor, frame, at):
        x, y = actor.waypoint(at)
        self._layers[actor.layer][frame].insert(0, f"setposition({round(x)},{round(y)});")
        self._last_waypoint[actor] = frame
        actor.at = at

    def document(self, line_numbers):
        """The cut-scene file's content."""
        layers = {name: {frame: "".join(commands) for frame, commands in frames.items()}
                  for name, frames in self._layers.items()}
        basic = layers["basic"] = layers.pop("basic", {})
        for frame, command, parameters in self.events:
            values = [line_numbers[p.text] if isinstance(p, Line) else p for p in (command, *parameters)]
            text = ",".join(value if isinstance(value, str) else str(round(value)) for value in values)
            basic[frame] = basic.get(frame, "") + f"sendevent({text});"
        return [{"layer": name, "frameNum": str(self.length), **{str(frame): frames[frame] for frame in sorted(frames)}}
                for name, frames in layers.items()]
