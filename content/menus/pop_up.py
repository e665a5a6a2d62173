"""The panel that drops in for every overlay, with a face for each, and the pictures that overlays put on it.

The panel's origin is the middle of its lower edge.
"""

import functools
from dataclasses import dataclass

from effects.pictures import hoop, little_star, twinkle
from effects.throws import pop, scatter
from kit import *
from kit.palette import BISCUIT, BLUE, CREAM, GOLD, MINT, ORANGE, PURPLE, SKY, STEEL, TOMATO, YELLOW
from places import buildings, nature
from tables.quoted import REWARD_CHEESE, quoted_values

from . import things
from .hub import chevron
from .scenes import *
from .style import *

WIDTH, TOP = 640, 470
TALL, SHORT = 0, 75  # the lower edges of the two boards
PHASES = "luoxia", "chixu", "shangsheng"
VICTORY_FACE, MENU_FACE = 1, 10
STAR_PLACES = (-140, 285, 30), (-5, 325, 0), (130, 285, -30)
STAR_RADIUS = 62


@dataclass
class Piece:
    """A picture whose origin lies at (x, y). One that is `alive` breathes."""
    picture: Picture
    x: float = 0
    y: float = 0
    alive: bool = False


@dataclass
class Face:
    name: str
    chinese: str
    english: str
    colour: str
    bottom: int
    pieces: list


def board(bottom):
    return panel(Picture(), 0, (TOP + bottom) / 2, WIDTH, TOP - bottom)


def figure(picture, x, y, scale):
    return Piece(Picture().place(picture, scale=(scale, abs(scale))), x, y, alive=True)


def peeking(mood):
    """The hero, over the upper edge of a line of text."""
    p = Picture()
    with p.clip(rect(-150, 0, 300, 300)):
        p.place(hero(weapon=None, mood=mood, shadow=False), (0, -56), 0.74)
    return Piece(p, 0, 255, alive=True)


def key_button(p, x, key, chinese, english):
    plate(p, box(x, 0, 206, 54, 26), MINT if key == "ok" else SKY)
    well(p, box(x - 45, 1, 102, 40, 19), depth=2)
    return caption(key_pair(p, x - 46, 2, key, 28), chinese, english, x + 52, 1, 24, fit=76)


@functools.cache
def choices(*keys):
    """A row of buttons, each (key, Chinese, English)."""
    p = Picture()
    for index, key in enumerate(keys):
        key_button(p, (index - (len(keys) - 1) / 2) * 232, *key)
    return p


def answers(y, *keys):
    return Piece(choices(*keys), 0, y)


@functools.cache
def text_well(height):
    return well(Picture(), box(0, 0, 540, height, 20), DUSK)


def vignette(colours, scenery):
    """A window on the lawn, above a row of buttons."""
    window = box(0, 0, 540, 196, 24)
    p = well(Picture(), window, SKY)
    with p.clip(window):
        p.fill(window, vertical(window, *colours))
        p.place(hills(Picture(), 600, 50, 60, mix("#A6DC9A", colours[1], 0.3), seed=2), (-300, -100))
        arrange(ground(p, rect(-270, -100, 540, 56), mix(LAWN, colours[0], 0.15)), scenery)
    return Piece(p, 0, 312)


def result_pieces():
    p = Picture()
    for y in 195, 129:
        well(p, box(5, y, 250, 52, 24), DUSK)
    return Piece(p)


def star_shape(x=0, y=0, turn=0):
    return star(x, y, STAR_RADIUS, STAR_RADIUS * 0.55, turn=turn, round=11)


def star_sockets():
    p = Picture()
    for x, y, turn in STAR_PLACES:
        well(p, star_shape(x, y, turn), PARCHMENT)
    return Piece(p)


def offer_pieces():
    label = caption(Picture(), "当前", "Now", 0, 0, 26, on_cream=True).fill(glyph("right", 42, 2, 16), BISCUIT)
    return [Piece(label, -165, 352), answers(TALL - 14, CONFIRM, BACK)]


CONFIRM, BACK, CANCEL = ("ok", "确认", "Confirm"), ("back", "返回", "Back"), ("back", "取消", "Cancel")


def faces():
    """By the number of the first of each face's three animations."""
    day_out = [(soft_cloud(110), -90, 55, 1), (soft_cloud(80), 130, 66, -1), (prop(buildings.bakery), -200, -48, 0.26),
               (tree(nature.BLOSSOM[0]), 225, -52, 0.66), (prop(nature.bush, 1), 165, -62, 0.4)]
    night_in = [(Picture().fill(circle(0, 0, 26) - circle(12, 8, 22), YELLOW), 150, 55, 1), (pine(), -225, -56, 0.62),
                (pine(), 232, -56, 0.5),
                (sparkles(Picture(), [(-150, 66, 14), (-90, 40, 9), (-20, 76, 11), (90, 72, 9), (205, 78, 12)]), 0, 0,
                 1),
                (things.cushion(), 0, -70, 0.8),
                (lettering(lettering(Picture(), "z", 0, 0, 28), "Z", 22, 22, 36), 72, 26, 1)]
    team = Picture()
    for number in range(7):
        team.fit(head((1, 2, 3, 0, 4, 5, 6)[number], "happy"), (number - 3) * 76, 0, 72, 76)
    return {
        VICTORY_FACE: Face("091cgcg", "闯关成功", "STAGE CLEAR", TOMATO, TALL, [
            star_sockets(), result_pieces(), figure(hero(view=2, mood="happy"), -205, 56, 0.58),
            figure(friend(PIM, view=2, mood="happy"), 218, 56, -0.58)]),
        4: Face("092cgsb", "闯关失败", "DEFEATED", PURPLE, TALL, [
            result_pieces(), figure(hero("dead", 1.3, weapon=None), 0, 262, 0.6),
            figure(foe(GUMMY, skin=("3_red",)), -212, 60, 0.6),
            figure(foe(JELLY), 215, 60, -0.6)]),
        MENU_FACE: Face("080caidan", "游戏菜单", "MENU", BLUE, TALL, [
            vignette(DAY, day_out), figure(friend(PIM, view=2), -88, 232, 0.44),
            figure(friend(VELNA, view=2), 98, 232, -0.46),
            figure(hero(weapon=None, mood="happy"), 0, 226, 0.56), Piece(text_well(30), 0, 40),
            answers(TALL - 14, CONFIRM, BACK)]),
        13: Face("081shuoming", "操作说明", "HOW TO PLAY", BLUE, SHORT, [answers(SHORT, BACK)]),
        19: Face("083guanyu", "关于", "ABOUT", BLUE, SHORT,
                 [Piece(text_well(168), 0, 237), Piece(team, 0, 368), answers(SHORT, BACK)]),
        22: Face("084tuichu", "退出游戏", "QUIT", TOMATO, SHORT, [
            peeking("shock"), Piece(text_well(64), 0, 237),
            answers(150, ("ok", "退出", "Quit"), CANCEL)]),
        28: Face("094zanting", "暂停", "PAUSED", BLUE, TALL, [
            vignette(MIDNIGHT, night_in),
            figure(hero(weapon=None, costumes=(203,), mood="blink", shadow=False), 0, 244, 0.53),
            answers(TALL - 14, CONFIRM, ("back", "继续", "Resume"))]),
        31: Face("095erciqueren", "请确认", "ARE YOU SURE?", TOMATO, TALL,
                 [Piece(text_well(44), 3, 137), answers(70, CONFIRM, CANCEL)]),
        34: Face("096zhanqianhuoban", "伙伴推荐", "TAKE A PARTNER", MINT, TALL, offer_pieces()),
        37: Face("097zhanqianwuqi", "武器推荐", "TAKE A WEAPON", ORANGE, TALL, offer_pieces()),
        40: Face("060shangdian", "商店", "SHOP", PURPLE, TALL, [
            figure(friend(TEVO, view=2), -212, 165, 0.6), figure(things.biscuit_heap(4), 212, 190, 1),
            answers(70, CONFIRM, CANCEL)]),
        43: Face("000tishi", "提示", "NOTICE", ORANGE, SHORT, [
            peeking("calm"), Piece(text_well(64), 0, 237), answers(146, CONFIRM)]),
    }


def pop_up():
    """Layered, because the pause closes with the menu's rise, which must leave whatever face is showing."""
    rig = Rig(layered=True)
    rig.bone("panel")
    rig.part("rays", Picture().fill(rays(0, 0, 520), radial((0, 0), 520, YELLOW, alpha(GOLD, 0.55), alpha(GOLD, 0))),
             "panel", (0, TOP / 2), local=True, hidden=True, detail=0.4)
    rope = ropes(Picture(), [(0, 0)], 330)
    for side in -1, 1:
        rig.part(f"rope{side}", rope, "panel", (side * 250, TOP + 4), local=True)
    rig.slot("board", "panel", hidden=True)
    for bottom in TALL, SHORT:
        rig.attach("board", f"board{bottom}", board(bottom))
    all_faces = faces()
    most_pieces = max(len(face.pieces) for face in all_faces.values()) + 1  # and the title
    slots = [rig.part(f"piece{index}", None, "panel", hidden=True) for index in range(most_pieces)]
    for number, face in all_faces.items():
        title = Piece(ribbon(Picture(), 0, 0, 300, 76, face.colour, face.chinese, face.english), 0, TOP + 6)
        animations = hang(rig, "panel", *(f"{number + step}_{face.name}_{phase}" for step, phase in enumerate(PHASES)))
        animations[1].move("panel", (0, 0)).rotate("panel", 0)
        for animation in animations[:2] if number == MENU_FACE else animations:
            animation.show("board", f"board{face.bottom}").hide(slots).scale(slots, 1)
            animation.show("rays", number == VICTORY_FACE)
            animation.rotate("rays", [0, -15 * animation.duration], LINEAR)
            for slot, piece in zip(slots, [*face.pieces, title]):
                rig.attach(slot, face.name, piece.picture, local=True)
                animation.show(slot, face.name).move(slot, (piece.x, piece.y))
                if piece.alive and animation is animations[1]:
                    animation.scale(slot, [1, (0.985, 1.025), 1, (0.985, 1.025), 1])
    return rig


def result_star():
    rig = Rig()
    shape = star_shape()
    p = plate(Picture(), shape, GOLD, shine=False).fill(shape.scaled(0.6, (0, 0)), alpha(CREAM, 0.55))
    rig.part("star", p.gloss(-12, 24, 9))
    falling = rig.animation("1_luoxia", 0.5).scale("star", {0: eased(3, IN), 0.2: 0.85, 0.32: 1.1, 0.45: 1})
    falling.fade("star", {0: 0, 0.12: 1}).rotate("star", {0: 70, 0.2: 0})
    pop(falling, hoop(YELLOW, 60, 8), 0.2, size=(0.7, 1.7))
    scatter(falling, [little_star()] * 7, 120, 0.2, spin=180)
    pop(rig.animation("2_chixu", 1.6).scale("star", wave(0.03, about=1)), twinkle(WHITE, 16), 0.4, 1, (24, 20))
    return rig


def menu_marker():
    """A frame round a button, whose middle is at (90, 88), with a pointer above."""
    p = Picture(180, 176).place(focus_frame(184, 184), (90, 88), 0.76)
    return p.place(chevron(90, 160, 22, "down"))


def instructions():
    p = Picture(490, 304)
    rows = [("移动，自动射击", "Walk and auto-fire", None, None), ("确认，开宝箱", "Select, open a chest", "OK", "Enter"),
            ("长按：救援道具", "Hold for the rescue items", "OK", "Enter"), ("切换武器", "Switch weapons", "menu", "Tab"),
            ("暂停，返回", "Pause, go back", "back", "Esc")]
    p.text("遥控器 Remote", 66, 280, 18, BROWN_TEXT, 0).text("键盘 Keyboard", 186, 280, 18, BROWN_TEXT, 0)
    for index, (chinese, english, remote, keyboard) in enumerate(rows):
        y = 241 - index * 54
        well(p, box(245, y, 484, 48, 16), DUSK, depth=3)
        if remote:
            key_cap(remote_key(p, 66, y + 1, remote, 36), 186, y + 2, keyboard, 30)
        for step, direction in enumerate(() if remote else ("left", "up", "down", "right")):
            key_cap(remote_key(p, 25 + step * 27, y + 1, direction, 24), 146 + step * 27, y + 2, direction, 22)
        caption(p, chinese, english, 268, y + 1, 23, align="left")
    return p


def offer_arrow(chinese, english, colour, direction):
    """Between the slot above and the offered card below."""
    rig = Rig()
    rig.part("arrow", symbol(Picture(), direction, 4, -42, 38, colour))
    tag = plate(Picture(), box(96, -42, 116, 42, 14), colour, lip=3)
    rig.slot("tag", "root", caption(tag, chinese, english, 96, -41, 21, fit=100))
    rig.animation("1_idle", 0.7).move("arrow", wave((0, 5)))
    return rig


def side_sign(subject, chinese, english, colour):
    p, face = Picture(130, 124), box(65, 46, 112, 76, 18)
    plate(p, face, colour).place(sticker(Picture().fit(subject, 0, 0, 84, 62), 3), (65, 87))
    return caption(p, chinese, english, 65, 33, 22, fit=98)


def video_poster():
    p, poster = Picture(490, 200), box(245, 96, 478, 176, 24)
    sunburst(plate(p, poster, ORANGE, shine=False), poster.grown(-5), (100, 96), ORANGE, 16)
    p.place(sticker(Picture().place(things.television(), scale=1.3)), (104, 88))
    caption(p, "看视频，得奶酪", "Watch a clip for cheese", 330, 140, 36, GILDED)
    lettering(p.place(things.cheese(4), (286, 84), 0.55), f"+{REWARD_CHEESE}", 358, 82, 42)
    return key_pair(p, 326, 36, "ok")


def video_hint():
    rig = Rig()
    p = plate(Picture(), box(-46, 50, 236, 54, 22), ORANGE).place(things.television(4), (-144, 54), 0.66, 8)
    caption(p, "看视频得奶酪", "Clip for cheese", -40, 51, 22, fit=124)
    rig.part("sign", p, at=(-40, 50))
    rig.part("key", key_cap(Picture(), 46, 50, "up", 30), "sign")
    rig.animation("1_idle", 1.2).rotate("sign", wave(1.5)).move("key", hop((0, 6), cycles=2))
    return rig


@job(seconds=5)
def panel_skeleton(out):
    with Atlas(out, "mainScene/pop_up") as atlas:
        atlas.add("mainScene/000_ani_tanchuang1", pop_up())
        atlas.add("mainScene/091_ani_xing", result_star())
    out.png("mainScene/091_icon_1queren.png", Picture(220, 116).place(choices(CONFIRM), (110, 36)))


@job
def menu(out):
    out.png("menuScene/080_icon_caidan_bg.png", plate(Picture(100, 100), box(50, 53, 92, 87, 24), SKY))
    out.png("menuScene/080_icon_caidan_bg_r.png", menu_marker())
    out.png("menuScene/081_pic_shuoming.png", instructions())
    for name, look in {"1shuoming": ("help", "操作说明", "Controls", SKY), "3yinxiao": ("sound", "声音 开", "Sound on", MINT),
                       "3yinxiao_r": ("mute", "声音 关", "Sound off", STEEL), "4guanyu": ("paw", "关于", "About", PURPLE),
                       "5tuichu": ("power", "退出", "Quit", TOMATO)}.items():
        out.png(f"menuScene/080_icon_caidan_{name}.png", icon_button(*look))


@job(inputs=[quoted_values])
def offers(out):
    with Atlas(out, "recommendScene/offers") as atlas:
        atlas.add("recommendScene/096_ani_xiajiantou", offer_arrow("推荐", "Suggested", TOMATO, "down"))
        atlas.add("recommendScene/096_ani_yijianshengji", offer_arrow("一键满级", "To top level", MINT, "bolt"))
        atlas.add("ads/000_ani_guanggao", video_hint())
    out.png("recommendScene/096_pic_zhanchang.png",
            side_sign(hero("run", 0.1, 3, shadow=False), "直接出战", "Skip and fight", TOMATO))
    out.png("ads/096_pic_nailao.png", side_sign(things.television(), "看视频", "Free cheese", ORANGE))
    out.png("ads/000_pic_guanggao1.png", video_poster())
