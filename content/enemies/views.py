"""The five sides from which an enemy is seen, and faces that turn with it."""

import math
from dataclasses import dataclass
from functools import cache

from kit import *

SHOWN_AT = 0.35
LINE = 5.5
FORESHORTENING = 0.45
LEAD, REAR = 1, -1


def sketch():
    return Picture(line=LINE)


@cache
def enlarged(picture):
    """A picture drawn in screen pixels, in the units of a character's skeleton."""
    return Picture().place(picture, scale=1 / SHOWN_AT)


@dataclass(frozen=True)
class View:
    """`yaw` is 0 facing the player and 180 facing away. Features `turn` less, so that a profile keeps its face.

    `heading` is where the enemy walks on the screen. `flanks` places the limbs on the right (LEAD) and left (REAR) of
    the picture as (share of the half width, depth), a positive depth being farther away.
    """
    number: int
    yaw: float
    turn: float
    heading: float
    flanks: tuple

    @property
    def sideways(self):
        return math.sin(math.radians(self.yaw))

    @property
    def frontal(self):
        return math.cos(math.radians(self.yaw))

    @property
    def from_behind(self):
        return self.yaw > 90

    def flank(self, side, half_width):
        share, depth = self.flanks[side == REAR]
        return share * half_width, depth * half_width

    def around(self, angle, radius):
        """A spot on a round body, `angle` from its nose: its x, and how squarely it faces the player."""
        radians = math.radians(self.turn + angle)
        return radius * math.sin(radians), math.cos(radians)

    def spots(self, count, radius, offset=0):
        """`around` for the visible ones of evenly spread spots, with their numbers."""
        spread = ((index, *self.around(offset + 360 * index / count, radius)) for index in range(count))
        return [spot for spot in spread if spot[2] > 0.08]

    def project(self, side, out, forward, up):
        return side * out * abs(self.frontal) + forward * self.sideways, up - forward * self.frontal * FORESHORTENING


VIEWS = (
    View(1, 0, 0, -90, ((1, 0), (-1, 0))),
    View(2, 42, 25, -45, ((0.92, 0.1), (-0.8, -0.1))),
    View(3, 82, 48, 0, ((0.85, 0.14), (-0.3, -0.14))),
    View(4, 135, 146, 45, ((0.78, -0.1), (-0.9, 0.1))),
    View(5, 180, 180, 90, ((1, 0), (-1, 0))),
)

# Eyes and mouth; None keeps the character's own.
EXPRESSIONS = {
    "calm": (None, None), "blink": ("shut", None), "fierce": ("angry", "shout"), "strain": ("hurt", "teeth"),
    "scared": ("wide", "shout"), "uh-oh": ("wide", "wobble"), "glee": ("happy", "grin"), "dizzy": ("dizzy", "wobble"),
    "dead": ("dead", "tongue"),
}


@dataclass
class Face:
    """Features on a head of half width `radius`. `eyes` are (angle from the nose, size); `trim` draws over them."""
    y: float
    radius: float
    eyes: tuple
    mouth_y: float = 0
    mouth_width: float = 0
    eye_mood: str = "angry"
    mouth_mood: str = "fangs"
    iris: str = None
    brows: str = INK
    trim: object = None
    snout: float = 0.82             # how far the mouth stands out, in radii

    def draw(self, view, expression):
        eye_mood, mouth_mood = EXPRESSIONS[expression]
        picture = sketch()
        for angle, size in self.eyes:
            self.draw_eye(picture, view, angle, size, eye_mood or self.eye_mood)
        x, facing = view.around(0, self.radius * self.snout)
        if self.mouth_width:
            lips = mouth(sketch(), 0, self.mouth_y, self.mouth_width, mouth_mood or self.mouth_mood)
            picture.place(lips, (x, 0), (0.3 + 0.7 * facing, 1))
        return picture.place(self.trim, (x, 0), (0.3 + 0.7 * facing, 1)) if self.trim else picture

    def draw_eye(self, picture, view, angle, size, mood):
        x, facing = view.around(angle, self.radius * 0.9)
        side, narrow = -1 if angle < 0 or (not angle and view.turn) else 1, 0.88 * (0.45 + 0.55 * facing)
        eye(picture, x, self.y, size, mood, self.iris, (0.32 * view.sideways - 0.1 * side * bool(angle), -0.1), side,
            narrow)
        if self.brows and mood in ("angry", "wide"):
            lift, slant = (0.72, 0.62) if mood == "angry" else (1.4, -0.4)
            brow(picture, x, self.y + size * lift, size * narrow * 2.3, slant, side, self.brows, size * 0.4)
