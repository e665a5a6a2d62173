"""The cast as pictures, for icons, cards and scenes: `card.fit(hero("victory", 0.4), x, y, width, height)`.

A figure is about 280 units tall with its origin between its feet. Views are numbered 1 (front) to 5 (back) and face
right. `line` is the outline's width in those units: use less for a figure that is shown large.
"""

from .character import LINE
from .clothes import FULL_SETS
from .headwear import FACE_WEAR, HATS, SCARVES
from .hero import FIRST_GUN, gun, hero_rig
from .partners import partner_rig
from .views import VIEWS

TEVO, PIM, VELNA, DORO, TIKK, GORM = range(1, 7)

HEAD_SLOTS = "head", "face", "maozi", "shipin2", "ear1", "ear-1", "ties"


def skins_of(costumes):
    return [f"{'taozhuang' if costume in FULL_SETS else 'shizhuang'}_{costume}" for costume in costumes]


def posed(rig, action, time, mood, hidden, skins=()):
    name = next(name for name in rig.animations if name.split("_", 4 if name.startswith("partner") else 3)[-1] == action)
    return rig.pose(name, time, skins, {slot: None for slot in hidden} | ({"face": mood} if mood else {}))


def hero(action="idle", time=0, view=1, weapon=FIRST_GUN, costumes=(), mood=None, shadow=True, line=LINE):
    """`action` ends an animation's name: "run", "victory". Moods are in character.py. The weapon may be None."""
    hidden = ([] if shadow else ["shadow"]) + ([] if weapon else ["qiang"])
    return posed(hero_rig(VIEWS[view - 1], line), action, time, mood, hidden,
                 [f"qiang_{weapon or FIRST_GUN}", *skins_of(costumes)])


def partner(number, action="idle", time=0, view=1, mood=None, shadow=True, line=LINE):
    return posed(partner_rig(number, VIEWS[view - 1], line), action, time, mood, [] if shadow else ["shadow"])


def head(number=0, mood="calm", view=1, costumes=(), line=LINE):
    """A head alone; number 0 is the hero's."""
    rig = partner_rig(number, VIEWS[view - 1], line) if number else hero_rig(VIEWS[view - 1], line)
    return posed(rig, "idle", 0, mood, [slot for slot in rig.slots if slot not in HEAD_SLOTS], skins_of(costumes))


def weapon(number, line=3.5):
    """A gun by its id, pointing right; about 140 by 100 units."""
    return gun(number, line)


def costume(number, line=4):
    """A costume at its best: on the hero's head, the clothes alone, or all of him for a full set."""
    rig = hero_rig(VIEWS[0], line)
    if number in HATS or number in FACE_WEAR:
        return head(costumes=[number], line=line)
    if number in FULL_SETS:
        return hero(weapon=None, costumes=[number], shadow=False, line=line)
    if number in SCARVES:
        return posed(rig, "idle", 0, "happy", set(rig.slots) - {*HEAD_SLOTS, "shipin1"}, skins_of([number]))
    return posed(rig, "hurt_idle", 0.3, None, [*HEAD_SLOTS, "shadow", "qiang", "tail"], [f"shizhuang_{number}"])
