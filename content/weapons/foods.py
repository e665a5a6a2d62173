"""The hero's ammunition, in screen pixels about (0, 0)."""

from functools import cache

from effects.pictures import BUTTER, bubble, cloud, little_star, teardrop
from kit import *
from kit.palette import BISCUIT, CHOCOLATE, CREAM, GOLD, GREEN, ORANGE, PINK, PURPLE, RED, SKY, WOOD, YELLOW

PEN = 1.7
MILK_CHOCOLATE = "#A5653A"
ROAST = "#D0693C"
POMEGRANATE = "#F2355F"
RAINBOW = RED, ORANGE, YELLOW, GREEN, SKY, PURPLE


def sketch():
    return Picture(line=PEN)


@cache
def popcorn():
    lobes = circle(-5, -4, 6), circle(6, -4, 6), circle(5, 5, 6.5), circle(-5, 4, 7)
    picture = sketch().fill(union(lobes), INK, grow=PEN)
    for lobe, colour in zip(lobes, ("#FFD978", "#FFE9A8", CREAM, WHITE)):
        picture.flat(lobe, colour, line=0.9, ink="#D9A04A")
    return picture


@cache
def egg():
    return sketch().draw(blob((14, 0), (4, 9), (-7, 9), (-12, 0), (-7, -9), (4, -9)), CREAM, light=WHITE)


@cache
def fried_egg():
    white = blob(*(polar(30 + 5 * (-1) ** step + step % 3, step * 36) for step in range(10)))
    return sketch().draw(white, WHITE, depth=3).draw(circle(2, 1, 11), GOLD, ink=ORANGE).gloss(-2, 5, 3.5)


@cache
def drumstick():
    picture = sketch().draw(capsule((0, 0), (-14, 0), 5) | circle(-16, 3, 3.6) | circle(-16, -3, 3.6), CREAM,
                            light=False)
    return picture.draw(teardrop(7, 0, 10.5, 1.6), ROAST)


@cache
def peanut():
    picture = sketch().draw(circle(7, 0, 7.5) | circle(-7, 0, 7) | box(0, 0, 12, 10), BISCUIT)
    return picture.fill(union(circle(x, y, 0.9) for x, y in ((-9, 1), (-5, -2), (-4, 2), (4, 0), (8, 2), (9, -2))),
                        WOOD)


@cache
def corn_horn():
    ridges = [(box(x, 0, 1.6, 20), ORANGE) for x in (-5, 1, 7)]
    picture = sketch().draw(polygon((17, 0), (-11, 9), (-11, -9), round=3), GOLD, marks=ridges, light=False)
    return picture.flat(ellipse(-11, 0, 3.5, 8), shade(ORANGE), line=1.2)


@cache
def toast():
    slice_ = box(0, -2, 22, 20, 3) | ellipse(-5, 8, 8.5, 6) | ellipse(5, 8, 8.5, 6)
    return sketch().flat(slice_, WOOD).fill(slice_.grown(-2.6), "#FFE0A0")


@cache
def butter():
    picture = sketch().draw(polygon((-12, -8), (7, -10), (13, -3), (13, 8), (-5, 10), (-12, 4), round=2.5), BUTTER,
                            light=False)
    return picture.fill(polygon((-11, 4), (7, 2), (12, 8), (-5, 9.5), round=1.5), light(BUTTER, 0.65))


@cache
def pomegranate_seed():
    picture = sketch().draw(teardrop(2, 0, 8, 1.7), POMEGRANATE, light=False).fill(ellipse(0, 0, 4.5, 2.2), GOLD)
    return picture.gloss(4, 4, 2.6, 0)


@cache
def doughnut(icing=PINK):
    """Seen from the side, as it rides a beam."""
    ring = ellipse(0, 0, 12, 27) - ellipse(1, 0, 4, 14)
    picture = sketch().draw(ring, BISCUIT, light=False, marks=[(ellipse(3, 0, 11, 25), icing)], depth=2)
    return picture.fill(union(box(x, y, 4, 1.6).turned(y * 9) for x, y in ((2, 21), (8, 9), (8, -8), (2, -20))), WHITE)


@cache
def chocolate_drop():
    return sketch().draw(teardrop(6, 0, 11, 2.6), MILK_CHOCOLATE, depth=4).gloss(8, 5, 4.5, 0, 0.7)


@cache
def chocolate_piece():
    picture = sketch().flat(box(0, 0, 24, 24, 3), CHOCOLATE)
    for x, y in ((-6, 6), (6, 6), (-6, -6), (6, -6)):
        picture.draw(box(x, y, 9, 9, 1.5), MILK_CHOCOLATE, line=0, depth=2)
    return picture


@cache
def chili():
    picture = sketch().flat(stroke([(-9, 2), (-15, 3), (-17, 8)], 3), GREEN, line=1.3)
    picture.draw(stroke([(-7, 1), (4, -1), (15, 4)], (11, 9, 1.5)), RED)
    return picture.flat(ellipse(-10, 1.5, 3, 5.5), GREEN, line=1.3)


@cache
def coconut():
    picture = sketch().draw(circle(0, 0, 17), "#96603A")
    picture.fill(union(stroke(arc(6, 0, radius, turn, turn + 40), 1.2)
                       for radius, turn in ((17, 150), (13, 200), (18, 215))), CHOCOLATE)
    return picture.fill(union(circle(*polar(5, turn, (5, 2)), 2.5) for turn in (0, 120, 240)), INK)


@cache
def coconut_half():
    picture = sketch().draw(circle(0, 0, 17) & rect(-20, -20, 40, 20), "#96603A", light=False)
    return picture.flat(ellipse(0, 0, 17, 7), WHITE).fill(ellipse(0, 0, 11, 3.6), shade(WHITE))


@cache
def dandelion_clock():
    picture = sketch().draw(cloud(19, 12, 2) | circle(0, 0, 15), WHITE, depth=3)
    return picture.fill(star(0, 0, 15, 2.5, 10), "#B9C6DE").flat(circle(0, 0, 4), GOLD, line=1)


@cache
def dandelion_seed():
    picture = Picture().flat(capsule((12, 0), (-6, 0), 1.6), WHITE, line=1).flat(teardrop(13, 0, 3), GOLD, line=1.2)
    return picture.flat(union(capsule((-5, 0), polar(13, turn, (-5, 0)), (2, 4.5)) for turn in range(120, 241, 30)),
                        WHITE, line=1.1)


AMMUNITION = {10: popcorn, 11: egg, 12: drumstick, 13: peanut, 20: corn_horn, 21: toast, 22: butter,
              23: pomegranate_seed, 30: bubble, 31: doughnut, 32: little_star, 40: chocolate_piece, 41: chili,
              50: coconut, 51: dandelion_clock}


def shot_picture(weapon):
    """What a weapon fires, for icons."""
    return AMMUNITION[weapon]()
