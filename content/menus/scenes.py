"""What illustrations are put together from: the cast, the maps' props, skies and grounds."""

import functools
import random

from cast import portraits
from cast.portraits import DORO, GORM, PIM, TEVO, TIKK, VELNA
from effects.pictures import cloud
from enemies.roster import enemy_picture
from kit import *
from places import buildings, nature
from places.things import CELL, Plot

from .style import vertical

FINE_LINE = 3.2  # for a figure shown at full size or larger

DAY = "#4FB0F7", "#A9E2FF", "#E9FAFF"
DAWN = "#7FB6F2", "#FFD1C2", "#FFF0B8"
SUNSET = "#7B5BC8", "#FF8E7A", "#FFD27A"
STORM = "#2F2558", "#74489E", "#E0709A"
MIDNIGHT = "#1B2450", "#35478C", "#6C7FC4"

LAWN, PAVING, ROAD, SAND, WATER, EARTH = "#8FD06A", "#E6D5B8", "#8F93AE", "#F3DFA6", "#5EBDEB", "#C99B66"

hero = functools.cache(portraits.hero)
friend = functools.cache(portraits.partner)
head = functools.cache(portraits.head)
foe = functools.cache(enemy_picture)
GUMMY, JELLY, CUPCAKE, CHERRY, MELON, CATAPULT, FRIES, SAUSAGE, OVERLORD, LAST_FORM = range(1, 11)


@functools.cache
def prop(kind, variant=0, line=3):
    """One of the maps' props, standing on the origin."""
    width, height = (cells * CELL for cells in kind.cells)
    drawn = Picture(line=line)
    kind.paint(drawn, Plot(width, height, variant))
    return Picture().place(drawn, (-width / 2, -max(drawn.visible_bounds()[1], 0)))


@functools.cache
def tree(colour=nature.SUMMER[0], kind=nature.broadleaf, line=3):
    p = Picture(line=line)
    kind(p, 0, 0, 1, colour)
    return p


def pine():
    return tree(nature.DUSK[0], nature.conifer)


@functools.cache
def saucer():
    """The Overlord's ship in flight, about its middle."""
    ship = Picture()
    with ship.clip(rect(-300, 112, 600, 400) | ellipse(0, 150, 260, 68)):
        ship.place(prop(buildings.burger_saucer, line=4))
    return Picture().place(ship, (0, -180))


def arrange(p, things):
    """Draws (picture, x, y, scale) in order. A negative scale faces left; a fifth number is a turn."""
    for picture, x, y, scale, *turn in things:
        p.place(picture, (x, y), (scale, abs(scale)), *turn)
    return p


def soft_cloud(width, colour=WHITE):
    lumps = (-0.34, 0.02, 0.16), (-0.12, 0.1, 0.22), (0.14, 0.06, 0.19), (0.35, 0, 0.14)
    shape = union(circle(x * width, y * width, radius * width)
                  for x, y, radius in lumps) & rect(-width, -width * 0.08, 2 * width, width)
    return Picture().draw(shape, colour, mix(colour, "#8FB8F0", 0.3), False, 0, depth=width * 0.05)


def skyline(p, left, right, base, height, colour, windows, seed=1):
    """Far towers in one colour, with some windows lit."""
    chance, x, unit = random.Random(seed), left, height / 10
    while x < right:
        width, top = chance.uniform(2.4, 4) * unit, chance.uniform(0.45, 1) * height
        p.fill(rect(x, base, width + 1, top, unit * 0.3), colour)
        if chance.random() < 0.4:
            p.fill(polygon((x + unit / 2, base + top - 1), (x + width / 2, base + top + unit * 1.4),
                           (x + width - unit / 2, base + top - 1)), colour)
        for floor in range(1, int(top / unit / 1.3)):
            for share in 0.3, 0.7:
                if chance.random() < 0.6:
                    p.fill(box(x + width * share, base + floor * unit * 1.3, unit * 0.5, unit * 0.65), windows)
        x += width
    return p


def hills(p, width, base, height, colour, seed=1):
    chance = random.Random(seed)
    crests = [(width * (step / 5 - 0.1), base + height * chance.uniform(*((0.75, 1) if step % 2 else (0.25, 0.5))))
              for step in range(7)]
    shape = blob((crests[0][0], 0, 0), *crests, (crests[-1][0], 0, 0))
    return p.fill(shape, linear((0, base + height), (0, base), light(colour, 0.25), colour))


def ground(p, area, colour, seed=1):
    """Level ground, paler in the distance and freckled."""
    chance = random.Random(seed)
    left, bottom, right, top = area.bounds
    p.fill(area, vertical(area, light(colour, 0.25), shade(colour, 0.3)))
    for _ in range(int((right - left) * (top - bottom) / 900)):
        size = chance.uniform(3, 8)
        p.fill(ellipse(chance.uniform(left, right), chance.uniform(bottom, top - 6), size, size * 0.3),
               alpha(chance.choice((WHITE, shade(colour, 1.5))), 0.3))
    return p


def puff_of_dust(radius):
    return Picture().draw(cloud(radius), WHITE, line=0)
