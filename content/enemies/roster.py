"""All ten enemies by their numbers."""

from .bombs import cherry_bomb, melon_bomb
from .launcher import spoon_catapult
from .overlord import armoured_overlord, burger_overlord
from .snacks import fries_archer, sausage_brawler
from .sweets import cupcake_conjurer, gummy_bear, jelly
from .views import VIEWS

LAUNCHER = 6
ENEMIES = {1: gummy_bear, 2: jelly, 3: cupcake_conjurer, 4: cherry_bomb, 5: melon_bomb, LAUNCHER: spoon_catapult,
           7: fries_archer, 8: sausage_brawler, 9: burger_overlord, 10: armoured_overlord}


def views_of(number):
    return VIEWS[2:3] if number == LAUNCHER else VIEWS


def enemy_picture(number, view=2, action="idle", progress=0, skin=()):
    """An enemy for icons and cards, in skeleton units with its feet on (0, 0). `action` ends an animation's name."""
    rig = ENEMIES[number](VIEWS[view - 1])
    name = next(name for name in rig.animations if name.endswith(action))
    return rig.pose(name, rig.animations[name].duration * progress, skin)
