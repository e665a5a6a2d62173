"""Muzzle flashes, which show nothing at rest, and the dial of a reload."""

from effects.pictures import bang, bolt, bubble, crumb, droplet, hoop, little_star, puff, twinkle
from effects.throws import pop, scatter
from kit import *
from kit.palette import (BISCUIT, CHOCOLATE, CREAM, FRIENDLY_CYAN, FRIENDLY_YELLOW, GOLD, HOSTILE_PINK, HOSTILE_RED,
                         LIME, MINT, NIGHT, ORANGE, PINK, RED, SKY, WOOD)

from . import foods

RELOAD_STEPS = 8
DIAL_AT = 0, -28


def flare(colour, length):
    unit = ((0, 0), (0.12, 0.42), (0.3, 0.2), (0.72, 0.36), (0.6, 0.12), (1, 0))
    outline = polygon(*((u * length, v * length) for u, v in unit),
                      *((u * length, -v * length) for u, v in unit[-2:0:-1]), round=1.5)
    return Picture().flat(outline, colour, line=1.3, ink=shade(colour, 3)).fill(outline.scaled(0.58, (1, 0)), WHITE)


def flash(names, colour, length, pieces=(), duration=0.13):
    rig, picture = Rig(), flare(colour, length)
    for index, name in enumerate(names):
        fired = rig.animation(name, duration)
        pop(fired, picture, end=min(duration, 0.17), size=(0.8, 1.2 - 0.4 * index))
        scatter(fired, pieces, length * 1.3, fan=(-60, 60))
    return rig


def charge(firing, colour, radius, pieces):
    """The glow on a muzzle from which a beam or a jet comes."""
    rig = Rig()
    rig.part("glow", Picture().glow(0, 0, radius * 1.6, colour).place(bang(colour, radius)), at=(8, 0), local=True,
             hidden=True)
    steady = rig.animation(firing, 0.27).show("glow").rotate("glow", [0, 80], LINEAR)
    steady.scale("glow", wave(0.14, cycles=2, about=1))
    scatter(steady, pieces, radius * 2.2, fan=(-100, 100))
    stop = rig.animation("2tingzhi2", 0.17).show("glow", {0: True, 0.16: None}).scale("glow", [1, 0.1], IN)
    pop(stop, hoop(colour, radius, 3))
    return rig


def muzzle_flashes():
    """By the end of the file's name."""
    rapid, heavy = ("1qianghuo1", "2qianghuo2"), ("1qianghuo1", "2tingzhi2")
    smoke = puff(WHITE, 10)
    return {
        10: flash(rapid, FRIENDLY_YELLOW, 28), 13: flash(rapid, GOLD, 36, [crumb(BISCUIT, 3)], 0.1),
        20: flash(rapid, FRIENDLY_YELLOW, 50, [smoke] * 3, 0.3),
            21: flash(rapid, ORANGE, 54, [smoke, crumb(WOOD), smoke], 0.3),
        30: charge("1fashe1", FRIENDLY_CYAN, 22, [bubble(6)] * 3),
            31: charge("1fashe1", SKY, 22, [bolt(length=18)] * 3),
        32: charge("1fashe1", FRIENDLY_YELLOW, 28, [little_star(colour, 6) for colour in (RED, LIME, SKY)]),
        40: charge("1qianghuo", WOOD, 9, [droplet(CHOCOLATE, 3)] * 2),
            41: charge("1qianghuo", ORANGE, 13, [twinkle(GOLD, 6)] * 2),
        50: flash(heavy, FRIENDLY_CYAN, 52, [puff(WHITE, 14)] * 3, 0.35),
            51: flash(heavy, LIME, 42, [foods.dandelion_seed()] * 3, 0.35),
        "enemy_3": flash(["qianghuo_enemy_3"], HOSTILE_PINK, 34, [twinkle(PINK)] * 3, 0.27),
        "enemy_7": flash(["qianghuo_enemy_7"], HOSTILE_RED, 28, [crumb(GOLD, 3)] * 2, 0.2),
    }


def reload_dial():
    """It fills an eighth at a time, and its last animation ends in nothing."""
    def dial(steps):
        picture = Picture().draw(circle(0, 0, 18), NIGHT, light=False, shade=False)
        for step in range(RELOAD_STEPS):
            sector = polygon((0, 0), *arc(0, 0, 16.5, 87 - 45 * step, 48 - 45 * step)) - circle(0, 0, 10)
            picture.fill(sector, MINT if steps > RELOAD_STEPS else GOLD if step < steps else alpha(CREAM, 0.22))
        return picture

    rig = Rig()
    rig.part("dial", None, at=DIAL_AT, hidden=True)
    rig.part("round", Picture().place(foods.popcorn(), scale=0.66), "dial", hidden=True, local=True)
    for step in range(1, RELOAD_STEPS + 2):
        rig.attach("dial", str(step), dial(step), local=True)
    for step in range(1, RELOAD_STEPS + 1):
        filling = rig.animation(f"zidan_reload_{step}", 0.4).show("dial", str(step))
        filling.show("round").rotate("round", [0, -360], LINEAR)
    full = rig.animation(f"zidan_reload_{RELOAD_STEPS + 1}", 0.3).show("dial", str(RELOAD_STEPS + 1)).show("round")
    full.scale("dial", [1, 1.45], OUT).fade(("dial", "round"), {0.12: 1, 0.3: 0})
    return rig
