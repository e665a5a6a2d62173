"""Finds the maps' source files and compiles them."""

from pathlib import Path

from places.legends import INDOORS, LEGENDS

from . import rules
from .director import Director
from .geometry import StageError
from .layout import Layout
from .stage import Stage

FOLDER = Path(__file__).parent / "maps"
GRID_MARGIN = "  "


def map_names(place="*"):
    """Each is a place and a file name, as the battle knows the map."""
    return sorted(f"{path.parent.name}/{path.stem}" for path in FOLDER.glob(f"{place}/*.txt"))


def load(name):
    return compile_stage(name, (FOLDER / f"{name}.txt").read_text(encoding="utf-8"))


def compile_stage(name, source):
    """A source is comments, then the grid with every row indented, then the script."""
    lines = source.splitlines()
    grid_start = next(number for number, line in enumerate(lines) if line.startswith(GRID_MARGIN))
    grid_end = lines.index("", grid_start)
    place, names, where = name.partition("/")[0], map_names(), name
    try:
        layout = Layout([row.strip() for row in lines[grid_start:grid_end]], LEGENDS[place], seed=name)
        stage = Stage(name, names.index(name) if name in names else len(names), layout, place in INDOORS)
        director = Director(stage)
        for number, line in enumerate(lines[grid_end:], grid_end + 1):
            where = f"{name}, line {number}"
            if line.strip() and not line.startswith("#"):
                director.perform(line.strip())
        where = name
        director.finish()
        rules.check(stage, names)
    except KeyError as error:
        raise StageError(f"{where}: unknown word {error}") from error
    except StageError as error:
        raise StageError(f"{where}: {error}") from None
    return stage
