"""Short-lived pictures in an animation. They borrow spare slots, which the rig's animations share and draw on top."""

import math
import random

from kit import *
from kit.rig import DEFAULT_SKIN

from .pictures import blast_frames

ARC_KEYS = 6


def borrow(animation, pictures, start, end):
    """Shows the pictures one after another on a spare slot, and returns its name, which is also its bone's."""
    rig = animation.rig
    slot = f"spare{sum(kind == 'attachment' and target.startswith('spare') for kind, target in animation.timelines)}"
    if slot not in rig.slots:
        rig.part(slot, None, hidden=True)
    keys = {end: None}
    for index, picture in enumerate(pictures):
        name = f"picture{len(rig.skins[DEFAULT_SKIN])}"
        rig.attach(slot, name, picture, local=True)
        keys[start + (end - start) * index / len(pictures)] = name
    animation.show(slot, keys)
    return slot


def fade_out(animation, slot, start, end, share=0.35):
    animation.fade(slot, {end - (end - start) * share: 1, end: 0}, LINEAR)


def pop(animation, picture, start=0, end=None, at=(0, 0), size=(0.4, 1.2), turn=0, drift=(0, 0), fade=0.4):
    """A picture that swells and fades. `size` is its first and last scale."""
    end = end or animation.duration
    slot = borrow(animation, [picture], start, end)
    animation.scale(slot, {start: size[0], end: size[1]}, OUT).rotate(slot, turn)
    animation.move(slot, {start: at, end: (at[0] + drift[0], at[1] + drift[1])}, OUT)
    fade_out(animation, slot, start, end, fade)
    return slot


def fling(animation, picture, start, end, origin, target, height=0, spin=0, turn=0, size=(1, 1), fade=0.25):
    """A picture that flies: in an arc when given a height, otherwise straight and slowing down."""
    slot = borrow(animation, [picture], start, end)
    if height:
        animation.move(slot, arc_keys(start, end, origin, target, height), LINEAR)
    else:
        animation.move(slot, {start: origin, end: target}, OUT)
    animation.rotate(slot, {start: turn, end: turn + spin}, LINEAR).scale(slot, {start: size[0], end: size[1]}, LINEAR)
    fade_out(animation, slot, start, end, fade)
    return slot


def arc_keys(start, end, origin, target, height):
    """The keys of a throw."""
    def place(share):
        x, y = (first + (last - first) * share for first, last in zip(origin, target))
        return x, y + 4 * height * share * (1 - share)
    return {start + (end - start) * step / ARC_KEYS: place(step / ARC_KEYS) for step in range(ARC_KEYS + 1)}


def scatter(animation, pictures, radius, start=0, end=None, at=(0, 0), fan=(0, 360), spin=0, size=(1, 0.6), seed=1):
    """Sends the pictures outwards, evenly over the angles of `fan`, each pointing the way it flies."""
    chance = random.Random(seed)
    for index, picture in enumerate(pictures):
        angle = fan[0] + (fan[1] - fan[0]) * (index + chance.uniform(0.25, 0.75)) / len(pictures)
        target = polar(radius * chance.uniform(0.75, 1), angle, at)
        fling(animation, picture, start, end or animation.duration, at, target, spin=spin * chance.choice((-1, 1)),
              turn=angle, size=size)


def explode(animation, radius, start=0, end=None, at=(0, 0), frames=None):
    """A fireball that grows to the radius. `frames` are those of `blast_frames`, in other colours."""
    end = end or animation.duration
    flash, ball, torn, smoke = frames or blast_frames()
    slot = borrow(animation, [flash, ball, ball, torn, smoke, smoke], start, end)
    full = radius * 2 / (ball.bounds[2] - ball.bounds[0])
    animation.move(slot, at).scale(slot, {start: full * 0.6, start + (end - start) * 0.3: full, end: full * 1.15}, OUT)
    fade_out(animation, slot, start, end)


def orbit(animation, pictures, at, radii, turns=1):
    """The pictures circle a point for the whole of a looping animation, larger on the near side."""
    for index, picture in enumerate(pictures):
        slot, phase = borrow(animation, [picture], 0, animation.duration), index / len(pictures)
        angles = [math.tau * (phase + turns * step / 12) for step in range(13)]
        animation.move(slot, [(at[0] + radii[0] * math.cos(a), at[1] + radii[1] * math.sin(a)) for a in angles], LINEAR)
        animation.scale(slot, [1 - 0.2 * math.sin(a) for a in angles], LINEAR)


def octagon(x, y, radius):
    """The outline of a round hit box."""
    return [polar(radius, 22.5 + 45 * corner, (x, y)) for corner in range(8)]
