"""The item shop: Tevo's counter."""

from typing import NamedTuple

from cast import portraits
from elements.drops import biscuit
from kit import *
from kit.palette import BISCUIT, CREAM, GOLD, MINT, NIGHT, PURPLE, SKY, STEEL, TOMATO, WOOD
from menus.glyphs import glyph
from menus.style import (SCREEN_WIDTH, awning, caption, drop_shadow, lettering, plate, ribbon, rosette, sunburst,
                         well)
from menus.things import biscuit_heap, cheese
from rescue.items import item_picture
from tables.quoted import CHILI_SECONDS, PACK_SIZE, STORM_SECONDS, quoted_values

from .cards import card, card_window, cut_out
from .furniture import SWEETS, bare_room, courses, dusk, floor, jar, name_board, pendant, shelf, wall_area


class Ware(NamedTuple):
    file: int
    chinese: str
    english: str
    effect: tuple
    colour: str


WARES = {
    11: Ware(4, "UFO支援", "UFO Support", ("飞碟扫荡全屏小怪", "Zaps the small fry in sight"), PURPLE),
    12: Ware(5, "暴风遥控器", "Storm Remote", (f"冻住敌人{STORM_SECONDS}秒", f"Freezes foes for {STORM_SECONDS} s"), SKY),
    13: Ware(6, "地狱辣椒", "Hell Chili",
             (f"{CHILI_SECONDS}秒无敌，更快更猛", f"Safe, fast and fierce for {CHILI_SECONDS} s"), GOLD),
}
COUNTER_ORIGIN = 640, 315
COUNTER_TOP = 338


def icon(item):
    ware = WARES[item]
    p = card(ware.colour).fill(card_window() & rect(0, 148, 200, 52), shade(ware.colour, 1.6))
    lettering(p.place(cut_out(item_picture(item), 112, 84), (96, 101)), ware.chinese, 100, 165, 25, fit=140)
    return lettering(rosette(p, 163, 76, 17, TOMATO), f"x{PACK_SIZE}", 162, 76, 20)


def leaflet(p, item, x, y):
    ware = WARES[item]
    board, disc = box(x, y, 388, 130, 22), circle(x - 128, y, 50)
    plate(drop_shadow(p, board), board, CREAM, shine=False)
    sunburst(well(p, disc, ware.colour), disc, disc.centre, ware.colour)
    p.place(cut_out(item_picture(item), 84, 80), disc.centre)
    lettering(p, ware.chinese, x - 64, y + 33, 28, light(ware.colour, 0.2), align="left")
    p.text(ware.english, x + 180, y + 29, 17, WOOD, 0, align="right")
    p.line([(x - 64, y + 9), (x + 180, y + 9)], BISCUIT, 2)
    caption(p, *ware.effect, x - 64, y - 23, 27, align="left", fit=244, on_cream=True)


def till(p, x, y):
    p.draw(box(x, y + 92, 62, 30, 6), STEEL).flat(box(x, y + 92, 48, 18, 3), NIGHT, 1).fit(cheese(6), x, y + 92, 22, 16)
    p.draw(polygon((x - 52, y + 20), (x + 52, y + 20), (x + 38, y + 78), (x - 38, y + 78), round=8), TOMATO)
    for key in range(8):
        p.flat(circle(x - 27 + key % 4 * 18, y + 58 - key // 4 * 19, 5.5), CREAM, 1.5)
    p.draw(box(x, y + 12, 116, 24, 5), GOLD).flat(box(x, y + 12, 26, 6, 3), WOOD, 1.5)


def counter():
    """Everything that stands still before the wall, drawn in screen coordinates."""
    p = Picture().place(portraits.partner(1, mood="happy", shadow=False, line=2.4), (1050, 272), 1.02)
    front = rect(0, 266, SCREEN_WIDTH, COUNTER_TOP - 276)
    p.fill(front, shade(WOOD))
    for index in range(10):
        x = 64 + index * 128
        well(p, box(x, 291, 112, 34, 10), WOOD, 1.5, 3).fill(glyph(("paw", "fish")[index % 2], x, 290, 22), BISCUIT)
    plate(p, rect(-10, COUNTER_TOP - 12, SCREEN_WIDTH + 20, 20), BISCUIT, lip=8, shine=False)
    till(p, 1212, COUNTER_TOP)
    p.place(biscuit_heap(2, 2), (925, COUNTER_TOP + 14), 0.8)
    for index, item in enumerate(WARES):
        leaflet(p, item, 640 + (index - 1) * 410, 98)
    rig = Rig()
    rig.slot("counter", "root", Picture().place(p, (-COUNTER_ORIGIN[0], -COUNTER_ORIGIN[1])))
    return rig


def store():
    p = courses(bare_room("#5FA595"), wall_area(), 60, 60, "#5FA595")
    floor(p, "#C79A68", WOOD)
    for row, y in enumerate((420, 520)):
        shelf(p, 640, y, 1240)
        for index in range(19):
            x, kind = 64 + index * 64, (index + row * 2) % 5
            if kind == 3:
                p.fit(cheese(4), x, y + 21, 54, 42)
            else:
                jar(p, x, y, SWEETS[(index + row * 3) % len(SWEETS)], 48 + kind * 5)
    dusk(p.fill(wall_area(), alpha("#24504F", 0.35)))
    pendant(p, 940, 640, GOLD)
    awning(p, 640, 712, SCREEN_WIDTH, 56, (MINT, CREAM), 20)
    return name_board(p, "宝物商店", "ITEM SHOP", PURPLE, x=720, y=640)


@job(inputs=[quoted_values], seconds=2)
def shop(out):
    out.png("shopScene/room.png", store())
    out.png("shopScene/result_banner.png", ribbon(Picture(660, 100), 330, 50, 560, 58, PURPLE))
    for item, ware in WARES.items():
        out.png(f"shopScene/060_icon_{ware.file}.png", icon(item))
    for item, picture in ({1: biscuit(1), 2: cheese()} | {item: item_picture(item, 3) for item in WARES}).items():
        out.png(f"shopScene/050_icon_clxiao_{item}.png", Picture(100, 100).fit(picture, 50, 52, 66, 62))
    with Atlas(out, "shopScene/060_ani_zhongyang") as atlas:
        atlas.add("shopScene/060_ani_zhongyang", counter())
