"""Builds one view of a character as a rig, and plays moves on it."""

import math

from kit import LINEAR, SMOOTH, Picture, Rig, polar, rect
from kit.motion import FRAME_RATE, make_keys, value_at

from .character import MOODS, Dangler
from .moves import REST
from .views import FRONT, FRONT_SIDE, SIDE

ARMS = {"r": -1, "l": 1}
SHORTEST_ARM = 0.72
STILL = 0.01


class Pose(dict):
    def __missing__(self, channel):
        return 0


class Figure:
    def __init__(self, character, view):
        self.character = character
        self.view = view
        self.rig = Rig()
        self.danglers = character.danglers(view) + [Dangler("cape", None, "body", (0, character.neck_y), 0.3,
                                                            not view.shows_face)]
        self.rest = self.project(Pose(REST | character.rest))
        self.add_bones()
        self.add_slots()
        self.dress(character.outfit)
        self.put("head", character.head(view))
        self.put("maozi", character.hat(view))
        self.put("qiang", character.held(view))
        for dangler in self.danglers:
            self.put(dangler.name, dangler.picture)
        for mood in MOODS | character.moods if view.shows_face else ():
            self.rig.attach("face", mood, character.face(view, mood), local=True)

    def shoulder(self, side):
        across = side * (self.character.chest + 3)
        return across * self.view.cos, self.view.point(across, -4, self.character.shoulder_y)[1]

    def add_bones(self):
        rig, view, character = self.rig, self.view, self.character
        rig.bone("shadow")
        rig.bone("figure")
        rig.bone("body", "figure", (0, character.hip_y))
        rig.bone("neck", "body", (0, character.neck_y))
        rig.bone("head", "neck", (0, character.head_y))
        for arm, side in ARMS.items():
            rig.bone(f"{arm}_leg", "figure", view.point(side * character.stance, 0, character.hip_y))
            _, turn, stretch = self.rest[f"{arm}_arm"]
            rig.bone(f"{arm}_arm", "body", self.shoulder(side), turn, stretch)
        (x, y), turn, _ = self.rest["qiang"]
        # A gun that points at the player, or away, looks shorter, and is turned over so that it does not hide the body.
        gun_scale = 0.72 + 0.22 * view.sin, 0.92 if view.sin else -0.85
        rig.bone("qiang", "body", (x, y), turn, gun_scale if character.aims else 1)
        rig.bone("qianghuo", "qiang", (x + character.muzzle[0], y + character.muzzle[1]))
        for dangler in self.danglers:
            rig.bone(dangler.name, dangler.parent, dangler.at)

    def add_slots(self):
        def danglers(parent, in_front):
            return [d.name for d in reversed(self.danglers) if d.parent == parent and d.in_front == in_front]
        trunk = ["l_leg", "r_leg", "body"]
        head = ["shipin1", *danglers("head", False), "head", "face", "maozi", "shipin2", *danglers("head", True)]
        if self.view.shows_face:
            behind, arms = ([], ["l_arm", "qiang", "r_arm"]) if self.view is FRONT else (["l_arm"], ["qiang", "r_arm"])
            # A gun is large enough to hide a face.
            order = behind + trunk + (arms + head if self.character.aims else head + arms)
        else:
            middle = [*trunk, "r_arm"] if self.view.sin else ["r_arm", *trunk]
            order = ["qiang", "l_arm", *middle, *danglers("body", True), *head]
        rig = self.rig
        rig.slot("shadow", "shadow", Picture().shadow(0, 0, self.character.waist + 36))
        bones = {"face": "head", "maozi": "head", "shipin2": "head", "shipin1": "body"}
        for name in danglers("body", False) + order:
            rig.slot(name, bones.get(name, name), shows="calm" if name == "face" and self.view.shows_face else None)
        rig.slot("qianghuo", "qianghuo")
        half = max(self.character.waist, 52)
        rig.box(f"beigongjikuang_{self.view.number}", rect(-half, 0, half * 2, self.character.head_y + 45))
        self.empty = Picture()

    def put(self, slot, picture, skin="default"):
        """Pictures on the body are drawn in skeleton coordinates, all others about their bone. None leaves a slot empty."""
        if picture or skin != "default" or slot in ("maozi", "qiang", "cape"):
            self.rig.attach(slot, slot, picture or self.empty, skin, local=slot not in ("body", "shipin1"))

    def dress(self, outfit, skin="default"):
        character, view = self.character, self.view
        self.put("body", character.torso(view, outfit), skin)
        self.put("cape", outfit.cape and character.cape(view, outfit.cape), skin)
        arm, leg = character.arm(outfit), character.leg(view, outfit)
        for side in ARMS:
            self.put(f"{side}_arm", arm, skin)
            self.put(f"{side}_leg", leg, skin)

    def prop(self, name, picture, parent="root", at=(0, 0), **options):
        """A hidden part on top of the figure, for one move to show."""
        self.rig.part(name, picture, parent, at, hidden=True, local=True, **options)

    def project(self, pose):
        """Each moving bone's (place, turn, scale) for a pose."""
        view, character = self.view, self.character
        lunge = polar(pose["lunge"], view.aim)
        ground = pose["x"] * 0.3 + lunge[0], lunge[1]
        tip = pose["roll"] * view.cos - pose["lean"] * view.sin
        stoop = 1 - abs(pose["lean"] * view.cos) / 250
        bones = {
            "shadow": (ground, 0, (max(0, 1 - (pose["y"] + pose["bob"]) / 400) * pose["size"],) * 2),
            "figure": ((pose["x"] + lunge[0], pose["y"] + lunge[1]), pose["spin"],
                       (pose["size"] * (1 + pose["squash"]), pose["size"] * (1 - pose["squash"]))),
            "body": ((0, pose["bob"]), tip, (1, stoop)),
            "neck": ((0, -(pose["nod"] + pose["lean"] / 2) * view.cos * 0.6),
                     pose["tilt"] - pose["nod"] * view.sin - tip * 0.4, (1, 1)),
        }
        for arm, side in ARMS.items():
            swing = pose[f"{arm}_leg"]
            rise = pose["bob"] + pose[f"{arm}_lift"] * (1 - view.sin / 2) - swing * view.cos * 0.14
            bones[f"{arm}_leg"] = (swing * view.sin * 0.12,
                                   rise), swing * view.sin + side * pose["splay"] * view.breadth, (1, 1)
            bones[f"{arm}_arm"] = (0, 0), *self.project_arm(pose, arm, side)
        _, turn, (_, stretch) = bones["r_arm"]
        hand = polar(character.arm_length * stretch, turn - 90, self.shoulder(-1))
        bones["qiang"] = polar(-pose["recoil"], view.aim, hand), self.grip_angle(pose, tip), (1, 1)
        for dangler in self.danglers:
            bones[dangler.name] = (0, 0), pose["sway"] * dangler.swing, (1, 1)
        return bones

    def grip_angle(self, pose, tip):
        """A gun stays on its aim however the body tips. Anything else leans away from the face."""
        view = self.view
        if self.character.aims:
            return view.aim - tip + pose["grip"]
        if view is FRONT_SIDE:
            return pose["grip"] + (pose["r_out"] * 1.55 if "grip" in self.character.rest else 0)
        return pose["grip"] * (1 if view.sin else -0.6 * view.cos)

    def project_arm(self, pose, arm, side):
        forward, out = math.radians(pose[f"{arm}_arm"]), math.radians(pose[f"{arm}_out"])
        if side < 0 and (self.view is SIDE or self.view is FRONT_SIDE and self.character.aims):
            # The near arm keeps close to the body, or what it holds would trail behind.
            out *= 1 - 0.75 * self.view.sin
        ahead = math.cos(out) * math.sin(forward)
        x, y = self.view.point(side * math.sin(out), ahead, -math.cos(out) * math.cos(forward))
        x += ahead * self.view.sin * (1 - self.view.sin) * 1.4  # a three-quarter view reaches further than it truly would
        return math.degrees(math.atan2(x, -y)), (1, max(SHORTEST_ARM, math.hypot(x, y)) * pose[f"{arm}_reach"])

    def play(self, name, move):
        animation = self.rig.animation(name, move.duration)
        channels = {channel: make_keys(keys, move.duration, SMOOTH, lambda value: (value,))
                    for channel, keys in move.channels.items()}
        count = round(move.duration * (FRAME_RATE if move.duration < 2 else FRAME_RATE / 2))
        rest = REST | self.character.rest
        frames = [self.project(Pose(rest | {channel: value_at(keys, move.duration * frame / count)[0]
                                            for channel, keys in channels.items()}))
                  for frame in range(count + 1)]
        for bone, ((x, y), turn, (width, height)) in self.rest.items():
            places, turns, scales = zip(*(frame[bone] for frame in frames))
            if any(math.dist(place, (x, y)) > STILL for place in places):
                animation.move(bone, [(px - x, py - y) for px, py in places], LINEAR)
            if any(abs(angle - turn) > STILL for angle in turns):
                animation.rotate(bone, unwound([angle - turn for angle in turns]), LINEAR)
            if any(math.dist(scale, (width, height)) > STILL for scale in scales):
                animation.scale(bone, [(sx / width, sy / height) for sx, sy in scales], LINEAR)
        if self.view.shows_face:
            animation.show("face", move.face)
        if move.extra:
            move.extra(animation)

    def play_all(self, prefix, moves):
        """Names the moves prefix_view_number_action; one that is None leaves its number unused."""
        for number, (action, move) in enumerate(moves.items(), 1):
            if move:
                self.play(f"{prefix}_{self.view.number}_{number}_{action}", move)


def unwound(angles):
    """The same directions without jumps of a full turn."""
    result = angles[:1]
    for angle in angles[1:]:
        result.append(result[-1] + (angle - result[-1] + 180) % 360 - 180)
    return result
