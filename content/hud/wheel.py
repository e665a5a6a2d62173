"""The wheel of rescue items, and the button that shows which one a short press uses."""

from typing import NamedTuple

from kit import *
from kit.palette import BLUE, CREAM, NIGHT, ORANGE, PURPLE, SKY
from menus.style import (DUSK, caption, focus_frame, key_cap, key_pair, panel, plate, remote_key, ribbon, sunburst,
                         symbol, well)
from rescue.items import item_picture

from .status import FOLDER, faded, medallion


class Item(NamedTuple):
    id: int
    chinese: str
    english: str
    colour: str


UFO, STORM, CHILI = ITEMS = (Item(11, "UFO支援", "UFO", PURPLE), Item(12, "暴风遥控器", "Storm", SKY),
                             Item(13, "地狱辣椒", "Hell chili", ORANGE))


def item_icon(item):
    """The game writes the stock over the lower right corner, from x = 100."""
    p, window = Picture(130, 130), box(65, 67, 110, 106, 18)
    plate(p, box(65, 67, 124, 120, 24), CREAM, lip=4, line=2, shine=False).flat(window, item.colour, 1.5)
    sunburst(p, window, (65, 80), item.colour).fit(item_picture(item.id), 65, 85, 100, 72)
    p.text(item.chinese, 65, 42, 20, spacing=1, fit=100)
    p.flat(rect(94, 2, 34, 23, 9), NIGHT, 1.5)
    return p.text(item.english, 20, 24, 14, CREAM, 1.6, align="left", spacing=0.6)


def item_button(item=None):
    p = Picture(112, 60)
    if not item:
        return faded(symbol(medallion(p, 30, 31, 27, SKY), "paw", 30, 31, 26))
    p.flat(rect(30, 7, 78, 48, 14), alpha(NIGHT, 0.85))
    key_cap(remote_key(p, 82, 42, "OK", 21), 82, 20, "Enter", 17)
    return medallion(p, 30, 31, 27, item.colour).fit(item_picture(item.id, 3.5), 30, 32, 52, 48)


def wheel_board():
    """The well is as wide as the window in which the icons slide."""
    p = panel(Picture(), 0, 0, 520, 240, pattern=False)
    well(p, box(0, 0, 462, 176, 14), DUSK)
    ribbon(p, 0, 132, 230, 60, BLUE, "救援道具", "RESCUE ITEMS")
    plate(p, box(0, -128, 290, 50, 24), BLUE)
    return caption(key_pair(p, -84, -127, "ok", 28), "松开就使用", "Let go to use it", 48, -127, 22)


def wheel():
    rig = Rig()
    rig.part("board", wheel_board())
    rig.part("flash", Picture().blur(box(0, 0, 170, 170, 40), 8, WHITE), opacity=0)
    rig.animation("xzwq_bg_1chuxian", 0.2).scale("board", [0.6, 1], OVERSHOOT).fade("board", {0: 0, 0.08: 1})
    rig.animation("xzwq_bg_2chixu", 0.3).fade("flash", [0, 1, 0.3, 1, 0])
    rig.animation("xzwq_bg_3xiaoshi", 0.2).scale("board", [1, 1.12]).fade("board", [1, 0])
    return rig


def marker():
    rig = Rig()
    rig.part("frame", Picture().place(focus_frame(214, 214), scale=0.84))
    rig.animation("images/xzwq_kuang", 0.7).scale("frame", wave(0.02, about=1))
    return rig


@job
def item_wheel(out):
    folder = f"{FOLDER}/useitem"
    out.png(f"{folder}/wqxs_icon_0.png", item_button())
    for number, item in enumerate(ITEMS, 1):
        out.png(f"{folder}/wqxs_icon_{number}.png", item_button(item))
        out.png(f"{folder}/xzwq_icon_xz{number}.png", item_icon(item))
        out.png(f"{folder}/xzwq_icon_xz{number}_h.png", faded(item_icon(item)))
    with Atlas(out, f"{folder}/wheel") as atlas:
        atlas.add(f"{folder}/xzwq_bg", wheel())
        atlas.add(f"{folder}/xzwq_kuang", marker())
