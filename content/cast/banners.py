"""The banner that slides in when a partner uses a skill. Its middle stops 250 pixels from the left edge."""

from dataclasses import dataclass

from kit import LINEAR, OVERSHOOT, WHITE, Picture, Rig, alpha, light, linear, polygon, rect, shade, wave
from kit.palette import CREAM, GOLD

from . import portraits, props

LEAVING = 0.4


@dataclass
class Banner:
    title: str
    english: str
    colour: str
    action: str
    time: float
    mood: str
    # The game ends the skill when the banner's last animation ends.
    ending: float = 0.65


BANNERS = {
    1: Banner("美味馅饼", "TASTY PIE", "#FF9440", "idle", 0, "happy"),
    2: Banner("吸引注意", "LOOK AT ME", "#4DB85C", "skill", 0.3, "tease"),
    3: Banner("爱的治愈", "HEALING LOVE", "#FF6FA5", "idle", 0, "happy"),
    4: Banner("超级绒线球", "SUPER WOOL BALL", "#9468DC", "idle", 0, "calm"),
    5: Banner("超级火箭弹", "SUPER ROCKETS", "#3F9FE0", "idle", 0, "fierce", ending=1.55),
    6: Banner("猫牌气功", "CAT FU WAVE", "#F2543D", "skill", 0.4, "fierce"),
}


def ribbon(colour):
    shape = polygon((-290, -62), (222, -62), (262, 50), (-290, 50))
    p = Picture(line=3).flat(shape.grown(4), CREAM).fill(shape, linear((-200, 0), (260, 0), light(colour, 0.25), colour,
                                                                       shade(colour, 1.5)))
    for x in range(-260, 0, 52):
        p.fill(polygon((x, -62), (x + 22, -62), (x + 62, 50), (x + 40, 50)), alpha(WHITE, 0.18))
    return p


def bust(number, style):
    """The partner from the waist up, standing out of the ribbon."""
    figure = portraits.partner(number, style.action, style.time, mood=style.mood, shadow=False, line=4)
    waist = {1: 100, 2: 40, 5: 36}.get(number, 72)
    p = Picture()
    with p.clip(rect(-300, -62, 400, 300)):
        p.place(figure.silhouette(WHITE, 5).place(figure), (-130, -62 - waist * 0.88), 0.88)
    return p


def banner(number):
    style, rig = BANNERS[number], Rig()
    rig.part("ribbon", ribbon(style.colour))
    rig.part("streak", Picture().line([(-60, 0), (60, 0)], alpha(WHITE, 0.55), (1, 7)), "ribbon", (-120, -50),
             local=True)
    rig.part("bust", bust(number, style), "ribbon", (-130, -62))
    words = Picture(line=4).text(style.title, 104, 8, 54, linear((0, 32), (0, -16), WHITE, CREAM, GOLD), fit=236)
    rig.part("words", words.text(style.english, 96, -40, 20, line=2.5, spacing=2), "ribbon", (104, -6))
    rig.part("glint", props.sparkle(Picture(), 0, 0, 24), "ribbon", (240, 52), local=True)

    def lively(name, duration):
        animation = rig.animation(name, duration).move("streak", [(-100, 0), (270, 0)], LINEAR)
        animation.fade("streak", [0, 1, 1, 0])
        return animation.scale("glint", wave(0.35, cycles=2, about=0.9)).rotate("glint", [0, 90], LINEAR)

    entering = lively("1_chuxian", 1).scale("ribbon", {0: (1, 0.2), 0.3: 1},
                                            OVERSHOOT).scale("bust", {0.35: (1, 0.02), 0.7: 1}, OVERSHOOT)
    entering.fade("bust", {0.35: 0, 0.4: 1}).scale("words", {0.6: 2, 0.85: 1}).fade("words", {0.6: 0, 0.78: 1})
    lively("2_chixu", 0.8).scale("bust", wave((-0.02, 0.04), cycles=2, about=1)).scale("words", [1, 1.08, 1, 1.05, 1])
    leaving = rig.animation("3_jieshu", style.ending).move("ribbon", {0: (0, 0), 0.12: (26, 0), LEAVING: (-560, 0)})
    leaving.fade(list(rig.slots), {0.25: 1, LEAVING: 0})
    return rig
