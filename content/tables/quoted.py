"""What pictures quote from the game's code. A job that draws one of these lists `quoted_values` among its inputs."""

import re
from pathlib import Path

SOURCES = Path(__file__).resolve().parents[2] / "src"


def constant(file, name):
    """A whole number, or the seconds of a `framesOf`."""
    return int(re.search(rf"\b{name} = (?:framesOf\()?(\d+)", (SOURCES / file).read_text(encoding="utf-8"))[1])


def achievement_targets():
    """By title, in the order of the ids."""
    table = (SOURCES / "data/achievement_table.cpp").read_text(encoding="utf-8")
    return dict(re.findall(r'\{\d+, gbk\("([^"]+)"\).*?Kind::\w+, \w+, (\d+)', table, re.DOTALL))


REWARD_CHEESE = constant("services/my_vedio_ads.h", "REWARD_CHEESE")
PACK_SIZE = constant("equipment/shop_scene.h", "PACK_SIZE")
STORM_SECONDS = constant("characters/player_rescue.cpp", "kStormFrames")
CHILI_SECONDS = constant("characters/player_rescue.cpp", "kPepperFrames")
def weapon_names():
    """The Chinese names of the weapons, in the order of the ids."""
    table = (SOURCES / "data/content_tables.cpp").read_text(encoding="utf-8")
    names = table[table.index("DataManager::weaponName"):table.index("}};")]
    return re.findall(r'\{"\w+", gbk\("([^"]+)"\)\}', names)


ACHIEVEMENT_TARGETS = achievement_targets()
WEAPON_NAMES = weapon_names()


def quoted_values():
    return repr((REWARD_CHEESE, PACK_SIZE, STORM_SECONDS, CHILI_SECONDS, ACHIEVEMENT_TARGETS, WEAPON_NAMES))
