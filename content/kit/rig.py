"""A skeleton: bones, the pictures and boxes on them, and its animations.

Draw the figure whole, in skeleton coordinates; a bone is just the point about which its pictures turn.
"""

from dataclasses import dataclass

from .motion import SMOOTH, STEP, make_keys, split_long_turns, value_at
from .palette import WHITE, alpha, from_rgba, rgba
from .picture import Picture
from .shapes import Shape, corners, pair, polygon, transform

DEFAULT_SKIN = "default"
BONE_REST = {"rotate": (0,), "translate": (0, 0), "scale": (1, 1)}


@dataclass
class Bone:
    parent: str
    at: tuple
    rotate: float
    scale: tuple


@dataclass
class Slot:
    bone: str
    attachment: str
    colour: str
    additive: bool


@dataclass
class Region:
    """`origin` is the point of the picture that lies on the bone; `detail` multiplies the atlas's resolution."""
    picture: Picture
    origin: tuple
    detail: float


@dataclass
class Box:
    points: list


class Animation:
    """Values are relative to the rest pose. See motion.py for the forms that keys take. Calls can be chained."""

    def __init__(self, rig, duration):
        self.rig = rig
        self.duration = duration
        self.timelines = {}
        self.events = []
        self.orders = {}

    def key(self, kind, targets, keys, curve, convert):
        known = self.rig.bones if kind in BONE_REST else self.rig.slots
        made = make_keys(keys, self.duration, curve, convert)
        for target in [targets] if isinstance(targets, str) else targets:
            if target not in known:
                raise KeyError(f"nothing named {target} to {kind}")
            self.timelines[kind, target] = split_long_turns(made) if kind == "rotate" else made
        return self

    def rotate(self, bone, keys, curve=SMOOTH):
        return self.key("rotate", bone, keys, curve, lambda degrees: (degrees,))

    def move(self, bone, keys, curve=SMOOTH):
        return self.key("translate", bone, keys, curve, tuple)

    def scale(self, bone, keys, curve=SMOOTH):
        return self.key("scale", bone, keys, curve, pair)

    def colour(self, slot, keys, curve=SMOOTH):
        """Values are colours, or numbers for opacity alone."""
        return self.key("color", slot, keys, curve,
                        lambda value: rgba(value) if isinstance(value, str) else (1, 1, 1, value))

    fade = colour

    def show(self, slot, keys=True):
        """Values are attachment names, True for the one named as the slot, or None. Before the first key: at rest."""
        for name in [slot] if isinstance(slot, str) else slot:
            timed = {0: self.rig.slots[name].attachment, **keys} if isinstance(keys, dict) else keys
            self.key("attachment", name, timed, STEP, lambda value: (name if value is True else value or None,))
        return self

    def hide(self, slot):
        return self.show(slot, None)

    def event(self, time, name, **values):
        """`values` may be int=, float= and string=."""
        self.events.append({"time": round(time, 4), "name": name, **values})
        return self

    def reorder(self, time, slot=None, after=None):
        """From `time` on, draws a slot or a list of slots just above `after`, or lowest; with no slot, as at rest."""
        moved = [slot] if isinstance(slot, str) else list(slot or [])
        order = [name for name in self.orders.get(time, self.rig.slots) if name not in moved]
        index = order.index(after) + 1 if after else 0
        self.orders[time] = order[:index] + moved + order[index:]
        return self

    def value(self, kind, target, time):
        keys = self.timelines.get((kind, target))
        return value_at(keys, time) if keys else self.rig.rest(kind, target)


class Rig:
    """Slots are drawn in the order they are made.

    Each animation puts back whatever the others move, unless `layered` says that they play on several tracks at once.
    """

    def __init__(self, layered=False):
        self.layered = layered
        self.bones = {"root": Bone(None, (0, 0), 0, (1, 1))}
        self.slots = {}
        self.skins = {DEFAULT_SKIN: {}}
        self.animations = {}

    def bone(self, name, parent="root", at=None, rotate=0, scale=1):
        """`at` is the pivot in skeleton coordinates, by default the parent's, as if no bone were turned or scaled."""
        self.bones[name] = Bone(parent, tuple(at or self.bones[parent].at), rotate, pair(scale))
        return name

    def slot(self, name, bone="root", picture=None, hidden=False, colour=WHITE, opacity=None, additive=False,
             shows=None,
             **options):
        """At rest a slot shows the attachment `shows`, by default the one of its own name. Options go to `attach`."""
        colour = colour if opacity is None else alpha(colour, opacity)
        self.slots[name] = Slot(bone, None if hidden else shows or name, colour, additive)
        if picture:
            self.attach(name, shows or name, picture, **options)
        return name

    def part(self, name, picture, parent="root", at=None, rotate=0, scale=1, **options):
        """A bone, a slot and its picture, all of one name. Options go to `slot`."""
        return self.slot(name, self.bone(name, parent, at, rotate, scale), picture, **options)

    def attach(self, slot, name, picture, skin=DEFAULT_SKIN, local=False, detail=1):
        """A `local` picture is drawn about (0, 0), which is put on the bone; so one picture serves many bones."""
        origin = (0, 0) if local else self.bones[self.slots[slot].bone].at
        self.skins.setdefault(skin, {})[slot, name] = Region(picture, origin, detail)

    def box(self, slot, outline, bone="root", hidden=False, name=None, skin=DEFAULT_SKIN):
        """A bounding box from points in skeleton coordinates, or from the bounds of a shape. Makes its slot if need be."""
        if slot not in self.slots:
            self.slot(slot, bone, hidden=hidden, shows=name)
        x, y = self.bones[self.slots[slot].bone].at
        points = corners(outline.bounds) if isinstance(outline, Shape) else outline
        self.skins.setdefault(skin, {})[slot, name or slot] = Box([(px - x, py - y) for px, py in points])

    def animation(self, name, duration):
        self.animations[name] = Animation(self, duration)
        return self.animations[name]

    def rest(self, kind, target):
        if kind in BONE_REST:
            return BONE_REST[kind]
        return rgba(self.slots[target].colour) if kind == "color" else (self.slots[target].attachment,)

    def offset(self, bone):
        """A bone's place relative to its parent."""
        x, y = self.bones[bone.parent].at if bone.parent else (0, 0)
        return bone.at[0] - x, bone.at[1] - y

    def matrices(self, animation=None, time=0):
        """Each bone's cairo matrix at a moment; its x0 and y0 are where the bone is."""
        playing = self.animations[animation] if animation else Animation(self, 0)
        result = {}
        for name, bone in self.bones.items():
            (x, y), (dx, dy) = self.offset(bone), playing.value("translate", name, time)
            scale = [a * b for a, b in zip(bone.scale, playing.value("scale", name, time))]
            local = transform((x + dx, y + dy), [s or 1e-6 for s in scale],
                              bone.rotate + playing.value("rotate", name, time)[0])
            result[name] = local.multiply(result[bone.parent]) if bone.parent else local
        return result

    def pose(self, animation=None, time=0, skins=(), show=None, boxes=False):
        """The rig at a moment as a picture.

        Later skins win where they differ from the default; `show` maps slots to attachment names or None.
        """
        playing = self.animations[animation] if animation else Animation(self, 0)
        matrices = self.matrices(animation, time)
        attachments = dict(self.skins[DEFAULT_SKIN])
        for skin in [skins] if isinstance(skins, str) else skins:
            attachments |= {place: item
                            for place, item in self.skins[skin].items() if item != self.skins[DEFAULT_SKIN].get(place)}
        reordered = [at for at in playing.orders if at <= time]
        picture = Picture()
        for name in playing.orders[max(reordered)] if reordered else self.slots:
            slot = self.slots[name]
            attachment = attachments.get((name, (show or {}).get(name, playing.value("attachment", name, time)[0])))
            *tint, opacity = playing.value("color", name, time)
            if isinstance(attachment, Region) and opacity > 0:
                matrix = transform([-edge for edge in attachment.origin]).multiply(matrices[slot.bone])
                picture.place(attachment.picture, matrix=matrix, opacity=min(opacity, 1), additive=slot.additive,
                              tint=from_rgba(tint) if min(tint) < 1 else None)
            elif isinstance(attachment, Box) and boxes:
                picture.ring(polygon(*attachment.points).mapped(matrices[slot.bone]), "#FF0040C0", 3)
        return picture
