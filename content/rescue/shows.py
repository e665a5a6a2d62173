"""What fills the screen when a rescue item is called in, and the item that the hero holds up meanwhile."""

import random

from cast.portraits import head
from effects.pictures import ICE, RAY, cloud, crumb, fire_plume, flame, hoop, puff, ripple, shard, twinkle
from effects.throws import fling, pop, scatter
from kit import *
from kit.palette import GOLD, HOSTILE_RED, ORANGE, SKY, TOMATO, YELLOW

from .items import hell_chili, item_picture, saucer, saucer_lamps, snowflake

FOLDER = "gameScene/effect/useitem"
HALF_WIDTH, HALF_HEIGHT = 640, 360
BEAM_SECONDS = 3
# Keeps the saucer clear of what the hero holds up.
LIFT = 44


def held_up(name, item, colour):
    rig = Rig()
    rig.part("item", Picture().glow(0, 0, 62, alpha(colour, 0.9)).place(item_picture(item, 3.6), scale=0.7),
             at=(0, 44), local=True)
    shown = rig.animation(name, 0.7).move("item", wave((0, 4))).rotate("item", wave(8, 0.25))
    pop(shown, hoop(colour, 44, 4), at=(0, 44), size=(0.7, 1.8))
    return rig


def ufo():
    """It hovers 530 pixels above the bottom of the screen."""
    rig = Rig()
    cone = polygon((-7, 0), (7, 0), (82, -66), (-82, -66))
    light_cone = Picture().fill(cone, linear((0, 0), (0, -66), alpha(RAY, 0.75), alpha(RAY, 0.35), alpha(RAY, 0)))
    light_cone.fill(cone.scaled((0.5, 1), (0, 0)), linear((0, 0), (0, -66), alpha(WHITE, 0.3), alpha(WHITE, 0)))
    rig.part("beam", light_cone, at=(0, LIFT - 50), scale=9, local=True, hidden=True, detail=3)
    rig.part("ship", saucer(), at=(0, LIFT), local=True)
    rig.slot("lamps", "ship", shows="0")
    for shift in range(3):
        rig.attach("lamps", str(shift), saucer_lamps(shift), local=True)
    flying = rig.animation("1ufo_1", 0.6).rotate("ship", wave(3, about=-9)).move("ship", wave((0, 8)))
    flying.show("lamps", list("0120"))
    for start, y in ((0, 30), (0.2, -30), (0.3, 0)):
        pop(flying, twinkle(RAY, 18), start, start + 0.3, (-190, LIFT + y), (1.2, 0.4), drift=(-150, 0))

    scanning = rig.animation("1ufo_2", BEAM_SECONDS).show("beam").show("lamps", list("012" * 8))
    scanning.move("ship", wave((0, 7), cycles=3))
    scanning.rotate("ship", {0: -9, 0.3: 6, 0.6: 0, 1.2: 7, 1.9: -7, 2.6: 0, 3: -9})
    scanning.rotate("beam", {0.6: 0, 1.2: 12, 1.9: -12, 2.6: 0})
    scanning.scale("beam", {0: (0.02, 0), 0.3: (0.05, 1), 0.6: 1, 2.7: 1, 3: (0, 1)})
    for pulse in range(6):
        start = 0.5 + pulse * 0.3
        slot = fling(scanning, hoop(RAY, 150, 5, 0.16), start, start + 0.8, (0, 0), (0, 0), size=(0.4, 3.6), fade=0.6)
        scanning.move(slot, {start: (0, LIFT - 64), start + 0.8: (0, -500)}, LINEAR)
    return rig


def icicles():
    """A strip that hangs from y = 0; strips overlap along the edges of the screen."""
    chance = random.Random(5)
    spikes = union(polygon((x - 22, 0), (x + 22, 0), (x, -chance.uniform(56, 128)), round=5)
                   for x in range(-144, 145, 36))
    picture = Picture().draw(spikes, ICE, SKY, WHITE, ink=shade(SKY, 2), depth=9)
    return picture.draw(union(ellipse(x, -4, 34, chance.uniform(22, 36)) for x in range(-144, 145, 48))
                        & rect(-200, -60, 400, 64), WHITE, ICE, ink=SKY, depth=7)


def storm_cloud():
    picture = Picture(line=3).draw(cloud(170, 11, 4, 0.5) | ellipse(0, 0, 130, 66), "#DDEBFF", depth=16)
    for side in (-1, 1):
        eye(picture, side * 38 - 30, 18, 22, "angry", SKY, (-0.3, -0.2), side)
        blush(picture, side * 72 - 30, -20, 22, SKY)
    return mouth(picture, -34, -16, 64, "oh")


def storm():
    """Centred on the screen: a cloud blows, frost closes in from the edges, and then it all shatters."""
    rig, strip = Rig(), icicles()
    veil = Picture(64, 36).fill(rect(0, 0, 64, 36),
                                radial((32, 18), 38, (0.25, alpha(SKY, 0.08)), (1, alpha(ICE, 0.75))))
    rig.part("veil", Picture().place(veil, (-32, -18)), scale=21, detail=2)
    places = [(x, side * HALF_HEIGHT, 90 - side * 90) for side in (-1, 1) for x in (-480, -160, 160, 480)]
    places += [(side * HALF_WIDTH, y, -side * 90) for side in (-1, 1) for y in (-160, 160)]
    strips = [rig.part(f"ice{index}", strip, at=(x, y), rotate=turn, local=True)
              for index, (x, y, turn) in enumerate(places)]
    rig.part("cloud", storm_cloud(), at=(330, 190), local=True)
    flake = Picture().flat(snowflake(30, 6), WHITE, ink=SKY)

    freezing = rig.animation("2storm_quanping_1jiebing", 1.3).fade("veil", [0, 1])
    freezing.move("cloud", {0: (520, 60), 0.35: (0, 0)}, OUT)
    freezing.scale("cloud", {0.3: 1, 0.5: 1.2, 0.62: (0.9, 0.95), 0.9: 1.08, 1.3: 1})
    for index, slot in enumerate(strips):
        start = 0.3 + 0.55 * (HALF_WIDTH - places[index][0]) / (2 * HALF_WIDTH)
        freezing.scale(slot, {start: (1, 0), start + 0.4: 1}, OVERSHOOT)
    holding = rig.animation("2storm_quanping_2hold", 1.1).scale("cloud", wave(0.06, cycles=2, about=1))
    for animation, first in ((freezing, 0.5), (holding, 0)):
        for index in range(8):
            start = first + (animation.duration - first - 0.55) * index / 8
            fling(animation, flake, start, start + 0.55, (290, 150), polar(900, 182 + index * 29 % 64, (290, 150)),
                  spin=200, size=(0.4, 1.6))

    breaking = rig.animation("2storm_quanping_3suilie", 0.7).fade("veil", [1, 0]).show(strips, {0.1: None})
    breaking.move("cloud", [(0, 0), (560, 160)], IN)
    for index, (x, y, _) in enumerate(places):
        for side in (-1, 1):
            origin = x * 0.92 + side * 60, y * 0.86
            fling(breaking, shard(size=40), 0.08, 0.7, origin, (origin[0] * 0.8 + side * 50, origin[1] - 240), 110,
                  side * 260, index * 50)
    return rig


def chili_meal():
    """The hero's head, very large, slides in munching the chili, and then breathes fire."""
    rig = Rig()
    rig.part("burst",
             Picture().flat(star(0, 0, 110, 84, 14, round=3), TOMATO,
                            line=1.4).fill(star(0, 0, 90, 70, 14, 13), ORANGE).glow(0, 0, 80, YELLOW), scale=1.9)
    rig.bone("head")
    rig.slot("head", "head", shows="eating")
    for name, mood in (("eating", "happy"), ("shocked", "shock"), ("roaring", "hurt")):
        face = Picture().fit(head(mood=mood, view=2, line=3), 0, 20, 290, 290)
        flush = linear((0, -120), (0, 150), alpha(HOSTILE_RED, 0.6), alpha(HOSTILE_RED, 0.1))
        rig.attach("head", name, face if name == "eating" else Picture().place(face).place(face.silhouette(flush)))
    rig.part("chili", Picture().place(hell_chili(1.8), scale=1.6, rotate=-112), at=(128, -66), local=True)
    rig.part("fire", fire_plume(340), at=(40, -70), scale=1.4, local=True, hidden=True)

    eating = rig.animation("eat1", 0.33).scale("head", wave((0.04, -0.05), about=1)).move("chili", wave((-12, 0)))
    eating.rotate("burst", [0, -360 / 14], LINEAR)
    scatter(eating, [crumb(HOSTILE_RED, 8)] * 3, 120, at=(50, -60), fan=(200, 340))
    rig.animation("eat2", 0.2).show("head", "shocked").scale("chili", [1, 0.1]).move("chili", [(0, 0), (-80, 0)])
    roar = rig.animation("eat3", 1.1).show("head", {0: "shocked", 0.2: "roaring"}).hide("chili")
    roar.show("fire", {0.2: True}).rotate("burst", [0, -160], LINEAR)
    roar.scale("head", {0: 1, 0.16: (1.2, 0.86), 0.26: (0.95, 1.12), 0.4: 1.05})
    roar.rotate("head", wave(2.5, cycles=7)).fade(("burst", "head", "fire"), {0.95: 1, 1.1: 0})
    roar.scale("fire", {0.2: 0.2} | {0.3 + step / 15: (1 + 0.1 * (step % 3), (-1) ** step) for step in range(12)}, STEP)
    for index in range(6):
        start = 0.22 + index * 0.09
        fling(roar, Picture().place(flame(70, 100), rotate=90), start, start + 0.4, (300, -70),
              (900, -70 + 110 * (index % 3 - 1)), size=(0.6, 2))
    for side in (-1, 1):
        pop(roar, puff(WHITE, 36), 0.16, 0.9, (side * 90, 130), drift=(side * 70, 110))
    return rig


def fire_aura():
    """Drawn over the hero, so the flames keep to his sides and feet."""
    rig = Rig()
    blazing = rig.animation("hellpepper", 1.2)
    for start in (0, 0.4, 0.8):
        pop(blazing, ripple(ORANGE, 50, 0.42), start, start + 0.4, size=(0.5, 2))
        for x in (-46, -24, 24, 46):
            pop(blazing, flame(), start, start + 0.4, (x, abs(x) * 0.5 - 22), (0.5, 0.6 + abs(x) / 50), -x * 0.3,
                (x * 0.2, 14))
    return rig


@job(seconds=2)
def skeletons(out):
    rigs = {"1ufo": ufo(), "2storm_quanping": storm(), "3hellpepper_eat": chili_meal(), "3hellpepper_ss": fire_aura(),
            "1ufo_h": held_up("1ufo_h", 11, RAY), "2storm_h": held_up("2storm_h", 12, ICE),
            "3hellpepper_h": held_up("3hellpepper_h", 13, GOLD)}
    with Atlas(out, f"{FOLDER}/items") as atlas:
        for name, rig in rigs.items():
            atlas.add(f"{FOLDER}/item_{name}", rig)


@job
def particles(out):
    write_particles(out, f"{FOLDER}/item_2storm_lizi.plist",
                    Picture(32, 32).flat(snowflake(13, 3).moved(16, 16), WHITE, line=1, ink=SKY), count=90,
                    life=(2.4, 0.4), size=(20, 10), angle=(228, 10), speed=(420, 110), spread=(900, 10),
                    offset=(0, 20), end_spin=(0, 300), end_colour="#FFFFFFB0")
    write_particles(out, f"{FOLDER}/item_3hellpepper_light.plist", Picture(32, 32).glow(16, 16, 16, WHITE), count=24,
                    life=(0.6, 0.15), size=(34, 10), end_size=8, angle=(90, 25), speed=(110, 40), spread=(40, 36),
                    colour=alpha(ORANGE, 0.8), end_colour=alpha(HOSTILE_RED, 0), additive=True)
    write_particles(out, f"{FOLDER}/item_3hellpepper_star.plist",
                    Picture(28, 28).flat(star(14, 14, 12, 6, round=2), YELLOW, line=1.5, ink=TOMATO), count=14,
                    life=(0.6, 0.15), size=(18, 5), end_size=5, angle=(90, 50), speed=(80, 30), spread=(26, 16),
                    end_spin=(0, 200), end_colour="#FF8040A0")
