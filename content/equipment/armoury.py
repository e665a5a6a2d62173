"""The weapon screen: a workshop in a pantry."""

from cast import portraits
from effects.pictures import bang, twinkle
from effects.throws import pop
from kit import *
from kit.palette import (BISCUIT, BLUE, CHARCOAL, GOLD, MINT, NIGHT, ORANGE, PINK, PURPLE, SKY, STEEL, TOMATO, WOOD,
                         YELLOW)
from menus.style import GILDED, caption, dots, lettering, plate, rivet, rosette, sparkles, sunburst, symbol, well
from tables.quoted import WEAPON_NAMES, quoted_values
from weapons.foods import shot_picture

from .cards import action_card, card, cut_out, empty_slot, filled_slot, raised, row_title
from .furniture import SWEETS, bare_room, courses, dusk, floor, jar, name_board, pendant, shelf, slate, wall_area

# By id: the English name, and a colour that sets the gun off.
WEAPONS = {
    10: ("Popcorn Gun", SKY), 11: ("Egg Shooter", ORANGE), 12: ("Meat Striker", MINT), 13: ("Peanut Gatling", PURPLE),
    20: ("Corn Cone Gun", BLUE), 21: ("Toast Cannon", MINT), 22: ("Butter Bomb", PINK), 23: ("Burst Impact", GOLD),
    30: ("Soda Launcher", ORANGE), 31: ("Magnetic Cannon", BLUE), 32: ("Rainbow Lightning", PURPLE),
    40: ("Chocolate Sprayer", PINK), 41: ("Chili Sprayer", GOLD),
    50: ("Coconut Cannon", SKY), 51: ("Dandelion Assassin", PURPLE),
}
FAMILIES = {"1jgq": ("机枪", "Machine guns", 10), "2sdq": ("霰弹枪", "Shotguns", 20), "3jgq": ("激光枪", "Lasers", 30),
            "4phq": ("喷火枪", "Sprayers", 40), "5ldq": ("榴弹枪", "Launchers", 50)}

SHOWCASE = 396, 300
SHOWCASE_ORIGIN = 232, 43  # where in the large picture the skeleton of its frame stands


def showcase_window():
    return rect(14, 32, 368, 208, 14)


def icon(weapon):
    p = sparkles(card(WEAPONS[weapon][1]), [(158, 50, 18), (140, 38, 10), (62, 164, 11)])
    return p.place(cut_out(portraits.weapon(weapon, 2.6), 152, 128, 18), (100, 106))


def slot_picture(weapon):
    name, colour = WEAPONS[weapon]
    p = filled_slot(colour).place(cut_out(portraits.weapon(weapon), 92, 62, 8, 2), (63, 53))
    return caption(p, WEAPON_NAMES[list(WEAPONS).index(weapon)], name, 149, 53, 24, fit=84)


def large_picture(weapon):
    name, colour = WEAPONS[weapon]
    p = sunburst(Picture(*SHOWCASE), showcase_window(), (170, 150), colour, 16)
    with p.clip(showcase_window()):
        p.fill(rect(0, 32, 400, 34), alpha(NIGHT, 0.55)).shadow(165, 76, 110, 9, 0.25)
        for x, y, size, turn in (322, 186, 50, 20), (352, 140, 34, -10), (318, 104, 26, -30):
            p.place(cut_out(shot_picture(weapon), size, size, turn, 2), (x, y))
    p.place(cut_out(portraits.weapon(weapon, 1.8), 252, 150, 10, 4), (160, 152))
    return p.text(name.upper(), 198, 49, 20, spacing=2)


def showcase():
    """The rim around the large picture, with a plate for the name and the level."""
    rim = plate(Picture(), rect(4, 23, 388, 271, 22), BISCUIT, lip=4, shine=False)
    rim.fill(showcase_window(), INK, 2).erase(showcase_window())
    well(rim, rect(18, 247, 360, 36, 13), NIGHT)
    for x in 14, 382:
        rivet(rim, x, 33)
    rig = Rig()
    rig.slot("rim", "root", Picture().place(rim, (-SHOWCASE_ORIGIN[0], -SHOWCASE_ORIGIN[1])))
    shining = rig.animation("030_ani_zbgq_1", 2.4)
    for index, place in enumerate([(-170, 160), (20, 140), (-110, 50), (-40, 172)]):
        pop(shining, twinkle(WHITE, 15), index * 0.55, index * 0.55 + 0.7, place, (0.2, 1.2), turn=70)
    return rig


def buttons():
    carried = symbol(Picture().fit(portraits.weapon(10), -22, 0, 100, 80), "tick", 52, -4, 46, GOLD)
    top_seal = lettering(rosette(Picture(), 0, 0, 40, TOMATO), "MAX", -1, 0, 30, GILDED)
    blast = symbol(Picture().place(bang(ORANGE, 42, YELLOW)), "bolt", 0, 0, 40)
    rounds = Picture()
    for x in -25, 0, 25:
        rounds.draw(rect(x - 10, -10, 20, 48, 10), TOMATO).draw(rect(x - 11, -32, 22, 44, 3), GOLD)
    timer = symbol(plate(Picture(), circle(0, 0, 36), BLUE, 3), "again", 0, 1, 42)
    return {"1zhuangbei": ("装备", "Equip", MINT, carried), "2yjsj": ("一键升级", "Max out", GOLD, raised(top_seal)),
            "3wlsj": ("威力升级", "Power", PURPLE, raised(blast)), "5zdsl": ("子弹数量", "Ammo", SKY, raised(rounds)),
            "6hdsd": ("换弹速度", "Reload", PINK, raised(timer))}


def gun_rack(p, x, guns):
    columns = len(guns) // 2
    pegboard = box(x, 470, columns * 150 + 30, 210, 16)
    dots(p.draw(pegboard, "#B98A5E", light=False, depth=5), pegboard, alpha(INK, 0.3), 26, 2.2)
    for index, weapon in enumerate(guns):
        row, column = divmod(index, columns)
        p.fit(portraits.weapon(weapon), x + (column - (columns - 1) / 2) * 150, 518 - row * 96, 116, 78)


def workshop():
    p = courses(bare_room("#5F7FA8"), wall_area(), 84, 34, "#5F7FA8")
    floor(p, "#8E7A78", CHARCOAL)
    p.draw(rect(-10, 690, 1300, 14), STEEL, light=False)
    for x in range(40, 1280, 200):
        p.draw(box(x, 697, 16, 22, 4), shade(STEEL), light=False)
    gun_rack(p, 216, (10, 11, 20, 21))
    gun_rack(p, 985, (12, 22, 30, 31, 40, 50))
    for x, colours in (587, SWEETS[:2]), (956, SWEETS[2:4]):
        shelf(p, x, 634, 92, WOOD)
        for side, colour in zip((-1, 1), colours):
            jar(p, x + side * 23, 634, colour, 46 + side * 4)
    slate(dusk(p, 0.3))
    pendant(p, 38, 650, TOMATO)
    return name_board(p, "武器工坊", "WORKSHOP", ORANGE)


@job(inputs=[quoted_values], seconds=3)
def guns(out):
    for weapon in WEAPONS:
        out.png(f"weaponScene/030_icon_qiang_{weapon}.png", icon(weapon))
        out.png(f"weaponScene/030_icon_xbqiang_{weapon}.png", slot_picture(weapon))
        out.png(f"weaponScene/030_pic_qiang_{weapon}.png", large_picture(weapon))


@job(seconds=2)
def armoury(out):
    out.png("weaponScene/room.png", workshop())
    for slot in 1, 2:
        out.png(f"weaponScene/030_icon_xb_wqw{slot}.png", empty_slot(f"武器位 {slot}", f"Weapon {slot}"))
    for name, look in buttons().items():
        out.png(f"weaponScene/030_icon_xb_{name}.png", action_card(*look))
    for row, (name, (chinese, english, weapon)) in enumerate(FAMILIES.items()):
        title = row_title(chinese, english, portraits.weapon(weapon, 5), row, len(FAMILIES), 182)
        out.png(f"weaponScene/030_icon_qiehuan_{name}.png", title)
    with Atlas(out, "weaponScene/030_ani_zbgq") as atlas:
        atlas.add("weaponScene/030_ani_zbgq", showcase())
