"""The chest, its hints, and the finds that it shows."""

from cast.portraits import weapon
from effects.pictures import little_star, twinkle
from effects.throws import pop, scatter
from kit import *
from kit.palette import CHOCOLATE, CREAM, GOLD, GREEN, LIME, MINT, NIGHT, RED, SKY, STEEL, TOMATO, WOOD, YELLOW

from .drops import biscuit

PLANKS = "#C9603F"
CORN_HORN_GUN = 20
FIND_SIZE = 300


def banded(picture, shape, colour):
    return picture.draw(shape, colour, depth=5, marks=[(box(27, 50, 9, 120).twinned(), GOLD)])


def chest():
    rig = Rig()
    rig.slot("shadow", "root", Picture().shadow(0, 6, 54, 18))
    rig.bone("body")
    raised = banded(Picture(), box(0, 66, 80, 46, 12), PLANKS).flat(box(0, 64, 66, 32, 7), shade(CHOCOLATE), line=1.4)
    rig.part("open_lid", raised, "body", (0, 44), hidden=True)
    hoard = Picture().flat(box(0, 44, 76, 14, 4), shade(CHOCOLATE))
    for x, y in ((-22, 44), (22, 44), (0, 47)):
        hoard.place(biscuit(2.4), (x, y), 0.6)
    rig.slot("hoard", "body", hoard)
    trunk = banded(Picture(), polygon((-37, 0), (37, 0), (41, 40), (-41, 40), round=5), PLANKS)
    trunk.line([(-21, 14), (21, 14)], shade(PLANKS, 2), 1.2).draw(box(0, 38, 84, 7, 3), GOLD, line=1.6, light=False)
    rig.slot("body", "body", trunk)
    lid = banded(Picture(), blob((-41, 42, 0), (-36, 64), (0, 72), (36, 64), (41, 42, 0)), light(PLANKS, 0.12))
    lid.draw(box(0, 45, 86, 7, 3), GOLD, line=1.6)
    lid.draw(box(0, 38, 20, 23, 7), GOLD, line=1.6).fill(circle(0, 40, 3.2) | box(0, 35, 2.8, 8), INK)
    rig.part("lid", lid, "body", (0, 44))

    waiting = rig.animation("1_idle", 2).scale("body", {1.2: 1, 1.32: (1.07, 0.92), 1.45: (0.96, 1.07), 1.65: 1})
    waiting.move("lid", {1.32: (0, 0), 1.45: (0, 7), 1.62: (0, 0)})
    pop(waiting, twinkle(WHITE, 12), 0.2, 0.8, (-27, 62))
    opening = rig.animation("2_open", 0.9).scale("body", {0: 1, 0.07: (1.18, 0.8), 0.17: (0.9, 1.18), 0.32: 1})
    opening.show("lid", {0.1: None}).show("open_lid", {0.1: True}).scale("open_lid", {0.1: (1, 0.4), 0.3: 1}, OVERSHOOT)
    opening.fade(("shadow", "open_lid", "hoard", "body"), {0.7: 1, 0.9: 0})
    pop(opening, rays(70), 0.1, 0.8, (0, 52), (0.5, 1.3))
    scatter(opening, [little_star(), twinkle()] * 2, 90, 0.1, 0.7, (0, 50), (20, 160))
    return rig


def rays(radius):
    fan = union(polygon((0, 0), polar(radius, turn - 8), polar(radius, turn + 8)) for turn in range(0, 360, 30))
    picture = Picture().fill(fan, radial((0, 0), radius, (0.3, alpha(YELLOW, 0.95)), (1, alpha(GOLD, 0))))
    return picture.glow(0, 0, radius * 0.75, CREAM)


def halo():
    rig = Rig()
    rig.part("rays", rays(130), scale=2.3)
    rig.animation("1_kaishi", 0.3).scale("rays", [0.2, 1], OVERSHOOT)
    turning = rig.animation("2_open", 2).rotate("rays", [0, -60], LINEAR).scale("rays", wave(0.04, cycles=2, about=1))
    for index in range(6):
        pop(turning, twinkle(WHITE, 20), index * 0.26, index * 0.26 + 0.7, polar(170, index * 130), (0.2, 1.2))
    return rig


def hint(width, height, words, english):
    """A pill that names the OK key."""
    picture, middle = Picture(width, height), height / 2
    picture.draw(box(width / 2, middle, width - 6, height - 6, middle), NIGHT, False, False, ink=CREAM)
    picture.draw(circle(middle, middle, middle - 8), GOLD).text("OK", middle, middle, height * 0.36, INK, line=0)
    x, room = (width + height) / 2 - 8, width - height - 14
    picture.text(words, x, height * 0.62, height * 0.4, line=0, fit=room)
    return picture.text(english, x, height * 0.26, height * 0.22, GOLD, line=0, fit=room)


def city_map():
    picture = Picture(line=3)
    sheet = polygon((-105, 70), (-35, 84), (35, 70), (105, 84), (105, -70), (35, -84), (-35, -70), (-105, -84), round=4)
    picture.flat(sheet, CREAM)
    with picture.clip(sheet.grown(-7)):
        picture.fill(sheet, "#CFE8B0").line([(-110, -30), (-50, -46), (10, -20), (60, -48), (110, -40)], SKY, 15)
        for road in ([(-110, 30), (110, 14)], [(-56, 90), (-40, -90)], [(30, 90), (50, -90)]):
            picture.line(road, WHITE, 9)
        for x, y in ((-84, 52), (-16, 46), (6, 50), (74, -8), (-16, -2), (8, -58)):
            picture.flat(box(x, y, 17, 15, 2), STEEL, line=1.2)
    picture.fill(sheet & box(0, 0, 70, 200), alpha(INK, 0.1))
    for x, y in ((-72, -4), (14, 14), (76, 50)):
        picture.flat(union(box(x, y, 36, 9, 4).turned(turn) for turn in (45, -45)), RED, line=2, ink=WHITE)
    return picture


def coriander():
    picture = Picture(line=2.6)
    sprigs = ((-58, 36), (56, 40), (-28, 74), (30, 78), (0, 40))
    for x, y in sprigs:
        picture.flat(stroke([(-x * 0.25, -92), (0, -46), (x, y)], 6), LIME)
    for index, (x, y) in enumerate(sprigs):
        for turn in (-62, 62, 0):
            heading = 90 - x * 0.6 + turn
            centre = polar(20, heading, (x, y))
            leaf = circle(*centre, 12) | union(circle(*polar(11, heading + lobe, centre), 7)
                                               for lobe in (-75, -25, 25, 75))
            picture.draw(leaf, light(GREEN, index * 0.06), depth=4).line([(x, y), centre], shade(GREEN, 2), 1.6)
    return picture.draw(box(0, -46, 26, 14, 5) | ellipse(24, -40, 15, 9, 25).twinned(), TOMATO)


def sauce(vessel, colour, cap, label_y):
    picture = Picture(line=3).draw(vessel, colour, marks=[(box(0, label_y, 200, 62), CREAM)])
    picture.draw(cap, GOLD if colour == RED else WOOD)
    pod = stroke([(-16, label_y + 10), (2, label_y - 6), (26, label_y - 4)], (22, 17, 2))
    picture.flat(stroke([(-20, label_y + 14), (-28, label_y + 22)], 5), MINT, line=2).draw(pod, colour, line=2)
    return picture.gloss(vessel.bounds[0] + 18, label_y + 44, 9, 60)


def find(number):
    """The picture of a story item. Its bottom is left free for the hint."""
    subject = {
        1: lambda: weapon(CORN_HORN_GUN, 2.4), 2: city_map, 3: coriander,
        4: lambda: sauce(box(0, -10, 130, 136, 30) | box(0, 60, 96, 30), RED, box(0, 78, 112, 28, 8), -16),
        5: lambda: sauce(box(0, -36, 84, 124, 22) | stroke([(0, 6), (0, 50), (0, 84)], (70, 34, 28)), GREEN,
                         box(0, 96, 36, 28, 6), -44),
    }[number]()
    art = Picture().fit(subject, FIND_SIZE / 2, FIND_SIZE / 2 + 8, 250, 216)
    return Picture(FIND_SIZE, FIND_SIZE).place(art.silhouette(WHITE, 6)).place(art)
