"""The box-of-fries archer and the sausage brawler."""

import math
from functools import cache

from effects.throws import fling, pop
from kit import *
from kit.palette import BLUE, CHOCOLATE, CREAM, GOLD, GREEN, HOSTILE_RED, TOMATO, WOOD, YELLOW

from . import moves
from .moves import HANDS_UP, STRIDE, sine
from .puppet import Look, Pose, Puppet, limb, mitt, shoe
from .views import Face, sketch

FRY = "#FFD24F"
SAUSAGE = "#D9683F"


def fry(start, end, width=21):
    turn = math.degrees(math.atan2(end[1] - start[1], end[0] - start[0]))
    return rect(0, -width / 2, math.dist(start, end), width, 4).turned(turn, (0, 0)).moved(*start)


def carton(view):
    """A box shows its front or back, and from an angle a darker side as well."""
    corner = (None, -44, -14, 38, None)[view.number - 1]
    dip = 178 if view.from_behind else 152
    outline = blob((-54, 30, 0), (0, 25), (54, 30, 0), (78, 176, 0), (40, dip + 4), (0, dip - 2), (-40, dip + 4),
                   (-78, 176, 0))
    stripes = [(polygon((x * 0.7 - 6 * facing, 20), (x * 0.7 + 6 * facing, 20), (x + 9 * facing, 190),
                        (x - 9 * facing, 190)), CREAM)
               for _, x, facing in view.spots(10, 76, 18)]
    picture = sketch().draw(outline, TOMATO, light=False, depth=10, marks=stripes)
    with picture.clip(outline):
        if corner:
            edge = 100 if view.from_behind else -100
            picture.fill(polygon((corner * 0.7, 20), (corner, 190), (edge, 190), (edge, 20)), alpha(INK, 0.18))
            picture.line([(corner * 0.7, 20), (corner, 190)], width=3.5)
        picture.flat(blob((-90, 144, 0), (0, 140), (90, 144, 0), (90, 98, 0), (0, 92), (-90, 98, 0)), GREEN, line=4)
    if view.number > 1:
        x = view.around(180, 64)[0] - (22 if not view.from_behind else 0)
        for turn in (200, 245):
            picture.draw(ellipse(*polar(24, turn, (x, 118)), 24, 10, turn), GREEN, line=4, light=False)
        picture.flat(circle(x, 118, 10), GREEN, line=4)
    return picture


def fries_quiff(view):
    picture, sweep = sketch(), -16 * view.sideways
    for x, height, colour in ((-38, 246, 1), (2, 268, 1), (40, 250, 1), (-54, 214, 0), (56, 218, 0), (-20, 236, 0),
                              (22, 228, 0), (0, 204, 0)):
        x = -x if view.from_behind else x
        picture.draw(fry((x * 0.75, 130), (x * 1.2 + sweep, height)), shade(FRY, colour * 0.6), line=4.5, depth=6)
    return picture


@cache
def onion_bow():
    """Half an onion ring, strung. It shoots to the right."""
    picture = sketch().line([(-22, 66), (-22, -66)], CREAM, 4)
    return picture.draw(stroke(arc(-28, 0, (36, 68), -84, 84), (9, 19, 9)), "#E8A23E", line=4.5, depth=5)


@cache
def fry_arrow():
    """It points to the right."""
    picture = sketch().flat(polygon((-40, 0), (-72, 20), (-62, 0), (-72, -20)), GREEN, line=4)
    picture.draw(box(0, 0, 112, 15, 4), FRY, line=4.5, depth=4)
    return picture.draw(blob((82, 0, 0), (52, 17), (40, 0), (52, -17)), HOSTILE_RED, line=4.5)


def sneeze(puppet, stance):
    """It sneezes out all its fries, and the empty box folds flat."""
    poses = {0: stance, 0.14: Pose(stretch=0.68), 0.24: Pose(stretch=1.3, jump=20).but(hands=HANDS_UP),
             0.42: Pose(roll=-6), 0.56: Pose(stretch=0.3, bob=-26, grip=-90).but(hands=(1.4, 0, 0))}
    death = puppet.act("dead", 0.83, poses, {0: "strain", 0.2: "scared", 0.4: "dead"})
    puppet.vanish(death, 0.22, "top", "arrow")
    puppet.vanish(death, 0.54, "foot", "prop")
    loose_fry = sketch().draw(box(0, 0, 21, 100, 4), FRY, line=4.5, depth=6)
    for x, height in ((-170, 170), (-80, 270), (70, 240), (175, 190)):
        fling(death, loose_fry, 0.22, 0.83, (x * 0.2, 210), (x, 10), height, spin=math.copysign(270, -x))
    puppet.fade_away(death)


def fries_archer(view):
    face = Face(119, 68, ((-27, 18), (27, 18)), 72, 40, mouth_mood="teeth", brows=None)
    look = Look(carton(view), face, size=(150, 245), hip=30, shoulder=(62, 88), arm=50, limb=limb(FRY, 50, 12),
                hand=mitt(GREEN, 14), foot=shoe(view, WOOD, FRY, 21, 12), stance=28, top=fries_quiff(view),
                top_at=(0, 140), top_inside=True, prop=onion_bow())
    stance = Pose(lead_hand=(0.8, 0.9, -0.1), grip=-12)
    puppet = Puppet(7, view, look, stance)
    moves.idle(puppet, stance)
    puppet.act("walk", STRIDE * 2, moves.gait(stance, step=30, bounce=7, lean=5, swing=0.25))
    puppet.act("run", STRIDE, moves.gait(stance, step=38, lean=14, swing=0.4))
    moves.strike(puppet, "attack1", stance.but(lunge=-20, lean=-18, lead_hand=(0.9, -0.2, 1.3), grip=80, top_tilt=10),
                 stance.but(lunge=165, lean=26, lead_hand=(0.2, 1.5, 0), grip=view.heading * 0.6 - 30, top_lift=16),
                 stance)

    aim = Pose(lead_hand=(0.1, 1.5, 0.1), rear_hand=(-0.6, 1.2, 0.1), grip=view.heading)
    drawn = aim.but(lean=-10, stretch=0.92, rear_hand=(0.2, -0.5, 0.2), top_tilt=6)
    loosed = aim.but(lunge=-14, lean=5, stretch=1.08, rear_hand=(0.9, -0.8, 0.5), top_lift=22)
    shot = puppet.act("attack2", 0.8,
                      {0: stance, 0.14: aim, 0.38: drawn, 0.46: drawn, 0.52: loosed, 0.62: aim, 0.8: stance},
                      {0.2: "strain", 0.48: "fierce", 0.7: "calm"})
    puppet.rig.part("arrow", fry_arrow(), "prop", hidden=True, local=True)
    shot.show("arrow", {0.12: True, 0.5: None}).move("arrow", {0.14: (20, 0), 0.38: (-24, 0)})
    moves.shoot(puppet, shot, 0.5, (34, 0))
    sneeze(puppet, stance)
    return puppet.rig


def sausage_body(view):
    bend = 16 * view.sideways + 4
    link = stroke([(0, 78), (-bend * 0.6, 150), (bend * 0.7, 218)], 104)
    shorts = [(rect(-80, 0, 160, 86), BLUE),
              *((box(x, 50, 12 * facing + 3, 70), WHITE) for _, x, facing in view.spots(2, 50, 90))]
    picture = sketch().draw(link, SAUSAGE, depth=15, marks=shorts).gloss(bend * 0.6 - 26, 244, 12, 40)
    picture.draw(box(-bend * 0.15, 90, 112, 20, 8), CHOCOLATE, line=4, light=False)
    if view.number > 2:
        x = view.around(180, 34)[0]
        squiggle = [(x + 15 * (-1) ** step * (0.5 if view.number == 3 else 1) + bend * (step - 4) * 0.12,
                     118 + step * 19) for step in range(7)]
        picture.flat(stroke(squiggle, 11), YELLOW, line=3)
    if not view.from_behind:
        x, facing = view.around(0, 50)
        picture.draw(ellipse(x, 90, 10 + 14 * facing, 19), GOLD, line=4)
    return picture, bend * 0.7


@cache
def boxing_glove():
    picture = sketch().flat(box(-22, 0, 20, 36, 6), WHITE, line=4.5)
    return picture.draw(ellipse(10, 0, 33, 29) | ellipse(0, 24, 16, 12, 30), HOSTILE_RED).gloss(8, 12, 9, 0)


@cache
def white_flag():
    """On a cocktail stick that stands on (0, 0)."""
    picture = sketch().draw(blob((0, 130, 0), (36, 138), (80, 126, 0), (76, 78, 0), (36, 88), (0, 80, 0)), WHITE,
                            line=4.5, depth=9)
    return picture.flat(capsule((0, 0), (0, 138), 7), CREAM, line=4)


def knock_out(puppet, guard):
    """Knocked out: it goes down like a plank and is served on a cocktail stick."""
    flat = Pose(roll=88, bob=8, lead_foot=(0, 36), rear_foot=(0, 6)).but(hands=(0.5, 0, 0.8))
    poses = {0: guard, 0.1: Pose(roll=-16, stretch=1.12, jump=20).but(hands=HANDS_UP), 0.2: Pose(roll=6), 0.38: flat,
             0.46: flat.but(roll=76, jump=18), 0.54: flat}
    death = puppet.act("dead", 0.9, poses, {0: "strain", 0.12: "dizzy", 0.38: "dead"})
    death.move("ground", {0.1: (0, 0), 0.38: (90, 0)})
    moves.struck(death, 220)
    pop(death, white_flag(), 0.46, None, (10, 190), (1, 1), drift=(0, -120), fade=0.3)
    puppet.fade_away(death)


def sausage_brawler(view):
    body, crown = sausage_body(view)
    knot = sketch().draw(polygon((crown, 262), (crown - 26, 300), (crown, 292), (crown + 24, 302), round=7), SAUSAGE,
                         light=False)
    knot.flat(box(crown, 272, 28, 9, 4), CREAM, line=3.5)
    plaster = sketch().flat(box(0, 188, 30, 11, 4).turned(-12), "#FFDDB0", line=3)
    look = Look(body, Face(210, 54, ((-29, 17), (29, 17)), 168, 46, mouth_mood="teeth", trim=plaster), size=(135, 270),
                hip=36, shoulder=(50, 140), arm=52, limb=limb(SAUSAGE, 52, 16), hand=boxing_glove(),
                foot=shoe(view, WHITE, SAUSAGE, 23, 16), stance=28, top=knot, top_at=(crown, 266))
    guard = Pose(lead_hand=(0.6, 0.9, 0.25), rear_hand=(0.5, 0.6, -0.4))
    puppet = Puppet(8, view, look, guard)

    def shadow_box(t):
        return guard.but(jump=14 * abs(sine(t, 0, 1.5)), roll=4 * sine(t), stretch=1 - 0.04 * sine(t, 0.25, 3),
                         top_tilt=12 * sine(t, -0.1, 3), lead_hand=(0.6, 0.9 + 0.25 * sine(t, 0, 3), 0.25),
                         rear_hand=(0.5, 0.6 - 0.25 * sine(t, 0, 3), -0.4))
    puppet.act("idle", 1.2, shadow_box)
    puppet.act("walk", STRIDE * 2, moves.gait(guard, step=32, bounce=8, lean=-4, waddle=7, swing=0.25))
    puppet.act("run", STRIDE, moves.gait(guard, step=44, bounce=18, lean=17, swing=0.6))
    moves.strike(puppet, "attack1", guard.but(lunge=-20, lean=-16, lead_hand=(0.7, -0.7, 0.2)),
                 guard.but(lunge=125, lean=20, lead_hand=(-0.3, 2.6, 0.1), rear_hand=(0.6, -0.5, 0),
                           rear_foot=(-40, 8)), guard, time=0.27)
    moves.strike(puppet, "attack2", guard.but(lunge=30, stretch=0.7, lean=20, rear_hand=(0.8, -0.8, -0.9)),
                 guard.but(lunge=185, jump=55, stretch=1.18, lean=-10, rear_hand=(0, 1.5, 2), lead_foot=(20, 26)),
                 guard)
    moves.reel(puppet, "daze")
    knock_out(puppet, guard)
    return puppet.rig
