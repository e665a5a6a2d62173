"""The walks, blows and frights that several enemies share."""

import math

from effects.pictures import bang, little_star, puff, sweat, swoosh
from effects.throws import explode, fling, octagon, orbit, pop
from kit import *

from .puppet import Pose
from .views import SHOWN_AT, enlarged

STANDING = Pose()
HANDS_UP = (0.55, 0.1, 0.95)
# A strike starts this far from the middle of its target, which may lie half a facing to either side.
STRIKE_REACH = 100 / SHOWN_AT
BLAST_REACH = 125 / SHOWN_AT
# A chase restarts the run every second, so a stride must divide a second.
STRIDE = 0.5


def sine(progress, phase=0, cycles=1):
    return math.sin(math.tau * (progress * cycles + phase))


def idle(puppet, stance=STANDING, bounce=1):
    def motion(t):
        def sway(hand):
            return hand[0], hand[1], hand[2] + 0.1 * sine(t, -0.15, 2)
        return stance.but(stretch=1 + 0.035 * bounce * sine(t, 0, 2), roll=2 * sine(t), top_tilt=4 * sine(t, -0.2),
                          top_lift=2 + 2 * sine(t, -0.15, 2), lead_hand=sway(stance.lead_hand),
                          rear_hand=sway(stance.rear_hand))
    return puppet.act("idle", 1.6, motion, {1.1: "blink", 1.22: "calm"})


def gait(stance=STANDING, step=34, bounce=16, lean=10, waddle=5, swing=0.75):
    """Two steps, as a function of progress."""
    def motion(t):
        def foot(phase):
            return step * sine(t, phase), step * 0.7 * max(0, sine(t, phase + 0.25))

        def hand(rest, phase):
            return rest[0], rest[1] + swing * sine(t, phase), rest[2] + swing * 0.35 * abs(sine(t, phase))
        return stance.but(jump=bounce * abs(sine(t)), stretch=1 - 0.07 * sine(t, 0.25, 2), lean=lean,
                          roll=waddle * sine(t, 0.25), top_lift=4 + 4 * sine(t, -0.45, 2),
                          top_tilt=waddle * sine(t, 0.05), grip=stance.grip + 8 * sine(t), lead_foot=foot(0),
                          rear_foot=foot(0.5), lead_hand=hand(stance.lead_hand, 0.5),
                          rear_hand=hand(stance.rear_hand, 0))
    return motion


def flee(puppet, motion):
    """The motion at a panic, with the hands in the air."""
    def panic(t):
        return motion(t).but(lean=-10, lead_hand=(0.6, 0.4 * sine(t), 0.9), rear_hand=(0.6, -0.4 * sine(t), 0.9))
    animation = puppet.act("flee", STRIDE * 2 / 3, panic, "scared")
    perspire(puppet, animation)


def perspire(puppet, animation):
    width, height = puppet.look.size
    for side in (-1, 1):
        fling(animation, enlarged(sweat()), 0, animation.duration, (side * width * 0.4, height * 0.85),
              (side * width * 0.8, height * 0.8), 40, turn=side * 40)


def see_stars(puppet, animation):
    width, height = puppet.look.size
    orbit(animation, [enlarged(little_star())] * 3, (0, height + 20), (width * 0.45, 22))


def reel(puppet, action):
    def motion(t):
        return Pose(roll=11 * sine(t), lean=8 * sine(t, 0.25), stretch=0.94, top_tilt=9 * sine(t, -0.15),
                    top_lift=8).but(
            hands=(0.45, 0.3 * sine(t), -0.95))
    see_stars(puppet, puppet.act(action, 1, motion, "dizzy"))


def strike(puppet, action, wind_up, blow, stance=STANDING, time=0.33, reach=STRIKE_REACH):
    """A blow that lands at `time`, with its box, its sound and its trace."""
    crouch, heading = wind_up.towards(blow, -0.08), puppet.view.heading
    landing = stance.but(lunge=blow.lunge * 0.9, stretch=0.84, lean=blow.lean * 0.4, top_tilt=-8)
    poses = {0: stance, time - 0.16: wind_up, time - 0.09: crouch, time: blow, time + 0.1: blow.towards(landing, 0.25),
             time + 0.17: landing, time + 0.3: stance.but(lunge=blow.lunge * 0.3, jump=22, lean=-6), time + 0.4: stance}
    animation = puppet.act(action, time + 0.4, poses, {0.06: "strain", time - 0.07: "fierce", time + 0.22: "calm"})
    slot = f"{action}gongjikuang"
    sector = [(0, 60), (0, -60), polar(reach, -24), (reach * 1.05, 0), polar(reach, 24)]
    puppet.rig.box(slot, [polar(math.hypot(x, y), heading + math.degrees(math.atan2(y, x))) for x, y in sector],
                   hidden=True)
    animation.show(slot, {time - 0.02: True, time + 0.12: None}).event(time - 0.07, "swing")
    pop(animation, enlarged(swoosh()), time - 0.04, time + 0.16, polar(reach * 0.8, heading, (0, 70)), (0.8, 1.25),
        heading, polar(reach * 0.2, heading))
    return animation


def shoot(puppet, animation, time, tip):
    """Fires at `time` from the point `tip` of the prop."""
    x, y = puppet.rig.matrices(next(reversed(puppet.rig.animations)), time)["prop"].transform_point(*tip)
    puppet.rig.part("qianghuo", None, at=(round(x) or 1, round(y) or 1), rotate=puppet.view.heading, hidden=True)
    animation.event(time, "attack")


def blow_up(puppet, frames, swell):
    """A bomber's only attack: it hops up to its target, swells, blinks and is gone."""
    time, lunge = 0.6, 70
    poses = {0: STANDING, 0.08: Pose(stretch=0.78),
             0.2: Pose(lunge=lunge * 0.6, jump=70, stretch=1.15).but(hands=HANDS_UP),
             0.3: Pose(lunge=lunge, stretch=0.85)}
    for shiver in range(1, 6):
        poses[0.3 + shiver * 0.06] = Pose(lunge=lunge, swell=1 + (swell - 1) * shiver / 5,
                                          roll=6 * (-1) ** shiver).but(hands=(1, 0, 0.2))
    animation = puppet.act("attack", 1, poses, {0: "glee", 0.3: "strain"})
    animation.show("body", {0.33: "glowing", 0.4: "body", 0.47: "glowing", 0.52: "body", 0.56: "glowing"})
    puppet.vanish(animation, time)
    centre = polar(lunge, puppet.view.heading, (0, 60))
    explode(animation, BLAST_REACH * 0.92, time, at=centre, frames=tuple(map(enlarged, frames)))
    puppet.rig.box("attackgongjikuang", octagon(*centre, BLAST_REACH), hidden=True)
    animation.show("attackgongjikuang", {time: True, time + 0.15: None}).show("shadow", {time: None})
    animation.event(time, "blast")


def struck(animation, height, time=0):
    pop(animation, enlarged(bang()), time, time + 0.16, (20, height), (0.8, 1.5))


def poof(animation, time, at=(0, 80), size=1.9):
    pop(animation, enlarged(puff()), time, None, at, (size * 0.5, size), drift=(0, 30), fade=0.6)
