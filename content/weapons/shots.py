"""Shots that fly until they hit, and the shotguns' sprays."""

import random
from functools import cache

from cast import props
from cast.skills import energy_wave
from effects.pictures import (bang, blast_frames, bubble, crumb, droplet, flame, hoop, little_star, puff, splat, streak,
                              swoosh, twinkle)
from effects.throws import explode, fling, octagon, pop, scatter
from enemies.snacks import fry_arrow
from enemies.views import SHOWN_AT
from kit import *
from kit.palette import (BISCUIT, CREAM, FRIENDLY_CYAN, FRIENDLY_YELLOW, GOLD, HOSTILE_PINK, HOSTILE_RED, PINK, RED,
                         SKY, WOOD)

from . import foods

HIT_BOX = "gongjikuang"
# A spray stands this far ahead of the muzzle, and the muzzle about as far ahead of the hero.
SPRAY_OFFSET = 30
SPRAY_FAN = 27
GRENADE_RADIUS = 115


def missile(picture, radius, tail, box_slot=HIT_BOX):
    rig = Rig()
    rig.part("tail", tail, hidden=True)
    rig.part("shot", picture, hidden=True)
    rig.box(box_slot, octagon(0, 0, radius))
    return rig


def fly(rig, name, turns=0, size=1, duration=0.5):
    """With no whole turns to make, the shot wobbles."""
    flight = rig.animation(name, duration).show(("shot", "tail")).scale("shot", size)
    flight.rotate("shot", [0, -360 * turns] if turns else wave(9), LINEAR)
    return flight.scale("tail", wave((0.15 * size, 0), cycles=2, about=size))


def burst(rig, name, stain, pieces, radius=38, duration=0.3):
    hit = rig.animation(name, duration)
    pop(hit, stain, size=(0.6, 1.1))
    scatter(hit, pieces, radius, spin=90)
    return rig


def machine_gun_shot(picture, turns, stain, pieces, radius=14):
    rig = missile(picture, radius, streak(FRIENDLY_YELLOW))
    fly(rig, "1zidan1", turns)
    critical = fly(rig, "3zidan2", turns, size=1.45).colour("tail", "#FFB070")
    pop(critical, twinkle(WHITE, 14), at=(-8, 12), drift=(-30, 4), size=(1.2, 0.5))
    return burst(rig, "2zidanhuohua1", stain, pieces, radius * 2.6)


def spray(picture, count, weapon_range, colour, spin=0):
    """Pellets that fan out to the weapon's range."""
    reach, chance = weapon_range - SPRAY_OFFSET, random.Random(count)
    muzzle, rig = (-SPRAY_OFFSET, 0), Rig()
    edges = [polar(reach + SPRAY_OFFSET, angle, muzzle) for angle in (-SPRAY_FAN, -9, 9, SPRAY_FAN)]
    rig.box(HIT_BOX, [(-2 * SPRAY_OFFSET, 24), (-2 * SPRAY_OFFSET, -24), *edges])
    for name, size in (("1zidan1", 1), ("2zidanhuohua1", 0.6), ("3zidan2", 1.3)):
        shot = rig.animation(name, 0.43)
        pop(shot, swoosh(colour, 60), end=0.3, at=muzzle, size=(0.3, 1.3), drift=(reach, 0), fade=0.6)
        for pellet in range(count):
            angle = SPRAY_FAN * 0.9 * (2 * pellet / (count - 1) - 1)
            target = polar((reach + SPRAY_OFFSET) * (0.68 if pellet % 2 else 0.95) * chance.uniform(0.94, 1), angle,
                           muzzle)
            fling(shot, picture, 0, 0.43, muzzle, target, spin=spin * chance.uniform(-1, 1), turn=angle,
                  size=(size * 0.8, size * 1.15))
    return rig


def grenade(picture, frames, pieces):
    rig = missile(picture, 20, streak(FRIENDLY_CYAN, 64, 22), "1flylinggongjikuang")
    rig.box("2explosiongongjikuang", octagon(0, 0, GRENADE_RADIUS), hidden=True)
    fly(rig, "1flyling", 1)
    fly(rig, "3zidan2", 1, size=1.3)
    blast = rig.animation("2explosion", 0.6).hide("1flylinggongjikuang")
    blast.show("2explosiongongjikuang", {0: True, 0.35: None})
    explode(blast, GRENADE_RADIUS * 0.92, end=0.5, frames=frames)
    scatter(blast, pieces, GRENADE_RADIUS * 1.45, size=(1.4, 1.1))
    return rig


def hero_shots():
    """By weapon. Weapons 21 and 23 spray as far as their last upgrade lets them aim."""
    return {
        10: machine_gun_shot(foods.popcorn(), 1, bang(FRIENDLY_YELLOW, 19), [crumb(CREAM)] * 3),
        11: machine_gun_shot(foods.egg(), 0, foods.fried_egg(), [crumb(CREAM), droplet(GOLD)] * 2, radius=22),
        12: machine_gun_shot(foods.drumstick(), 2, splat(foods.ROAST),
                             [droplet(foods.ROAST), crumb(CREAM), droplet(GOLD)], radius=17),
        13: machine_gun_shot(foods.peanut(), 0, bang(GOLD, 21), [crumb(BISCUIT), crumb(WOOD)]),
        20: spray(foods.corn_horn(), 7, 170, FRIENDLY_YELLOW),
        21: spray(foods.toast(), 7, 220, CREAM, spin=300),
        22: spray(foods.butter(), 7, 170, foods.BUTTER, spin=200),
        23: spray(foods.pomegranate_seed(), 11, 220, FRIENDLY_CYAN),
        50: grenade(foods.coconut(), blast_frames("#BDEBFF", WHITE),
                    [foods.coconut_half(), droplet(WHITE, 7), crumb(WOOD, 7)] * 2),
        51: grenade(foods.dandelion_clock(), blast_frames(FRIENDLY_YELLOW, WHITE), [foods.dandelion_seed()] * 10),
    }


def simple_shot(picture, radius, tail, names, stain, pieces, turns=0):
    rig = missile(picture, radius, tail)
    fly(rig, names[0], turns)
    return burst(rig, names[1], stain, pieces)


@cache
def icing_star():
    picture = Picture().glow(0, 0, 28, alpha(HOSTILE_PINK, 0.8))
    return picture.draw(star(0, 0, 18, 11, 6, round=4), HOSTILE_PINK).fill(star(0, 0, 9, 5, 6, round=2), WHITE)


def enemy_shots():
    """By enemy."""
    names, arrow = ("1arrow", "2hit"), Picture().place(fry_arrow(), (-8, 0), SHOWN_AT * 1.15)
    return {3: simple_shot(icing_star(), 14, streak(HOSTILE_PINK, 56, 20), names, splat(HOSTILE_PINK),
                           [droplet(PINK)] * 3, turns=1),
            7: simple_shot(arrow, 14, streak(HOSTILE_RED, 70, 16), names, splat(HOSTILE_RED),
                           [crumb(GOLD), droplet(RED)] * 2)}


def rocket(length, names, blast):
    rig = missile(props.rocket(foods.sketch(), 0, 0, length), length * 0.5,
                  Picture().place(flame(length * 0.4, length * 0.8), (-length * 0.45, 0), rotate=90))
    fly(rig, names[0])
    explode(rig.animation(names[1], 0.4), blast)
    return rig


def rocket_smoke():
    rig = Rig()
    pop(rig.animation("partner_zidan_1yan", 0.4), puff(WHITE, 9), size=(0.7, 1.5), fade=0.7)
    return rig


def partner_shots():
    """By file name."""
    def thrown(prop, radius, flight, stain, pieces, turns):
        return simple_shot(prop(foods.sketch(), 0, 0, radius), radius, streak(FRIENDLY_CYAN),
                           (flight, "partner_zidan_2hit"), stain, pieces, turns)
    return {
        "partner_zidan_1": thrown(props.pie, 18, "partner_zidan_1", splat(CREAM), [droplet(RED), crumb(BISCUIT)] * 2,
                                  1),
        "partner_zidan_3": thrown(props.bubble, 15, "partner_zidan_1paopao", hoop(SKY, 24, 3), [bubble(5)] * 4, 0),
        "partner_zidan_4": thrown(props.wool_ball, 14, "partner_zidan_1qiu", puff(props.WOOL),
                                  [little_star(props.WOOL, 6)] * 3, 2),
        "partner_zidan_5": rocket(34, ("partner_zidan_1daodan", "partner_zidan_2baozha"), 42),
        "partner_skill_5": rocket(46, ("partner_skill_1daodan", "partner_skill_2baozha"), 68),
        "partner_zidan_5_yan": rocket_smoke(), "partner_skill_6": energy_wave(),
    }
