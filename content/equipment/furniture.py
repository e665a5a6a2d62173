"""What the rooms behind the screens are furnished with. Things stand on (x, y) unless they hang from it."""

import random

from kit import *
from kit.palette import CREAM, GOLD, GREEN, MINT, NIGHT, ORANGE, PINK, SKY, STEEL, TOMATO, WOOD, YELLOW
from menus.style import SCREEN_HEIGHT, SCREEN_WIDTH, caption, plate, rivet, ropes, vertical

FLOOR_TOP = 330
SWEETS = TOMATO, GOLD, MINT, PINK, SKY, ORANGE


def wall_area():
    return rect(0, FLOOR_TOP, SCREEN_WIDTH, SCREEN_HEIGHT - FLOOR_TOP)


def bare_room(wall):
    return Picture(SCREEN_WIDTH, SCREEN_HEIGHT).fill(wall_area(), vertical(wall_area(), shade(wall, 0.7), wall, wall))


def courses(p, area, width, height, colour, seed=1):
    """Staggered bricks or planks, each of its own tone."""
    chance = random.Random(seed)
    left, bottom, right, top = area.bounds
    with p.clip(area):
        p.fill(area, shade(colour, 1.2))
        for row in range(int((top - bottom) / height) + 1):
            for column in range(-1, int((right - left) / width) + 1):
                piece = rect(left + (column + row * 0.43 % 1) * width, bottom + row * height, width - 3, height - 3, 4)
                p.fill(piece, mix(shade(colour, 0.4), light(colour, 0.1), chance.random()))
    return p


def floor(p, colour, skirting):
    courses(p, rect(0, 0, SCREEN_WIDTH, FLOOR_TOP), 230, 24, colour)
    return p.draw(rect(-10, FLOOR_TOP, SCREEN_WIDTH + 20, 20), skirting, light=False)


def dusk(p, opacity=0.3):
    """Darkens a finished room, most at its edges, so that what is shown before it stands out."""
    return p.fill(rect(*p.frame), radial((640, 520), 800, alpha(INK, opacity * 0.4), alpha(INK, opacity * 1.5)))


def shelf(p, x, y, width, colour=WOOD):
    for side in -1, 1:
        end = x + side * (width / 2 - 24)
        bracket = polygon((end - 6, y - 8), (end + 6, y - 8), (end + 4, y - 30), (end - 4, y - 30), round=3)
        p.flat(bracket, shade(colour))
    return p.draw(box(x, y - 6, width, 12, 4), colour, light=False)


def jar(p, x, y, colour, height=52):
    glass = rect(x - 20, y + 2, 40, height - 10, 11)
    p.flat(glass, "#D5ECF5")
    with p.clip(glass):
        for index in range(3 * int(height / 14)):
            p.flat(circle(x - 13 + index % 3 * 12 + index // 3 % 2 * 4, y + 8 + index // 3 * 9, 6),
                   light(colour, index % 2 * 0.35), 1, shade(colour, 2))
    return p.draw(box(x, y + height - 6, 32, 10, 3), STEEL, light=False).gloss(x - 11, y + height - 22, 6, 80)


def plant(p, x, y, size=1):
    drawn = Picture(line=2 / size)
    for turn in -52, 52, -25, 25, 0:
        drawn.draw(ellipse(0, 56, 10, 27).turned(turn, (0, 26)), GREEN)
    drawn.draw(polygon((-14, 0), (14, 0), (19, 28), (-19, 28), round=4), ORANGE).draw(box(0, 29, 44, 10, 3), ORANGE)
    return p.place(drawn, (x, y), size)


def pendant(p, x, y, colour):
    """A lamp that hangs from the ceiling, and its light."""
    beam = polygon((x - 26, y), (x + 26, y), (x + 150, y - 340), (x - 150, y - 340))
    p.fill(beam, vertical(beam, alpha(YELLOW, 0.3), alpha(YELLOW, 0))).glow(x, y, 70, alpha(YELLOW, 0.7))
    p.line([(x, y), (x, SCREEN_HEIGHT)], width=3).flat(circle(x, y, 11), CREAM)
    return p.draw(polygon(*arc(x, y, (34, 28), 0, 180)), colour)


def fairy_lights(p, y, swags=5):
    span = SCREEN_WIDTH / swags
    places = [((step / 6) * span, y - 4 * 26 * (step % 6 / 6) * (1 - step % 6 / 6)) for step in range(swags * 6 + 1)]
    p.line(places, width=2.5, smooth=False)
    for index, (x, height) in enumerate(places):
        colour = SWEETS[index % len(SWEETS)]
        p.glow(x, height - 9, 24, alpha(colour, 0.7)).flat(ellipse(x, height - 9, 5.5, 8), light(colour), 1.5)
    return p


def drape(p, edge, side, top, height, width, colour):
    """A curtain tied back to the edge that it hangs along; `side` is 1 when it reaches to the right."""
    for fold in 1, 0.68, 0.36:
        reach = side * width * fold
        p.draw(blob((edge, top, 0), (edge + reach, top, 0), (edge + reach * 0.8, top - height * 0.35),
                    (edge + reach * 0.36, top - height * 0.64, 0), (edge + reach * 0.55, top - height, 0),
                    (edge, top - height, 0)), colour, light=False, ink=shade(colour, 3), depth=6)
    return p.draw(capsule((edge, top - height * 0.66), (edge + side * width * 0.37, top - height * 0.63), 10), GOLD)


def slate(p):
    """The dark board that the attribute rows are shown on."""
    return p.fill(rect(417, 272, 292, 316, 14), alpha(shade(NIGHT), 0.8))


def name_board(p, chinese, english, colour, x=770, y=664):
    """The sign that says which room this is, between the purse and the key hints."""
    ropes(p, [(x - 84, y + 32), (x + 84, y + 32)])
    plate(p, box(x, y, 250, 62, 22), colour)
    for side in -1, 1:
        rivet(p, x + side * 106, y)
    return caption(p, chinese, english, x, y + 1, 32)
