"""Cuts a place's ground and props into tiles, and lays a map's tile layers out of them."""

import functools
import math
from collections import defaultdict

import numpy as np
from PIL import Image

from kit import Picture
from places.ground import ground_patch

from .geometry import CELL, TILE, Rect, StageError

MARGIN, SPACING = 1, 2
PAGE_SIZE = 2048  # the largest texture that every set-top box takes
COLUMNS = PAGE_SIZE // (TILE + SPACING)
MOST_TILES = COLUMNS * COLUMNS
FLAT_LAYERS = ("Ground1", "Ground2", "Ground3")
STANDING_LAYERS = ("Background", "Background1", "Background2", "Background3")
FAINTEST = 6  # a tile whose pixels are all more transparent than this is left out


def cut(image):
    """(column, row, tile) for each tile of an image that shows something. A tile is its RGBA bytes."""
    pixels = np.asarray(image)
    for row in range(image.height // TILE):
        for column in range(image.width // TILE):
            tile = pixels[row * TILE:(row + 1) * TILE, column * TILE:(column + 1) * TILE]
            if tile[..., 3].max() >= FAINTEST:
                yield column, row, tile.tobytes()


def as_image(tile):
    return Image.frombytes("RGBA", (TILE, TILE), tile)


@functools.cache
def is_opaque(tile):
    return min(tile[3::4]) == 255


@functools.cache
def merged(*tiles):
    return functools.reduce(Image.alpha_composite, map(as_image, tiles)).tobytes()


@functools.cache
def drawing(prop, plot):
    picture = Picture()
    prop.paint(picture, plot)
    return picture


@functools.cache
def prop_tiles(prop, plot):
    """A prop's tiles, counted from the top left tile of its plot."""
    picture = drawing(prop, plot)
    if not picture.steps:
        return []
    left, bottom = (math.floor(edge / TILE) for edge in picture.bounds[:2])
    right, top = (math.ceil(edge / TILE) for edge in picture.bounds[2:])
    image = picture.render(1, (left * TILE, bottom * TILE, right * TILE, top * TILE))
    return [(left + column, plot.height // TILE - top + row, tile) for column, row, tile in cut(image)]


@functools.cache
def ground_tiles(corners):
    return list(cut(ground_patch(corners)))


@functools.cache
def tall_picture(prop, plot):
    """The image of a prop that is sorted by depth, and the bounds that it covers on its plot."""
    return drawing(prop, plot).trimmed(1)


def tall_props(layout):
    """(name, image, rectangle) of each, with the rectangle hanging from the picture's foot as the battle wants it."""
    for placed in layout.props:
        if placed.thing.picture:
            image, (left, bottom, _, _) = tall_picture(placed.thing, placed.plot)
            name = f"{placed.thing.picture}_{placed.plot.variant + 1}"
            yield name, image, Rect(placed.rect.x + left, placed.rect.bottom - bottom, *image.size)


def tile_layers(layout):
    """Each layer's name and its tiles by (column, row). What an opaque tile hides is left out."""
    flat, standing, above = _prop_stacks(layout)
    layers = {name: {} for name in ("Ground", *FLAT_LAYERS, *STANDING_LAYERS, "Foreground")}
    for at, ground in _ground(layout).items():
        stack = [ground, *flat[at], *standing[at]]
        lowest = max(index for index, tile in enumerate(stack) if is_opaque(tile))
        if lowest == 0:
            layers["Ground"][at] = ground
        for names, tiles in ((FLAT_LAYERS, flat[at][max(0, lowest - 1):]),
                             (STANDING_LAYERS, standing[at][max(0, lowest - 1 - len(flat[at])):])):
            if len(tiles) > len(names):
                tiles = [merged(*tiles[:1 - len(names)]), *tiles[1 - len(names):]]
            for name, tile in zip(names, tiles):
                layers[name][at] = tile
        if above[at]:
            layers["Foreground"][at] = merged(*above[at])
    return {name: tiles for name, tiles in layers.items() if tiles}


def _ground(layout):
    """One patch of 2 by 2 tiles is centred on every corner of the grid."""
    def terrain(column, row):
        return layout.ground[min(max(column, 0), layout.columns - 1), min(max(row, 0), layout.rows - 1)]

    tiles = {}
    for row in range(layout.rows + 1):
        for column in range(layout.columns + 1):
            corners = tuple(terrain(column + dx, row + dy) for dy in (-1, 0) for dx in (-1, 0))
            for dx, dy, tile in ground_tiles(corners):
                tiles[2 * column - 1 + dx, 2 * row - 1 + dy] = tile
    return {(x, y): tile for (x, y), tile in tiles.items() if 0 <= x < 2 * layout.columns and 0 <= y < 2 * layout.rows}


def _prop_stacks(layout):
    """The tiles that lie flat, that stand, and that stand in front of somewhere to walk, each from back to front."""
    flat, standing, above = defaultdict(list), defaultdict(list), defaultdict(list)
    for placed in sorted(layout.props, key=lambda placed: (placed.rect.bottom, placed.column)):
        if placed.thing.picture:
            continue
        for dx, dy, tile in prop_tiles(placed.thing, placed.plot):
            at = placed.column * CELL // TILE + dx, placed.row * CELL // TILE + dy
            if not placed.thing.wall:
                flat[at].append(tile)
            elif above[at] or dy < 0 and _can_be_stood_in(layout.floor, at):
                above[at].append(tile)
            else:
                standing[at].append(tile)
    return flat, standing, above


def _can_be_stood_in(floor, at):
    top, left = floor.index(Rect(at[0] * TILE, at[1] * TILE, 0, 0))
    bottom, right = floor.index(Rect((at[0] + 1) * TILE, (at[1] + 1) * TILE, 0, 0))
    return top >= 0 and left >= 0 and not floor.solid[top:bottom, left:right].all()


class TileSet:
    """Numbers the tiles as they are first used."""

    def __init__(self, name, first_gid):
        self.name = name
        self.first_gid = first_gid
        self.indices = {}

    def gid(self, tile):
        return self.first_gid + self.indices.setdefault(tile, len(self.indices))

    def image(self):
        """Each tile's border is repeated once around it, so that scaling never shows a seam."""
        if len(self.indices) > MOST_TILES:
            raise StageError(f"the tile set {self.name} has {len(self.indices)} tiles; {MOST_TILES} fit")
        pitch = TILE + SPACING
        page = np.zeros((math.ceil(len(self.indices) / COLUMNS) * pitch, COLUMNS * pitch, 4), np.uint8)
        for tile, index in self.indices.items():
            row, column = divmod(index, COLUMNS)
            extruded = np.pad(np.asarray(as_image(tile)), ((MARGIN, MARGIN), (MARGIN, MARGIN), (0, 0)), "edge")
            page[row * pitch:(row + 1) * pitch, column * pitch:(column + 1) * pitch] = extruded
        return Image.fromarray(page)
