"""The cherry bomb and the melon bomb."""

from functools import cache

from effects.pictures import SMOKE, blast_frames, droplet, jagged, puff, teardrop
from effects.throws import fling, pop, scatter
from kit import *
from kit.palette import BISCUIT, CHARCOAL, CREAM, GREEN, HOSTILE_PINK, HOSTILE_RED, LIME, ORANGE, STEEL, WOOD, YELLOW

from . import moves
from .moves import HANDS_UP, STANDING, STRIDE
from .puppet import Look, Pose, Puppet, limb, mitt, shoe
from .views import Face, enlarged, sketch

CHERRY = "#E8264A"
RIND = "#6CCB52"
STRIPE = "#23834A"
FLESH = "#FF5A6E"
FLICKER = 1 / 15


@cache
def fuse_spark(seed):
    picture = sketch().flat(jagged(30, 7, seed, 0.45).turned(seed * 25), ORANGE, line=3.5)
    return picture.fill(jagged(18, 6, seed + 1), YELLOW).fill(circle(0, 0, 6), WHITE)


@cache
def pip():
    return Picture().flat(teardrop(0, 0, 3.6, 2), INK, line=0.6).gloss(0, 1, 1.5)


def light_fuse(puppet, at, until=None):
    """Puts a flickering spark on the fuse in every animation so far; `until` gives the moments at which it goes out."""
    rig = puppet.rig
    rig.part("spark", fuse_spark(1), "top", at, local=True)
    rig.attach("spark", "flared", fuse_spark(2), local=True)
    for name, animation in rig.animations.items():
        out = until.get(name.split("_")[-1])
        flickers = {step * FLICKER: ("spark", "flared")[step % 2]
                    for step in range(int((out or animation.duration) / FLICKER))}
        animation.show("spark", flickers | ({out: None} if out else {}))


def glowing(body):
    return Picture().place(body).place(body.silhouette("#FFF3B0"), opacity=0.75)


def cherry_look(view):
    fruit = blob((0, 150), (40, 164), (76, 122), (66, 56), (0, 28), (-66, 56), (-76, 122), (-40, 164))
    body = sketch().draw(fruit, CHERRY, depth=18).gloss(-46, 138, 15, 45)
    if view.from_behind:
        x, _ = view.around(180, 60)
        body.line([(x * 0.3, 148), (x + 3, 100), (x * 0.7, 44)], shade(CHERRY, 2), (6, 5, 2))
    lean = -1 if view.sideways > 0.1 or view.from_behind else 1
    stalk = sketch().draw(blob((0, 186, 0), (-lean * 26, 216), (-lean * 64, 206, 0), (-lean * 36, 180)), LIME, line=4.5)
    stalk.flat(stroke([(0, 150), (lean * 4, 192), (lean * 34, 226)], (14, 10, 10)), GREEN, line=4.5)
    face = Face(108, 74, ((-27, 24), (27, 19)), 72, 58, eye_mood="wide", mouth_mood="teeth", brows=None)
    look = Look(body, face, size=(150, 180), hip=34, shoulder=(68, 88), arm=38, limb=limb(GREEN, 38, 10),
                hand=mitt(WHITE, 13), foot=shoe(view, WHITE, GREEN, 20, 10), stance=27, top=stalk, top_at=(0, 152),
                bodies={"glowing": glowing(body)})
    return look, (lean * 38, 232)


def fizzle(puppet, spark):
    """A dud: it whizzes off like a balloon and leaves its stone."""
    death = puppet.act("dead", 0.8, {0: STANDING, 0.18: Pose(swell=1.3).but(hands=(1, 0, 0.3)),
                                     0.3: Pose(swell=1.1).but(hands=HANDS_UP)},
                       {0: "strain", 0.16: "uh-oh", 0.3: "dead"})
    death.move("figure", {0.24: (0, 0), 0.36: (130, 150), 0.46: (10, 300), 0.56: (-140, 210), 0.66: (-40, 150),
                          0.8: (90, 400)}, LINEAR)
    death.rotate("figure", {0.24: 0, 0.3: -40, 0.8: 380}, LINEAR).scale("figure", {0.24: 1, 0.8: 0.1}, LINEAR)
    pop(death, enlarged(puff(SMOKE)), 0.04, 0.4, spark, (0.3, 0.7), drift=(0, 50))
    fling(death, sketch().draw(ellipse(0, 0, 22, 17), BISCUIT), 0.26, 0.8, (0, 80), (-30, 10), 60, spin=160)
    puppet.fade_away(death)


def cherry_bomb(view):
    look, spark = cherry_look(view)
    puppet = Puppet(4, view, look)
    moves.idle(puppet, bounce=2)
    puppet.act("run", STRIDE * 2 / 3,
               moves.gait(Pose().but(hands=(0.9, -0.3, 0.4)), step=36, lean=16, waddle=7, swing=0.5))
    moves.blow_up(puppet, blast_frames(HOSTILE_RED, YELLOW), swell=1.5)
    fizzle(puppet, spark)
    light_fuse(puppet, spark, {"attack": 0.6, "dead": 0.05})
    return puppet.rig


def melon_body(view):
    stripes = []
    for _, x, facing in view.spots(9, 112, 20):
        wobbles = [(x * (1 - ((y - 128) / 104) ** 2) ** 0.5 + 6 * facing * (-1) ** step, y)
                   for step, y in enumerate(range(28, 232, 20))]
        stripes.append((stroke(wobbles, (3, 12 + 16 * facing, 14 + 16 * facing, 3)), STRIPE))
    body = sketch().draw(ellipse(0, 128, 114, 102), RIND, depth=20, marks=stripes).gloss(-66, 190, 17, 42)
    if view.from_behind:
        x, _ = view.around(180, 90)
        for turn in (35, -35):
            body.flat(box(x, 110, 66, 22, 9).turned(turn), "#FFDDB0", line=4)
    return body


@cache
def melon_grin():
    """A slice cut out of the rind."""
    cut = blob((-66, 118, 0), (0, 108), (66, 118, 0), (44, 72), (0, 56), (-44, 72))
    picture = sketch().flat(cut.grown(5), CREAM, line=4).fill(cut, FLESH)
    for x, y in ((-36, 88), (-13, 74), (13, 74), (36, 88)):
        picture.fill(teardrop(x, y, 5, turn=x * 0.8 - 90), INK)
    return picture.flat(polygon((14, 110), (44, 113), (30, 90), round=4).twinned(), WHITE, line=3)


@cache
def melon_half():
    picture = sketch().draw(ellipse(0, 0, 100, 88) & rect(-110, -110, 220, 110), RIND,
                            marks=[(ellipse(x, -30, 11, 70, x * 0.4), STRIPE) for x in (-60, -20, 20, 60)])
    picture.flat(ellipse(0, 0, 100, 36), CREAM).fill(ellipse(0, 0, 88, 28), FLESH)
    return picture.fill(union(teardrop(x * 56, y * 15, 4.5, turn=a) for a in range(0, 360, 45)
                              for x, y in [polar(1, a)]), INK)


def split(puppet):
    """It falls into two halves, ready to serve."""
    death = puppet.act("dead", 0.8,
                       {0: STANDING, 0.1: Pose(stretch=0.82), 0.24: Pose(stretch=1.15, jump=25).but(hands=HANDS_UP)},
                       {0: "strain", 0.12: "uh-oh"})
    puppet.vanish(death, 0.27)
    for side in (-1, 1):
        half = fling(death, melon_half(), 0.27, 0.8, (0, 0), (0, 0))
        death.move(half, {0.27: (side * 10, 140), 0.36: (side * 80, 130), 0.46: (side * 112, 76)}, LINEAR)
        death.rotate(half, {0.27: side * 90, 0.46: -side * 18, 0.6: side * 12, 0.72: -side * 6, 0.8: 0})
    scatter(death, [enlarged(pip()), enlarged(droplet(FLESH))] * 2, 220, 0.27, 0.65, (0, 130), (20, 160))
    puppet.fade_away(death)


def melon_bomb(view):
    body, lean = melon_body(view), -1 if view.sideways > 0.1 or view.from_behind else 1
    cap = sketch().flat(stroke([(0, 244), (lean * 8, 272), (lean * 40, 284)], 12), WOOD, line=4.5)
    cap.draw(box(0, 234, 62, 34, 9), CHARCOAL, light=STEEL)
    face = Face(156, 108, ((-23, 23), (23, 23)), iris=ORANGE, trim=melon_grin())
    look = Look(body, face, size=(220, 235), hip=34, shoulder=(106, 112), arm=44, limb=limb(STRIPE, 44, 16),
                hand=mitt(RIND, 18), foot=shoe(view, CHARCOAL, STRIPE, 27, 18), stance=46, top=cap, top_at=(0, 222),
                bodies={"glowing": glowing(body)})
    puppet = Puppet(5, view, look)
    moves.idle(puppet)
    puppet.act("run", STRIDE, moves.gait(step=28, bounce=11, lean=4, waddle=11, swing=0.5))
    moves.blow_up(puppet, blast_frames(HOSTILE_PINK, "#FFD0B8"), swell=1.35)
    split(puppet)
    light_fuse(puppet, (lean * 46, 288), {"attack": 0.6, "dead": 0.05})
    return puppet.rig
