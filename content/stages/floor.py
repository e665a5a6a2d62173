"""Where a map can be walked: its walls on a fine raster, and what the hero can reach between them."""

import math

import numpy as np

from .geometry import Point, Rect

STEP = 16
# The hero's 78x28 feet and some slack, in raster steps to either side of his position.
FEET = (3, 2)


def _grown(mask, steps):
    """`mask` widened by (x, y) steps on every side."""
    for axis, reach in ((1, steps[0]), (0, steps[1])):
        padded = np.pad(mask, [(reach, reach) if a == axis else (0, 0) for a in (0, 1)])
        mask = np.lib.stride_tricks.sliding_window_view(padded, 2 * reach + 1, axis).any(-1)
    return mask


def _flooded(free, row, column):
    width = free.shape[1] + 2
    unseen = np.pad(free, 1).ravel().tolist()
    front = [(row + 1) * width + column + 1]
    while front:
        at = front.pop()
        if unseen[at]:
            unseen[at] = False
            front += (at - 1, at + 1, at - width, at + width)
    return free & ~np.array(unseen).reshape(-1, width)[1:-1, 1:-1]


class Floor:
    def __init__(self, bounds, walls, obstacles, start):
        """`obstacles` stop the hero as walls do, but are the battle's own scenery."""
        self.shape = (bounds.height // STEP, bounds.width // STEP)
        self.solid = self.mask(*walls)
        self.free = ~_grown(self.solid | self.mask(*obstacles), FEET)
        self.reached = self.reach(start)
        # Corners that the hero cannot get into are walled up, so that no enemy appears in them.
        open_ground = _flooded(~_grown(self.solid, FEET), *self.index(start))
        self.solid |= ~_grown(open_ground, FEET)

    @staticmethod
    def index(point):
        return int(point.y // STEP), int(point.x // STEP)

    def mask(self, *rects):
        mask = np.zeros(self.shape, bool)
        for rect in rects:
            top, left = (max(0, round(edge / STEP)) for edge in (rect.y, rect.x))
            mask[top:math.ceil(rect.bottom / STEP), left:math.ceil(rect.right / STEP)] = True
        return mask

    def reach(self, start, within=None):
        """Every position that the hero can walk to from `start`, optionally without leaving a rectangle."""
        return _flooded(self.free & self.mask(within) if within else self.free, *self.index(start))

    def can_reach(self, point):
        row, column = self.index(point)
        return 0 <= row < self.shape[0] and 0 <= column < self.shape[1] and bool(self.reached[row, column])

    @staticmethod
    def first(mask):
        """The first point that a mask holds, if any."""
        return Point(*(np.argwhere(mask)[0, ::-1] * STEP).tolist()) if mask.any() else None

    def nearest_reached(self, point):
        if self.can_reach(point):
            return point
        places = (np.argwhere(self.reached)[:, ::-1] + 0.5) * STEP
        return Point(*places[((places - point) ** 2).sum(1).argmin()].tolist())

    def walls(self):
        """The solid ground as few, large rectangles."""
        left, walls = self.solid.copy(), []
        for row, column in np.argwhere(self.solid).tolist():
            if not left[row, column]:
                continue
            width = int(np.append(left[row, column:], False).argmin())
            height = int(np.append(left[row:, column:column + width].all(1), False).argmin())
            left[row:row + height, column:column + width] = False
            walls.append(Rect(column * STEP, row * STEP, width * STEP, height * STEP))
        return walls
