"""The kinds of thing that a character of a layout's grid can stand for."""

from dataclasses import dataclass
from typing import Callable

CELL = 128


@dataclass(frozen=True, eq=False)
class Terrain:
    """A kind of ground. Where two meet, the one of higher `rank` lies on top and draws the edge.

    `texture` draws on one cell of `colour` and must repeat. `edge` is a list of (colour, outer, inner) bands, in pixels
    inward from the border. `lip` is (colour, pixels): the face of a step up, or with negative pixels of a step down.
    `litter` is a flat prop that is strewn on the share `littered` of the cells.
    """
    colour: str
    texture: Callable
    rank: float
    edge: tuple = ()
    lip: tuple = None
    radius: int = 24
    wobble: float = 0
    solid: bool = False
    litter: "Prop" = None
    littered: float = 0.2


@dataclass(frozen=True)
class Plot:
    """The ground that one prop stands on. `joins` holds those of "NESW" on which a prop of the same kind adjoins."""
    width: int
    height: int
    variant: int = 0
    joins: str = ""

    def pick(self, *choices):
        return choices[self.variant % len(choices)]


def whole_plot(plot):
    return [(0, 0, plot.width, plot.height)]


def inset(side, bottom, top):
    """A wall that leaves these margins of the plot free."""
    return lambda plot: [(side, bottom, plot.width - 2 * side, plot.height - bottom - top)]


@dataclass(frozen=True, eq=False)
class Prop:
    """A drawing on the map. `paint(picture, plot)` has its origin at the plot's bottom left, and y upward.

    It is cut into tiles, of which those above the plot hide whoever walks there; with a `picture` name it stays one
    picture that is sorted by depth. `wall(plot)` gives (left, bottom, width, height) rectangles; without one the prop
    lies flat. A prop that can `stretch` also fills plots larger than `cells`, and a `filler` smaller ones. `on` is the
    legend's key of the ground beneath, by default that around it. `joins` lists the characters that it connects to.
    """
    paint: Callable
    cells: tuple = (1, 1)
    variants: int = 1
    wall: Callable = whole_plot
    stretch: bool = False
    filler: bool = False
    picture: str = None
    on: str = None
    joins: str = ""


def prop(**options):
    return lambda paint: Prop(paint, **options)


def tall(**options):
    return lambda paint: Prop(paint, picture=paint.__name__, **options)


def flat(**options):
    return prop(wall=None, **options)


@dataclass(frozen=True)
class Scenery:
    """One of the battle's own animated objects. `size` is the box that the battle is given, `type` its map type."""
    animations: tuple
    size: tuple
    type: int
    cells: tuple = (1, 1)
    foot: int = 40  # how far above the plot's bottom it stands
    on: str = None


BIN_TYPE, FIXTURE_TYPE, DOOR_TYPE = 200, 202, 205

BIN = Scenery(("obj_common_trash_1", "obj_common_trash_2"), (60, 80), BIN_TYPE)
CAMERA = Scenery(("obj_tvstation_camera",), (60, 84), FIXTURE_TYPE)
DOOR = Scenery(("obj_tvstation_door",), (128, 100), DOOR_TYPE, foot=0)
SMALL_SHELF = Scenery(("obj_market_smallshelf",), (128, 100), FIXTURE_TYPE, foot=16)
LARGE_SHELF = Scenery(("obj_market_largeshelf",), (256, 104), FIXTURE_TYPE, (2, 1), foot=16)
FOUNTAIN = Scenery(("obj_park_spring",), (280, 170), FIXTURE_TYPE, (3, 2), foot=48)
