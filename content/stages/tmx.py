"""Writes maps and tile sets in Tiled's formats."""

import base64
import zlib
from xml.etree import ElementTree

import numpy as np

from .geometry import TILE
from .tiles import COLUMNS, FLAT_LAYERS, MARGIN, SPACING


def _element(parent, tag, **attributes):
    attributes = {name: str(value) for name, value in attributes.items()}
    return ElementTree.Element(tag, attributes) if parent is None else ElementTree.SubElement(parent, tag, attributes)


def _text(root):
    ElementTree.indent(root, " ")
    return '<?xml version="1.0" encoding="UTF-8"?>\n' + ElementTree.tostring(root, encoding="unicode") + "\n"


def tile_set_file(tile_set, image):
    root = _element(None, "tileset", version="1.8", name=tile_set.name, tilewidth=TILE, tileheight=TILE,
                    spacing=SPACING,
                    margin=MARGIN, tilecount=COLUMNS * (image.height // (TILE + SPACING)), columns=COLUMNS)
    _element(root, "image", source=f"{tile_set.name}.png", width=image.width, height=image.height)
    return _text(root)


def map_file(stage, layers, ground_set, prop_set):
    columns, rows = stage.layout.bounds.width // TILE, stage.layout.bounds.height // TILE
    root = _element(None, "map", version="1.8", orientation="orthogonal", renderorder="right-down", width=columns,
                    height=rows, tilewidth=TILE, tileheight=TILE)
    for tile_set in (prop_set, ground_set):
        _element(root, "tileset", firstgid=tile_set.first_gid, source=f"{tile_set.name}.tsx")
    for name, tiles in layers.items():
        gids = np.zeros((rows, columns), "<u4")
        for (column, row), tile in tiles.items():
            gids[row, column] = (ground_set if name in ("Ground", *FLAT_LAYERS) else prop_set).gid(tile)
        data = _element(_element(root, "layer", name=name, width=columns, height=rows), "data", encoding="base64",
                        compression="zlib")
        data.text = base64.b64encode(zlib.compress(gids.tobytes())).decode()
    for name, objects in stage.groups.items():
        if objects:
            _write_group(_element(root, "objectgroup", name=name), objects)
    return _text(root)


def _write_group(group, objects):
    for item in objects:
        sides = {side: round(value) for side, value in item.rect._asdict().items()}
        properties = _element(_element(group, "object", id=item.id, **sides), "properties")
        for name, value in item.properties.items():
            typed = {"value": value} if isinstance(value, str) else {"type": "int", "value": int(value)}
            _element(properties, "property", name=name, **typed)
