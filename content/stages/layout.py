"""Reads a map's grid: what ground each cell has, what stands on it, and where the marks are."""

import random
from collections import Counter, defaultdict
from typing import NamedTuple

from places.things import BIN_TYPE, DOOR_TYPE, Plot, Prop, Terrain

from .floor import Floor
from .geometry import CELL, Point, Rect, StageError

START, CHEST = "@", "$"
MARKS = START + "0123456789"
ROAMERS = {"g": "gummy", "j": "jelly"}
SCENERY_HEADROOM = 50  # the top of a scenery's box, which stops nobody
SIDES = {"N": (0, -1), "E": (1, 0), "S": (0, 1), "W": (-1, 0)}


class Placed(NamedTuple):
    """A prop or scenery on its plot, whose top left cell is at `column`, `row`."""
    thing: object
    column: int
    row: int
    plot: Plot

    @property
    def rect(self):
        return Rect(self.column * CELL, self.row * CELL, self.plot.width, self.plot.height)

    @property
    def foot(self):
        return Point(self.rect.centre.x, self.rect.bottom - self.thing.foot)

    def walls(self):
        return [Rect(self.rect.x + left, self.rect.bottom - bottom - height, width, height)
                for left, bottom, width, height in (self.thing.wall(self.plot) if self.thing.wall else ())]


class Layout:
    def __init__(self, rows, legend, seed):
        for number, row in enumerate(rows, 1):
            if len(row) != len(rows[0]):
                raise StageError(f"grid row {number} has {len(row)} cells, not {len(rows[0])}")
        self.legend = legend
        self.columns, self.rows = len(rows[0]), len(rows)
        self.bounds = Rect(0, 0, self.columns * CELL, self.rows * CELL)
        self.glyphs = {(column, row): glyph for row, text in enumerate(rows) for column, glyph in enumerate(text)}
        self.spots = defaultdict(list)  # the centres of the cells of each mark, chest and roamer
        self.props, self.scenery = [], []
        self._chance = random.Random(seed)
        self._place_things()
        self.ground = {cell: self._ground_at(cell) for cell in self.glyphs}
        self._strew_litter()
        self.floor = Floor(self.bounds, self._walls(), self._obstacles(), self.mark(START))

    def mark(self, glyph):
        if len(self.spots[glyph]) != 1:
            raise StageError(f"the grid must have exactly one '{glyph}'")
        return self.spots[glyph][0]

    def _place_things(self):
        taken, counts = set(), Counter()
        for (column, row), glyph in self.glyphs.items():
            thing = self.legend.get(glyph)
            if glyph in MARKS + CHEST or glyph in ROAMERS:
                self.spots[glyph].append(Point((column + 0.5) * CELL, (row + 0.5) * CELL))
                self._continue_marking(column, row)
            elif thing is None:
                raise StageError(f"this place has no '{glyph}' (grid row {row + 1})")
            elif not isinstance(thing, Terrain) and (column, row) not in taken:
                width, height = self._plot_size(column, row, thing, taken)
                taken |= {(column + x, row + y) for x in range(width) for y in range(height)}
                # Large things take turns and small ones are drawn by lot; either way no two in a row are alike.
                variants = thing.variants if isinstance(thing, Prop) else len(thing.animations)
                counts[glyph] += 1 if thing.cells[0] > 1 and glyph in counts else self._chance.randrange(1,
                                                                                                         max(2,
                                                                                                             variants))
                plot = Plot(width * CELL, height * CELL, counts[glyph] % variants, self._joins(column, row, thing))
                (self.props if isinstance(thing, Prop) else self.scenery).append(Placed(thing, column, row, plot))

    def _continue_marking(self, column, row):
        """A line painted on the ground runs on beneath a mark."""
        for dx, dy in (SIDES["E"], SIDES["S"]):
            before, after = (self.legend.get(self.glyphs.get((column + way * dx, row + way * dy))) for way in (-1, 1))
            if before is after and isinstance(before, Prop) and before.on and not before.wall:
                return self.props.append(Placed(before, column, row, Plot(CELL, CELL)))

    def _plot_size(self, column, row, thing, taken):
        def fits(x, y):
            return self.glyphs.get((x, y)) == self.glyphs[column, row] and (x, y) not in taken

        def extent(available, wanted):
            if getattr(thing, "filler", False):
                return min(available, wanted)
            if available < wanted:
                raise StageError(f"'{self.glyphs[column, row]}' in grid row {row + 1}, column {column + 1} "
                                 f"needs {thing.cells[0]} by {thing.cells[1]} cells")
            return available if getattr(thing, "stretch", False) and available < 2 * wanted else wanted

        width = extent(next(x for x in range(self.columns + 1) if not fits(column + x, row)), thing.cells[0])
        rows = next(y for y in range(self.rows + 1) if not all(fits(column + x, row + y) for x in range(width)))
        return width, extent(rows, thing.cells[1])

    def _joins(self, column, row, thing):
        def beyond(dx, dy):
            return column + (thing.cells[0] if dx > 0 else dx), row + dy

        partners = getattr(thing, "joins", "")
        return "".join(side for side, (dx, dy) in SIDES.items()
                       if partners and self.glyphs.get(beyond(dx, dy), partners[0]) in partners)

    def _own_ground(self, cell):
        thing = self.legend.get(self.glyphs[cell])
        return thing if isinstance(thing, Terrain) else self.legend.get(getattr(thing, "on", None))

    def _ground_at(self, cell):
        """A cell that does not say what its ground is takes the open ground that is nearest on most sides."""
        if own := self._own_ground(cell):
            return own
        votes = Counter()
        for dx, dy in SIDES.values():
            for distance in range(1, 9):
                other = cell[0] + dx * distance, cell[1] + dy * distance
                if other in self.glyphs and (ground := self._own_ground(other)):
                    if not ground.solid and not getattr(self.legend[self.glyphs[other]], "wall", None):
                        votes[ground] += (1.2 if dx else 1) / distance
                    break
        return max(votes or [self.legend["."]], key=votes.get)

    def _strew_litter(self):
        for (column, row), glyph in self.glyphs.items():
            ground = self.ground[column, row]
            if self.legend.get(glyph) is ground and ground.litter and self._chance.random() < ground.littered:
                plot = Plot(CELL, CELL, self._chance.randrange(ground.litter.variants))
                self.props.append(Placed(ground.litter, column, row, plot))

    def _walls(self):
        water = [Rect(x * CELL, y * CELL, CELL, CELL) for (x, y), ground in self.ground.items() if ground.solid]
        return water + [wall for placed in self.props for wall in placed.walls()]

    def _obstacles(self):
        boxes = [(placed.foot, placed.thing.size[0], placed.thing.size[1] - SCENERY_HEADROOM)
                 for placed in self.scenery if placed.thing.type not in (BIN_TYPE, DOOR_TYPE)]
        return [Rect(foot.x - width / 2, foot.y - depth, width, depth) for foot, width, depth in boxes]
