"""The guide arrow, the hurt flash, the keys on a bubble, and the battle's own pieces of the pause and result panels."""

from elements.drops import biscuit
from kit import *
from kit.palette import CREAM, GOLD, HOSTILE_RED, MINT, NIGHT, ORANGE, SKY, STEEL, TOMATO, YELLOW
from menus.glyphs import glyph
from menus.scenes import GUMMY, JELLY, PIM, arrange, foe, friend, hero
from menus.style import icon_button, key_pair, lettering, sunburst, well

ABOVE_QUESTION = 30  # how far the leaving picture stands above the middle of its frame


def arrow_picture():
    """It points right, and is seen at every angle, so it has no light side."""
    shape = polygon((-32, -14), (0, -14), (0, -31), (37, 0), (0, 31), (0, 14), (-32, 14), round=5)
    p = Picture().blur(shape.grown(7), 4, YELLOW).fill(shape, INK, 5.5).fill(shape, WHITE, 3)
    return p.fill(shape, linear((-32, 0), (30, 0), ORANGE, GOLD, YELLOW)).fill(glyph("paw", 2, 0, 21, -90), "#D9701F")


def guide_arrow():
    rig = Rig()
    rig.part("arrow", arrow_picture())
    nudging = rig.animation("zhiyinjiantou_1", 0.6).move("arrow", hop((-16, 0), about=(4, 0)))
    nudging.scale("arrow", hop((0.14, -0.14), about=(0.9, 1.1)))
    return rig


def hurt_flash():
    """Red at the edges only: the fight in the middle stays clear."""
    edge = radial((0, 0), 1.45, (0.5, alpha(HOSTILE_RED, 0)), (0.75, alpha(HOSTILE_RED, 0.36)),
                  (1, alpha("#B01030", 0.8)))
    return Picture(640, 360).place(Picture().fill(box(0, 0, 2.1, 2.1), edge), (320, 180), (320, 180))


def leaving_picture():
    """Friends who are not done yet, and foes who hope that they are."""
    p, window = Picture(548, 244), box(274, 122, 540, 232, 24)
    sunburst(well(p, window, GOLD), window, (274, 100), GOLD, 16)
    with p.clip(window):
        p.fill(ellipse(274, -10, 380, 72), "#E9A23B")
        arrange(p, [(friend(PIM, view=2, mood="shock"), 130, 26, 0.5), (foe(JELLY), 478, 34, -0.5),
                    (foe(GUMMY, skin=("3_red",)), 412, 20, -0.54), (hero(weapon=None, mood="shock"), 268, 18, 0.72)])
    for x, y, size, turn in (372, 190, 52, -14), (166, 192, 38, 16):
        p.place(lettering(Picture(), "?", 0, 0, size), (x, y), rotate=turn)
    return Picture(552, 244 + 2 * ABOVE_QUESTION).place(p, (0, 2 * ABOVE_QUESTION))


def dialog_keys():
    """What to press to go on from a speech bubble."""
    p = Picture(100, 40).flat(box(50, 20, 90, 30, 15).grown(2), CREAM).fill(box(50, 20, 88, 28, 14), NIGHT)
    return key_pair(p, 46, 21, "ok", 23)


def stopwatch():
    p = Picture(50, 50).flat(box(25, 43, 12, 7, 2), STEEL).draw(circle(25, 22, 18), SKY).flat(circle(25, 22, 12.5),
                                                                                              CREAM, 1.2)
    return p.line([(25, 31), (25, 22), (31, 18)], TOMATO, 2.6, smooth=False).fill(circle(25, 22, 2), INK)


@job
def signals(out):
    out.png("gameScene/effect/battle/explodeSceneEffect.png", hurt_flash())
    out.png("gameScene/elements/dialogKeys.png", dialog_keys())
    with Atlas(out, "gameScene/elements/guide_arrow") as atlas:
        atlas.add("gameScene/elements/zhiyinjiantou_1", guide_arrow())


@job
def pause_and_result(out):
    for name, look in {"2jixu": ("play", "继续游戏", "Resume", MINT), "1chongxin": ("again", "重新开始", "Restart", GOLD),
                       "3tuichu": ("home", "退出关卡", "Leave", TOMATO)}.items():
        out.png(f"pauseScene/094_icon_{name}.png", icon_button(*look))
    out.png("pauseScene/095_pic_tuichu.png", leaving_picture())
    out.png("gameScene/elements/091_pic_shijian.png", stopwatch())
    out.png("gameScene/elements/091_pic_binggan.png", Picture(50, 50).fit(biscuit(), 25, 24, 42, 42))
