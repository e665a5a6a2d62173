"""Movement described once, in the character's own space, for figure.py to turn into each view.

A move gives keys (in the forms of kit/motion.py) for any of these channels; the others stay at rest:
  x, y, spin, size       the whole figure on screen; lunge moves it along its aim
  bob, squash            the hips rise; the body widens and shortens
  lean, roll             the body tips forward, and sideways; nod and tilt do the same for the head
  r_arm, l_arm           degrees forward from hanging down; r_out, l_out: degrees away from the body; r_reach, l_reach
  r_leg, l_leg           degrees forward; r_lift, l_lift: off the ground; splay: degrees apart
  grip, recoil           what the hand holds turns, and kicks back
  sway                   tails, ears and ribbons
"""

from kit import IN, LINEAR, OUT, eased, hop, wave

REST = {"size": 1, "r_out": 22, "l_out": 22, "r_reach": 1, "l_reach": 1}
STRIDE = 0.4


class Move:
    """`face` gives moods by time; `extra(animation)` adds events and whatever else the channels do not cover."""

    def __init__(self, duration, face="calm", extra=None, **channels):
        self.duration = duration
        self.face = face
        self.extra = extra
        self.channels = channels

    def over(self, other):
        """This move with the channels that it lacks taken from another: a throw over a run."""
        return Move(self.duration, self.face, self.extra, **(other.channels | self.channels))


def with_free_arms(character, channels):
    """Leaves out the arms that are busy holding something."""
    return {name: keys for name, keys in channels.items() if name not in character.rest}


def idle(character):
    breath = dict(squash=wave(0.025, cycles=2), nod=wave(2, 0.15, 2), tilt=wave(2.5), sway=wave(13, 0.3),
                  grip=wave(3, 0.1, 2), r_out=wave(4, 0.1, 2, 24), l_out=wave(4, 0.1, 2, 24))
    return Move(2, {0: "calm", 1.5: "blink", 1.63: "calm"}, **with_free_arms(character, breath))


def run(character, face="calm"):
    def lift(phase):
        return lambda progress: max(0, wave(24, phase + 0.2)(progress))
    stride = dict(bob=hop(15, 0.05, 2), squash=wave(0.05, 0.25, 2), lean=9, roll=wave(4), nod=wave(4, 0.1, 2),
                  tilt=wave(-4, -0.1), r_leg=wave(52), l_leg=wave(-52), r_lift=lift(0), l_lift=lift(0.5),
                  r_arm=wave(-55, about=10), l_arm=wave(55, about=10), r_out=32, l_out=32, sway=wave(15, -0.2, 2, 12),
                  grip=wave(4, 0.1, 2))
    return Move(STRIDE, face, **with_free_arms(character, stride))


def flinch(character):
    jolt = dict(lean=[0, -20, -12, 4, 0], squash=[0, 0.11, -0.07, 0.03, 0], nod=[0, -16, -6, 3, 0],
                tilt=[0, 13, -9, 4, 0], l_out=[22, 110, 85, 45, 22], r_out=[22, 110, 85, 45, 22],
                sway=[0, -35, 25, -10, 0], grip=[0, 22, 8, 0, 0])
    return Move(STRIDE, "hurt", **with_free_arms(character, jolt))


def cheer(character):
    """Two jumps for joy, with a fist in the air."""
    def from_rest(channel, value):
        rest = (REST | character.rest).get(channel, 0)
        return {0: rest, 0.15: rest, 0.3: value, 1.2: value, 1.45: rest}
    return Move(1.5, "happy", y={0.15: eased(0, OUT), 0.38: eased(75, IN), 0.6: 0, 0.7: eased(0, OUT),
                                 0.9: eased(50, IN), 1.1: 0},
                squash={0: 0, 0.13: 0.2, 0.25: -0.14, 0.55: -0.05, 0.65: 0.2, 0.8: -0.1, 1.08: -0.03, 1.17: 0.14,
                        1.35: 0}, splay={0.15: 0, 0.38: 35, 0.6: 0, 0.7: 0, 0.9: 28, 1.1: 0},
                tilt={0.1: 0, 0.38: 10, 0.9: -10, 1.4: 0}, r_arm=from_rest("r_arm", 0), l_arm=from_rest("l_arm", 0),
                r_out=from_rest("r_out", 104), l_out=from_rest("l_out", 125), r_reach=from_rest("r_reach", 1.65),
                l_reach=from_rest("l_reach", 1.4), sway=wave(25, cycles=3),
                grip=from_rest("grip", -118 if character.aims else 0))


def topple(start, landing, end, side=1):
    """The channels of a fall that begins at `start` and ends, after a bounce, flat on the ground."""
    bounce = landing + 0.12
    return dict(spin={0: 0, start: eased(0, IN), landing: eased(-90 * side, OUT), bounce: eased(-78 * side, IN),
                      bounce + 0.12: -90 * side}, x={0: 0, start: eased(0, IN), landing: -95 * side},
                y={0: 0, start: eased(0, IN), landing: eased(42, LINEAR), end: 42},
                splay={0: 0, start: 0, landing: 30, bounce: 40, bounce + 0.12: 16})


def common_moves(character, shot, run_shot=None):
    """The actions that every view has, in the order of their numbers. Those who fight hand to hand have no `run_shot`."""
    running, hurt = run(character), flinch(character)
    hurt_shot = run_shot and Move(shot.duration, "hurt", shot.extra, **(hurt.channels | shot.channels))
    return {"idle": idle(character), "run": running, "shot": shot, "run_shot": run_shot, "hurt_idle": hurt,
            "hurt_move": hurt.over(running), "hurt_shot": hurt_shot}
