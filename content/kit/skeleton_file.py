"""Turns a rig into the JSON of a skeleton file."""

from .motion import LINEAR, STEP, Key
from .palette import from_rgba, rgba
from .rig import BONE_REST, Box

FIELDS = {"rotate": ("angle",), "translate": ("x", "y"), "scale": ("x", "y")}


def number(value, digits=3):
    value = round(float(value), digits)
    return int(value) if value.is_integer() else value


def colour_text(channels):
    return from_rgba(channels)[1:].lower()


def bone_json(rig, name, bone):
    x, y = rig.offset(bone)
    entry = {"name": name, **({"parent": bone.parent} if bone.parent else {})}
    fields = ("x", x, 0), ("y", y, 0), ("rotation", bone.rotate,
                                        0), ("scaleX", bone.scale[0], 1), ("scaleY", bone.scale[1], 1)
    return entry | {field: number(value) for field, value, default in fields if value != default}


def slot_json(name, slot):
    entry = {"name": name, "bone": slot.bone}
    if slot.attachment:
        entry["attachment"] = slot.attachment
    if min(rgba(slot.colour)) < 1:
        entry["color"] = colour_text(rgba(slot.colour))
    if slot.additive:
        entry["blend"] = "additive"
    return entry


def attachment_json(attachment, find_region):
    if isinstance(attachment, Box):
        vertices = [number(value, 2) for point in attachment.points for value in point]
        return {"type": "boundingbox", "vertexCount": len(attachment.points), "vertices": vertices}
    name, (left, bottom, right, top) = find_region(attachment)
    x, y = attachment.origin
    return {"path": name, "x": number((left + right) / 2 - x), "y": number((bottom + top) / 2 - y),
            "width": number(right - left), "height": number(top - bottom)}


def skin_json(name, attachments, find_region):
    slots = {}
    for (slot, attachment_name), attachment in attachments.items():
        slots.setdefault(slot, {})[attachment_name] = attachment_json(attachment, find_region)
    return {"name": name, "attachments": slots}


def key_json(kind, key, is_last):
    entry = {"time": number(key.time, 4)}
    if kind == "attachment":
        return entry | {"name": key.value[0]}
    entry |= {"color": colour_text(key.value)} if kind == "color" else dict(zip(FIELDS[kind], map(number, key.value)))
    if is_last or key.curve == LINEAR:
        return entry
    return entry | ({"curve": STEP} if key.curve == STEP else dict(zip(("curve", "c2", "c3", "c4"), key.curve)))


def order_json(rig, time, order):
    offsets = [{"slot": slot, "offset": order.index(slot) - index} for index, slot in enumerate(rig.slots)]
    return {"time": number(time, 4), "offsets": offsets} if order != list(rig.slots) else {"time": number(time, 4)}


def complete_timelines(rig, animation):
    """The animation's timelines, with a resting key for what only other animations move, lasting its whole duration."""
    timelines = dict(animation.timelines)
    for other in () if rig.layered else rig.animations.values():
        for kind, target in other.timelines:
            timelines.setdefault((kind, target), [Key(0, rig.rest(kind, target), STEP)])
    last = max((keys[-1].time for keys in timelines.values()), default=-1)
    if last > animation.duration + 1e-3:
        raise ValueError(f"a key at {last} s lies beyond the end of a {animation.duration} s animation")
    if last < animation.duration - 1e-4:
        # The file has no duration of its own: an animation ends with its last key.
        held = next((name for name in timelines if name[0] != "attachment"), ("rotate", "root"))
        keys = timelines.get(held, [Key(0, rig.rest(*held), STEP)])
        timelines[held] = [*keys, Key(animation.duration, keys[-1].value, STEP)]
    return timelines


def animation_json(rig, animation):
    entry = {}
    for (kind, target), keys in complete_timelines(rig, animation).items():
        group = entry.setdefault("bones" if kind in BONE_REST else "slots", {})
        group.setdefault(target, {})[kind] = [key_json(kind, key, key is keys[-1]) for key in keys]
    if animation.orders or (not rig.layered and any(other.orders for other in rig.animations.values())):
        orders = {0: list(rig.slots), **animation.orders}
        entry["drawOrder"] = [order_json(rig, time, order) for time, order in sorted(orders.items())]
    if animation.events:
        entry["events"] = sorted(animation.events, key=lambda event: event["time"])
    return entry


def skeleton_json(rig, find_region):
    """`find_region(region)` gives the name of a picture in the atlas and the bounds that it covers."""
    return {
        "skeleton": {"spine": "3.8"},
        "bones": [bone_json(rig, name, bone) for name, bone in rig.bones.items()],
        "slots": [slot_json(name, slot) for name, slot in rig.slots.items()],
        "skins": [skin_json(name, attachments, find_region) for name, attachments in rig.skins.items()],
        "events": {event["name"]: {} for animation in rig.animations.values() for event in animation.events},
        "animations": {name: animation_json(rig, animation) for name, animation in rig.animations.items()},
    }
