"""The small change of a fight. Each is drawn about (0, 0), in screen pixels."""

import math
import random
from functools import cache

from kit import *
from kit.palette import CREAM, GOLD, ORANGE, SKY, TOMATO, YELLOW

SMOKE = "#CFC8DC"
ICE = "#B8ECFF"
RAY = "#8DFFB0"
BUTTER = "#FFE37A"
BLAST_RADIUS = 90


def cloud(radius, lobes=7, seed=1, squash=1):
    """A shape: a ring of round lobes."""
    chance = random.Random(seed)
    puffs = [circle(0, 0, radius * 0.62 * squash)]
    for lobe in range(lobes):
        size = radius * chance.uniform(2.3, 3.2) / lobes
        x, y = polar(radius - size, 360 * (lobe + chance.uniform(-0.15, 0.15)) / lobes)
        puffs.append(circle(x, y * squash, size))
    return union(puffs)


def splash(radius, arms=7, seed=1):
    """A shape: something wet that has hit a wall."""
    chance = random.Random(seed)
    points = []
    for arm in range(arms):
        angle, step, reach = 360 * arm / arms, 360 / arms, radius * chance.uniform(0.72, 1)
        points += [polar(reach * 0.92, angle - step * 0.2), polar(reach, angle + step * 0.15),
                   polar(radius * 0.52, angle + step * 0.5)]
    return blob(*points)


def jagged(radius, points=9, seed=1, inner=0.55):
    """A shape: a comic-book bang."""
    chance = random.Random(seed)
    radii = [radius * (inner if index % 2 else chance.uniform(0.78, 1)) for index in range(points * 2)]
    return polygon(*(polar(reach, 180 * index / points) for index, reach in enumerate(radii)), round=radius * 0.04)


def teardrop(x, y, radius, length=2.2, turn=0):
    """A shape that flies towards `turn` with its tail behind it."""
    return blob((radius, 0), (0, radius), (-radius * length, 0, 0), (0, -radius)).turned(turn, (0, 0)).moved(x, y)


@cache
def puff(colour=WHITE, radius=20, seed=1):
    return Picture().draw(cloud(radius, seed=seed), colour, light=False, line=1.5, ink=shade(colour, 3))


@cache
def splat(colour, radius=22, seed=1):
    return Picture().draw(splash(radius, seed=seed), colour, line=1.6, depth=radius * 0.16)


@cache
def bang(colour=YELLOW, radius=22, core=WHITE):
    picture = Picture().flat(jagged(radius), colour, line=1.6, ink=shade(colour, 3))
    return picture.fill(jagged(radius * 0.58, 7, 2), core)


@cache
def droplet(colour, radius=4.5):
    return Picture().flat(teardrop(0, 0, radius), colour, line=1.4).gloss(0, radius * 0.3, radius * 0.45, 0)


@cache
def crumb(colour, radius=5):
    return Picture().draw(jagged(radius * 1.2, 3, 4, 0.75), colour, light=False, line=1.4)


@cache
def twinkle(colour=WHITE, radius=10):
    return Picture().fill(star(0, 0, radius, radius * 0.28, 4), colour).fill(circle(0, 0, radius * 0.2), WHITE)


@cache
def little_star(colour=GOLD, radius=9):
    return Picture().draw(star(0, 0, radius, radius * 0.52, round=radius * 0.25), colour, light=False, line=1.6)


@cache
def hoop(colour=WHITE, radius=40, width=5, squash=1):
    return Picture().fill(ellipse(0, 0, radius, radius * squash)
                          - ellipse(0, 0, radius - width, (radius - width) * squash), colour)


@cache
def ripple(colour, radius, squash):
    """The near half of a ring on the ground, which can be drawn over whatever stands in it."""
    return Picture().line(arc(0, 0, (radius, radius * squash), 165, 375), colour, (1, radius / 8, 1))


@cache
def swoosh(colour=WHITE, radius=36):
    """The trace of a blow towards the right."""
    crescent = ellipse(-radius * 0.6, 0, radius * 0.9, radius) - ellipse(-radius * 1.05, 0, radius, radius * 1.08)
    return Picture().fill(crescent, linear((-radius * 0.8, 0), (0, 0), alpha(colour, 0), colour))


@cache
def streak(colour, length=46, width=12):
    """The tail of something that flies to the right."""
    tail = blob((0, width / 2), (-length, 0, 0), (0, -width / 2), (width / 2, 0))
    return Picture().fill(tail, linear((-length, 0), (0, 0), alpha(colour, 0.1), alpha(colour, 0.95)))


@cache
def sweat():
    return Picture().flat(teardrop(0, 0, 4, turn=-90), SKY, line=1.4)


@cache
def blast_frames(outer=ORANGE, inner=YELLOW):
    """A flash, a fireball, the fireball breaking up, and its smoke."""
    radius = BLAST_RADIUS
    flash = Picture().flat(jagged(radius, 11), inner, ink=outer).fill(jagged(radius * 0.66, 9, 3), WHITE)
    rim = cloud(radius, 11, 2) | circle(0, 0, radius * 0.9)
    ball, torn, smoke = Picture().flat(rim, shade(outer, 0.7)), Picture(), Picture()
    for lobe in range(9):
        angle, size = lobe * 40 + 5, 1 + 0.22 * math.sin(lobe * 2.4)
        ball.draw(circle(*polar(radius * 0.56, angle), radius * 0.27 * size), outer, light=mix(outer, inner), line=0)
        torn.place(puff(mix(outer, inner, lobe % 3 * 0.3), radius * 0.32, lobe), polar(radius * 0.7, angle), size)
        smoke.place(puff(SMOKE, radius * 0.2, lobe), polar(radius * 0.82, angle), size)
    ball.draw(cloud(radius * 0.62, 8, 5), inner, mix(outer, inner, 0.6), False, 0)
    ball.fill(jagged(radius * 0.42, 8, 3), CREAM)
    return flash, ball, torn, smoke


def tongue_of_flame(width, height, lean=0):
    """A shape that stands on (0, 0)."""
    unit = ((0, -0.08), (0.46, 0.12), (0.48, 0.42), (0.36, 0.7, 0), (0.22, 0.56), (0.02, 1, 0), (-0.24, 0.62),
            (-0.4, 0.72, 0), (-0.5, 0.3), (-0.38, 0.04))
    return blob(*((u * width + lean * v * v, v * height, *sharp) for u, v, *sharp in unit))


@cache
def flame(width=26, height=42, outer=TOMATO):
    picture = Picture().flat(tongue_of_flame(width, height), outer, line=1.5, ink=shade(outer, 3))
    picture.fill(tongue_of_flame(width * 0.72, height * 0.72), ORANGE)
    return picture.fill(tongue_of_flame(width * 0.44, height * 0.45), YELLOW)


@cache
def fire_plume(length):
    """Fire that spreads from (0, 0) to the right."""
    picture = Picture()
    billows = union(circle(length * u, length * v, length * r)
                    for u, v, r in ((0.5, 0.05, 0.1), (0.56, -0.06, 0.1), (0.72, 0.11, 0.12), (0.76, -0.1, 0.13),
                                    (0.87, 0.02, 0.13)))
    plume = billows | capsule((0, 0), (length * 0.66, 0), (length * 0.04, length * 0.32))
    picture.flat(plume, TOMATO, line=1.5, ink=shade(TOMATO, 3))
    for share, colour in ((0.82, ORANGE), (0.6, YELLOW), (0.34, CREAM)):
        picture.fill(plume.scaled((share, share * 0.9), (0, 0)), colour)
    return picture


@cache
def bubble(radius=9, colour=SKY):
    picture = Picture().fill(circle(0, 0, radius), alpha(light(colour), 0.45))
    picture.ring(circle(0, 0, radius), shade(colour), 1 + radius * 0.09)
    picture.line(arc(0, 0, radius * 0.68, 100, 165), WHITE, radius * 0.22)
    return picture.ring(circle(0, 0, radius - 1), WHITE, 1)


@cache
def bolt(colour=YELLOW, length=26):
    """A lightning bolt that points to the right."""
    zigzag = polygon((-1, 0.3), (-0.1, 0.42), (0, 0.08), (1, 0), (-0.2, -0.42),
                     (-0.32, -0.06)).scaled(length / 2, (0, 0))
    return Picture().flat(zigzag, colour, line=1.4)


@cache
def shard(colour=ICE, size=12):
    splinter = polygon((1, 0.1), (0.2, 0.6), (-0.7, 0.45), (-0.8, -0.3), (0.1, -0.55)).scaled(size, (0, 0))
    return Picture().flat(splinter, colour, line=1.4, ink=shade(SKY, 2),
                          marks=[(splinter.moved(-size * 0.3, size * 0.6), WHITE)])
