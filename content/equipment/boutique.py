"""The costume screen: a tailor's boutique."""

from cast import portraits
from cast.headwear import SCARVES
from elements.drops import MATERIALS, material
from kit import *
from kit.palette import BISCUIT, CREAM, GOLD, MINT, NIGHT, ORANGE, PINK, PURPLE, SKY, STEEL, WOOD
from menus.style import caption, dots, panel, plate, stripes, well

from .cards import card, card_window, cut_out, row_title
from .furniture import SWEETS, bare_room, dusk, floor, name_board, pendant, shelf, wall_area

# By the name of a tab's file: its words, its costumes and the one that stands for them.
TABS = {"1mz": ("帽子", "Hats", range(101, 113), 106), "2yf": ("衣服", "Clothes", range(201, 213), 205),
        "3sp": ("饰品", "Extras", range(301, 311), 306), "4tz": ("套装", "Full sets", range(401, 405), 401)}
CARD_COLOURS = PINK, GOLD, MINT, ORANGE, SKY, PURPLE
BOARD = 300, 256


def icon(costume):
    """The strip along the bottom is where the screen says whether it is worn, owned or can be made."""
    p = card(CARD_COLOURS[costume % len(CARD_COLOURS)])
    with p.clip(card_window()):
        if costume in SCARVES:
            p.place(cut_out(portraits.costume(costume, 3), 210, 210), (100, 161))
        else:
            p.place(cut_out(portraits.costume(costume), 140, 118), (100, 117))
    return p.fill(card_window() & rect(0, 0, 200, 54), NIGHT)


def item_frame():
    p = plate(Picture(100, 100), box(50, 52, 93, 89, 20), BISCUIT, lip=3, shine=False)
    return well(p, box(50, 52, 79, 75, 14), radial((50, 56), 56, "#7890CC", "#34497A"))


def heading(p, chinese, english, x, y, colour):
    return caption(plate(p, box(x, y, 200, 50, 18), colour), chinese, english, x, y + 1, 26)


def recipe_board():
    p = panel(Picture(BOARD[0] + 30, BOARD[1] + 60), BOARD[0] / 2 + 15, BOARD[1] / 2 + 30, *BOARD, border=11, round=26)
    caption(p, "材料在战斗中掉落", "Materials are found in battle", BOARD[0] / 2 + 15, 80, 22, on_cream=True)
    return heading(p, "所需材料", "You need", BOARD[0] / 2 + 15, BOARD[1] + 19, ORANGE)


def spool(p, x, y, colour):
    thread = box(x, y + 20, 24, 30)
    stripes(p.flat(thread, colour), thread, alpha(WHITE, 0.3), 3)
    for height in 4, 36:
        p.flat(box(x, y + height, 32, 6, 2), BISCUIT)


def salon():
    p = bare_room("#9A6BB8")
    for x in range(0, 1280, 80):
        p.fill(rect(x, 330, 40, 390), alpha(WHITE, 0.09))
    dots(p, wall_area(), alpha(PINK, 0.3), 40, 3)
    floor(p, "#B98868", CREAM)
    for x in 400, 880:
        p.draw(rect(x - 5, 300, 10, 230, 4), STEEL, light=False)
    p.draw(box(640, 530, 510, 9, 4), STEEL, light=False)
    for index, costume in enumerate((203, 205, 208, 211)):
        x = 466 + index * 116
        p.line([(x, 534), (x, 500)], width=3).fit(portraits.costume(costume), x, 456, 110, 110)
    for x, costume in (1020, 401), (1150, 404):
        p.draw(box(x, 352, 104, 30, 10), CREAM).fit(portraits.costume(costume), x, 452, 130, 180)
    for x, colours in (587, SWEETS[:2]), (956, SWEETS[2:4]):
        shelf(p, x, 640, 88, WOOD)
        for side, colour in zip((-1, 1), colours):
            spool(p, x + side * 20, 640, colour)
    dusk(p)
    pendant(p, 38, 650, PINK)
    panel(p, 212, 447, 300, 256, border=11, round=26)
    return name_board(p, "时装店", "BOUTIQUE", PINK)


@job(each=TABS, seconds=2)
def costumes(out, tab):
    chinese, english, members, emblem = TABS[tab]
    for costume in members:
        out.png(f"suitScene/050_icon_fushi_{costume}.png", icon(costume))
    title = row_title(chinese, english, portraits.costume(emblem, 6), list(TABS).index(tab), len(TABS), 162)
    out.png(f"suitScene/050_icon_qiehuan_{tab}.png", title)


@job(seconds=2)
def boutique(out):
    out.png("suitScene/room.png", salon())
    out.png("suitScene/050_icon_clxiao_bg.png", item_frame())
    out.png("suitScene/050_pic_xycl.png", heading(Picture(245, 64), "现有材料", "You have", 122, 35, MINT))
    out.png("suitScene/050_pic_sxcl.png", recipe_board())
    for item in MATERIALS:
        out.png(f"suitScene/050_icon_clxiao_{item}.png", Picture(100, 100).fit(material(item, 1.2), 44, 60, 56, 52))
