"""A small synthesiser. A sound is a numpy array of samples; times are in seconds and pitches in hertz.

Wherever a pitch is asked for, a tuple glides through its values and an array gives one for every sample.
"""

import subprocess

import numpy as np

RATE = 44100
STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def key_number(note):
    """The MIDI number of a note such as "C4", "F#5" or "Bb3"."""
    return 12 * (int(note[-1]) + 1) + STEPS[note[0]] + note[1:].count("#") - note[1:].count("b")


def hertz(note):
    return 440 * 2 ** ((key_number(note) - 69) / 12)


def clock(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def glide(pitch, seconds):
    points = np.log(np.atleast_1d(np.asarray(pitch, dtype=float)))
    return np.exp(np.interp(clock(seconds), np.linspace(0, seconds, len(points)), points))


def vibrato(pitch, seconds, depth, speed):
    return glide(pitch, seconds) * (1 + depth * np.sin(2 * np.pi * speed * clock(seconds)))


def tone(pitch, seconds, overtones=lambda number, pitch: float(number == 1), count=1):
    """A sum of overtones, each as loud as `overtones(number, its pitch)` says."""
    pitches = glide(pitch, seconds)
    phase = 2 * np.pi * np.cumsum(pitches) / RATE
    return sum(np.sin(n * phase) * overtones(n, n * pitches) * (n * pitches < 12000) for n in range(1, count + 1))


def square(pitch, seconds):
    return tone(pitch, seconds, lambda n, _: n % 2 / n, 9)


def saw(pitch, seconds):
    return tone(pitch, seconds, lambda n, _: 0.7 / n, 18)


VOWELS = {"a": (850, 1300), "e": (550, 1900), "i": (320, 2500), "o": (500, 850), "u": (330, 700), "m": (250, 400)}


def voice(pitch, seconds, vowels, size=1, rasp=0):
    """A cartoon throat that slides through the vowels; a small one has a `size` below 1."""
    first, second = (glide([VOWELS[vowel][i] / size for vowel in vowels], seconds) for i in (0, 1))

    def resonance(number, at):
        return (1 / (1 + ((at - first) / 160) ** 2) + 0.6 / (1 + ((at - second) / 240) ** 2) + 0.12) / number**0.6

    sound = tone(pitch, seconds, resonance, 24)
    return swell(unit(sound) * (1 + rasp * np.sin(2 * np.pi * 37 * clock(seconds))), 0.12)


def noise(low, high, seconds):
    """A band of noise. Its end runs seamlessly into its start."""
    length = len(clock(seconds))
    spectrum = np.fft.rfft(np.random.default_rng([int(low), int(high), length]).standard_normal(length))
    at = np.fft.rfftfreq(length, 1 / RATE) + 1
    return unit(np.fft.irfft(spectrum / (1 + (low / at) ** 4) / (1 + (at / high) ** 4), length))


def whoosh(pitch, seconds):
    """Noise around a gliding pitch."""
    return swell(unit(noise(20, 350, seconds) * tone(pitch, seconds)), 0.45)


def unit(sound):
    return sound / np.abs(sound).max()


def pluck(sound, steepness=5):
    """Starts at once and dies away."""
    progress = np.linspace(0, 1, len(sound))
    return sound * np.exp(-steepness * progress) * (1 - progress**4) * np.minimum(np.arange(len(sound)) / 60, 1)


def swell(sound, peak=0.3):
    """Rises until `peak`, a share of its length, and falls off at the end."""
    progress = np.linspace(0, 1, len(sound))
    return sound * np.sin(np.pi / 2 * np.interp(progress, [0, peak, max(peak, 0.6), 1], [0, 1, 1, 0])) ** 2


def flutter(sound, speed, depth=0.8):
    return sound * (1 - depth * np.sin(np.pi * speed * np.arange(len(sound)) / RATE) ** 2)


def layer(*parts):
    """Mixes sounds; a pair (seconds, sound) comes in late."""
    timed = [(round(part[0] * RATE), part[1]) if isinstance(part, tuple) else (0, part) for part in parts]
    mixed = np.zeros(max(start + len(sound) for start, sound in timed))
    for start, sound in timed:
        mixed[start : start + len(sound)] += sound
    return mixed


def series(gap, sounds):
    return layer(*((i * gap, sound) for i, sound in enumerate(sounds)))


def looped(sound, seconds):
    """Folds what sounds on past `seconds` back onto the start, so that it repeats without a seam."""
    length = round(seconds * RATE)
    padded = np.concatenate([sound, np.zeros((-len(sound) % length, *sound.shape[1:]))])
    return padded.reshape(-1, length, *sound.shape[1:]).sum(axis=0)


def write_ogg(path, sound, peak):
    """Encodes mono samples, or rows of two, with the loudest at `peak`."""
    samples = (unit(sound) * peak * 32767).astype("<i2")
    command = ["oggenc", "--quiet", "--raw", f"--raw-rate={RATE}", f"--raw-chan={sound.ndim}", "--serial=1", "-q", "4"]
    subprocess.run([*command, "-o", str(path), "-"], input=samples.tobytes(), check=True)
