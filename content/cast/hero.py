"""The hero's five skeletons, with every gun and costume as a skin."""

import functools

from kit import IN, OUT, Atlas, Picture, blob, eased, ellipse, eye, hop, job, mouth, polygon, wave
from kit.palette import GOLD

from .character import LINE
from .clothes import CLOTHES, FULL_SETS
from .figure import Figure
from .guns import GUNS
from .headwear import FACE_WEAR, HATS, SCARVES
from .moves import STRIDE, Move, cheer, common_moves, run, topple
from .tamo import Tamo
from .views import FRONT, VIEWS

FIRST_GUN = 10
SWAPPED_SLOTS = "maozi", "shipin1", "shipin2"
PIXELS_PER_UNIT = 0.55


def drawn(draw, line, *view):
    picture = Picture(line=line)
    draw(picture, *view)
    return picture


@functools.cache
def gun(weapon, line=LINE):
    return drawn(GUNS[weapon], line)


def add_skins(figure):
    tamo, view, line = figure.character, figure.view, figure.character.line

    def wearable(skin, weapon=FIRST_GUN):
        # The game can only swap a slot that the skin in use has an entry for.
        figure.put("qiang", gun(weapon, line), skin)
        for slot in SWAPPED_SLOTS:
            figure.put(slot, None, skin)
        return skin

    for skin in "default", "taozhuang_0", "shizhuang_0":
        wearable(skin)
    for weapon in GUNS:
        wearable(f"qiang_{weapon}", weapon)
    for slot, pieces in zip(SWAPPED_SLOTS, (HATS, SCARVES, FACE_WEAR)):
        for costume, draw in pieces.items():
            figure.put(slot, drawn(draw, line, view), f"shizhuang_{costume}")
    for costume, outfit in CLOTHES.items():
        figure.dress(outfit, wearable(f"shizhuang_{costume}"))
    for costume, full_set in FULL_SETS.items():
        skin = wearable(f"taozhuang_{costume}")
        figure.dress(full_set.outfit, skin)
        figure.put("head", tamo.head(view, full_set.fur, full_set.paint_head), skin)
        figure.put("maozi", full_set.hat and drawn(full_set.hat, line, view), skin)


def ghost():
    p = Picture(line=4)
    ears = polygon((10, 34), (36, 58), (40, 14), round=4).twinned()
    p.draw(ears | blob((0, 42), (42, 8), (28, -40), (-14, -78, 0), (-12, -44), (-42, 0)), "#EAF6FF")
    for side in -1, 1:
        eye(p, side * 17, 8, 9, "shut")
    mouth(p, 0, -8, 18, "cat")
    return p.flat(ellipse(0, 72, 26, 9) - ellipse(0, 72, 17, 3.5), GOLD, line=3)


def death(figure):
    """He pirouettes, drops flat, and one of his nine lives floats away."""
    figure.prop("ghost", ghost(), at=(20, 90))

    def float_away(animation):
        animation.show("ghost", {0.95: True}).fade("ghost", {0.95: 0, 1.2: 0.9, 1.65: 0.9, 1.9: 0})
        animation.move("ghost", {0.95: (0, 0), 1.25: (18, 70), 1.55: (-14, 140), 1.9: (10, 220)})
        animation.scale("ghost", {0.95: 0.3, 1.3: 1.15})
    return Move(1.9, {0: "hurt", 0.3: "shock", 0.72: "dead"}, float_away, **topple(0.45, 0.72, 1.9),
                bob={0: eased(0, OUT), 0.2: eased(55, IN), 0.42: 0}, roll={0: 0, 0.15: 14, 0.3: -14, 0.45: 10, 0.7: 0},
                squash={0: 0.2, 0.15: -0.14, 0.42: 0.1, 0.55: 0}, r_arm={0: 45, 0.2: 0},
                r_out={0: 26, 0.2: 120, 0.7: 130, 0.9: 60}, l_out={0: 22, 0.2: 130, 0.7: 110, 0.9: 20},
                grip={0: 0, 0.7: -400, 0.9: -380}, sway={0: 0, 0.3: 40, 0.8: -20, 1.3: 30})


def item_moves():
    """He reaches up to the rescue item, which appears over his left shoulder."""
    raised = {"l_out": 116, "l_reach": 1.75, "tilt": 9, "roll": 5}
    lowered = {"l_out": 22, "l_reach": 1, "tilt": 0, "roll": 0}
    return {
        "useitem_start": Move(0.45, {0: "blink", 0.2: "fierce"}, squash=[0, 0.18, -0.12, 0],
                              **{name: [lowered[name], lowered[name], raised[name] * 1.08, raised[name]]
                                 for name in raised}),
        "useitem_progress": Move(0.5, "happy", bob=hop(9), squash=wave(0.04, 0.25), sway=wave(22),
                                 **raised | {"l_out": wave(7, about=116)}),
        "useitem_end": Move(0.35, squash=[0, 0.1, 0], **{name: [raised[name], lowered[name]] for name in raised}),
    }


def firing(kicks):
    def kick(size, about=0):
        return lambda progress: about + size * (1 - progress * kicks % 1) ** 2
    return dict(recoil=kick(12), r_arm=kick(-12, 53), grip=kick(3), nod=kick(-3, 3))


@functools.cache
def hero_rig(view, line=LINE):
    tamo = Tamo(line)
    figure = Figure(tamo, view)
    add_skins(figure)
    shot = Move(STRIDE, "fierce", **firing(2), splay=11, squash=wave(0.02, 0.25, 2, 0.03), lean=wave(2, 0.6, 2, 2),
                l_arm=55, l_out=14, sway=wave(9, cycles=2, about=-8))
    moves = common_moves(tamo, shot, Move(STRIDE, "fierce", **firing(2)).over(run(tamo)))
    if view is FRONT:
        moves |= {"dead": death(figure), **item_moves(), "victory": cheer(tamo)}
    figure.play_all("p1", moves)
    return figure.rig


@job(seconds=6)
def hero(out):
    with Atlas(out, "gameScene/player/p1", PIXELS_PER_UNIT) as atlas:
        for view in VIEWS:
            atlas.add(f"gameScene/player/p1_{view.number}", hero_rig(view))
