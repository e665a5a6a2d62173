"""Puts a character's rig, with its own animations, into the rig of a whole scene."""

from dataclasses import replace

from kit import STEP
from kit.motion import Key
from kit.rig import BONE_REST, DEFAULT_SKIN, Region
from kit.shapes import pair

INSTANT = 0.002  # seconds between the last key of one action and the first of the next


class Actor:
    """Its bone `name` stands at `at`, for the scene to move. A negative scale faces left."""

    def __init__(self, rig, name, source, at, scale=1, parent="root", skins=(), hidden=()):
        self.rig, self.name, self.source = rig, name, source
        self.detail = abs(scale)
        self.wardrobe = dict(source.skins[DEFAULT_SKIN])
        for skin in skins:
            self.wardrobe |= {place: item for place, item in source.skins[skin].items()
                              if item != source.skins[DEFAULT_SKIN].get(place)}
        self.slots = [slot for slot in source.slots if slot not in hidden]
        rig.bone(name, parent, at, scale=(scale, abs(scale)))
        for bone_name, bone in source.bones.items():
            rig.bone(self.own(bone_name), self.own(bone.parent) if bone.parent else name,
                     (at[0] + bone.at[0], at[1] + bone.at[1]), bone.rotate, pair(bone.scale))
        for slot_name in self.slots:
            slot = source.slots[slot_name]
            rig.slots[self.own(slot_name)] = replace(slot, bone=self.own(slot.bone),
                                                     attachment=self.wear(slot_name, slot.attachment))

    def own(self, name):
        return f"{self.name}_{name}"

    def wear(self, slot, attachment):
        """Brings a picture over, so that only those that are shown get into the atlas. Gives None for anything else."""
        region = self.wardrobe.get((slot, attachment))
        if not isinstance(region, Region) or not region.picture.steps:
            return None
        self.rig.skins[DEFAULT_SKIN][self.own(slot), attachment] = replace(region, detail=region.detail * self.detail)
        return attachment

    def act(self, animation, *actions):
        """Plays the animations whose names end so, one after another, at the pace that fills the scene's."""
        played = [next(each for name, each in self.source.animations.items() if name.endswith(action))
                  for action in actions]
        pace = animation.duration / sum(each.duration for each in played)
        for kind, target in dict.fromkeys(timeline for each in played for timeline in each.timelines):
            if kind not in BONE_REST and target not in self.slots:
                continue
            keys, start = [], 0
            for each in played:
                length = each.duration * pace
                own = each.timelines.get((kind, target), [Key(0, self.source.rest(kind, target), STEP)])
                keys += [replace(key, time=start + min(key.time * pace, length - INSTANT)) for key in own]
                keys[-1].curve = STEP
                start += length
            if kind == "attachment":
                keys = [replace(key, value=(self.wear(target, *key.value),)) for key in keys]
            animation.timelines[kind, self.own(target)] = keys
        return self
