"""The toaster that catapults gummy bears with a spoon. It never turns, so it has one view."""

from effects.pictures import SMOKE, blast_frames, puff
from effects.throws import arc_keys, explode, fling, pop
from kit import *
from kit.palette import BISCUIT, CHARCOAL, CHOCOLATE, CREAM, HOSTILE_RED, ORANGE, STEEL, WOOD, YELLOW

from .puppet import HURT_BOX
from .views import VIEWS, Face, enlarged, sketch

ENAMEL = "#58C9C0"
HINGE = (116, 304)
BOWL = (-176, 326)
# Where its bears wait, and last where they appear; the seventh point is in the spoon.
WAITING_PLACES = ((-300, -90), (300, -90), (-170, -200), (170, -200), (330, 60), (20, -130))
FIGURE = ("plug", "spoon", "toast", "body", "face", "lever", "left_wheel", "right_wheel")


def casing():
    picture = sketch().draw(polygon((78, 240), (142, 240), (134, 320), (98, 320), round=10), CHARCOAL)
    picture.flat(circle(*HINGE, 11), YELLOW, line=4)
    shell = blob((-176, 56, 0), (-178, 190), (-130, 256), (0, 264), (130, 256), (178, 190), (176, 56, 0))
    picture.draw(shell, ENAMEL, depth=24, marks=[(ellipse(0, 270, 190, 50), STEEL)]).gloss(-136, 196, 22, 60)
    picture.flat(box(-20, 242, 170, 13, 6), ORANGE, line=4)
    picture.flat(box(150, 150, 11, 100, 5), INK, line=0)
    return picture.draw(box(0, 60, 376, 38, 16), STEEL, depth=9)


def spoon():
    handle = stroke([(HINGE[0] + 84, HINGE[1] - 6), HINGE, (BOWL[0] + 60, BOWL[1] - 2)], (36, 20, 16))
    picture = sketch().draw(handle | ellipse(BOWL[0], BOWL[1] - 6, 82, 40), STEEL, depth=9)
    return picture.draw(ellipse(BOWL[0], BOWL[1] + 6, 66, 20), shade(STEEL, 1.3), line=3, light=False)


def toast(x, y, colour):
    slice_ = box(x, y, 104, 90, 10) | ellipse(x - 26, y + 44, 38, 26) | ellipse(x + 26, y + 44, 38, 26)
    return sketch().flat(slice_, shade(colour, 1.6)).fill(slice_.scaled(0.8), colour)


def wheel(x):
    picture = sketch().draw(circle(x, 38, 44), CHOCOLATE).flat(circle(x, 38, 29), WOOD, line=3)
    return picture.fill(star(x, 38, 28, 7, 6), CREAM).flat(circle(x, 38, 8), STEEL, line=3)


def toaster_rig():
    rig = Rig()
    rig.slot("shadow", "root", Picture().shadow(0, 4, 235, 62))
    rig.bone("body", at=(0, 40))
    cord = sketch().flat(stroke([(-170, 90), (-226, 80), (-240, 130), (-222, 168)], 9), CHARCOAL, line=4)
    cord.flat(box(-210, 208, 7, 30) | box(-230, 208, 7, 30), YELLOW, line=3.5).draw(box(-220, 182, 44, 36, 10), CREAM)
    rig.part("plug", cord, "body", (-170, 90))
    rig.part("spoon", spoon(), "body", HINGE)
    rig.part("toast", toast(-10, 240, BISCUIT), "body", (-10, 240))
    rig.slot("body", "body", casing())
    face = Face(168, 150, ((-23, 31), (23, 31)), 118, 104, mouth_mood="teeth", iris=ORANGE)
    rig.bone("face", "body", (0, 150))
    rig.slot("face", "face", shows="calm")
    for expression in ("calm", "blink", "strain", "fierce", "scared", "dead"):
        rig.attach("face", expression, Picture().place(face.draw(VIEWS[0], expression), (-12, 0)))
    rig.part("lever", sketch().draw(box(160, 186, 58, 24, 11), HOSTILE_RED), "body", (160, 186))
    for name, x in (("left_wheel", -122), ("right_wheel", 122)):
        rig.part(name, wheel(x), at=(x, 38))
    for number, place in enumerate(WAITING_PLACES, 1):
        rig.part(f"point{number}", None, at=place, hidden=True)
    rig.part("point7", None, "spoon", BOWL, hidden=True)
    rig.box(HURT_BOX, rect(-190, -10, 380, 300))
    return rig


def spoon_catapult(_view=None):
    rig = toaster_rig()
    idle = rig.animation("e6_3_1_idle", 1.6).scale("body", wave((-0.012, 0.025), cycles=2, about=1))
    idle.rotate("spoon", wave(2.5))
    idle.rotate("plug", wave(12, cycles=2)).move("toast", hop((0, 16), cycles=2))
    idle.show("face", {1: "blink", 1.12: "calm"})

    launch = rig.animation("e6_3_3_attack", 1.1).event(0.55, "attack")
    launch.show("face", {0.08: "strain", 0.5: "fierce", 0.95: "calm"})
    launch.rotate("spoon", {0: 0, 0.4: 12, 0.48: eased(13, IN), 0.58: -72, 0.68: -54, 0.76: -64, 1.1: 0})
    launch.scale("body", {0: 1, 0.45: (1.1, 0.84), 0.57: (0.92, 1.15), 0.72: (1.04, 0.95), 0.9: 1})
    launch.move("lever", {0: (0, 0), 0.35: (0, -72), 0.5: (0, -72), 0.55: (0, 0)})
    launch.rotate("plug", {0.45: 0, 0.6: 35, 0.8: -14, 1.1: 0})
    launch.move("toast",
                {0: (0, 0), 0.35: (0, -40), 0.48: eased((0, -40), OUT), 0.68: eased((0, 150), IN), 0.95: (0, 0)})
    overheat(rig)
    return rig


def overheat(rig):
    """It loses its wheels and spoon, and serves one last, burnt slice."""
    death = rig.animation("e6_3_4_dead", 1.4).show("face", {0: "scared", 0.3: "strain", 0.6: "dead"})
    death.show("toast", {0.55: None})
    death.rotate("body", {0.06 * step: 4 * (-1) ** step for step in range(9)} | {0.7: -7})
    death.scale("body", {0: 1, 0.5: 1.14, 0.7: (1.12, 0.74), 0.85: (1.04, 0.86)})
    death.move("body", {0.55: (0, 0), 0.7: (0, -36)})
    death.move("spoon", arc_keys(0.55, 1.25, (0, 0), (190, -230), 300), LINEAR)
    death.rotate("spoon", {0.55: 0, 1.25: -350}, LINEAR)
    for name, side in (("left_wheel", -1), ("right_wheel", 1)):
        death.move(name, {0.55: (0, 0), 1.4: (side * 220, -10)}, OUT).rotate(name, {0.55: 0, 1.4: -side * 300}, OUT)
    explode(death, 210, 0.5, 0.95, (0, 210), tuple(map(enlarged, blast_frames(HOSTILE_RED, YELLOW))))
    fling(death, toast(0, 0, CHARCOAL), 0.6, 1.4, (-20, 240), (-150, -20), 380, spin=400)
    pop(death, enlarged(puff(SMOKE)), 0.85, None, (-20, 220), (0.6, 1.5), drift=(20, 170))
    death.fade(("shadow", *FIGURE), {1.2: 1, 1.4: 0}, LINEAR)
