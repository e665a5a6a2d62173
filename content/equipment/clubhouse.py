"""The partner screen: the friends' tree house."""

from typing import NamedTuple

from cast import portraits, props
from kit import *
from kit.palette import BLUE, CREAM, GOLD, MINT, NIGHT, ORANGE, PINK, PURPLE, SKY, TOMATO, WOOD, YELLOW
from menus.style import GILDED, caption, lettering, plate, rays, rosette, sparkles, sticker, symbol, vertical

from .cards import action_card, card, card_window, empty_slot, filled_slot, raised, slot_window
from .furniture import bare_room, courses, dusk, fairy_lights, floor, name_board, plant, shelf, slate, wall_area


class Friend(NamedTuple):
    file: str
    chinese: str
    english: str
    role: tuple
    colour: str


FRIENDS = {
    1: Friend("1tefu", "特夫", "Tevo", ("面包师", "The baker"), ORANGE),
    2: Friend("2pimu", "皮姆", "Pim", ("好朋友", "Best friend"), SKY),
    3: Friend("3weina", "维娜", "Velna", ("心上猫", "Sweetheart"), PINK),
    4: Friend("4duoluo", "多罗", "Doro", ("大明星", "Show cat"), PURPLE),
    5: Friend("5xiaodi", "小嘀", "Tikk", ("火箭鼠", "Rocketeer"), MINT),
    6: Friend("6gaomu", "高姆", "Gorm", ("流浪侠", "The stray"), GOLD),
}


def bust(number, scale, line):
    """The partner with the middle of the head at the origin."""
    left, bottom, right, top = portraits.head(number).visible_bounds()
    figure = portraits.partner(number, shadow=False, line=line)
    size = scale / max(top - bottom, (right - left) * 0.85)
    return sticker(Picture().place(figure, (0, -(bottom + top) / 2 * size), size), 3)


def icon(number):
    p = card(FRIENDS[number].colour)
    with p.clip(card_window()):
        p.place(bust(number, 122, 3.6), (100, 113))
    return p


def slot_picture(number):
    friend = FRIENDS[number]
    p = filled_slot(friend.colour)
    with p.clip(slot_window()):
        p.place(bust(number, 66, 5), (58, 52))
    return caption(p, friend.chinese, friend.english, 143, 53, 30)


def portrait(number):
    """The partner on a rug in a burst of light, beside a pennant with the name."""
    friend, p = FRIENDS[number], Picture(400, 316)
    glare = radial((262, 160), 140, alpha(light(friend.colour, 0.7), 0.9), alpha(friend.colour, 0.6),
                   alpha(friend.colour, 0))
    p.fill(circle(262, 160, 140), glare).fill(rays(262, 160, 140), glare)
    plate(p, ellipse(262, 36, 118, 24), friend.colour, lip=5, line=2, shine=False)
    p.ring(ellipse(262, 36, 98, 16), CREAM, 3)
    figure = portraits.partner(number, view=2, shadow=False, line=2.8)
    left, _, right, top = figure.visible_bounds()
    scale = min(226 / (right - left), 274 / top)
    p.shadow(262, 35, 72, 13).place(figure, (262 - (left + right) / 2.6 * scale, 30), scale)
    pennant = polygon((14, 304), (128, 304), (128, 124), (71, 92), (14, 124), round=6)
    plate(p, pennant, friend.colour, lip=3, shine=False).draw(box(71, 304, 134, 12, 6), WOOD, light=False)
    lettering(p, friend.chinese, 70, 262, 46, fit=98).text(friend.english.upper(), 70, 220, 25, CREAM, spacing=2)
    caption(p.flat(box(71, 166, 98, 56, 12), CREAM), *friend.role, 71, 167, 25, fit=86, on_cream=True)
    return symbol(p, "paw", 71, 118, 20)


def buttons():
    def pup(mood):
        return Picture().fit(portraits.head(2, mood), -26, 0, 92, 80)
    joining = symbol(pup("happy"), "flag", 52, 2, 58, TOMATO)
    resting = symbol(pup("blink"), "home", 54, 0, 54, GOLD)
    seal = lettering(rosette(Picture(), 0, 0, 40, BLUE), "+1", -1, 0, 38, GILDED)
    return {"2shangzhen": ("上阵", "Join the team", MINT, joining), "4likaiduiwu": ("离开队伍", "Stay home", SKY, resting),
            "1putongshengji": ("升级", "Level up", GOLD, raised(seal))}


def snapshot(number):
    p = Picture().draw(box(0, -4, 58, 68, 3), CREAM, light=False, depth=2)
    p.fill(box(0, 1, 48, 48), FRIENDS[number].colour)
    return p.fit(portraits.head(number, "happy"), 0, 1, 44, 44).flat(circle(0, 29, 3.5), TOMATO, 1.5)


def round_window(p, x, y):
    glass = circle(x, y, 84)
    p.draw(glass.grown(12), shade(WOOD), light=False, depth=4).flat(glass, vertical(glass, NIGHT, BLUE))
    p.fill(circle(x + 32, y + 36, 24) - circle(x + 43, y + 43, 21), YELLOW)
    sparkles(p, [(x - 40, y + 40, 14), (x - 28, y - 30, 10), (x + 44, y - 26, 12)])
    p.flat((box(x, y, 8, 170) | box(x, y, 170, 8)) & glass, WOOD)


def tree_house():
    p = courses(bare_room("#A9764F"), wall_area(), 330, 44, "#A9764F")
    floor(p, "#C79A68", shade(WOOD))
    for x in 0, 1280:
        p.draw(rect(x - 22, 320, 44, 420, 8), "#7A5138", light=False, depth=8)
    round_window(p, 850, 480)
    shelf(p, 1100, 420, 250)
    for paint, x in (props.pie, 1020), (props.wool_ball, 1100):
        paint(p, x, 446, 26)
    plant(p, 1180, 420)
    for number, x in zip(FRIENDS, (580, 944, 1000, 1066, 1132, 1198)):
        p.place(snapshot(number), (x, 658 if number < 3 else 552), rotate=7 * (-1) ** number)
    slate(dusk(p, 0.32))
    fairy_lights(p, 722)
    return name_board(p, "伙伴小屋", "CLUBHOUSE", MINT, x=756)


@job(each=FRIENDS)
def friends(out, number):
    name = FRIENDS[number].file
    out.png(f"partnerScene/040_icon_tb_{name}.png", icon(number))
    out.png(f"partnerScene/040_icon_xbtb_{name}.png", slot_picture(number))
    out.png(f"partnerScene/040_pic_tb_{name}.png", portrait(number))


@job(seconds=2)
def clubhouse(out):
    out.png("partnerScene/room.png", tree_house())
    for slot in 1, 2:
        out.png(f"partnerScene/040_icon_xb_tb{slot}.png", empty_slot(f"伙伴位 {slot}", f"Partner {slot}"))
    for name, look in buttons().items():
        out.png(f"partnerScene/040_icon_xb_{name}.png", action_card(*look))
