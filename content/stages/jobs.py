"""What the stages put into the assets."""

from kit import job
from places.legends import LEGENDS

from . import dialog, tmx
from .sources import load, map_names
from .stage import ON
from .tiles import MOST_TILES, TileSet, tall_props, tile_layers


def all_map_names():
    return " ".join(map_names())


def write_tile_set(out, folder, tile_set):
    image = tile_set.image()
    out.png(f"{folder}/{tile_set.name}.png", image)
    out.text(f"{folder}/{tile_set.name}.tsx", tmx.tile_set_file(tile_set, image))


def maps(out, place):
    """A place's maps and the props that they share. Each has its own tiles for what lies flat: few need the same."""
    folder = f"gameScene/map/{place}"
    prop_set, pictures = TileSet(f"{place}_props", 1), {}
    for stage in map(load, map_names(place)):
        for name, image, rect in tall_props(stage.layout):
            pictures[name] = image
            stage.add("Object", rect, {"State": ON, "Animation": f"{place}/props/{name}"})
        ground_set = TileSet(f"{stage.name.partition('/')[2]}_ground", 1 + MOST_TILES)
        out.text(f"gameScene/map/{stage.name}.tmx",
                 tmx.map_file(stage, tile_layers(stage.layout), ground_set, prop_set))
        write_tile_set(out, folder, ground_set)
    for name, image in pictures.items():
        out.png(f"{folder}/props/{name}.png", image)
    write_tile_set(out, folder, prop_set)


for each_place in LEGENDS:
    job(maps, each=[each_place], inputs=[f"stages/maps/{each_place}/*.txt", all_map_names], seconds=4)


@job(inputs=["stages/maps/*/*.txt"], seconds=2)
def story(out):
    stages = [load(name) for name in map_names()]
    numbers = dialog.line_numbers(stages)
    out.json("gameScene/dialog_lines.json", dialog.line_table(numbers))
    for scene in (scene for stage in stages for scene in stage.scenes):
        out.json(f"gameScene/cutscene json/cutscene_{scene.number}.json", scene.document(numbers))
