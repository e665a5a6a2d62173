"""What appears on and around an enemy, in screen pixels. The game hangs the marks of a hit 50 pixels above its feet."""

from effects.pictures import (BUTTER, ICE, RAY, bang, blast_frames, bolt, bubble, crumb, droplet, hoop, jagged,
                              little_star, puff, shard, splash, splat, twinkle)
from effects.throws import borrow, explode, fling, orbit, pop, scatter
from kit import *
from kit.palette import (CHOCOLATE, CREAM, FRIENDLY_CYAN, GOLD, HOSTILE_PINK, HOSTILE_RED, LIME, MINT, PINK, PURPLE,
                         RED, SKY, STEEL, YELLOW)

from .sweets import GUMMY_SKINS

FEET = -50
GROUND_TILT = 0.45
GUMMY = GUMMY_SKINS["3_red"]


def one_shot(name, duration):
    rig = Rig()
    return rig, rig.animation(name, duration)


def hit_flash():
    rig, hit = one_shot("direnbeijizhong_1", 0.2)
    pop(hit, bang(YELLOW, 17), at=(4, -8), size=(0.6, 1.25))
    scatter(hit, [twinkle(WHITE, 7)] * 2, 34, at=(4, -8))
    return rig


def launcher_hit_flash():
    rig, hit = one_shot("1_hurt", 0.3)
    pop(hit, bang(WHITE, 24, FRIENDLY_CYAN), end=0.2)
    scatter(hit, [bolt(), crumb(STEEL), bolt()], 64, fan=(0, 180))
    return rig


def beam_hit(colour, sparks):
    rig, hit = one_shot("1_chixu", 0.5)
    pop(hit, bang(colour, 30), end=0.3, at=(0, -8))
    scatter(hit, sparks, 58, at=(0, -8), size=(1.2, 0.8))
    return rig


def pool(colour):
    """Something sticky round the ankles."""
    return Picture().draw(splash(38, 8, 3).scaled((1, 0.36), (0, 0)).moved(0, FEET), colour, depth=3)


def stuck_in_chocolate():
    rig, stunned = one_shot("1chixu", 1)
    strings = union(capsule((x, FEET), (x * 0.9, FEET + height), (13, 6))
                    for x, height in ((-18, 17), (2, 12), (19, 20)))
    rig.part("pool", pool(CHOCOLATE).draw(strings, CHOCOLATE), at=(0, FEET))
    stunned.scale("pool", wave((0.03, -0.08), about=1))
    orbit(stunned, [little_star()] * 3, (0, 44), (27, 8))
    return rig


def buttered():
    rig, melting = one_shot("1_idle", 1)
    rig.part("pool", pool(BUTTER).draw(box(16, FEET + 7, 22, 14, 4).turned(-10), light(BUTTER), line=1.6), at=(0, FEET))
    melting.scale("pool", wave((0.05, -0.08), about=1))
    for start, x in ((0, -20), (0.5, 22)):
        fling(melting, droplet(BUTTER), start, start + 0.5, (x, 0), (x, FEET + 4), 6, turn=-90)
    return rig


def arrival():
    """It is over before the enemy wakes, 0.7 s after it appears."""
    rig, show = one_shot("animation", 0.66)
    pop(show, hoop(HOSTILE_PINK, 44, 7, GROUND_TILT), end=0.45, size=(0.2, 1.2))
    for start, x in ((0, -20), (0.06, 22), (0.12, 0)):
        pop(show, puff("#F3D9FF", 22), start, None, (x, 18), (0.4, 1.3), drift=(x * 0.5, 44 - abs(x)), fade=0.6)
    scatter(show, [twinkle(PINK), twinkle(YELLOW)], 78, 0.1, at=(0, 30), fan=(30, 150))
    return rig


def portal():
    """A ring of piped icing. It is drawn over its conjurer, so it stays clear of him."""
    rig = Rig()
    rig.bone("floor", scale=(1, GROUND_TILT))
    clear_of_him = box(0, 90, 70, 110, 20)
    glow = radial((0, 0), 104, (0.55, alpha(PURPLE, 0)), (0.82, alpha(HOSTILE_PINK, 0.6)), (1, alpha(HOSTILE_PINK, 0)))
    halo = Picture().fill(circle(0, 0, 104) - clear_of_him, glow)
    rig.slot("halo", "floor", halo)
    for turn in sorted(range(124, 417, 21), key=lambda turn: -polar(1, turn)[1]):
        x, y = polar(86, turn)
        rosette = blob((-10, 0), (-7, 8), (2, 17, 0), (8, 8), (10, 0), (0, -5))
        halo.place(Picture(line=1.5).draw(rosette, CREAM if turn % 2 else PINK), (x, y), (1, 1 / GROUND_TILT))
    held, closing = rig.animation("1chixu", 1.2), rig.animation("2jieshu", 0.4)
    held.scale("floor", wave(0.05, cycles=2, about=1))
    for index in range(6):
        start, place = index % 3 * 0.3, polar(86, 140 + index * 52)
        pop(held, (twinkle(WHITE, 13), little_star(PINK))[index % 2], start, start + 0.6,
            (place[0], place[1] * GROUND_TILT), (0.5, 1), drift=(0, 70))
    closing.scale("floor", {0: 1, 0.12: 1.2, 0.4: 0.1}).fade("halo", {0.2: 1, 0.4: 0})
    return rig


def landing_marker():
    """Whatever the picture of the hit covers at its event is hurt."""
    rig = Rig()
    target = Picture().fill(circle(0, 0, 62), alpha(HOSTILE_RED, 0.28))
    target.flat(circle(0, 0, 64) - circle(0, 0, 56), HOSTILE_RED, ink=WHITE)
    target.flat(union(polygon((22, 0), (48, 12), (48, -12)).turned(turn, (0, 0)) for turn in range(0, 360, 90)),
                HOSTILE_RED, ink=WHITE)
    rig.bone("floor", scale=(1, 0.62))
    rig.part("target", target, "floor")
    rig.animation("eneffect_6_1_warning", 0.5).rotate("target", [0, 90], LINEAR).scale("target", hop(-0.14, about=1))
    hit = rig.animation("eneffect_6_2_hit", 0.8).hide("target").event(0.04, "damage")
    stain = borrow(hit, [splat(GUMMY, 66)], 0, 0.7)
    hit.scale(stain, {0: (0.9, 0.56), 0.15: (1.08, 0.68)}, OUT).fade(stain, {0.45: 1, 0.7: 0})
    pop(hit, hoop(WHITE, 50, 6, 0.62), 0.08, 0.4, size=(1, 2))
    for x in (-84, -40, 46, 90):
        fling(hit, droplet(GUMMY, 7), 0.08, 0.55, (0, 0), (x, -10), 110 - abs(x) * 0.6, turn=90, spin=-x * 2)
    return rig


def key_enemy_arrow():
    rig, bob = one_shot("1_chixu", 0.7)
    arrow = polygon((0, 16), (19, 37), (9, 37), (9, 54), (-9, 54), (-9, 37), (-19, 37), round=3)
    rig.part("arrow", Picture().ring(arrow.grown(2), WHITE, 2).draw(arrow, HOSTILE_RED), at=(0, 16))
    bob.move("arrow", hop((0, 14))).scale("arrow", wave((0.08, -0.08), 0.25, about=1))
    return rig


def dust():
    rig, cloud = one_shot("common_dust_small", 0.6)
    for x, y in ((-20, 22), (22, 26), (0, 50)):
        pop(cloud, puff(CREAM, 26), at=(x * 0.5, y), drift=(x, 18), fade=0.6)
    scatter(cloud, [crumb(GOLD)] * 3, 76, at=(0, 34), spin=200)
    return rig


def death_ray():
    rig = Rig()
    sight = Picture().flat(union(stroke(arc(0, 0, 46, turn + 16, turn + 74), 5)
                                 | capsule(polar(34, turn), polar(56, turn), 5) for turn in range(0, 360, 90)), RAY)
    rig.part("sight", sight, at=(0, 40), local=True, hidden=True)
    aiming = rig.animation("animation2_chixu", 0.6).show("sight")
    aiming.rotate("sight", [0, 90], LINEAR).scale("sight", wave(0.12, about=1))
    zap = rig.animation("animation", 0.5)
    pop(zap, Picture().flat(polygon((-26, 250), (22, 250), (2, 170), (22, 176), (0, 40), (-4, 134), (-24, 128)), RAY,
                            line=3, ink=WHITE), end=0.2, size=(1, 1))
    explode(zap, 62, 0.06, at=(0, 42), frames=blast_frames(MINT, "#E6FFB8"))
    return rig


def ice_block():
    block = box(0, 42, 84, 104, 13)
    picture = Picture().ring(block, shade(SKY, 2), 2.5)
    picture.fill(block, linear((0, 94), (0, -10), alpha(ICE, 0.5), alpha(SKY, 0.7)))
    picture.fill(block & (capsule((-50, 30), (6, 100), 12) | capsule((-50, 8), (24, 100), 4)), alpha(WHITE, 0.55))
    icicles = union(capsule((x, 88), (x, y), (11, 3)) for x, y in ((-30, 72), (-8, 78), (26, 68)))
    picture.flat(box(0, 90, 82, 13, 6) | icicles, WHITE, line=1.4, ink=SKY)
    rig = Rig()
    rig.part("block", picture, hidden=True, scale=1.14)
    frozen = rig.animation("ice_1jiebing", 1.2).show("block")
    pop(frozen, twinkle(WHITE, 13), 0, 0.5, (-34, 80))
    pop(frozen, twinkle(WHITE, 13), 0.6, 1.1, (32, 20))
    chipped = rig.animation("ice_2hurt", 0.25).show("block").rotate("block", [0, 5, -4, 2, 0])
    scatter(chipped, [shard(size=8)] * 2, 66, at=(0, 50), fan=(0, 180))
    broken = rig.animation("ice_3suilie", 0.5)
    pop(broken, bang(ICE, 46), end=0.16, at=(0, 42))
    for x, y in ((-70, 70), (-34, 20), (-10, 84), (30, 30), (66, 76)):
        fling(broken, shard(size=17), 0, 0.5, (x * 0.4, y), (x * 1.3, -8), 46, spin=x * 5)
    return rig


def debris(number):
    """The two crumbs that fly off an enemy that is hit."""
    shape, colour = ((jagged(7, 3, 4, 0.8), GOLD), (jagged(6, 4, 2, 0.75), PINK))[number - 1]
    return Picture(16, 16).draw(shape.moved(8, 8), colour, light=False, line=1.2)


def marks():
    """Each mark by its path under gameScene."""
    stars = [little_star(colour) for colour in (RED, LIME, SKY, PURPLE)]
    return {
        "elements/direnbeijizhong_1": hit_flash(),
        "elements/hurt_6": launcher_hit_flash(),
        "elements/direnchuxian": arrival(),
        "elements/shikongmen": portal(),
        "elements/eneffect_6": landing_marker(),
        "elements/090_ani_mubiao": key_enemy_arrow(),
        "effect/weapon/bullet/baozha_40": stuck_in_chocolate(),
        "effect/weapon/bullet/sfx_r_butterslow": buttered(),
        "effect/weapon/bullet/jizhong_30": beam_hit(FRIENDLY_CYAN, [bubble()] * 4),
        "effect/weapon/bullet/jizhong_31": beam_hit(SKY, [bolt()] * 4),
        "effect/weapon/bullet/jizhong_32": beam_hit(YELLOW, stars),
        "effect/useitem/common_dust_small": dust(),
        "effect/useitem/item_1ufo_baozha": death_ray(),
        "effect/useitem/item_2storm_ice": ice_block(),
    }
