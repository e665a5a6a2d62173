"""The noises that the effects are made of."""

import numpy as np

from sound.synth import flutter, hertz, layer, looped, noise, pluck, saw, series, square, swell, tone, vibrato, voice


def pop(pitch, seconds=0.07):
    return pluck(tone((pitch * 2.2, pitch, pitch * 0.8), seconds), 4)


def bubble(pitch, seconds=0.08):
    return pluck(tone((pitch, pitch * 1.15, pitch * 2), seconds), 3)


def thump(pitch, seconds=0.16):
    return pluck(np.tanh(2 * tone((pitch * 2.5, pitch, pitch * 0.7, pitch * 0.55), seconds)), 4)


def tick(pitch, seconds=0.03):
    return pluck(noise(pitch * 0.7, pitch * 1.5, seconds) + 0.5 * tone(pitch, seconds), 6)


def splat(pitch, seconds=0.2):
    return layer(pluck(flutter(noise(pitch, pitch * 7, seconds), 45, 0.6), 5), 0.7 * pop(pitch * 0.6, seconds / 2))


def boom(pitch, seconds):
    rumble = pluck(np.tanh(2 * noise(30, pitch * 7, seconds)), 5)
    return layer(rumble, 0.9 * thump(pitch, seconds * 0.6), 0.5 * pluck(noise(900, 5000, seconds / 4), 6))


def boing(pitch, seconds=0.35):
    return pluck(tone(vibrato((pitch, pitch * 1.7, pitch * 1.9), seconds, 0.16, 19), seconds, lambda n, _: n**-2, 3), 3)


def ring(pitch, seconds, partials):
    return layer(*(pluck(tone(pitch * ratio, seconds), 4 + 2 * i) / (1 + i) for i, ratio in enumerate(partials)))


def clang(pitch, seconds=0.3):
    return layer(ring(pitch, seconds, (1, 1.59, 2.14, 2.92, 4.06)), 0.6 * tick(pitch * 4))


def bell(note, seconds=0.35):
    return ring(hertz(note), seconds, (1, 2, 4.2))


def chimes(notes, gap, seconds=0.35):
    return series(gap, [bell(note, seconds) for note in notes.split()])


def beeps(notes, gap):
    return series(gap, [pluck(square(hertz(note), gap * 1.6), 2) for note in notes.split()])


def brass(notes, seconds):
    """A chord."""
    return swell(sum(saw(vibrato(hertz(note), seconds, 0.005, 6), seconds) for note in notes.split()), 0.1) / 2


def scatter(make, low, high, count, seconds):
    """`count` noises of random pitch at random moments."""
    random = np.random.default_rng([int(low), count])
    return layer(*((random.uniform(0, seconds), make(random.uniform(low, high)) * random.uniform(0.4, 1)) for _ in range(count)))


def bed(low, high, seconds, *grains):
    """A band of noise with grains in it, to be looped."""
    return looped(layer(noise(low, high, seconds), *grains), seconds)


def whistle(pitch, seconds):
    return swell(tone(vibrato(pitch, seconds, 0.015, 9), seconds), 0.1)


def meow(pitch, seconds, size=0.75, rasp=0):
    return voice(vibrato((pitch * 0.85, pitch * 1.2, pitch * 1.1, pitch * 0.75), seconds, 0.015, 8), seconds, "miaou", size, rasp)


def bark(pitch):
    return layer(voice((pitch, pitch * 1.5, pitch * 0.8), 0.13, "uao", 0.85, 0.3), 0.25 * pluck(noise(500, 2500, 0.1)))


def squeak(pitch, seconds=0.08):
    return swell(tone((pitch, pitch * 1.35, pitch * 1.1), seconds, lambda n, _: n**-2, 3), 0.2)


def laugh(pitch, count, vowel, size=1):
    return series(0.15, [voice((pitch * 0.95**i, pitch * 0.85 * 0.95**i), 0.12, vowel, size) for i in range(count)])
