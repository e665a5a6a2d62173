"""What the stages put into the assets."""

from kit import job
from places.legends import LEGENDS

from . import dialog, tmx
from .sources import load, map_names
from .stage import ON
from .tiles import COLUMNS, TileSet, tall_props, tile_layers


def all_map_names():
    return " ".join(map_names())


def maps(out, place):
    """A place's maps, and the two tile sets and the prop pictures that they share."""
    folder = f"gameScene/map/{place}"
    ground_set, prop_set = TileSet(f"{place}_ground", 1), TileSet(f"{place}_props", 1 + COLUMNS * COLUMNS)
    pictures = {}
    for stage in map(load, map_names(place)):
        for name, image, rect in tall_props(stage.layout):
            pictures[name] = image
            stage.add("Object", rect, {"State": ON, "Animation": f"{place}/props/{name}"})
        out.text(f"gameScene/map/{stage.name}.tmx", tmx.map_file(stage, tile_layers(stage.layout), ground_set, prop_set))
    for name, image in pictures.items():
        out.png(f"{folder}/props/{name}.png", image)
    for tile_set in (ground_set, prop_set) if ground_set.indices else ():
        image = tile_set.image()
        out.png(f"{folder}/{tile_set.name}.png", image)
        out.text(f"{folder}/{tile_set.name}.tsx", tmx.tile_set_file(tile_set, image))


for each_place in LEGENDS:
    job(maps, each=[each_place], inputs=[f"stages/maps/{each_place}/*.txt", all_map_names], seconds=10)


@job(inputs=["stages/maps/*/*.txt"], seconds=4)
def story(out):
    stages = [load(name) for name in map_names()]
    numbers = dialog.line_numbers(stages)
    out.json("gameScene/dialog_lines.json", dialog.line_table(numbers))
    for scene in (scene for stage in stages for scene in stage.scenes):
        out.json(f"gameScene/cutscene json/cutscene_{scene.number}.json", scene.document(numbers))
