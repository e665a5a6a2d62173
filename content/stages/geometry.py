"""Map geometry, in pixels from the map's top left corner with y downward."""

from typing import NamedTuple

TILE = 64
CELL = 2 * TILE  # one character of a layout's grid
SCREEN_WIDTH, SCREEN_HEIGHT = 1280, 720
HIDDEN_BORDER = 20  # the camera never shows this much of the map's edge


class StageError(Exception):
    """A stage's source cannot be read, or breaks a rule of the battle."""


class Point(NamedTuple):
    x: float
    y: float

    def moved(self, dx, dy):
        return Point(self.x + dx, self.y + dy)


class Rect(NamedTuple):
    x: float
    y: float
    width: float
    height: float

    @classmethod
    def around(cls, centre, width, height):
        return cls(centre.x - width / 2, centre.y - height / 2, width, height)

    @property
    def right(self):
        return self.x + self.width

    @property
    def bottom(self):
        return self.y + self.height

    @property
    def centre(self):
        return Point(self.x + self.width / 2, self.y + self.height / 2)

    def moved(self, dx, dy):
        return Rect(self.x + dx, self.y + dy, self.width, self.height)

    def inset(self, dx, dy):
        return Rect(self.x + dx, self.y + dy, self.width - 2 * dx, self.height - 2 * dy)

    def holds(self, point):
        return self.x <= point.x <= self.right and self.y <= point.y <= self.bottom

    def encloses(self, other):
        return self.holds(Point(other.x, other.y)) and self.holds(Point(other.right, other.bottom))

    def nearest(self, point):
        return Point(min(max(point.x, self.x), self.right), min(max(point.y, self.y), self.bottom))

    def pushed_into(self, bounds):
        """The nearest rectangle of this size that lies inside `bounds`."""
        corners = Rect(bounds.x, bounds.y, bounds.width - self.width, bounds.height - self.height)
        return Rect(*corners.nearest(Point(self.x, self.y)), self.width, self.height)
