"""The hero's clothes and full sets. His torso reaches from y = 40 to 134, and his chin hides what is above 124."""

from dataclasses import dataclass
from typing import Callable

from kit import INK, WHITE, blob, box, circle, ellipse, polar, polygon, rect, star, stroke, union
from kit.palette import (BISCUIT, BLUE, CHOCOLATE, CREAM, GOLD, GREEN, LIME, ORANGE, PINK, PURPLE, RED, STEEL, TOMATO,
                         WOOD, YELLOW, shade)

from .character import Outfit
from .headwear import FOREST, NINJA
from .views import BEHIND, surface

BLACK = "#3A3650"
DENIM = "#4A72B8"
LINEN = "#F1E6C8"
TEAL = "#1FB5B0"


def neckline(half, bottom):
    return polygon((-half, 136), (0, bottom), (half, 136))


def belt(body, colour, buckle=GOLD, y=62):
    body.band(y, 12, colour).patch(box(0, y + 3, 16, 14, 3), buckle, edge=True)


def buttons(body, colour, levels, x=0):
    for y in levels:
        body.patch(circle(x, y, 3.6), colour)


def island_shirt(body):
    for y, start, colour in (104, 36, WHITE), (78, 0, YELLOW):
        body.repeat(union(circle(*polar(6, turn, (0, y)), 4.6) for turn in range(0, 360, 72)), colour, 5, start)
    body.repeat(circle(0, 116, 8), PINK, 9).repeat(circle(0, 116, 3), YELLOW, 9)


def toga(body):
    for around, side in (0, 1), (BEHIND, -1):
        body.pen([(side * 30, 126), (0, 94), (-side * 40, 76)], BLUE, 15, around)
    body.band(40, 9, GOLD).repeat(box(0, 42, 6, 5), WHITE, 14).patch(circle(24, 116, 7), GOLD, edge=True)


def pyjamas(body):
    body.repeat(rect(-4.5, 30, 9, 110), WHITE, 10, 18).patch(circle(0, 90, 15) - circle(8, 95, 12), YELLOW, edge=True)


def black_suit(body):
    body.patch(neckline(23, 70), WHITE).patch(polygon((0, 124), (7, 92), (0, 80), (-7, 92)), INK)
    body.pen([(0, 70), (0, 40)])


def santa_coat(body):
    body.patch(rect(-8, 30, 16, 110), WHITE).band(30, 20, WHITE)
    belt(body, INK, y=72)


def cowboy_clothes(body):
    body.patch(blob((14, 136, 0), (14, 90), (26, 72, 0), (60, 72, 0), (60, 136, 0)).twinned(), WOOD, edge=True)
    body.patch(rect(-44, 72, 88, 70), WOOD, BEHIND).patch(neckline(24, 98), RED, edge=True).patch(star(25, 96, 9), GOLD)
    belt(body, CHOCOLATE)


def ninja_jacket(body):
    body.pen([(-22, 128), (12, 76)], STEEL, 6).pen([(22, 128), (0, 96)], STEEL, 6).band(62, 14, RED)
    body.pen([(14, 66), (22, 44)], RED, 9).patch(star(0, 100, 18, 6, 4), STEEL, BEHIND)


def forest_tunic(body):
    body.repeat(polygon((-15, 130), (0, 98), (15, 130)), LIME, 8).pen([(-30, 118), (30, 66)], CHOCOLATE, 8)
    belt(body, CHOCOLATE)


def quiver(p, view):
    if not view.shows_face:
        x = view.x(0, -30)
        p.draw(box(x, 92, 22, 58, 7).turned(-25), WOOD).flat(star(x + 15, 122, 11, 6, 3), RED, line=3.5)


def baseball_jersey(body):
    body.repeat(rect(-1.2, 66, 2.4, 70), BLUE, 18).band(62, 8, BLUE)
    for around in 0, BEHIND:
        body.patch(polygon((-13, 114), (14, 114), (2, 78), (-8, 78), (2, 105), (-13, 105)), RED, around, edge=True)


def doublet(body):
    body.repeat(ellipse(0, 92, 4.5, 18), GOLD, 9).band(62, 8, GOLD).repeat(ellipse(0, 46, 5, 14), PURPLE, 10)


def ruff(p, view):
    p.draw(union(ellipse(x, 117 + x * x / 300, 10, 14) for x in range(-42, 43, 14)), WHITE, depth=5)


def armour(body):
    body.band(46, 3, INK).band(58, 3, INK).band(68, 8, GOLD)
    body.patch(blob((-17, 116, 0), (17, 116, 0), (14, 92), (0, 80, 0), (-14, 92)), BLUE, edge=True)
    body.patch(star(0, 101, 10), GOLD)


def trench_coat(body):
    body.patch(neckline(16, 96), BLACK).patch(polygon((14, 128), (32, 112), (2, 90)).twinned(), shade(BISCUIT),
                                              edge=True)
    body.pen([(4, 90), (4, 30)]).pen([(0, 60), (0, 30)], around=BEHIND)
    belt(body, WOOD, STEEL, 68)
    for x in -14, 17:
        buttons(body, CHOCOLATE, (88, 52), x)


CLOTHES = {
    201: Outfit(TOMATO, TOMATO, True, trousers=CREAM, paint=island_shirt),
    202: Outfit(WHITE, cuffs=GOLD, shoes=BISCUIT, flare=8, paint=toga),
    203: Outfit("#9FD8F5", "#9FD8F5", cuffs=WHITE, trousers="#9FD8F5", shoes=PINK, paint=pyjamas),
    204: Outfit(BLACK, BLACK, cuffs=STEEL, trousers=BLACK, shoes=INK, paint=black_suit),
    205: Outfit(RED, RED, cuffs=WHITE, gloves=GREEN, trousers=RED, shoes=BLACK, flare=6, paint=santa_coat),
    206: Outfit(CREAM, CREAM, gloves=BISCUIT, trousers=DENIM, shoes=WOOD, paint=cowboy_clothes),
    207: Outfit(NINJA, NINJA, cuffs=RED, trousers=NINJA, shoes=STEEL, paint=ninja_jacket),
    208: Outfit(FOREST, FOREST, True, cuffs=CHOCOLATE, trousers=BISCUIT, shoes=CHOCOLATE, flare=7, paint=forest_tunic,
                trim=quiver),
    209: Outfit(WHITE, BLUE, True, gloves=WOOD, trousers=WHITE, shoes=RED, paint=baseball_jersey),
    210: Outfit("#B02E66", PURPLE, True, cuffs=WHITE, trousers=CREAM, shoes=PURPLE, flare=12, paint=doublet, trim=ruff),
    211: Outfit(STEEL, STEEL, cuffs=GOLD, gloves=STEEL, trousers=STEEL, shoes="#8892AC", cape=BLUE, paint=armour),
    212: Outfit(BISCUIT, BISCUIT, cuffs=WOOD, gloves=BLACK, trousers=BLACK, shoes=CHOCOLATE, flare=10,
                paint=trench_coat),
}


@dataclass
class FullSet:
    """An outfit with a head of its own: another colour, other markings, or a headdress."""
    outfit: Outfit
    fur: str = None
    paint_head: Callable = None
    hat: Callable = None


def royal_collar(body):
    body.band(30, 38, WHITE).band(64, 9, GOLD, edge=True)
    body.patch(polygon((-8, 66), (8, 66), (14, 30), (-14, 30)), TEAL, edge=True)
    for y, colour in (96, GOLD), (104, TEAL), (111, RED), (117, GOLD):
        body.band(y, 30, colour, edge=y == 96, sag=20)


def royal_headdress(p, view):
    cloth = blob((0, 84), (62, 68), (104, -8), (98, -46, 0), (66, -84, 0), (48, -56, 0), (-48, -56, 0), (-66, -84, 0),
                 (-98, -46, 0), (-104, -8), (-62, 68)).scaled((1 - 0.14 * view.sin, 1)).moved(view.x(0, -8), 0)
    if view.shows_face:
        cloth -= rect(view.x(0, 42) - 64, -90, 128 + 60 * view.sin, 122, 26)
    with surface(p, view, cloth, GOLD, depth=9) as stripes:
        for y in range(-76, 80, 24):
            stripes.band(y, 11, BLUE, sag=-14)
    if view.shows_face:
        x = view.x(0, 56)
        p.draw(stroke([(x, 42), (x - 4, 58), (x + 2, 76)], (9, 12, 21)), TEAL, line=4).fill(circle(x + 2, 77, 4), RED)


def bandages(levels):
    def paint(wrapped):
        for index, y in enumerate(levels):
            slope = 7 if index % 2 else -6
            wrapped.picture.line([(-100, y + slope), (0, y - 3), (100, y - slope)], "#B5A283", 3.5)
    return paint


def bandaged_head(head):
    bandages((-46, -22, 4, 34, 50, 74))(head)
    head.patch(polygon((-64, 20), (64, 30), (64, -14), (-64, -22), round=14), "#5A6A9C", edge=True)


def loose_bandage(p, view):
    x = view.x(30, -24)
    away = -1 if view.sin else view.cos
    p.draw(stroke([(x, 78), (x + away * 22, 64), (x + away * 34, 72), (x + away * 50, 54)], 11), LINEN, line=4)


def web(cloth, y, colour):
    for around in 0, BEHIND:
        for turn in range(0, 180, 45):
            cloth.pen([polar(90, turn, (0, y)), polar(-90, turn, (0, y))], colour, 2.6, around)
        for radius in 26, 50:
            cloth.patch(star(0, y, radius + 3, radius - 2, 8) - star(0, y, radius, radius - 5, 8), colour, around)


def spider_suit(body):
    web(body, 94, "#B79AF0")
    legs = union(stroke([(0, 94), (13, 94 + rise), (19, 90 + rise * 1.6)], 3.5) for rise in (-8, 2, 10)).twinned()
    body.patch(legs | circle(0, 92, 9) | circle(0, 104, 5.5), LIME).band(58, 8, LIME)


def spider_mask(head):
    web(head, 20, "#B79AF0")
    head.patch(blob((6, -8, 0), (30, 28), (66, 32, 0), (56, -14), (30, -26)).twinned(), LIME, edge=True)


def champion_suit(body):
    paw = ellipse(0, 91, 8, 6.5) | union(circle(x, 103 - abs(x) / 3, 3.6) for x in (-9, 0, 9))
    body.patch(circle(0, 96, 18), WHITE, edge=True).patch(paw, TEAL)
    belt(body, WHITE, TEAL, 60)


def champion_mask(head):
    head.patch(blob((0, 18), (34, 32), (74, 24, 0), (62, -16), (30, -26), (0, -8), (-30, -26), (-62, -16), (-74, 24, 0),
                    (-34, 32)), TEAL, edge=True)
    head.patch(rect(-90, 2, 180, 16), TEAL, BEHIND, edge=True)


def quiff(p, view):
    x = view.x(0, 34)
    p.draw(blob((x - 22, 54, 0), (x - 14, 82), (x + 22, 94, 0), (x + 12, 76), (x + 30, 72, 0), (x + 16, 52, 0)), GOLD)


FULL_SETS = {
    401: FullSet(Outfit(cuffs=GOLD, shoes=GOLD, flare=8, paint=royal_collar), hat=royal_headdress),
    402: FullSet(Outfit(LINEN, LINEN, cuffs="#D4C4A2", gloves=LINEN, trousers=LINEN, shoes="#D4C4A2",
                        paint=bandages(range(50, 125, 14)),
                        trim=loose_bandage), LINEN, bandaged_head),
    403: FullSet(Outfit("#6B46B8", "#6B46B8", gloves=LIME, trousers=BLACK, shoes=LIME, paint=spider_suit), "#6B46B8",
                 spider_mask),
    404: FullSet(Outfit(ORANGE, ORANGE, gloves=TEAL, trousers=ORANGE, shoes=TEAL, cape=TEAL, paint=champion_suit),
                 paint_head=champion_mask, hat=quiff),
}
