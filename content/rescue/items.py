"""The three items as pictures, centred on (0, 0). For icons, use `item_picture`."""

from effects.pictures import ICE, RAY, tongue_of_flame
from kit import *
from kit.palette import (BLUE, CHARCOAL, CREAM, GOLD, GREEN, HOSTILE_RED, LIME, MINT, PINK, PURPLE, RED, SKY, STEEL,
                         TOMATO, YELLOW)


def pilot(line):
    """A three-eyed kitten from far away."""
    picture = Picture(line=line).line([(0, 92), (4, 104), (0, 114)]).flat(circle(0, 116, 6), YELLOW)
    picture.draw(ellipse(0, 60, 48, 38) | polygon((18, 88), (48, 106), (46, 66), round=7).twinned(), LIME,
                 marks=[(polygon((30, 89), (43, 97), (42, 79), round=3).twinned(), PINK)])
    for x, y, size in ((-24, 64, 10), (0, 74, 11), (24, 64, 10)):
        eye(picture, x, y, size, "dot")
    return mouth(picture, 0, 52, 22, "cat")


def saucer(line=3):
    """About 400 pixels across."""
    dome = ellipse(0, 34, 92, 100) & rect(-100, 20, 200, 130)
    picture = Picture(line=line).draw(ellipse(0, -44, 84, 26), CHARCOAL).flat(ellipse(0, -52, 58, 13), RAY)
    picture.fill(dome, alpha(SKY, 0.75)).place(pilot(line)).fill(dome, alpha(WHITE, 0.15)).ring(dome)
    picture.line(arc(0, 34, (76, 84), 112, 152), WHITE, (4, 10, 4))
    picture.draw(ellipse(0, -14, 170, 36), PURPLE)
    picture.draw(ellipse(0, 4, 198, 40) - ellipse(0, 48, 96, 24), "#DCE3F2", depth=12)
    return picture


def saucer_lamps(shift, line=3):
    picture = Picture(line=line * 0.7)
    for index, turn in enumerate(range(198, 343, 24)):
        x, y = polar(1, turn)
        picture.draw(ellipse(x * 176, 12 + y * 26, 8 - 5 * y, 9), (YELLOW, TOMATO, MINT)[(index + shift) % 3])
    return picture


def snowflake(radius, width):
    arm = capsule((0, 0), (radius, 0),
                  width) | union(capsule((radius * 0.55, 0), polar(radius * 0.34, turn, (radius * 0.55, 0)), width)
                                 for turn in (-50, 50))
    return union(arm.turned(turn, (0, 0)) for turn in range(30, 390, 60))


def storm_remote(line=2.5):
    """About 110 pixels tall."""
    picture = Picture(line=line).flat(capsule((12, 30), (20, 54), 4), STEEL).draw(circle(21, 56, 6), RED)
    picture.draw(box(0, -6, 54, 84, 13), BLUE).flat(box(0, 12, 40, 34, 7), ICE, line=line * 0.7)
    picture.fill(snowflake(13, 2.8).moved(0, 12), BLUE)
    picture.draw(circle(-9, -26, 10), TOMATO, line=line * 0.7)
    return picture.flat(circle(14, -19, 4) | circle(14, -33, 4), GOLD, line=line * 0.7)


def hell_chili(line=2.5):
    """About 110 pixels tall."""
    picture = Picture(line=line)
    picture.draw(stroke([(14, 28), (26, 36), (27, 52)], (12, 9, 1)).twinned(-2), CREAM, light=False)
    picture.draw(stroke([(-2, 12), (0, -18), (16, -42), (38, -42)], (50, 44, 22, 2)), HOSTILE_RED).gloss(-17, 20, 5, 60)
    picture.draw(stroke([(-2, 36), (-3, 48), (6, 56)], (9, 6)) | star(-2, 35, 17, 9, 6).scaled((1, 0.5)), GREEN,
                 light=False)
    for side in (-1, 1):
        eye(picture, side * 10 - 1, 13, 8, "angry", GOLD, (0, 0), side)
    return mouth(picture, 0, -3, 24, "fangs")


def item_picture(item, line=2.5):
    """By its item id: 11 the UFO, 12 the storm remote, 13 the hell chili. Each is about 120 pixels across."""
    if item == 11:
        return Picture().place(saucer(line * 3).place(saucer_lamps(0, line * 3)), (0, -10), 0.32)
    if item == 12:
        return Picture().place(storm_remote(line), rotate=-12)
    return Picture().flat(tongue_of_flame(100, 124).moved(2, -52), GOLD, ink=TOMATO).place(hell_chili(line))
