"""The seven tutorial cards: a scene, and under it what to press."""

from dataclasses import dataclass
from typing import Callable

from cast import portraits
from effects.pictures import ICE, RAY, bang, flame, little_star, twinkle
from elements.chest import chest, rays as chest_rays
from elements.drops import biscuit
from kit import *
from kit.palette import BLUE, GOLD, MINT, ORANGE, SKY, TOMATO, YELLOW
from menus.pop_up import key_button
from menus.scenes import *
from menus.style import *
from places import nature
from rescue import items
from weapons.foods import popcorn

from .arms import weapon_icon
from .signals import arrow_picture
from .wheel import CHILI, ITEMS, STORM as STORM_ITEM, UFO, item_icon

WIDTH, HEIGHT = 860, 560
MIDDLE = 430, 272
WINDOW = box(0, 0, 760, 250, 24)
STEPS_WIDTH = 772


@dataclass
class Step:
    """`sign` draws the keys or the thing that the words are about, around (0, 0)."""
    sign: Callable
    chinese: str
    english: str


@dataclass
class Lesson:
    chinese: str
    english: str
    colour: str
    scene: Callable
    steps: list


def lawn(colours=DAY, grass=LAWN):
    p = Picture().fill(WINDOW, vertical(WINDOW, *colours))
    p.place(hills(Picture(), 820, 60, 70, mix(grass, colours[-1], 0.4), seed=2), (-410, -90))
    ground(p, rect(-380, -125, 760, 96), grass)
    return arrange(p, [(soft_cloud(110), -250, 84, 1), (soft_cloud(80), 190, 92, -1),
                       (tree(nature.BLOSSOM[0]), -345, -42, 0.7),
                       (tree(), 350, -40, 0.62)])


def gummy(colour="3_red", action="idle"):
    return foe(GUMMY, action=action, progress=0.2, skin=(colour,))


def walking():
    shots = [(popcorn(), x, y, 1.1, x) for x, y in ((-60, -46), (-8, -42), (44, -47))]
    return arrange(lawn(), [(puff_of_dust(14), -268, -92, 1), (puff_of_dust(9), -296, -84, 1),
                            (hero("run_shot", 0.1, 3), -190, -110, 0.64),
                            (foe(JELLY), 214, -78, -0.46), (gummy(action="run"), 140, -104, -0.56), *shots,
                            (bang(), 98, -44, 1.2), (arrow_picture(), 312, 40, 1.1)])


def opening_a_chest():
    loot = [(biscuit(), x, y, 1, x) for x, y in ((10, 40), (166, 52), (196, 4), (-20, -4))]
    return arrange(lawn(), [(chest_rays(150), 90, -10, 1),
                            (chest().pose("2_open", 0.4, show={f"spare{index}": None for index in range(5)}), 90, -110,
                             1.35), *loot, (portraits.weapon(20), 62, 46, 0.75, 10), (twinkle(WHITE, 16), 176, 88, 1),
                            (hero(view=2, mood="happy"), -140, -108, 0.68)])


def switching():
    p = arrange(lawn(), [(hero("shot", 0, 2, 10), -220, -106, 0.7), (hero("shot", 0, 2, 20), 220, -106, -0.7),
                         (weapon_icon(10), -122, -26, 1.2), (weapon_icon(20), 48, -26, 1.2)])
    tip = polygon((-14, 0), (14, 0), (0, -24), round=3).turned(58, (0, 0)).moved(*polar(76, 64))
    swap = stroke(arc(0, 0, 76, 125, 62), 11) | tip
    return p.draw((swap | swap.turned(180, (0, 0))).moved(0, 12), GOLD, light=False, line=3, depth=3)


def stocked(item):
    return item_icon(item).text("x1", 111, 14, 22, line=0)


def choosing_an_item():
    p = arrange(lawn(), [(hero("useitem_progress", 0.1, weapon=None), -256, -108, 0.68)])
    well(p, box(96, 0, 480, 190, 24), DUSK).place(focus_frame(214, 214), (96, 0), 0.84)
    for item, x, scale in zip(ITEMS, (-54, 96, 246), (0.8, 1, 0.8)):
        p.place(stocked(item), (x - 65 * scale, -65 * scale), scale)
    return p


def abduction():
    p = lawn(MIDNIGHT, shade(LAWN, 1.2))
    p.fill(polygon((60, 50), (140, 50), (280, -104), (-80, -104)) | ellipse(100, -102, 180, 18), alpha(RAY, 0.5))
    return arrange(p, [(gummy(), 30, -86, 0.36, 28), (foe(JELLY), 176, -92, 0.38, -22),
                       (foe(CHERRY), 108, -66, 0.3, -10),
                       (items.saucer(5).place(items.saucer_lamps(0, 5)), 100, 44, 0.44),
                       (hero("victory", 0.62, mood="happy"), -220, -108, 0.62)])


def frozen(picture):
    block = box(0, 128, 226, 280, 24)
    p = Picture().fill(block, alpha(SKY, 0.7)).place(picture).fill(block, alpha(ICE, 0.35)).ring(block, WHITE, 6)
    return p.line([(-90, 180), (-88, 236), (-52, 246)], alpha(WHITE, 0.9), 10)


def blizzard():
    p = lawn(("#5C8FD6", "#A9D4F5", "#E9FAFF"), "#DCEEFA")
    arrange(p, [(frozen(foe(JELLY)), 138, -84, -0.48), (frozen(gummy(action="run")), 10, -104, -0.52),
                (frozen(foe(CHERRY)), 266, -104, -0.52),
                (hero("useitem_progress", 0.1, weapon=None, mood="happy"), -220, -110, 0.64),
                (items.storm_remote(), -126, 44, 0.9, -14)])
    for index in range(13):
        p.fill(items.snowflake(7 + index * 5 % 8, 2.2).moved(index * 57 - 340, 108 - index * 37 % 64), WHITE)
    return p


def rampage():
    fire = [(flame(), -130 - index * 44, -100, 2.2 - index * 0.4, 30) for index in range(4)]
    return arrange(lawn(SUNSET), [*fire, (Picture().glow(0, 0, 130, YELLOW), -70, -20, 1),
                                  (hero("run", 0.1, 3, mood="fierce"), -70, -112, 0.64),
                                  (bang(YELLOW, 40), 76, -30, 1), (gummy(), 130, -50, -0.46, -38),
                                  (foe(JELLY), 240, -20, -0.4, -64),
                                  (little_star(), 110, 70, 1.4), (little_star(), 230, -66, 1.2),
                                  (items.item_picture(CHILI.id), -250, 46, 0.95)])


def direction_keys():
    p = Picture()
    for direction, column, row in ("up", 0, 1), ("left", -1, 0), ("down", 0, 0), ("right", 1, 0):
        key_cap(p, 48 + column * 27, row * 29 - 13, direction, 23)
    plate(p, circle(-50, 1, 31), DUSK, 3, 2)
    for direction, turn in ("right", 0), ("up", 90), ("left", 180), ("down", 270):
        p.fill(glyph(direction, *polar(19, turn, (-50, 1)), 13), WHITE)
    return p.text("/", -7, 0, 26, line=0)


def keys(remote, keyboard):
    return lambda: key_cap(remote_key(Picture(), -48, 0, remote, 48), 42, 0, keyboard, 38).text("/", -12, 0, 26, line=0)


def thing(draw, *arguments):
    return lambda: Picture().fit(draw(*arguments), 0, 0, 130, 58)


def item_lesson(item, scene, chinese, english):
    return Lesson(item.chinese, item.english.upper(), item.colour, scene,
                  [Step(thing(items.item_picture, item.id), chinese, english),
                   Step(OK_KEYS, "轻按一下，立刻使用", "Tap to use the chosen item")])


OK_KEYS = keys("OK", "Enter")
LESSONS = {
    1: Lesson("移动与射击", "WALK AND SHOOT", BLUE, walking, [
        Step(direction_keys, "方向键移动", "Walk with the arrows or WASD"),
        Step(thing(portraits.weapon, 10), "靠近敌人自动开火", "Tamo aims and fires by himself"),
        Step(thing(arrow_picture), "跟着箭头前进", "Follow the arrow")]),
    2: Lesson("打开宝箱", "OPEN A CHEST", ORANGE, opening_a_chest, [
        Step(thing(lambda: chest().pose()), "走到宝箱旁边停下", "Stop next to a chest"),
        Step(OK_KEYS, "按确认键打开", "Press OK to open it")]),
    3: Lesson("切换武器", "SWITCH WEAPONS", MINT, switching, [
        Step(thing(portraits.weapon, 20), "可以带两把武器", "You can carry two weapons"),
        Step(keys("menu", "Tab"), "按菜单键切换", "Press Menu or Tab to switch")]),
    4: Lesson("救援道具", "RESCUE ITEMS", TOMATO, choosing_an_item, [
        Step(OK_KEYS, "按住确认键，转盘转动", "Hold OK to turn the wheel"),
        Step(thing(stocked, STORM_ITEM), "松开，使用中间的道具", "Let go to use the one in the middle")]),
    5: item_lesson(UFO, abduction, "消灭画面里的小怪", "Zaps the small fry on the screen"),
    6: item_lesson(STORM_ITEM, blizzard, "把敌人冻住十秒", "Freezes foes for ten seconds"),
    7: item_lesson(CHILI, rampage, "无敌，跑得更快，火力更猛", "Invincible, faster and harder-hitting"),
}


def card(lesson):
    p, (x, y) = Picture(WIDTH, HEIGHT), MIDDLE
    panel(p, x, y, 836, 484)
    scene = well(Picture(), WINDOW, SKY)
    with scene.clip(WINDOW):
        scene.place(lesson.scene())
    p.place(scene, (x, y + 78))
    pitch = STEPS_WIDTH / len(lesson.steps)
    for index, step in enumerate(lesson.steps):
        middle = x + (index - (len(lesson.steps) - 1) / 2) * pitch
        well(p, box(middle, 144, pitch - 12, 136, 20), DUSK).place(step.sign(), (middle, 174))
        lettering(p, step.chinese, middle, 119, 27, fit=pitch - 32)
        p.text(step.english, middle, 92, 18, GOLD, 0, spacing=0.5, fit=pitch - 32)
    ribbon(p, x, 518, 300, 72, lesson.colour, lesson.chinese, lesson.english)
    return p.place(key_button(Picture(), 0, "ok", "知道了", "Got it"), (x, 37))


@job(seconds=5)
def lesson_cards(out):
    for number, lesson in LESSONS.items():
        out.png(f"gameScene/intro/000_pic_xinshou_{number}.png", card(lesson))
