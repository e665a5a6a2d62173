"""Biscuits and the six crafting materials. The pictures are about 36 pixels across, centred on (0, 0)."""

from effects.pictures import hoop, twinkle
from effects.throws import pop, scatter
from kit import *
from kit.palette import CHOCOLATE, CREAM, GOLD, SKY, STEEL, WOOD, YELLOW

COPPER = "#F08A4B"
HOVER = 20


def biscuit(line=2):
    rim = circle(0, 0, 15) | union(circle(*polar(13.6, turn), 4.4) for turn in range(0, 360, 30))
    picture = Picture(line=line).draw(rim, "#FFC24A", "#E8952E", depth=3).ring(circle(0, 0, 10.5), "#E8952E", 1.2)
    paw = ellipse(0, -2.8, 4.6, 3.8) | union(ellipse(*polar(7, turn, (0, -2)), 1.8, 2.3, turn - 90)
                                             for turn in (30, 70, 110, 150))
    return picture.fill(paw, "#A85F2A")


def feather(line):
    vane = blob((-12, -12, 0), (-11, 3), (-1, 14), (17, 18, 0), (14, 2), (3, -9))
    notches = polygon((5, 0), (18, -2), (13, -7)) | polygon((-4, 3), (-9, 14), (-13, 9))
    picture = Picture(line=line).draw(vane - notches, WHITE, marks=[(circle(17, 18, 15), SKY)], depth=3)
    return picture.line([(-17, -18), (-3, -2), (10, 11)], INK, (line * 1.2, line * 0.4))


def jewel(line):
    cut = polygon((-18, 5), (-10, 15), (10, 15), (18, 5), (0, -17), round=1.5)
    facets = [(polygon((-18, 5), (-10, 15), (10, 15), (18, 5)), "#FF9CC4"),
              (polygon((7, 5), (18, 5), (0, -17)), "#C22A6C"), (polygon((-7, 5), (0, 15), (7, 5)), "#FFD6E8"),
              (polygon((-18, 5), (-7, 5), (0, -17)), "#FF6FA5")]
    return Picture(line=line).flat(cut, "#F2448A", marks=facets).fill(star(-9, 9, 6, 1.5, 4), WHITE)


def leather(line):
    hide = blob((0, 18), (6, 12), (16, 15), (12, 4), (12, -5), (17, -14), (6, -12), (0, -17), (-6, -12), (-17, -14),
                (-12, -5), (-12, 4), (-16, 15), (-6, 12))
    picture = Picture(line=line).draw(hide, WOOD, depth=3)
    return picture.fill(union(stroke(arc(0, 0, (7, 9), turn, turn + 20), 1.4) for turn in range(0, 360, 45)), CREAM)


def silver(line):
    picture = Picture(line=line)
    for x, y, size in ((1, 6, 1.05), (-9, -7, 0.9), (10, -8, 0.8)):
        nugget = polygon((-11, -7), (-9, 5), (-1, 11), (9, 6), (12, -5), (2, -9), round=2).scaled(size).moved(x, y)
        picture.draw(nugget, "#D5DEEE", light=False,
                     marks=[(polygon((-9, 5), (-1, 11), (6, 6), (-3, 1)).scaled(size).moved(x, y), WHITE)])
    return picture


def iron_wire(line):
    picture = Picture(line=line).flat(stroke([(4, -11), (13, -14), (18, -8)], 3), STEEL, line=line * 0.75)
    for x in (-5, 0, 5):
        picture.flat(ellipse(x, 1, 12, 15, -18) - ellipse(x, 1, 9, 12, -18), shade(STEEL, (5 - x) / 10),
                     line=line * 0.75)
    return picture


def copper_wire(line):
    picture = Picture(line=line).flat(stroke([(8, 3), (16, -1), (17, -9)], 2.6), COPPER, line=line * 0.75)
    picture.draw(ellipse(0, -12, 15, 6), CHOCOLATE)
    picture.draw(box(0, 0, 22, 24, 4), COPPER, marks=[(box(0, y, 30, 1.1).turned(-8), shade(COPPER, 2.5))
                                                      for y in range(-9, 9, 4)])
    return picture.draw(ellipse(0, 12, 15, 6), WOOD, light=False).fill(ellipse(0, 12.5, 4, 1.8), INK)


MATERIALS = {101: ("yumao", feather), 102: ("zhubao", jewel), 103: ("pige", leather), 104: ("suiyin", silver),
             105: ("tiesi", iron_wire), 106: ("tongsi", copper_wire)}


def material(item, line=2):
    """By its item id. For a large icon, ask for a thinner line."""
    return MATERIALS[item][1](line)


def pick_up(picture):
    rig = Rig()
    rig.slot("shadow", "root", Picture().shadow(0, 0, 15))
    rig.part("item", picture, at=(0, HOVER), local=True)
    rig.animation("1_chixu", 1).move("item", wave((0, 3)))
    taken = rig.animation("2_xiaoshi", 0.3).hide("shadow").move("item", [(0, 0), (0, 44)], OUT)
    taken.scale("item", [1, 1.3, 0.6]).fade("item", [1, 1, 0])
    scatter(taken, [twinkle(YELLOW, 8)] * 2, 30, at=(0, HOVER + 14))
    return rig


def dropped_biscuit():
    rig = pick_up(Picture().place(biscuit(2.4), scale=0.75))
    rig.animations["1_chixu"].scale("item", {0.6: 1, 0.8: (0.5, 1), 1: 1})
    return rig


def dropped_material(item):
    rig = pick_up(Picture().glow(0, 0, 34, alpha(CREAM, 0.9)).place(material(item)))
    resting = rig.animations["1_chixu"].rotate("item", wave(8, 0.25))
    pop(resting, hoop(GOLD, 24, 3, 0.4))
    pop(resting, twinkle(WHITE), 0.3, 0.8, (14, HOVER + 14))
    rig.box("beigongjikuang", box(0, HOVER, 64, 64))
    return rig


def drops():
    """By file name."""
    materials = {f"090_ani_{item}{name}": dropped_material(item) for item, (name, _) in MATERIALS.items()}
    return {"item_binggan1": dropped_biscuit()} | materials
