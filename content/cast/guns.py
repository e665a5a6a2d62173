"""The fifteen guns. Each points along x with its grip at the origin and its muzzle at MUZZLE."""

from kit import INK, WHITE, blob, box, capsule, circle, ellipse, polar, polygon, rect, star, stroke, union
from kit.palette import (BISCUIT, BLUE, CHARCOAL, CHOCOLATE, CREAM, FRIENDLY_CYAN, GOLD, GREEN, LIME, MINT, ORANGE,
                         PINK, PURPLE, RED, SKY, STEEL, TOMATO, WOOD, YELLOW, light, shade)

MUZZLE = 108, 26
TIP, AXIS = MUZZLE
RAINBOW = RED, ORANGE, YELLOW, GREEN, SKY, PURPLE


def grip(p, colour=WOOD):
    p.ring(rect(6, -4, 16, 16, 7), width=p.line_width * 0.7)
    p.draw(capsule((2, 14), (-5, -14), 19), colour)


def cone(start, end, narrow, wide, round=5):
    return polygon((start, AXIS - narrow), (end, AXIS - wide), (end, AXIS + wide), (start, AXIS + narrow), round=round)


def bore(p, radius, colour, x=TIP - 4):
    p.draw(ellipse(x, AXIS, radius * 0.42, radius), colour, shade=False, light=False)
    p.fill(ellipse(x + 1, AXIS, radius * 0.24, radius * 0.68), INK)


def fine(p):
    return p.line_width * 0.6


def popcorn(p):
    grip(p, RED)
    p.draw(cone(50, TIP - 4, 10, 13), GOLD)
    bore(p, 16, RED)
    for x, y in (-6, 62), (46, 62), (8, 74), (33, 76), (20, 62):
        p.draw(union(circle(*polar(6, turn + x, (x, y)), 9) for turn in (0, 120, 240)), CREAM, shade="#F5D27A",
               line=fine(p) * 1.3)
    tub = polygon((-10, 6), (52, 6), (62, 56), (-20, 56), round=5)
    p.draw(tub, WHITE, depth=6, marks=[(polygon((x, 0), (x + 11, 0), (x * 1.3 + 8, 60), (x * 1.3 - 6, 60)), RED)
                                       for x in (-8, 15, 38)])
    p.flat(star(21, 29, 13, 8, round=2), GOLD, line=fine(p))


def egg_shooter(p):
    grip(p, ORANGE)
    for x, colour in (-10, CREAM), (16, "#F0C08A"), (42, WHITE):
        p.draw(blob((x, 72), (x + 12, 52), (x, 34), (x - 12, 52)), colour)
    p.draw(rect(-26, 20, 88, 24, 6) | union(ellipse(x, 21, 14, 13) for x in (-10, 16, 42)), "#9CCFC0")
    p.draw(circle(TIP - 13, AXIS, 15), GOLD).gloss(TIP - 10, AXIS + 7, 4)
    p.draw(ellipse(88, AXIS, 32, 24) - polygon((140, 60), (96, 56), (86, 42), (97, 34), (85, 25), (97, 16), (86, 8),
                                               (96, -6), (140, -6)), WHITE)


def meat_striker(p):
    grip(p, CHARCOAL)
    p.draw(capsule((40, AXIS), (TIP - 12, AXIS), 16) | circle(TIP - 9, AXIS + 10, 11) | circle(TIP - 9, AXIS - 10, 11),
           CREAM)
    p.draw(blob((-26, 34), (-12, 62), (26, 62), (70, 38), (70, 14), (24, 4), (-14, 6)), "#C8603A")
    for x in 18, 32, 46:
        p.line([(x, 50 - x / 6), (x + 7, 22)], "#8A3A28", 4)
    p.draw(ellipse(-15, 34, 15, 26), "#FF9A9A", line=fine(p), light=False)
    p.flat(ellipse(-15, 34, 5, 8), CREAM, line=fine(p) * 0.7)


def peanut_gatling(p):
    grip(p, CHARCOAL)
    for y in 13, 39, 26:
        p.draw(rect(50, y - 5.5, TIP - 50, 11, 4), STEEL, line=fine(p) * 1.3)
    p.draw(rect(86, 3, 11, 46, 4), TOMATO, line=fine(p) * 1.3)
    p.draw(blob((-34, 30), (-10, 58), (18, 48), (44, 55), (68, 28), (44, 3), (18, 11), (-10, 3)), BISCUIT)
    for x, y in (-18, 36), (-6, 43), (-4, 28), (-16, 20), (16, 30), (36, 38), (50, 33), (40, 21):
        p.line([(x - 2, y), (x + 3, y)], WOOD, 4)
    for step in range(3):
        p.draw(ellipse(36 + step * 2, -6 - step * 12, 12, 6, 8), "#D9824A", line=fine(p))


def corn_horn(p):
    grip(p, GREEN)
    horn = blob((-34, 42, 0), (-6, 36), (50, 42), (TIP - 6, 60, 0), (TIP - 6, -6, 0), (50, 8), (-6, 12))
    p.draw(horn, GOLD, marks=[(stroke([(x - 3, -10), (x + 4, AXIS), (x - 3, 62)], 4), ORANGE)
                              for x in (10, 30, 50, 70)])
    bore(p, 34, YELLOW, TIP - 7)
    p.draw(blob((24, 10, 0), (-8, 4), (-36, 12, 0), (-8, 24)), LIME, line=fine(p) * 1.3)


def toast_cannon(p):
    def slice_at(x, y, size):
        return box(x, y - size * 0.2, size * 1.5, size * 1.6, 5) | ellipse(x, y + size * 0.55, size, size * 0.5)
    grip(p, STEEL)
    p.draw(slice_at(12, 62, 20).turned(10), WOOD, light=False).fill(slice_at(12, 62, 14).turned(10), "#FFE2A6")
    p.draw(rect(-28, 4, 116, 36, 9) | union(ellipse(x, 40, 22, 15) for x in (-8, 24, 56)), "#D98E45")
    for x in -10, 22, 54:
        p.line([(x - 5, 46), (x + 5, 33)], "#FFE2A6", 5)
    p.draw(slice_at(88, 28, 29).scaled((0.72, 1)), WOOD, light=False)
    p.fill(slice_at(88, 28, 23).scaled((0.68, 1)), CREAM)
    p.fill(ellipse(90, AXIS, 7, 12), INK)


def butter_bomb(p):
    grip(p, BLUE)
    p.draw(cone(70, TIP - 4, 12, 19), STEEL)
    bore(p, 20, WHITE)
    p.draw(rect(-20, 6, 98, 44, 8) | capsule((62, 10), (62, -8), 11) | capsule((48, 10), (48, 0), 9), "#FFE873")
    p.draw(polygon((-28, 2), (26, 2), (36, 14), (26, 27), (38, 40), (28, 54), (-28, 54), round=3), BLUE,
           marks=[(rect(-30, 20, 52, 16), WHITE)])
    p.draw(box(50, 62, 26, 16, 4).turned(-12), "#FFE873", line=fine(p) * 1.3)


def burst_blaster(p):
    """A pomegranate, whose crown is the muzzle."""
    grip(p, GREEN)
    p.draw(blob((-6, 48, 0), (-22, 72), (-42, 70, 0), (-30, 48)), GREEN)
    p.draw(polygon((60, 14), (TIP, -2), (97, 17), (TIP + 2, AXIS), (97, 35), (TIP, 54), (60, 38), round=3), GOLD)
    p.draw(ellipse(30, 34, 46, 37), "#DC2F55")
    p.flat(star(28, 35, 26, 19, 7, round=3), CREAM, line=fine(p))
    for x, y in (28, 35), *(polar(13, turn, (28, 35)) for turn in range(0, 360, 60)):
        p.fill(circle(x, y, 5.6), "#B3123F").fill(circle(x - 1.5, y + 2, 1.6), WHITE)


def soda_launcher(p):
    grip(p, BLUE)
    p.flat(stroke([(4, 44), (4, 70), (-18, 78)], 8, smooth=False), WHITE, line=fine(p) * 1.3,
           marks=[(rect(-30, y, 50, 6), RED) for y in (54, 66)])
    bottle = rect(-30, 3, 84, 46, 13) | cone(46, 82, 22, 9) | rect(70, AXIS - 9, 30, 18)
    p.draw(bottle, FRIENDLY_CYAN, marks=[(rect(-6, 0, 40, 60), WHITE), (circle(14, AXIS, 14), LIME),
                                         (star(14, AXIS, 11, 3, 6), WHITE)])
    for x, y, radius in (46, 32, 4), (58, 22, 3), (70, 28, 2.5), (-17, 22, 3.5):
        p.fill(circle(x, y, radius), WHITE)
    p.draw(rect(TIP - 14, AXIS - 14, 14, 28, 4), RED)


def doughnut_coil(p):
    """Doughnuts for coils, on a wafer rod."""
    grip(p, PURPLE)
    p.draw(capsule((-24, AXIS), (TIP - 14, AXIS), 16), STEEL)
    p.glow(TIP - 8, AXIS, 26, FRIENDLY_CYAN).draw(circle(TIP - 10, AXIS, 11), FRIENDLY_CYAN)
    for x, radius, icing in (66, 23, MINT), (36, 29, PURPLE), (2, 35, PINK):
        p.draw(ellipse(x, AXIS + 4, radius * 0.52, radius), BISCUIT,
               marks=[(ellipse(x + 8, AXIS + 4, radius * 0.5, radius * 1.1), icing)])
        p.fill(ellipse(x + 5, AXIS + 3, radius * 0.13, radius * 0.3), INK)
        for rise in -0.62, 0.62:
            p.line([(x + 2, AXIS + 4 + radius * rise), (x + 6, AXIS + 7 + radius * rise)], WHITE, 3)
    p.flat(polygon((-20, 74), (-36, 48), (-26, 48), (-31, 30), (-12, 56), (-22, 56)), YELLOW, line=fine(p))


def rainbow_ray(p):
    grip(p, WHITE)
    p.draw(cone(20, TIP - 14, 13, 21), WHITE, light=False, depth=4,
           marks=[(rect(20, AXIS + 14 - index * 7, 90, 7.5), colour) for index, colour in enumerate(RAINBOW)])
    p.draw(star(TIP - 12, AXIS, 22, 12, round=3, turn=-18), YELLOW)
    swirls = [(polygon((4, 38), *(polar(step * 5, index * 60 + step * 16, (4, 38)) for step in range(9)),
                       *(polar(step * 5, index * 60 + 62 + step * 16, (4, 38)) for step in range(8, 0, -1))), colour)
              for index, colour in enumerate(RAINBOW)]
    p.draw(circle(4, 38, 33), WHITE, depth=5, marks=swirls).gloss(-9, 55, 8)


def chocolate_sprayer(p):
    grip(p, STEEL)
    p.draw(cone(66, TIP - 2, 17, 7), GOLD)
    p.draw(capsule((TIP - 4, AXIS - 2), (TIP - 4, 2), (7, 12)), CHOCOLATE, line=fine(p))
    p.draw(rect(-10, 4, 84, 52, 5) - circle(72, 60, 12) - circle(58, 62, 10), CHOCOLATE, light=False)
    for x, y in (20, 33), (20, 10), (46, 10), (42, 33):
        p.draw(rect(x, y, 21 if y < 20 or x < 30 else 12, 17, 3), light(CHOCOLATE, 0.2), line=0)
    p.draw(polygon((4, 1), (22, 1), (12, 18), (22, 30), (10, 44), (18, 59), (4, 59)), WHITE, line=fine(p))
    p.draw(rect(-32, 1, 38, 58, 4), PURPLE, marks=[(ellipse(-13, 30, 10, 15), GOLD)])


def chili_thrower(p):
    grip(p, CHARCOAL)
    p.draw(blob((TIP - 4, 18), (TIP + 8, 30), (TIP + 2, 54, 0), (TIP - 4, 42), (TIP - 11, 46, 0), (TIP - 14, 30)),
           ORANGE, line=fine(p), marks=[(ellipse(TIP - 3, 27, 6, 10), YELLOW)], shade=False)
    p.draw(blob((-14, 34), (2, 58), (38, 48), (72, 32), (TIP - 6, 32, 0), (74, 8), (30, 2), (-4, 10)), "#F0302E")
    p.gloss(22, 42, 10, -14)
    p.draw(stroke([(-12, 36), (-30, 42), (-32, 62)], (13, 9)) | blob((-18, 34), (-8, 58), (8, 60, 0), (2, 46),
                                                                     (12, 36, 0), (1, 26), (5, 10, 0), (-10, 12)),
           GREEN)
    p.draw(rect(52, 2, 10, 42, 3).turned(-8), STEEL, line=fine(p))


def coconut_cannon(p):
    grip(p)
    for turn in 25, 80, 130:
        p.draw(blob((0, 0, 0), (20, 12), (46, 0, 0), (22, -7)).turned(turn + 20, (0, 0)).moved(-8, 50), GREEN,
               line=fine(p) * 1.3)
    p.draw(rect(20, AXIS - 17, 60, 34), LIME, marks=[(rect(54, 0, 5, 60), GREEN)])
    p.draw(circle(10, 32, 35), "#8C5A38")
    for x, y in (4, 42), (19, 40), (10, 28):
        p.fill(circle(x, y, 4.5), shade(CHOCOLATE, 2))
    p.draw(ellipse(98, AXIS, 34, 31) & rect(50, -20, 48, 90), "#8C5A38")
    bore(p, 31, WHITE, 97)


def dandelion(p):
    grip(p, GREEN)
    p.draw(polygon((20, 28), (8, 52), (2, 44), (-10, 64), (-14, 52), (-34, 66), (-26, 42), (-16, 42), (-16, 30),
                   round=2), GREEN)
    p.draw(stroke([(-26, 18), (20, 22), (76, AXIS)], (19, 11)), LIME)
    p.draw(star(24, 26, 19, 13, 10, round=2), YELLOW, line=fine(p)).fill(circle(24, 26, 6), ORANGE)
    centre = TIP - 26, AXIS + 2
    p.draw(circle(*centre, 22) | union(circle(*polar(22, turn, centre), 9) for turn in range(0, 360, 36)), WHITE,
           line=fine(p) * 1.3)
    for turn in range(0, 360, 36):
        p.line([polar(6, turn, centre), polar(21, turn, centre)], STEEL, 2.2)
        p.fill(circle(*polar(22, turn, centre), 2.6), STEEL)
    p.fill(circle(*centre, 6), BISCUIT)


GUNS = {10: popcorn, 11: egg_shooter, 12: meat_striker, 13: peanut_gatling, 20: corn_horn, 21: toast_cannon,
        22: butter_bomb,
        23: burst_blaster, 30: soda_launcher, 31: doughnut_coil, 32: rainbow_ray, 40: chocolate_sprayer,
        41: chili_thrower,
        50: coconut_cannon, 51: dandelion}
