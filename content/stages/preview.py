"""Draws whole maps, with their props and what the script puts on them. From content/:

    /usr/bin/python3 -m stages.preview --out /tmp/maps [--scale 0.4] [--plan] [NAME...]
"""

import argparse
import sys
from pathlib import Path

from PIL import Image, ImageDraw

from .geometry import TILE, StageError
from .sources import load, map_names
from .tiles import as_image, tall_props, tile_layers

OUTLINES = {"Collision": "#00000080", "Battle Zone": "red", "Born Point": "orange", "Trigger": "lime",
            "MapPoint": "blue"}
DOTS = {"Hero": "blue", "Enemies": "red", "Special Object": "magenta", "Treasurebox": "gold",
        "Animation Object": "gray"}


def picture(stage):
    image = Image.new("RGBA", (stage.layout.bounds.width, stage.layout.bounds.height))
    layers = tile_layers(stage.layout)
    foreground = layers.pop("Foreground", {})

    def lay(tiles):
        for (column, row), tile in tiles.items():
            image.alpha_composite(as_image(tile), (column * TILE, row * TILE))

    for tiles in layers.values():
        lay(tiles)
    for _, prop, rect in sorted(tall_props(stage.layout), key=lambda tall: tall[2].y):
        image.alpha_composite(prop, (round(rect.x), round(rect.y - rect.height)))
    lay(foreground)
    return image.convert("RGB")


def draw_plan(image, stage, groups):
    pen = ImageDraw.Draw(image, "RGBA")
    for group in groups:
        for item in stage.groups[group]:
            if group in OUTLINES:
                pen.rectangle((item.rect.x, item.rect.y, item.rect.right, item.rect.bottom), outline=OUTLINES[group],
                              width=4)
            else:
                pen.ellipse((*item.foot.moved(-28, -70), *item.foot.moved(28, 0)), DOTS[group], "black", 3)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("names", nargs="*", help="only the maps whose name holds one of these")
    parser.add_argument("--out", type=Path, required=True)
    parser.add_argument("--scale", type=float, default=0.4)
    parser.add_argument("--plan", action="store_true", help="also outline the walls, zones and triggers")
    options = parser.parse_args()
    options.out.mkdir(parents=True, exist_ok=True)
    failed = False
    for name in (name for name in map_names() if any(part in name for part in options.names or [""])):
        try:
            stage = load(name)
        except StageError as error:
            print(error, file=sys.stderr)
            failed = True
            continue
        image = picture(stage)
        draw_plan(image, stage, [*DOTS, *OUTLINES] if options.plan else DOTS)
        size = [round(side * options.scale) for side in image.size]
        image.resize(size, Image.BOX).save(options.out / f"{name.partition('/')[2]}.png", compress_level=1)
    return failed


if __name__ == "__main__":
    sys.exit(main())
