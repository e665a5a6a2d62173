"""The five views of a character, and the little geometry that turns one drawing into all five.

A character's `side` is 1 for the side that is on the right of the screen when he faces the player, -1 for the other.
"""

import math
from contextlib import contextmanager
from dataclasses import dataclass

from kit import INK, alpha, polygon, stroke
from kit.picture import shaded_side
from kit.shapes import Combined, Contours

BEHIND = 180
GROUND_TILT = 0.4
SURFACE_SHADE = alpha("#3B2470", 0.2)


@dataclass(frozen=True)
class View:
    """`yaw` is how far the figure is turned from the player, and `aim` the direction on screen in which it attacks."""
    number: int
    yaw: float
    aim: float

    @property
    def sin(self):
        return round(math.sin(math.radians(self.yaw)), 6)

    @property
    def cos(self):
        return math.cos(math.radians(self.yaw))

    @property
    def shows_face(self):
        return self.yaw < 90

    @property
    def breadth(self):
        """How much of a left-right distance shows; a profile cheats, so that both ears are seen."""
        return math.copysign(max(abs(self.cos), 0.56), self.cos)

    def x(self, across, forward=0):
        return across * self.breadth + forward * self.sin

    def point(self, across, forward, y):
        """Where a point in the figure's own space is drawn."""
        return self.x(across, forward), y + (across * self.sin * 0.4 - forward * self.cos) * GROUND_TILT

    def heading(self, x, radius, around=0):
        """The angle from the line of sight of what is drawn at x on the front of a cylinder."""
        within = max(-radius, min(radius, x))
        return math.degrees(math.asin(within / radius) + (x - within) / radius) + (self.yaw + around + 180) % 360 - 180

    def spot(self, x, radius, around=0):
        """Where that point shows, and how squarely it faces the player: negative when it is hidden."""
        angle = math.radians(self.heading(x, radius, around))
        return radius * math.sin(angle), math.cos(angle)

    def wrap(self, shape, radius, around=0):
        """A shape drawn on the front of a cylinder, or `around` degrees further round, as this view shows it."""
        if isinstance(shape, Combined):
            return Combined(shape.operator, [self.wrap(member, radius, around) for member in shape.members])

        def project(x, y):
            return radius * math.sin(math.radians(max(-90, min(90, self.heading(x, radius, around))))), y
        return Contours([[project(*point) for point in subdivided(contour)] for contour in shape.contours], shape.swell)


def subdivided(contour):
    for start, end in zip(contour, contour[1:] + contour[:1]):
        pieces = 1 + int(abs(end[0] - start[0]) / 5)
        for piece in range(pieces):
            yield start[0] + (end[0] - start[0]) * piece / pieces, start[1] + (end[1] - start[1]) * piece / pieces


FRONT, FRONT_SIDE, SIDE, BACK_SIDE, BACK = VIEWS = (
    View(1, 0, -90), View(2, 30, -42), View(3, 72, 0), View(4, 132, 42), View(5, 180, 90))


class Surface:
    """Paints on something round. Shapes are given as they look from the front."""

    def __init__(self, picture, view, radius):
        self.picture = picture
        self.view = view
        self.radius = radius

    def patch(self, shape, colour, around=0, edge=False):
        wrapped = self.view.wrap(shape, self.radius, around)
        if wrapped.size[0] > 1:
            self.picture.flat(wrapped, colour, line=self.picture.line_width * 0.55 if edge else 0)
        return self

    def pen(self, points, colour=INK, width=3.5, around=0):
        return self.patch(stroke(points, width), colour, around)

    def repeat(self, shape, colour, times, start=0):
        for index in range(times):
            self.patch(shape, colour, start + 360 * index / times)
        return self

    def band(self, y, height, colour, edge=False, sag=6):
        """A stripe all the way round, upward from y."""
        xs = [self.radius * (step / 5 - 1) * 1.1 for step in range(11)]
        lower = [(x, y - sag * (0.5 - (x / self.radius) ** 2)) for x in xs]
        stripe = polygon(*lower, *((x, level + height) for x, level in reversed(lower)))
        self.picture.flat(stripe, colour, line=self.picture.line_width * 0.55 if edge else 0)
        return self


@contextmanager
def surface(picture, view, shape, colour, radius=None, depth=None):
    """Draws a shape in the house look; what the `with` block paints lies on it and turns with the view."""
    depth = depth or min(shape.size) * 0.12
    picture.draw(shape, colour, shade=False, depth=depth)
    with picture.clip(shape):
        yield Surface(picture, view, radius or max(-shape.bounds[0], shape.bounds[2]) + 3)
    picture.fill(shaded_side(shape, depth), SURFACE_SHADE)
