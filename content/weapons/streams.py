"""Beams and jets, which stay on the muzzle for as long as they are fired."""

import math

from effects.pictures import bang, bubble, droplet, fire_plume, flame, little_star, twinkle
from effects.throws import pop, scatter
from kit import *
from kit.palette import CREAM, FRIENDLY_CYAN, MINT, ORANGE, PINK, PURPLE, SKY, TOMATO, YELLOW

from . import foods
from .shots import HIT_BOX

BEAM_LENGTH = 1280
BEAM_BOX_WIDTH = 68
STRETCH = 128
JET_LENGTH = 195
JET_HALF_WIDTH = 92
JET_FRAMES = 12


def beam_body(bands, halo):
    """A short piece to be stretched. `bands` are (colour, middle, width)."""
    picture = Picture().fill(rect(0, -34, STRETCH, 68),
                             linear((0, -34), (0, 34), alpha(halo, 0), alpha(halo, 0.9), alpha(halo, 0)))
    for colour, middle, width in bands:
        picture.fill(box(STRETCH / 2, middle, STRETCH, width), colour)
    return picture


def beam(body, trim):
    """`trim` is one period of what runs along the beam."""
    rig, periods = Rig(), BEAM_LENGTH // STRETCH
    rig.bone("beam")
    rig.part("body", body, "beam", (10, 0), scale=(periods, 1), local=True)
    rig.bone("flow", "beam")
    trims = [rig.part(f"trim{index}", trim, "flow", (index * STRETCH, 0), local=True) for index in range(periods)]
    rig.box(HIT_BOX, rect(-30, -BEAM_BOX_WIDTH / 2, BEAM_LENGTH, BEAM_BOX_WIDTH))
    for name, width in (("1zidan1", 1), ("3zidan2", 1.2)):
        firing = rig.animation(name, 0.4).scale("beam", wave((0, 0.1), cycles=3, about=(1, width)))
        firing.move("flow", [(0, 0), (STRETCH, 0)], LINEAR)
        firing.fade(trims[-1], [1, 0], LINEAR)
    ending = rig.animation("2zidanxiaoshi", 0.2).scale("beam", [(1, 1.2), (1, 0.05)], IN)
    ending.fade(["body", *trims], {0.1: 1, 0.2: 0})
    return rig


def soda_beam():
    fizz = Picture()
    for x, y, radius in ((14, 17, 8), (40, -18, 10), (62, 6, 5), (86, 22, 6), (102, -12, 7), (118, 9, 4)):
        fizz.place(bubble(radius), (x, y))
    return beam(beam_body(((shade(SKY, 2), 0, 32), (FRIENDLY_CYAN, 0, 28), (light(FRIENDLY_CYAN, 0.6), 2, 15),
                           (WHITE, 4, 6)), FRIENDLY_CYAN), fizz)


def coil_beam():
    zigzag = [(step * STRETCH / 8, y) for step, y in enumerate((0, 15, -11, 7, -17, 12, -6, 16, 0))]
    coil = Picture().flat(stroke(zigzag, 3.5, smooth=False), YELLOW, line=1.3, ink=shade(PURPLE, 2))
    coil.place(foods.doughnut(PINK), (32, 0)).place(foods.doughnut(MINT), (96, 0), 0.8)
    return beam(beam_body(((shade(PURPLE), 0, 20), (SKY, 0, 15), (WHITE, 0, 7)), PURPLE), coil)


def rainbow_beam():
    bands = [(WHITE, 0, 48), *((colour, 17.5 - 7 * index, 7.4) for index, colour in enumerate(foods.RAINBOW))]
    sweets = Picture().place(little_star(), (24, 18)).place(twinkle(WHITE, 13), (62, -4))
    sweets.place(little_star(WHITE, 7), (100, -20))
    return beam(beam_body(bands, CREAM), sweets)


def wall_spark():
    rig = Rig()
    sparks = rig.animation("1baozha1", 0.27)
    pop(sparks, bang(FRIENDLY_CYAN, 36), size=(0.9, 1.2), fade=0.05)
    scatter(sparks, [droplet(WHITE), twinkle(YELLOW)] * 2, 70, fan=(100, 260))
    return rig


def jet(core, blobs):
    """Blobs that swell as they stream along a cone."""
    rig = Rig()
    rig.bone("jet")
    slots = [rig.part("core", core, "jet"),
             *(rig.part(f"blob{index}", picture, "jet") for index, picture in enumerate(blobs))]
    rig.box(HIT_BOX, [(-30, 20), (-30, -20), (JET_LENGTH * 0.92, -JET_HALF_WIDTH), (JET_LENGTH, 0),
                      (JET_LENGTH * 0.92, JET_HALF_WIDTH)])
    start, steady, end = (rig.animation(name, JET_FRAMES / 30 * share)
                          for name, share in (("1fashe", 0.5), ("2chixu", 1), ("3jieshu", 0.5)))
    for index, slot in enumerate(slots[1:]):
        lane = math.sin(index * 2.4)
        ages = [(frame + index * JET_FRAMES // len(blobs)) % JET_FRAMES / (JET_FRAMES - 1)
                for frame in range(JET_FRAMES + 1)]
        for animation, shown in ((start, ages[JET_FRAMES // 2:]), (steady, ages), (end, ages[:JET_FRAMES // 2 + 1])):
            animation.move(slot, [(age * (JET_LENGTH - 22), lane * age * (JET_HALF_WIDTH - 24)) for age in shown],
                           LINEAR)
            animation.scale(slot, [0.3 + 1.05 * age for age in shown], LINEAR)
            animation.rotate(slot, [lane * 40 * age for age in shown], LINEAR)
            animation.fade(slot, [min(1, age * 9, (1 - age) * 6) for age in shown], LINEAR)
    start.scale("jet", [0.25, 1], OUT)
    steady.scale("core", wave((0.06, 0.14), cycles=2, about=1))
    end.move("jet", [(0, 0), (90, 0)]).scale("jet", [1, (0.55, 0.5)]).fade(slots, [1, 0], IN)
    return rig


def chocolate_jet():
    gush = blob((0, 3), (50, 14), (92, 40), (126, 54), (132, 38), (122, 25), (152, 22), (164, 6), (142, -6), (150, -24),
                (124, -28), (122, -50), (96, -44), (52, -13), (0, -3))
    core = foods.sketch().draw(gush, foods.MILK_CHOCOLATE, depth=7)
    for sheen in (((44, 7), (86, 27), (118, 44)), ((70, 2), (110, 10), (150, 11)), ((64, -9), (96, -20), (132, -16))):
        core.line(sheen, "#EBC59A", (1, 5, 2))
    return jet(core, [foods.chocolate_drop(), foods.chocolate_piece(), foods.chocolate_drop(), droplet(CREAM, 6)] * 3)


def chili_jet():
    red, gold = (Picture().place(flame(38, 58, colour), (24, 0), rotate=90) for colour in (TOMATO, ORANGE))
    return jet(fire_plume(175), [red, gold, red, foods.chili(), gold, red] * 2)


def hero_streams():
    """By weapon."""
    return {30: soda_beam(), 31: coil_beam(), 32: rainbow_beam(), 40: chocolate_jet(), 41: chili_jet()}
