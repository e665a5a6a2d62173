"""Reads a map's grid: what ground each cell has, what stands on it, and where the marks are."""

import functools
import random
from collections import Counter, defaultdict
from typing import NamedTuple

from places.ground import THICKET
from places.markings import MARKINGS
from places.things import BIN_TYPE, DOOR_TYPE, Plot, Prop, Terrain, whole_plot

from .floor import Floor
from .geometry import CELL, Point, Rect, StageError

START, CHEST = "@", "$"
MARKS = START + "0123456789"
ROAMERS = {"g": "gummy", "j": "jelly"}
SCENERY_HEADROOM = 50  # the top of a scenery's box, which stops nobody
# The cells (across, down) between any two markings, and between two alike, so that a screen seldom shows both.
MARKING_GAP, TWIN_GAP = (2, 1), (8, 4)
SIDES = {"N": (0, -1), "E": (1, 0), "S": (0, 1), "W": (-1, 0)}


def block(column, row, width, height, margin=(0, 0)):
    return {(column + x, row + y) for x in range(-margin[0], width + margin[0])
            for y in range(-margin[1], height + margin[1])}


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
        self._wood_behind_roofs()
        self._strew_litter(self._spread_markings())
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
                taken |= block(column, row, width, height)
                # Large things take turns and small ones are drawn by lot; either way no two in a row are alike.
                variants = thing.variants if isinstance(thing, Prop) else len(thing.animations)
                takes_turns = thing.cells[0] > 1 and glyph in counts
                counts[glyph] += 1 if takes_turns else self._chance.randrange(1, max(2, variants))
                plot = Plot(width * CELL, height * CELL, counts[glyph] % variants, self._joins(column, row, thing))
                (self.props if isinstance(thing, Prop) else self.scenery).append(Placed(thing, column, row, plot))

    def _continue_marking(self, column, row):
        """A line painted on the ground runs on beneath a mark."""
        for dx, dy in (SIDES["E"], SIDES["S"]):
            farther, before, after, beyond = (self.legend.get(self.glyphs.get((column + way * dx, row + way * dy)))
                                              for way in (-2, -1, 1, 2))
            is_line = before is after and before in (farther, beyond)
            if is_line and isinstance(before, Prop) and before.on and not before.wall:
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
        return max(votes, key=votes.get) if votes else self._commonest_ground

    @functools.cached_property
    def _commonest_ground(self):
        grounds = Counter(map(self.legend.get, self.glyphs.values()))
        return max((thing for thing in grounds if isinstance(thing, Terrain) and not thing.solid), key=grounds.get)

    def _wood_behind_roofs(self):
        """Otherwise the paving that a house stands on shows between its sloping roof and the trees."""
        for placed in self.props:
            roof = placed.column, placed.row, placed.plot.width // CELL, placed.plot.height // CELL - 1
            if placed.thing.wall is whole_plot and THICKET in map(self.ground.get, block(*roof, (1, 1))):
                self.ground.update(dict.fromkeys(block(*roof), THICKET))

    def _is_bare(self, cell, ground):
        return self.legend.get(self.glyphs.get(cell)) is ground

    def _spread_markings(self):
        """Lays each ground's markings wherever there is room, the largest first. Gives the cells that they cover."""
        covered, crowded, near_twin, uses = set(), set(), defaultdict(set), Counter()
        for column, row in self._chance.sample(list(self.glyphs), len(self.glyphs)):
            ground = self.ground[column, row]
            for marking in sorted(MARKINGS.get(ground, ()), key=lambda marking: (-marking.cells[1], uses[marking])):
                cells = block(column, row, *marking.cells)
                if cells & crowded or cells & near_twin[marking] or not all(self._is_bare(c, ground) for c in cells):
                    continue
                plot = Plot(*(side * CELL for side in marking.cells), uses[marking] % marking.variants)
                self.props.append(Placed(marking, column, row, plot))
                uses[marking] += 1
                covered |= cells
                crowded |= block(column, row, *marking.cells, MARKING_GAP)
                near_twin[marking] |= block(column, row, *marking.cells, TWIN_GAP)
        return covered

    def _strew_litter(self, covered):
        for (column, row), ground in self.ground.items():
            is_free = self._is_bare((column, row), ground) and (column, row) not in covered
            if is_free and ground.litter and self._chance.random() < ground.littered:
                plot = Plot(CELL, CELL, self._chance.randrange(ground.litter.variants))
                self.props.append(Placed(ground.litter, column, row, plot))

    def _walls(self):
        water = [Rect(x * CELL, y * CELL, CELL, CELL) for (x, y), ground in self.ground.items() if ground.solid]
        return water + [wall for placed in self.props for wall in placed.walls()]

    def _obstacles(self):
        boxes = [(placed.foot, placed.thing.size[0], placed.thing.size[1] - SCENERY_HEADROOM)
                 for placed in self.scenery if placed.thing.type not in (BIN_TYPE, DOOR_TYPE)]
        return [Rect(foot.x - width / 2, foot.y - depth, width, depth) for foot, width, depth in boxes]
