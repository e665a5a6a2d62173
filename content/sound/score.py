"""Turns a written tune into MIDI, and that into a seamless loop played on the sound font.

A melody is bars of four beats, parted by "|". A note is its name, or "-" for a rest, and lasts an eighth unless a
count of eighths follows a colon: "C5 E5:3 -:2 G5:.5 A5:1.5". Chords are one to a bar, or two joined by a comma.
A pattern has a character for each sixteenth of a bar: "." is silence and "_" holds the note before it.
"""

import re
import subprocess
import tempfile
from dataclasses import dataclass
from pathlib import Path

import mido
import numpy as np

from sound.synth import RATE, key_number, looped

SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
BEAT = 480  # ticks
BAR = 4 * BEAT
SIXTEENTH = BEAT // 4
LEAD, SECOND_LEAD, BASS, CHORDS, ECHO, DRUMS = 0, 1, 2, 3, 4, 9
CHORD_SHAPES = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "M7": (0, 4, 7, 11)}
DRUM_KEYS = {
    "kick": 36, "rim": 37, "snare": 38, "clap": 39, "hat": 42, "low_tom": 45, "open_hat": 46, "tom": 48, "crash": 49,
    "ride": 51, "tambourine": 54, "bongo": 60, "conga": 63, "shaker": 70, "block": 76, "low_block": 77, "triangle": 81,
}


@dataclass
class Tune:
    """Played twice through: first on `lead`, then on `second_lead` with `lead` doubling it softly."""

    tempo: int
    lead: int  # General MIDI programs, counted from 0
    second_lead: int
    bass: int
    backing: int
    melody: str
    chords: str
    bass_line: str  # 1, 3, 5 and 8 are the chord's root, third, fifth and octave
    backing_line: str  # x is the whole chord, digits are single notes of it
    drums: dict  # by drum; X is loud and x is soft
    swing: float = 0  # how late the off-beat eighths come, as a share of an eighth


def chord_keys(name, lowest):
    """Root position, with the root at or just above the key `lowest`."""
    root, shape = re.fullmatch(r"([A-G][#b]?)(.*)", name).groups()
    start = lowest + (key_number(root + "4") - lowest) % 12
    return [start + step for step in CHORD_SHAPES[shape]]


def melody_notes(melody):
    for number, bar in enumerate(melody.split("|")):
        at = number * BAR
        for word in bar.split():
            note, _, eighths = word.partition(":")
            length = round(float(eighths or 1) * BEAT / 2)
            if note != "-":
                yield at, length, key_number(note)
            at += length
        if at != (number + 1) * BAR:
            raise ValueError(f"the bar '{bar.strip()}' is not four beats long")


def strokes(pattern):
    for stroke in re.finditer(r"[^._]_*", pattern):
        yield stroke.start() * SIXTEENTH, len(stroke[0]) * SIXTEENTH, stroke[0][0]


def accompaniment(chords, pattern, lowest):
    for number, bar in enumerate(chords.split()):
        halves = bar.split(",")
        for at, length, sign in strokes(pattern):
            keys = chord_keys(halves[at * len(halves) // BAR], lowest)
            single = {"1": keys[0], "3": keys[1], "5": keys[2], "8": keys[0] + 12}
            # Folding a whole chord into one octave lets it move smoothly to the next.
            for key in [single[sign]] if sign in single else [lowest + (key - lowest) % 12 for key in keys]:
                yield number * BAR + at, length, key


def drum_notes(drums, bars):
    """The beat, with a cymbal at the start of every eight bars and a fill at their end."""
    for number in range(bars):
        lines = dict(drums)
        if number % 8 == 0:
            lines["crash"] = "x"
        if number % 8 == 7:
            lines.update(tom="............xx..", low_tom="..............xX")
        for drum, pattern in lines.items():
            for at, _, sign in strokes(pattern):
                yield number * BAR + at, SIXTEENTH, DRUM_KEYS[drum], 92 if sign == "X" else 58


def arrange(tune):
    """Every note as (channel, tick, length, key, velocity), and the length of the loop in ticks."""
    bars = len(tune.chords.split())
    if bars != tune.melody.count("|") + 1:
        raise ValueError("the melody and the chords differ in length")
    notes = []
    for start, voices in ((0, {LEAD: 104}), (bars * BAR, {SECOND_LEAD: 100, ECHO: 64})):
        parts = [(channel, velocity, melody_notes(tune.melody)) for channel, velocity in voices.items()]
        parts.append((BASS, 96, accompaniment(tune.chords, tune.bass_line, key_number("E1") + 3)))
        parts.append((CHORDS, 62, accompaniment(tune.chords, tune.backing_line, key_number("F3"))))
        for channel, velocity, part in parts:
            notes += [(channel, start + at, length, key, velocity - 8 * bool(at % BEAT)) for at, length, key in part]
        notes += [(DRUMS, start + at, *rest) for at, *rest in drum_notes(tune.drums, bars)]
    return notes, 2 * bars * BAR


def swung(tick, swing):
    beat, inside = divmod(tick, BEAT)
    return beat * BEAT + round(np.interp(inside, [0, BEAT / 2, BEAT], [0, BEAT / 2 * (1 + swing), BEAT]))


def midi_file(tune, notes):
    track = mido.MidiTrack([mido.MetaMessage("set_tempo", tempo=mido.bpm2tempo(tune.tempo))])
    seats = {LEAD: (tune.lead, 64), SECOND_LEAD: (tune.second_lead, 58), ECHO: (tune.lead, 88), BASS: (tune.bass, 64),
             CHORDS: (tune.backing, 40)}
    for channel, (program, pan) in seats.items():
        track.append(mido.Message("program_change", channel=channel, program=program))
        track.append(mido.Message("control_change", channel=channel, control=10, value=pan))
        track.append(mido.Message("control_change", channel=channel, control=91, value=10 if channel == BASS else 45))

    events = []
    for channel, at, length, key, velocity in notes:
        events.append((swung(at, tune.swing), velocity, channel, key))
        events.append((swung(at + length, tune.swing) - SIXTEENTH // 5, 0, channel, key))
    now = 0
    for at, velocity, channel, key in sorted(events):
        track.append(mido.Message("note_on", channel=channel, note=key, velocity=velocity, time=at - now))
        now = at
    track.append(mido.MetaMessage("end_of_track", time=2 * BAR))  # lets the last notes ring out
    return mido.MidiFile(ticks_per_beat=BEAT, tracks=[track])


def perform(tune):
    """Stereo samples that loop."""
    notes, ticks = arrange(tune)
    with tempfile.TemporaryDirectory() as folder:
        score, take = Path(folder, "score.mid"), Path(folder, "take.raw")
        midi_file(tune, notes).save(score)
        options = ["-n", "-i", "-q", "-C0", "-r", str(RATE), "-T", "raw", "-O", "float", "-F", take]
        subprocess.run(["fluidsynth", *options, SOUND_FONT, score], check=True, stdout=subprocess.DEVNULL)
        samples = np.fromfile(take, dtype="<f4").reshape(-1, 2)
    return looped(samples, ticks / BEAT * 60 / tune.tempo)
