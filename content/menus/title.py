"""The title screen: friends and foes face each other over a small round world, under the logo.

All three skeletons have their origin in the middle of the screen.
"""

import math

from cast import props
from cast.hero import hero_rig
from cast.partners import partner_rig
from cast.tamo import SLATE
from cast.views import VIEWS as CAST_VIEWS
from effects.pictures import twinkle
from effects.throws import pop, scatter
from elements.drops import biscuit
from enemies.roster import ENEMIES
from enemies.views import VIEWS as ENEMY_VIEWS
from kit import *
from kit.palette import CREAM, GOLD, MINT, ORANGE, PINK, SKY, TOMATO, YELLOW
from places import buildings, nature
from places.ground import flower

from .actors import Actor
from .scenes import *
from .style import *

SCREEN = box(0, 0, SCREEN_WIDTH + 24, SCREEN_HEIGHT + 24)  # the soft edges of the pictures stay out of sight
WORLD_RADIUS = 1560
WORLD_CENTRE = 0, -178 - WORLD_RADIUS  # the road round it is where the chase runs
SUN = 0, -130
LOOP = 4
GUN_RAISE = 30  # degrees, so that the hero aims at the Overlord

LETTER_WIDTH = 42
O_X = 218
LETTER_FOOT = -75


def iced(shape, x):
    """A biscuit with a thick side, dipped in icing."""
    side = shape.moved(0, -13)
    p = Picture().fill(shape | side, INK, 6).fill(side, "#C4622A")
    p.draw(shape, vertical(shape, YELLOW, GOLD, ORANGE), shade="#F0802F", light=False, line=0, depth=6)
    drips = union(rect(x - 90, 38, 180, 60),
                  *(capsule((x + dx, 44), (x + dx, 36 - dx * 7 % 23), 21) for dx in range(-78, 90, 26)))
    with p.clip(shape):
        p.fill(drips.moved(0, -4), "#F09A35").fill(drips, CREAM)
        p.fill(shape.grown(-6) - shape.grown(-6).moved(4, -6), alpha(WHITE, 0.8))
        for index, dx in enumerate(range(-66, 70, 19)):
            p.fill(box(x + dx, 48 + index * 11 % 17, 11, 4.5, 2).turned(index * 67),
                   (TOMATO, SKY, MINT, PINK)[index % 4])
    return p


def logo_letters():
    """Each letter by name, with the middle of its foot."""
    def pen(*points):
        return stroke(points, LETTER_WIDTH, smooth=False)
    letter_a = (polygon((-78, -74), (-32, 73), (32, 73), (78, -74), (29, -74), (22, -44), (-22, -44), (-29, -74),
                        round=20)
                - polygon((-21, -14), (0, 44), (21, -14), round=9))
    shapes = {"t": (pen((-46, 50), (46, 50)) | pen((0, 50), (0, -52)), -226, 6), "a": (letter_a, -108, -2),
              "m": (pen((-54, -52), (-46, 52), (0, -8), (46, 52), (54, -52)), 54, 2)}
    letters = {name: (iced(shape.turned(turn, (0, 0)).moved(x, 0), x), (x, LETTER_FOOT))
               for name, (shape, x, turn) in shapes.items()}
    return letters | {"o": (doughnut_letter(), (O_X, LETTER_FOOT))}


def doughnut_letter():
    """The O has the hero's ears."""
    p = Picture()
    ear = blob((O_X + 12, 62, 0), (O_X + 36, 90), (O_X + 66, 104, 0), (O_X + 73, 70), (O_X + 66, 30, 0))
    for shape in ear, ear.mirrored(O_X):
        p.draw(shape, SLATE, light=False, line=6, marks=[(shape.scaled(0.55), PINK)])
    return p.place(iced(circle(O_X, 0, 74) - ellipse(O_X, -3, 27, 31), O_X))


def logo_ribbon():
    p = ribbon(Picture(), 0, -122, 330, 76, TOMATO)
    lettering(p, "塔 莫 猫", -2, -122, 54, (WHITE, WHITE, YELLOW))
    for side in -1, 1:
        symbol(p, "paw", side * 130, -122, 28, CREAM, -side * 15)
    return p


def logo_ground(letters):
    whole = Picture()
    for picture, _ in letters.values():
        whole.place(picture)
    rim = Picture().place(whole.silhouette(WHITE, 9)).fill(box(10, -16, 480, 136, 30), WHITE)
    return Picture().blur(rim.silhouette(alpha(INK, 0.45)), 10).place(rim.silhouette(INK, 3), (0, -2)).place(rim)


def logo_picture():
    letters = logo_letters()
    p = logo_ground(letters)
    for picture, _ in letters.values():
        p.place(picture)
    return p.place(logo_ribbon())


def logo():
    rig, letters = Rig(), logo_letters()
    rig.bone("place")
    rig.part("ground", logo_ground(letters), "place")
    for name, (picture, foot) in letters.items():
        rig.part(name, picture, "place", foot)
    rig.part("ribbon", logo_ribbon(), "place", (0, -122))
    entering, looping = rig.animation("1_kaishi", 1.3), rig.animation("2_chixu", LOOP)
    height = 218
    entering.move("place", (0, height)).scale("ground", {0.65: 0, 0.9: 1}, OVERSHOOT)
    entering.scale("ribbon", {0.9: (0, 1), 1.25: 1}, OVERSHOOT)
    looping.move("place", wave((0, 5), about=(0, height)))
    for index, name in enumerate(letters):
        start = 0.05 + index * 0.13
        entering.move(name, {start: eased((0, 280), IN), start + 0.25: (0, 0)})
        entering.scale(name, {start + 0.24: (0.9, 1.1), start + 0.31: (1.2, 0.75), start + 0.45: 1})
        looping.scale(name, {start + 0.2: 1, start + 0.35: (1.06, 0.9), start + 0.5: (0.97, 1.07), start + 0.7: 1})
    for index, (x, y) in enumerate(((-270, 60), (20, 66), (-70, -50))):
        pop(looping, twinkle(WHITE, 24), 1.6 + index * 0.7, 2.2 + index * 0.7, (x, y + height), (0.2, 1.2))
    return rig


def start_button():
    rig, y = Rig(), -38
    p = Picture().blur(box(0, y, 300, 100, 50), 12, alpha(WHITE, 0.9))
    plate(p, box(0, y, 280, 84, 42), MINT, lip=8, line=4).gloss(-116, y + 20, 8)
    caption(p, "开始游戏", "START", 38, y, 38)
    key_cap(remote_key(p, -76, y + 16, "OK", 34), -76, y - 19, "Enter", 22)
    rig.part("button", p, at=(0, y))
    rig.animation("1_kaishi", 0.35).scale("button", [0, 1], OVERSHOOT)
    rig.animation("2_chixu", 1.1).scale("button", wave(0.035, about=1))
    pressed = rig.animation("3_anxia", 0.5).scale("button", {0: 1, 0.08: (1.08, 0.8), 0.22: 1.15, 0.5: 1})
    scatter(pressed, [biscuit(), twinkle(WHITE, 16)] * 6, 260, 0.08, at=(0, y), spin=200, size=(1.2, 0.8))
    return rig


def sky():
    p = Picture().fill(SCREEN, linear((-520, -120), (600, 200), "#3FA9F5", (0.45, "#5B8DEE"), (0.75, "#8155C9"),
                                      "#4A2C86"))
    return p.fill(SCREEN, radial(SUN, 620, "#FFF6C8", (0.25, alpha("#FFE08A", 0.9)), (0.6, alpha("#FFB0A0", 0.3)),
                                 alpha(PINK, 0)))


def on_world(x, depth=0):
    """The place and lean of something that stands at x, `depth` below the horizon."""
    lean = -math.degrees(math.asin(x / WORLD_RADIUS))
    return *polar(WORLD_RADIUS - depth, 90 + lean, WORLD_CENTRE), lean


def stand_on_world(p, things):
    for picture, x, depth, scale in things:
        *at, lean = on_world(x, depth)
        p.place(picture, at, scale, lean)
    return p


def horizon():
    p = Picture()
    with p.clip(SCREEN):
        for x, y, width in (-570, -280, 560), (-290, -196, 380), (300, -200, 400), (580, -290, 560):
            p.place(soft_cloud(width, WHITE if x < 0 else "#E3C4F0"), (x, y))
        stand_on_world(p, [(tree(), -215, 4, 0.42), (prop(buildings.house, 1), -140, 4, 0.2),
                           (tree(nature.BLOSSOM[0]), -76, 4, 0.34), (prop(buildings.bakery), 0, 4, 0.2),
                           (tree(), 76, 4, 0.34), (prop(buildings.shop), 142, 4, 0.2), (pine(), 200, 4, 0.34)])
    return p


def world():
    p = Picture()

    def band(outer, inner=400):
        return polygon(*(on_world(x, outer)[:2] for x in range(-720, 721, 20)),
                       *(on_world(x, inner)[:2] for x in range(720, -721, -20)))
    with p.clip(SCREEN):
        p.flat(band(0), radial(WORLD_CENTRE, WORLD_RADIUS, (0.87, "#3E9E5A"), (0.95, "#6FC45E"), (1, "#A5E06C")),
               OUTLINE)
        p.flat(band(38, 104), SAND, 4, "#D9B877").fill(band(38, 46), "#E4C98A")
        for index, x in enumerate(range(-630, 640, 45)):
            p.fill(ellipse(*on_world(x, 56 + index * 17 % 40)[:2], 7, 3), "#DFC283")
            flower(p, *on_world(x + 10, 126 + index * 23 % 50)[:2], (WHITE, YELLOW, PINK)[index % 3])
        stand_on_world(p, [(prop(nature.bush, 1), -250, 156, 0.5), (prop(nature.toadstools), 235, 154, 0.42)])
    return p


def add_friends(rig):
    """Each actor with what it does in a loop."""
    def partner(name, number, at, scale, hidden=()):
        return Actor(rig, name, partner_rig(number, CAST_VIEWS[1], FINE_LINE + 0.8), at, scale, "friends",
                     hidden=hidden), ["idle"] * (2 + number % 2)
    rig.bone("friends")
    jets = Picture()
    for x in -22, 8:
        props.flame(jets, x - 540, 146, 52)
    rig.part("jets", jets, "friends", (-540, 140))
    return [partner("tikk", TIKK, (-530, 118), 0.56, ["shadow"]),
            (Actor(rig, "tamo", hero_rig(CAST_VIEWS[1], FINE_LINE), (-318, -232), 1.22, "friends", ["qiang_10"]),
             ["1_idle"] * 2),
            partner("tevo", TEVO, (-506, -268), 1.02), partner("velna", VELNA, (-566, -304), 0.56)]


def add_foes(rig):
    def enemy(name, number, at, scale, skins=()):
        return Actor(rig, name, ENEMIES[number](ENEMY_VIEWS[1]), at, -scale, "foes", skins), ["idle"] * (2 + number % 3)
    rig.bone("foes")
    return [enemy("overlord", OVERLORD, (456, -252), 0.9), enemy("jelly", JELLY, (574, -304), 0.5),
            enemy("gummy", GUMMY, (276, -224), 0.52, ["3_red"])]


def scene():
    rig = Rig()
    rig.slot("sky", "root", sky(), detail=0.25)
    beams = Picture().fill(rays(0, 0, 860, 15), radial((0, 0), 860, alpha(WHITE, 0.3), alpha(WHITE, 0.05)))
    rig.part("beams", beams, at=SUN, local=True, detail=0.5)
    drifting = [(saucer(), 500, 262, 0.38, -12), (saucer(), 585, 178, 0.16, 10), (soft_cloud(150), -420, 296, 1, 0),
                (saucer(), 372, 300, 0.11, 14), (soft_cloud(90), -590, 322, 1, 0)]
    for index, (picture, x, y, scale, turn) in enumerate(drifting):
        rig.part(f"drifter{index}", Picture().place(picture, scale=scale, rotate=turn), at=(x, y), local=True)
    rig.bone("land")
    rig.slot("horizon", "land", horizon())
    rig.slot("world", "land", world())
    cast = add_friends(rig) + add_foes(rig)

    entering, looping = rig.animation("1_ruchang", 1.2), rig.animation("2_chixu", LOOP)
    entering.move("land", {0: (0, -300), 0.45: (0, 0)}, OUT).rotate("beams", [24, 0], OUT)
    entering.move("friends", {0.3: (-520, -160), 0.8: (0, 0)}, OUT).move("foes", {0.5: (520, -160), 1: (0, 0)}, OUT)
    looping.rotate("beams", [0, -24], LINEAR).move(("tikk", "jets"),
                                                   wave((4, 12))).scale("jets", wave((0, 0.15), cycles=14, about=1))
    for index in range(len(drifting)):
        entering.scale(f"drifter{index}", {0.6 + index * 0.05: 0, 0.9 + index * 0.05: 1}, OVERSHOOT)
        looping.move(f"drifter{index}", wave((0, 9 if index % 2 else -9))).rotate(f"drifter{index}", wave(3))
    for actor, actions in cast:
        actor.act(looping, *actions)
    for animation in entering, looping:
        animation.rotate("tamo_qiang", wave(3, cycles=2, about=GUN_RAISE))
    return rig


def window_icon():
    p = Picture(256, 256)
    tile = box(128, 131, 236, 230, 58)
    sunburst(plate(p, tile, GOLD, lip=8, line=5, shine=False), tile.grown(-5), (128, 128), GOLD)
    return p.fit(head(0), 128, 134, 226, 210)


@job(seconds=5)
def title(out):
    with Atlas(out, "indexScene/title") as atlas:
        atlas.add("indexScene/000_ani_shouyedonghua", scene())
        atlas.add("indexScene/000_ani_logo", logo())
        atlas.add("indexScene/000_ani_kaishi", start_button())
    out.png("images/icon.png", window_icon())
