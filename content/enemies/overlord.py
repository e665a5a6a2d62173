"""The Burger Overlord, and his armoured last form. His upper bun is his jaw and carries his face."""

from functools import cache

from effects.pictures import blast_frames, crumb, puff, ripple, splat
from effects.throws import arc_keys, explode, fling, octagon, pop
from kit import *
from kit.palette import (CHARCOAL, CHOCOLATE, CREAM, GOLD, HOSTILE_PINK, HOSTILE_RED, LIME, ORANGE, RED, STEEL, WOOD,
                         YELLOW)

from . import moves
from .moves import HANDS_UP, STRIDE, sine
from .puppet import Look, Pose, Puppet, limb, mitt, shoe
from .snacks import white_flag
from .views import SHOWN_AT, Face, enlarged, sketch

BUN = "#F0A548"
BEET_BUN = "#8A5FB5"
ROBE = "#7B3FC4"
GULLET = "#5A1836"
JAW = 168
BLADE_LAYER = 2
# He throws his sauce from as far away as this.
WAVE_REACH = 400 / SHOWN_AT
WAVE_FAN = (-17, 0, 17)
STANCE = Pose(lead_hand=(0.7, 0.7, -0.1), rear_hand=(0.7, 0, -0.6), grip=-10)


def lower_half(view, bun):
    picture = sketch().draw(box(0, 76, 290, 80, 38), bun, depth=16)
    picture.flat(box(0, 190, 270, 130, 50), GULLET)
    if not view.from_behind:
        picture.draw(ellipse(view.around(0, 70)[0], 160, 76, 36), "#FF7D96", line=4)
    patty = box(0, 124, 316, 54, 26) | union(circle(x, 112 - 6 * facing, 21) for _, x, facing in view.spots(18, 142))
    picture.draw(patty, CHOCOLATE, depth=11)
    drips = [polygon((x - 50 * facing - 8, 150), (x + 50 * facing + 8, 150), (x, 104), round=12)
             for _, x, facing in view.spots(5, 132, 36)]
    return picture.draw(union(box(0, 150, 304, 16, 8), *drips), GOLD, line=4.5, depth=6)


def upper_half(view, bun, garnish):
    picture = sketch()
    for angle in (-46, -16, 16, 46):
        x, facing = view.around(angle, 140)
        if facing > 0.15:
            half, tip = 8 + 13 * facing, 118 if abs(angle) > 30 else 134
            picture.draw(polygon((x - half, 178), (x + half, 178), (x, tip), round=7), WHITE, line=4.5, light=False)
    frill = union(ellipse(x, 180 - 4 * facing, 12 + 15 * facing, 15) for _, x, facing in view.spots(16, 156))
    picture.draw(box(0, 186, 300, 26, 12) | frill, garnish, depth=7)
    picture.draw(blob((-152, 204), (-128, 280), (0, 326), (128, 280), (152, 204), (0, 190)), bun, depth=22)
    for index, x, facing in view.spots(17, 1, 5):
        y, radius = ((298, 76), (274, 116), (240, 134))[index % 3]
        if view.from_behind or y > 290 or abs(x - view.around(0, 1)[0]) > 0.7:
            picture.fill(ellipse(x * radius, y, 4 + 6 * facing, 5, index * 50), CREAM)
    return picture


def crown(view):
    shift = 10 * view.sideways
    tips = (-74, 376), (-24 + shift, 388), (24 + shift, 388), (74, 376)
    ridge = tips[0], (-42, 348), tips[1], (shift, 350), tips[2], (44, 348), tips[3]
    picture = sketch().draw(polygon((56, 312), (0, 306), (-56, 312), *ridge, round=3)
                            | union(circle(*tip, 8) for tip in tips), GOLD, depth=9)
    for _, x, facing in view.spots(4, 50):
        picture.draw(ellipse(x, 328, 4 + 8 * facing, 11), RED, line=3.5)
    return picture


def robe(view):
    sweep = -70 * view.sideways
    if view.from_behind:
        cloth = blob((-140, 196, 0), (140, 196, 0), (168 + sweep * 1.4, 36, 0), (80 + sweep, 18), (sweep, 30),
                     (-90 + sweep, 16), (-176 + sweep * 0.6, 36, 0))
        picture = sketch().draw(cloth, ROBE, depth=18)
        return picture.draw(star(sweep * 0.8, 104, 42, 22, round=6), GOLD, line=4)
    cloth = blob((-130, 210, 0), (130, 210, 0), (196 + sweep * 1.3, 30, 0), (sweep, 40), (-196 + sweep * 0.6, 30, 0))
    collar = polygon((-120, 190), (-196, 296), (0, 250), (196, 296), (120, 190),
                     round=10).scaled((1 - 0.2 * view.sideways, 1))
    return sketch().draw(collar.moved(sweep * 0.5, 0), ROBE, depth=12).draw(cloth, shade(ROBE), light=False, depth=12)


@cache
def fork_sceptre():
    tines = union(capsule((x, 150), (x * 1.15, 222), (15, 7)) for x in (-27, 0, 27))
    picture = sketch().draw(capsule((0, -70), (0, 130), (20, 13)) | box(0, 146, 70, 36, 17) | tines, STEEL, depth=6)
    return picture.draw(circle(0, 110, 15), RED, line=4)


def overlord_look(view):
    whiskers = sketch().draw(stroke([(5, 222), (36, 206), (74, 204), (92, 226), (78, 238)],
                                    (8, 28, 17, 9, 5)).twinned(), CHOCOLATE, line=4, depth=5)
    whiskers.draw(ellipse(0, 228, 19, 15), RED, line=4.5)
    top = upper_half(view, BUN, LIME).place(crown(view), rotate=7, about=(0, 200))
    face = Face(260, 128, ((-24, 30), (24, 30)), iris=RED, trim=whiskers)
    return Look(lower_half(view, BUN), face, size=(320, 345), hip=40, shoulder=(150, 128), arm=74,
                limb=limb(CHOCOLATE, 74, 24), hand=mitt(WHITE, 29), foot=shoe(view, ROBE, CHOCOLATE, 38, 26),
                stance=72, top=top, top_at=(0, JAW), face_on_top=True, prop=fork_sceptre(), cape=robe(view),
                bodies={"whirl": whirlwind(BUN, LIME, ROBE)})


def helmet(view):
    """A stock pot with chillies for horns."""
    picture = sketch()
    for side in (-1, 1):
        x = view.flank(side, 118)[0] * (1.5 if view.number == 3 else 1)
        picture.draw(stroke([(x * 0.8, 318), (x + side * 44, 338), (x + side * 62, 384), (x + side * 44, 424)],
                            (54, 46, 26, 5)), HOSTILE_RED)
    picture.draw(capsule((0, 360), (0, 384), 22) | ellipse(0, 390, 28, 13), CHARCOAL)
    picture.draw(blob((-140, 284, 0), (-108, 344), (0, 372), (108, 344), (140, 284, 0), (0, 280)), STEEL, depth=18)
    picture.gloss(-66, 340, 22, 25)
    picture.draw(box(0, 288, 300, 28, 13), shade(STEEL), depth=6)
    return picture.fill(union(ellipse(x, 288, 3 + 4 * facing, 6) for _, x, facing in view.spots(12, 138, 15)), CREAM)


def saw_skirt(view):
    """A pizza cutter's blade round the waist."""
    blade = star(0, 0, 226, 184, 13, view.turn).scaled((1, 0.34), (0, 0)).moved(0, 98)
    picture = sketch().draw(blade, STEEL, depth=7).place(lower_half(view, BEET_BUN))
    picture.draw((blade - ellipse(0, 112, 160, 36)) & rect(-240, 0, 480, 102), STEEL, depth=7)
    x, facing = view.around(180 if view.from_behind else 0, 130)
    return picture.draw(ellipse(x, 66, 10 + 14 * facing, 19), CHARCOAL if view.from_behind else HOSTILE_PINK, ink=INK)


@cache
def spiked_gauntlet():
    picture = sketch()
    for angle in (-50, 0, 50):
        picture.draw(polygon((24, 14), (62, 0), (24, -14), round=3).turned(angle, (4, 0)), CREAM, line=4.5, light=False)
    return picture.draw(box(-30, 0, 24, 56, 8), HOSTILE_RED, line=4.5).draw(circle(4, 0, 36), STEEL)


@cache
def cleaver():
    picture = sketch().draw(capsule((0, -44), (0, 70), 20), WOOD, depth=5)
    return picture.draw(polygon((-14, 56), (84, 50), (96, 206), (-14, 200), round=12) - circle(12, 176, 10), STEEL,
                        depth=9, marks=[(polygon((66, 40), (110, 40), (110, 220), (78, 220)), WHITE)])


def armoured_look(view):
    top = upper_half(view, BEET_BUN, ORANGE).place(helmet(view))
    face = Face(240, 136, ((-24, 33), (24, 33)), iris=HOSTILE_RED, brows=None)
    return Look(saw_skirt(view), face, size=(340, 365), hip=40, shoulder=(156, 144), arm=78,
                limb=limb(CHARCOAL, 78, 30), hand=spiked_gauntlet(), foot=shoe(view, STEEL, CHARCOAL, 40, 30),
                stance=76, top=top, top_at=(0, JAW), face_on_top=True, prop=cleaver(),
                bodies={"whirl": whirlwind(BEET_BUN, ORANGE, STEEL)})


@cache
def whirlwind(bun, garnish, rim):
    """All his layers as a spinning blur; mirrored every other frame, it turns."""
    picture = sketch()
    layers = ((36, 70, bun), (76, 130, bun), (116, 240, rim), (160, 176, CHOCOLATE), (196, 186, GOLD),
              (230, 196, garnish), (280, 176, bun), (330, 120, rim))
    for index, (y, radius, colour) in enumerate(layers):
        x, tilt = 12 * (-1) ** index, 4 * (-1) ** index
        band = ellipse(x, y, radius, 24 + radius * 0.12)
        if index == BLADE_LAYER:
            band = star(0, 0, radius, radius * 0.8, 14).scaled((1, 0.22), (0, 0)).moved(x, y)
        picture.draw(band.turned(tilt), colour, depth=10)
        picture.line(arc(x, y + 4, (radius * 0.8, radius * 0.16), 200 + index % 2 * 70, 270 + index % 2 * 70),
                     alpha(WHITE, 0.8), (2, 9, 2))
    for y, radius in ((70, 190), (200, 246), (310, 210)):
        picture.line(arc(0, y, (radius, 44), 140, 265), WHITE, (2, 11, 2))
    for side in (-1, 1):
        eye(picture, side * 52, 262, 36, "angry", HOSTILE_RED, (0, -0.1), side, narrow=1.05)
    return picture


def sauce_wave(puppet, missile):
    """He leaps and lands, and three missiles fan out ahead. The box travels with them."""
    land, end, heading = 0.7, 1.5, puppet.view.heading
    aloft = Pose(jump=190, stretch=1.15, top_lift=40, lead_foot=(0, 20), rear_foot=(0, 20)).but(hands=HANDS_UP)
    slam = Pose(stretch=0.68, top_lift=10, grip=-70).but(hands=(1.1, 0.5, -0.5))
    poses = {0: STANCE, 0.25: Pose(stretch=0.72).but(hands=(0.9, -0.5, -0.3)), 0.48: aloft, 0.6: aloft.but(jump=205),
             land: slam, 0.95: STANCE.but(top_lift=56, lean=10, stretch=1.05), 1.25: STANCE.but(top_lift=44),
             end: STANCE}
    animation = puppet.act("attack2", end, poses, {0.1: "strain", 0.4: "fierce", 1.3: "calm"}).event(land, "swing")
    pop(animation, enlarged(ripple(CREAM, 90, 0.45)), land, land + 0.35, size=(0.7, 1.6))
    start = (0, 60)
    for angle in WAVE_FAN:
        slot = fling(animation, missile, land, end, start, start, spin=-500, size=(0.8, 1.35), fade=0.12)
        animation.move(slot, {land: start, end: polar(WAVE_REACH * 1.05, heading + angle, start)}, LINEAR)
    puppet.rig.bone("wave", at=start, rotate=heading)
    puppet.rig.box("attack2gongjikuang", box(*start, 150, 100), "wave", hidden=True)
    animation.move("wave", {land: (0, 0), end: polar(WAVE_REACH, heading)}, LINEAR)
    animation.scale("wave", {land: (1, 1.5), end: (1, 8.6)}, LINEAR)
    animation.show("attack2gongjikuang", {land: True, end - 0.04: None})


def whirl(puppet):
    wound = Pose(stretch=0.8, roll=14, grip=50, lead_hand=(-0.8, 0.6, 0.3), rear_hand=(1.2, -0.4, 0.3))
    spread = Pose(stretch=1.12, jump=30, top_lift=30, grip=-80).but(hands=(1.3, 0, 0.1))
    begin = puppet.act("whirling_begin", 0.9, {0: STANCE, 0.35: wound, 0.45: wound.but(roll=18), 0.6: spread},
                       {0.1: "strain", 0.5: "fierce"})
    begin.scale("figure", {0.55 + step * 0.05: (width, 1)
                           for step, width in enumerate((1, 0.6, -1, -0.6, 1, -0.8, 0.8, 1))}, STEP)

    spin = puppet.act("whirling_progress", 0.4, lambda t: Pose(roll=6 * sine(t), jump=10 + 8 * sine(t, 0, 2)))
    puppet.vanish(spin, 0)
    spin.show("body", "whirl").scale("figure", [((-1) ** step, 1) for step in range(7)], STEP)
    for side in (-1, 1):
        pop(spin, enlarged(puff(CREAM)), 0.1 + side * 0.1, 0.3 + side * 0.1, (side * 90, 10), (0.5, 1.1),
            drift=(side * 130, 20))
    puppet.rig.box("6gongjikuang", octagon(0, 110, 265), hidden=True)
    spin.show("6gongjikuang")

    moves.reel(puppet, "whirling_stun")
    shake = {0.08 * step: STANCE.but(top_tilt=10 * (-1) ** step, top_lift=14, stretch=0.94) for step in range(5)}
    puppet.act("whirling_end", 0.7, shake | {0.5: STANCE.but(stretch=1.1, jump=20), 0.7: STANCE},
               {0: "strain", 0.45: "calm"})


def collapse(puppet):
    """Blasts shake him, his lid flies off and lands askew, and he gives up."""
    poses = {0.1 * step: Pose(roll=7 * (-1) ** step, top_lift=20 + step * 4, grip=step * 6).but(hands=HANDS_UP)
             for step in range(9)}
    slumped = Pose(stretch=0.88, bob=-30, grip=-95).but(hands=(0.6, 0, -1))
    death = puppet.act("dead", 2.1,
                       poses | {0.95: Pose(stretch=1.2), 1.3: Pose(), 1.42: slumped.but(stretch=0.68), 1.55: slumped},
                       {0: "scared", 0.4: "strain", 0.85: "dizzy", 1.4: "dead"})
    death.move("top", {0: (0, 10), 0.8: (0, 50)} | arc_keys(0.85, 1.4, (0, 50), (16, -6), 330), LINEAR)
    death.rotate("top", {0.85: 0, 1.4: -368}, LINEAR)
    frames = tuple(map(enlarged, blast_frames(HOSTILE_RED, YELLOW)))
    for start, at, radius in ((0, (-110, 250), 110), (0.25, (120, 140), 120), (0.5, (-60, 90), 110),
                              (0.8, (0, 190), 220)):
        explode(death, radius, start, start + 0.4, at, frames)
    for x, colour in ((-330, LIME), (310, RED)):
        fling(death, enlarged(crumb(colour, 10)), 0.85, 1.6, (0, 190), (x, 0), 300, spin=x * 2)
    pop(death, white_flag(), 1.5, None, (-20, 260), (0.3, 1.3), 14, fade=0.3)
    puppet.fade_away(death, 0.2)


def boss(number, view, look, missile):
    puppet = Puppet(number, view, look, STANCE)
    moves.idle(puppet, STANCE, bounce=0.7)
    stomp = moves.gait(STANCE, step=40, bounce=16, lean=4, waddle=4, swing=0.35)
    puppet.act("run", STRIDE, lambda t: stomp(t).but(top_lift=12 + 12 * sine(t, -0.4, 2)))
    gape = STANCE.but(lunge=-30, lean=-14, stretch=1.08, top_lift=70, top_tilt=10 * view.sideways,
                      lead_hand=(0.7, -0.2, 1.3), grip=30)
    chomp = STANCE.but(lunge=135, lean=16, stretch=0.88, lead_hand=(0.2, 1.2, -0.1), grip=view.heading * 0.8 - 90)
    moves.strike(puppet, "attack1", gape, chomp, STANCE, time=0.43, reach=moves.STRIKE_REACH * 1.2)
    sauce_wave(puppet, missile)
    whirl(puppet)

    def rage(t):
        return Pose(jump=22 * abs(sine(t)), roll=3 * sine(t, 0, 3), top_lift=42 + 16 * sine(t, 0, 4),
                    grip=14 * sine(t, 0, 2), lead_foot=(0, 30 * max(0, sine(t))), rear_foot=(0, 30 * max(0, -sine(t))),
                    lead_hand=(0.8, 0.2, 0.7 + 0.3 * sine(t, 0, 2)), rear_hand=(0.8, 0.2, 0.7 - 0.3 * sine(t, 0, 2)))
    angry = puppet.act("angry", 0.8, rage, "fierce")
    for side in (-1, 1):
        pop(angry, enlarged(puff()), 0, None, (side * 140, 320), (0.3, 1.1), drift=(side * 90, 110))
    collapse(puppet)
    return puppet.rig


def burger_overlord(view):
    return boss(9, view, overlord_look(view), enlarged(splat(HOSTILE_RED, 36)))


@cache
def cutter_wheel():
    picture = sketch().draw(star(0, 0, 104, 78, 12), HOSTILE_PINK, depth=10).draw(circle(0, 0, 58), STEEL, line=4)
    return picture.flat(circle(0, 0, 16), CHARCOAL)


def armoured_overlord(view):
    return boss(10, view, armoured_look(view), cutter_wheel())
