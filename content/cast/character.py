"""What all seven characters have in common: proportions, limbs, clothes and the way a face is laid out."""

from dataclasses import dataclass
from typing import Callable

from kit import (INK, WHITE, Picture, blob, blush, brow, capsule, circle, ellipse, eye, mouth, polygon, rect, stroke,
                 union)
from kit.palette import PINK

from .views import FRONT, surface

LINE = 5.5

# Each mood's eyes, mouth and slant of the brows.
MOODS = {
    "calm": ("open", "cat", None),
    "blink": ("shut", "cat", None),
    "fierce": ("angry", "fangs", 0.45),
    "hurt": ("hurt", "shout", -0.4),
    "happy": ("happy", "grin", None),
    "shock": ("wide", "oh", -0.3),
    "dead": ("dead", "tongue", None),
}
CLOSED_EYES = "shut", "happy", "hurt", "dead"


@dataclass
class Outfit:
    """Colours that are None leave the body bare. `paint(surface)` decorates the torso; `trim(picture, view)` adds to it."""
    top: str = None
    sleeves: str = None
    short_sleeves: bool = False
    cuffs: str = None
    gloves: str = None
    trousers: str = None
    shoes: str = None
    flare: float = 0
    cape: str = None
    paint: Callable = None
    trim: Callable = None


@dataclass
class Dangler:
    """Something that swings after the body: a tail, an ear, a ribbon. The picture is drawn about its pivot."""
    name: str
    picture: Picture
    parent: str
    at: tuple
    swing: float = 1
    in_front: bool = False


class Character:
    """Lengths are skeleton units from between the feet. Heads and faces are drawn about the middle of the head."""

    fur = WHITE
    paws = WHITE
    outfit = Outfit()

    head_y = 186
    head_size = 76, 62
    neck_y = 134
    hip_y = 54
    chest, waist = 30, 39
    arm_length, arm_width, hand = 44, 20, 14
    leg_width, stance = 23, 19

    iris = None
    eye_size, eye_gap, eye_y = 22, 33, 0
    lashes, blushes = False, True
    dark_eyes = ()  # the sides on which a closed eye needs a pale line to show
    brow_colour = INK
    snout, mouth_y, mouth_width = 76, -33, 30
    moods = {}

    # The pose at rest, where it differs from arms hanging down; see moves.py.
    rest = {}
    muzzle = 0, 0
    aims = False

    def __init__(self, line=LINE):
        self.line = line

    def picture(self):
        return Picture(line=self.line)

    @property
    def shoulder_y(self):
        return self.neck_y - 20

    def head(self, view):
        raise NotImplementedError

    def held(self, view):
        """What the right hand holds, drawn about the grip."""
        return None

    def hat(self, view):
        return None

    def danglers(self, view):
        return []

    def paint_body(self, body):
        """Markings that show where nothing is worn."""

    def face(self, view, mood):
        p = self.picture()
        eyes, lips, slant = (MOODS | self.moods)[mood]
        radius = self.head_size[0] * 0.86
        for side in -1, 1:
            x, facing = view.spot(side * self.eye_gap, radius)
            if facing < 0.15:
                continue
            cheek, cheek_facing = view.spot(side * (self.eye_gap + 19), radius + 6)
            if self.blushes and cheek_facing > 0.45:
                blush(p, cheek, self.eye_y - self.eye_size - 5, 11)
            self.draw_eye(p, x, side, eyes, narrow=0.86 * min(1, 0.45 + 0.65 * facing),
                          gaze=0.3 * view.sin - 0.1 * side * view.cos)
            if slant is not None:
                brow(p, x, self.eye_y + self.eye_size + 3, 28 * (0.5 + facing / 2), slant, side, self.brow_colour)
        mouth(p, view.x(0, self.snout - 3), self.mouth_y, self.mouth_width * (1 - 0.25 * view.sin), lips)
        self.draw_nose(p, view)
        return p

    def draw_eye(self, p, x, side, mood, narrow, gaze):
        if self.lashes and mood not in ("dead", "hurt"):
            reach, level = self.eye_size * narrow, self.eye_y + (4 if mood in ("open", "wide", "angry") else -4)
            for rise in 0, 8:
                p.line([(x + side * (reach - rise / 2), level + rise),
                        (x + side * (reach + 10 - rise / 3), level + 6 + rise * 1.4)],
                       width=(5, 2.5))
        drawn = eye(self.picture(), x, self.eye_y, self.eye_size, mood, self.iris, (gaze, 0), side, narrow)
        p.place(drawn.silhouette("#E9E4F5") if side in self.dark_eyes and mood in CLOSED_EYES else drawn)

    def torso_shape(self, view, flare=0):
        slim = 1 - 0.1 * view.sin
        chest, waist, low = self.chest * slim, self.waist * slim, self.hip_y - 14
        right = [(chest, self.neck_y - 8), (waist + flare / 3, low + (self.neck_y - low) * 0.38)]
        right += [(waist + flare, low - 2, 0)] if flare else [(waist * 0.72, low + 5)]
        return blob((0, self.neck_y + 8), *right, (0, low - (10 if flare else 1)),
                    *((-x, *rest) for x, *rest in reversed(right)))

    def torso(self, view, outfit):
        p = self.picture()
        with surface(p, view, self.torso_shape(view, outfit.flare), outfit.top or self.fur) as body:
            if not outfit.top:
                self.paint_body(body)
            if outfit.trousers and not outfit.flare:
                body.band(self.hip_y - 30, 42, outfit.trousers)
            if outfit.paint:
                outfit.paint(body)
        if outfit.trim:
            outfit.trim(p, view)
        return p

    def arm(self, outfit):
        """Hanging from the shoulder."""
        p, length, width = self.picture(), self.arm_length, self.arm_width
        long_sleeves = outfit.sleeves and not outfit.short_sleeves
        hand = circle(0, -length, self.hand)
        marks = [(rect(-40, -length + self.hand - 4, 80, 12), outfit.cuffs)] if outfit.cuffs else []
        p.draw(capsule((0, 0), (0, -length), width + (3 if long_sleeves else 0)) | hand,
               outfit.sleeves if long_sleeves else self.fur,
               light=False, depth=5, marks=[*marks, (hand.grown(1), outfit.gloves or self.paws)])
        if outfit.short_sleeves:
            p.draw(capsule((0, 1), (0, -30), (width + 4, width + 12)) & rect(-40, -length * 0.45, 80, 60),
                   outfit.sleeves, light=False)
        return p

    def leg(self, view, outfit):
        """Hanging from the hip."""
        ground, size = -self.hip_y, self.leg_width
        foot = ellipse(view.x(0, 9), ground + 10, size * (0.72 + 0.2 * view.sin), 12)
        sock = foot.grown(1) | rect(-40, ground, 80, 24)
        p = self.picture().draw(capsule((0, 0), (0, ground + 14), (size + 4, size)) | foot, outfit.trousers or self.fur,
                                light=False, depth=5, marks=[(sock, outfit.shoes or self.paws)])
        for toe in (-5, 5) if view.shows_face and not outfit.shoes else ():
            x = view.x(toe * 1.1, 17)
            p.line([(x, ground - 1), (x - view.sin * 2, ground + 6)], width=self.line * 0.5)
        return p

    def cape(self, view, colour):
        """Hanging from the neck."""
        drift, drop = -48 * view.sin, self.hip_y - self.neck_y - 22
        half = 66 - 22 * view.sin
        cloth = blob((-24, 2, 0), (drift * 0.6 - half * 0.75, drop / 2), (drift - half, drop + 8, 0),
                     (drift - half / 2, drop + 2),
                     (drift, drop + 8), (drift + half / 2, drop), (drift + half, drop + 8, 0),
                     (drift * 0.5 + half * 0.7, drop / 2), (24, 2, 0))
        return self.picture().draw(cloth, colour)

    def tail(self, view, picture):
        """The picture is drawn trailing to the left."""
        seen = self.picture().place(picture, scale=(1 if view.sin else -view.cos, 1))
        if view is FRONT:
            return Dangler("tail", seen, "body", (self.waist * 0.55, self.hip_y))
        return Dangler("tail", seen, "body",
                       view.point(0, -self.waist * 0.62, self.hip_y + (2 if view.shows_face else 16)),
                       in_front=not view.shows_face)

    def skull(self):
        rx, ry = self.head_size
        right = [(rx * 0.66, ry * 0.8), (rx, 0), (rx * 0.76, -ry * 0.74)]
        return blob((0, ry), *right, (0, -ry), *((-x, y) for x, y in reversed(right)))

    def muzzle_shape(self, view, rx, ry, y):
        """The snout, whose tip is `snout` in front of the middle of the head. From behind it just shows past the cheek."""
        forward = self.snout - rx * (0.55 - 0.2 * view.sin)
        return ellipse(view.x(0, forward if view.shows_face else forward * 1.1), y, rx * (1 - 0.12 * view.sin), ry)

    def draw_nose(self, p, view):
        x = view.x(0, self.snout + 14 * view.sin ** 3)
        p.flat(polygon((x - 8, -16), (x + 8, -16), (x, -27), round=6), "#F56C8E", line=self.line * 0.55)


class Cat(Character):
    inner_ear = PINK
    ear_height = 102
    tuft = 17

    def ear(self, view, side):
        rx, ry = self.head_size
        x, lean = view.x(side * rx * 0.58, -8), side * view.breadth * 21 - view.sin * 5
        return blob((x - 30, ry * 0.42, 0), (x - 22 + lean * 0.55, ry + 14), (x + lean, self.ear_height, 0),
                    (x + 22 + lean * 0.55, ry + 14), (x + 30, ry * 0.42, 0))

    def cheeks(self, view):
        rx, tuft = self.head_size[0], self.tuft
        right = polygon((rx - 14, 8), (rx + tuft, -14), (rx - 1, -21), (rx + tuft * 0.6, -37), (rx - 28, -50), round=3)
        if view.sin > 0.7:
            return right.mirrored() if view.shows_face else right.moved(-14, 0).twinned(-3)
        return right.mirrored() | right.moved(-view.sin * 14, 0)

    def head_shape(self, view):
        return union(self.skull(), self.cheeks(view), self.ear(view, -1), self.ear(view, 1),
                     self.muzzle_shape(view, 34, 24, -28))

    def paint_head(self, head):
        """Markings of the fur."""

    def head(self, view, fur=None, paint=None, muzzle_colour=None):
        p = self.picture()
        with surface(p, view, self.head_shape(view), fur or self.fur, self.head_size[0] + 4, depth=11) as head:
            (paint or self.paint_head)(head)
            if view.shows_face:
                p.fill(self.muzzle_shape(view, 35, 27, -31) | ellipse(view.x(0, self.snout), -12, 11, 16),
                       muzzle_colour or self.paws)
                for side in (-1, 1) if view.cos > 0.5 else (-1,):
                    ear = self.ear(view, side)
                    p.fill(ear.scaled(0.56, (ear.centre[0] + side * 8, 72)) - self.skull().grown(1), self.inner_ear)
        self.whiskers(p, view)
        return p

    def whiskers(self, p, view, colour=INK):
        rx = self.head_size[0]
        for side in (-1, 1) if view.sin < 0.7 else () if view.shows_face else (1,):
            for y, rise in (-24, 7), (-35, -5):
                start = side * (rx - 10) + (view.sin * 8 if side > 0 else 0)
                p.fill(stroke([(start, y), (start + side * 36, y + rise)], (self.line * 0.65, self.line * 0.4)), colour)
