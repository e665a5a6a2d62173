"""Timelines: how one property of a bone or slot changes during an animation.

Keys are given in one of four ways:
  {seconds: value, ...}    keys at those times; `eased(value, curve)` gives a key a curve of its own to the next
  [value, ...]             keys spread evenly from the start to the end
  function(progress)       sampled at every frame, with progress running from 0 to 1
  value                    held throughout
"""

import math
from dataclasses import dataclass

FRAME_RATE = 30

LINEAR = "linear"
STEP = "stepped"
SMOOTH = (0.37, 0, 0.63, 1)
IN = (0.5, 0, 0.9, 0.6)
OUT = (0.1, 0.4, 0.5, 1)
OVERSHOOT = (0.3, 1.5, 0.6, 1.1)


@dataclass
class eased:
    value: object
    curve: object


@dataclass
class Key:
    time: float
    value: tuple
    curve: object


def wave(size, phase=0, cycles=1, about=0):
    """A sine that loops. `size` and `about` are numbers, or pairs for moving and scaling; `phase` is in cycles."""
    return swing(lambda progress: math.sin(math.tau * (progress * cycles + phase)), size, about)


def hop(size, phase=0, cycles=1, about=0):
    """Like `wave`, but bouncing off `about`."""
    return swing(lambda progress: abs(math.sin(math.pi * (progress * cycles + phase))), size, about)


def swing(unit, size, about):
    if not isinstance(size, tuple):
        return lambda progress: about + size * unit(progress)
    centre = about if isinstance(about, tuple) else (about, about)
    return lambda progress: tuple(c + s * unit(progress) for c, s in zip(centre, size))


def ease(curve, progress):
    if curve in (LINEAR, STEP):
        return progress if curve == LINEAR else 0

    def cubic(first, second, t):
        return 3 * (1 - t) ** 2 * t * first + 3 * (1 - t) * t * t * second + t ** 3

    low, high = 0, 1
    for _ in range(16):
        middle = (low + high) / 2
        low, high = (middle, high) if cubic(curve[0], curve[2], middle) < progress else (low, middle)
    return cubic(curve[1], curve[3], low)


def make_keys(keys, duration, curve, convert):
    """A list of `Key` from any of the four forms; it always starts at time 0."""
    if callable(keys):
        frames = max(8, min(60, round(duration * FRAME_RATE)))
        keys, curve = [keys(frame / frames) for frame in range(frames + 1)], LINEAR
    if isinstance(keys, list):
        keys = {duration * index / max(1, len(keys) - 1): value for index, value in enumerate(keys)}
    if not isinstance(keys, dict):
        keys = {0: keys}
    made = [Key(time, convert(key.value), key.curve) if isinstance(key, eased) else Key(time, convert(key), curve)
            for time, key in sorted(keys.items())]
    return made if made[0].time == 0 else [Key(0, made[0].value, STEP), *made]


def value_at(keys, time):
    for key, following in zip(keys, keys[1:]):
        if time < following.time:
            if key.curve == STEP:
                return key.value
            share = ease(key.curve, (time - key.time) / (following.time - key.time))
            return tuple(a + (b - a) * share for a, b in zip(key.value, following.value))
    return keys[-1].value


def split_long_turns(keys):
    """A skeleton file turns the short way round, so a turn of half a circle or more needs keys in between."""
    result = []
    for key, following in zip(keys, keys[1:]):
        turn = abs(following.value[0] - key.value[0])
        if turn < 170 or key.curve == STEP:
            result.append(key)
            continue
        pieces = math.ceil(turn / (120 if key.curve == LINEAR else 30))
        times = [key.time + (following.time - key.time) * piece / pieces for piece in range(pieces)]
        result += [Key(time, value_at(keys, time), LINEAR) for time in times]
    return result + keys[-1:]
