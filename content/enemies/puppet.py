"""The rig that all walking enemies share. One pose, given in the enemy's own directions, serves all five views."""

import math
from dataclasses import dataclass, field, fields, replace

from kit import *
from kit.motion import FRAME_RATE
from kit.rig import DEFAULT_SKIN

from .views import LEAD, REAR, Face, sketch

SIDES = {LEAD: "lead", REAR: "rear"}
# The bones whose pictures are drawn about their joints, and so may turn and stretch at rest.
LIMBS = ("_arm", "_hand", "prop")
HURT_BOX = "beigongjikuang"
WIDEST_SQUASH = 1.3
TOLERANCE = {"move": 1.5, "rotate": 1.5, "scale": 0.012}


@dataclass
class Look:
    """One view of an enemy, standing on (0, 0). `limb`, `hand`, `foot` and `prop` are drawn about their joints."""
    body: Picture
    face: Face
    size: tuple                     # of the hurt box
    hip: float                      # the height about which the body leans and squashes
    shoulder: tuple                 # half width and height
    arm: float
    limb: Picture
    hand: Picture
    foot: Picture = None
    stance: float = 32
    top: Picture = None             # a hat, a fuse or an upper jaw, which lags behind the body
    top_at: tuple = None
    face_on_top: bool = False
    top_inside: bool = False        # the top sticks out from behind the body
    prop: Picture = None            # held in the lead hand
    cape: Picture = None
    bodies: dict = field(default_factory=dict)      # other pictures of the body, by name


@dataclass(frozen=True)
class Pose:
    """Hands are (out, forward, up) from the shoulder in arm lengths; feet are (forward, up)."""
    lunge: float = 0
    jump: float = 0
    bob: float = 0
    stretch: float = 1
    swell: float = 1
    lean: float = 0
    roll: float = 0
    top_lift: float = 0
    top_tilt: float = 0
    grip: float = 0
    lead_hand: tuple = (0.65, 0.25, -0.65)
    rear_hand: tuple = (0.65, -0.1, -0.7)
    lead_foot: tuple = (0, 0)
    rear_foot: tuple = (0, 0)

    def but(self, hands=None, **changes):
        return replace(self, **({"lead_hand": hands, "rear_hand": hands} if hands else {}), **changes)

    def towards(self, other, share):
        def blend(a, b):
            return tuple(map(blend, a, b)) if isinstance(a, tuple) else a + (b - a) * share
        return Pose(*(blend(getattr(self, f.name), getattr(other, f.name)) for f in fields(self)))


def keyed(poses, duration):
    """{seconds: pose} as a function of progress."""
    def at(progress):
        time = progress * duration
        before = max(t for t in poses if t <= time + 1e-6)
        after = min((t for t in poses if t > before), default=None)
        share = (time - before) / (after - before) if after else 0
        return poses[before].towards(poses[after or before], share * share * (3 - 2 * share))
    return at


def thinned(samples, duration, tolerance):
    """Keys for evenly spread samples, without those that a straight line between their neighbours would give anyway."""
    rows = [sample if isinstance(sample, tuple) else (sample,) for sample in samples]

    def is_straight(first, last):
        return all(abs(a + (b - a) * (between - first) / (last - first) - value) <= tolerance
                   for between in range(first + 1, last) for a, b, value in zip(rows[first], rows[last], rows[between]))

    kept = [0]
    for index in range(2, len(rows)):
        if not is_straight(kept[-1], index):
            kept.append(index - 1)
    return {duration * index / (len(rows) - 1): samples[index] for index in [*kept, len(rows) - 1]}


def limb(colour, length, width=13):
    return sketch().flat(capsule((0, 0), (length, 0), width), colour)


def mitt(colour, radius=17):
    return sketch().draw(circle(radius * 0.2, 0, radius) | circle(-radius * 0.1, radius * 0.85, radius * 0.45), colour,
                         light=False)


def shoe(view, colour, leg, size=22, leg_width=14):
    """A foot with enough leg to reach behind the body."""
    picture = sketch().flat(capsule((0, size * 0.7), (0, size * 2.6), leg_width), leg)
    toe = size * 0.4 * view.sideways
    sole = ellipse(toe, size * 0.4, size + toe * 0.7, size * 0.85) & rect(-size * 3, -size * 0.2, size * 6, size * 2)
    return picture.draw(sole, colour, depth=size * 0.3)


class Puppet:
    """`looks` maps skin names to looks of one build; the first also shows when no skin is set.

    The arms and the prop rest as `stance` holds them, which is how the figure shows before it plays anything.
    """

    def __init__(self, number, view, looks, stance=Pose()):
        self.number, self.view, self.rig = number, view, Rig()
        self.looks = looks if isinstance(looks, dict) else {DEFAULT_SKIN: looks}
        self.look = next(iter(self.looks.values()))
        self.add_bones()
        self.rest = self.hold_limbs(stance)
        self.add_slots()
        width, height = self.look.size
        self.rig.box(HURT_BOX, rect(-width / 2, -10, width, height + 10))

    def add_bones(self):
        rig, look, view = self.rig, self.look, self.view
        rig.bone("ground")
        rig.bone("figure", "ground")
        rig.bone("body", "figure", (0, look.hip))
        if look.top:
            rig.bone("top", "body", look.top_at)
        rig.bone("face", "top" if look.face_on_top else "body", (0, look.face.y))
        for side, name in SIDES.items():
            x, depth = view.flank(side, look.shoulder[0])
            for joint in ("arm", "hand"):
                rig.bone(f"{name}_{joint}", "body", (x, look.shoulder[1] + depth * 0.6))
            if look.foot:
                x, depth = view.flank(side, look.stance)
                rig.bone(f"{name}_foot", "figure", (x, depth))
        if look.prop:
            rig.bone("prop", "body", rig.bones["lead_hand"].at)
        if look.cape:
            rig.bone("cape", "body", (0, look.shoulder[1]))

    def hold_limbs(self, stance):
        """Moves, turns and stretches the limb bones into the stance; gives what each of their channels holds then."""
        held = {}
        for (kind, name), value in self.channels(stance).items():
            bone = self.rig.bones.get(name)
            if not bone or not name.endswith(LIMBS):
                continue
            if kind == "move":
                bone.at = (bone.at[0] + value[0], bone.at[1] + value[1])
            elif kind == "rotate":
                bone.rotate = value
            else:
                bone.scale = tuple(value)
            held[kind, name] = value
        return held

    def from_rest(self, kind, bone, value):
        """A channel's value as the skeleton file keeps it: a change from the rest pose."""
        rest = self.rest.get((kind, bone))
        if rest is None:
            return value
        if kind == "move":
            return value[0] - rest[0], value[1] - rest[1]
        if kind == "rotate":
            return value - rest
        return value[0] / rest[0], value[1] / rest[1]

    def add_slots(self):
        view = self.view
        self.rig.slot("shadow", "ground", Picture().shadow(0, 0, self.look.size[0] * 0.56))
        depths = {name: view.flank(side, 1)[1] for side, name in SIDES.items()}
        far_first = sorted(depths, key=depths.get, reverse=True)
        behind, before = [f"{name}_foot" for name in far_first], []
        for name in far_first:
            (before if depths[name] < 0 else behind).append(f"{name}_arm")
            is_near = depths[name] < 0 or (not view.from_behind and view.number < 3)
            (before if is_near else behind).extend(["prop"] * (name == "lead") + [f"{name}_hand"])
        trunk = ["body", "cape", "top"] if view.from_behind else ["body", "top", "face"]
        if self.look.top_inside:
            trunk.sort(key=lambda slot: slot != "top")
        for slot in ["cape"] * (not view.from_behind) + behind + trunk + before:
            if slot in self.rig.bones:
                self.add_slot(slot)

    def add_slot(self, slot):
        if slot == "face":
            return self.rig.slot("face", "face", self.look.face.draw(self.view, "calm"), shows="calm")
        self.rig.slot(slot, slot)
        part = slot.split("_")[-1].replace("arm", "limb")
        for skin, look in {DEFAULT_SKIN: self.look, **self.looks}.items():
            self.rig.attach(slot, slot, getattr(look, part), skin, local=part in ("limb", "hand", "foot", "prop"))
            for name, picture in look.bodies.items() if slot == "body" else ():
                self.rig.attach(slot, name, picture, skin)

    def slots(self, *parts):
        """Those of the figure's slots whose names end in one of the words; all of them when given none."""
        figure = [slot for slot, entry in self.rig.slots.items()
                  if entry.bone not in ("root", "ground") and "spare" not in slot]
        return [slot for slot in figure if not parts or slot.endswith(parts)]

    def act(self, action, duration, motion, faces="calm"):
        """Adds the next animation.

        `motion` is {seconds: pose} or a function of progress; `faces` is an expression or {seconds: expression}.
        """
        animation = self.rig.animation(f"e{self.number}_{self.view.number}_{len(self.rig.animations) + 1}_{action}",
                                       duration)
        motion = motion if callable(motion) else keyed(motion, duration)
        frames = round(duration * FRAME_RATE)
        samples = [self.channels(motion(frame / frames)) for frame in range(frames + 1)]
        for kind, bone in samples[0]:
            values = [sample[kind, bone] for sample in samples]
            if bone in self.rig.bones:
                keys = thinned(unwound(values) if kind == "rotate" else values, duration, TOLERANCE[kind])
                keys = {time: self.from_rest(kind, bone, value) for time, value in keys.items()}
                getattr(animation, kind)(bone, keys, LINEAR)
        self.express(animation, faces if isinstance(faces, dict) else {0: faces})
        return animation

    def express(self, animation, faces):
        if "face" in self.rig.slots:
            for expression in filter(None, faces.values()):
                if ("face", expression) not in self.rig.skins[DEFAULT_SKIN]:
                    self.rig.attach("face", expression, self.look.face.draw(self.view, expression))
            animation.show("face", faces)

    def channels(self, pose):
        """What the pose does to each bone in this view."""
        view = self.view
        nod = pose.lean * view.frontal
        result = {
            ("move", "ground"): polar(pose.lunge, view.heading), ("move", "figure"): (0, pose.jump),
            ("move", "body"): (0, pose.bob), ("rotate", "body"): pose.roll - pose.lean * view.sideways,
            ("scale", "body"): (pose.swell * min(WIDEST_SQUASH, pose.stretch ** -0.7),
                                pose.swell * pose.stretch * (1 - abs(nod) / 300)),
            ("move", "face"): (0, -nod * 0.45), ("move", "top"): (0, pose.top_lift), ("rotate", "top"): pose.top_tilt,
            ("rotate", "prop"): pose.grip, ("rotate", "cape"): -pose.top_tilt - pose.lean * view.sideways,
        }
        for side, name in SIDES.items():
            x, y = view.project(side, *(reach * self.look.arm for reach in getattr(pose, f"{name}_hand")))
            forward, up = getattr(pose, f"{name}_foot")
            angle = math.degrees(math.atan2(y, x))
            result |= {("move", f"{name}_hand"): (x, y), ("rotate", f"{name}_hand"): angle,
                       ("rotate", f"{name}_arm"): angle,
                       ("scale", f"{name}_arm"): (max(0.1, math.hypot(x, y) / self.look.arm), 1),
                       ("move", f"{name}_foot"): view.project(side, 0, forward, up),
                       ("rotate", f"{name}_foot"): forward * view.sideways * 0.7}
        return result | {("move", "prop"): result["move", "lead_hand"]}

    def vanish(self, animation, time, *parts):
        """Hides parts of the figure, or all of it, from a moment on."""
        for slot in self.slots(*parts):
            earlier = {key.time: key.value[0]
                       for key in animation.timelines.get(("attachment", slot), ()) if key.time < time}
            animation.show(slot, {**earlier, time: None})

    def fade_away(self, animation, seconds=0.15):
        animation.fade([*self.slots(), "shadow"], {animation.duration - seconds: 1, animation.duration: 0}, LINEAR)


def unwound(angles):
    """The angles without jumps of a whole turn."""
    result = angles[:1]
    for angle in angles[1:]:
        result.append(result[-1] + (angle - result[-1] + 180) % 360 - 180)
    return result
