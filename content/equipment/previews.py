"""The frame that unfolds to show a weapon, a partner or a costume at work. Each screen has its own skin."""

from effects.pictures import twinkle
from effects.throws import pop
from kit import *
from kit.palette import BISCUIT, CREAM, GOLD, GREEN, MINT, PINK, PURPLE, RED, SKY, TOMATO, WOOD, YELLOW
from menus.style import awning, drop_shadow, plate, rivet, stripes, sunburst, vertical
from places import nature

from .furniture import courses, drape

WIDTH, HEIGHT = 520, 325
FITTING_ROOM_HEIGHT = 280
RIM = 7


def target(p, x, y, radius):
    p.flat(stroke([(x - radius * 0.6, y - radius * 1.5), (x, y), (x + radius * 0.6, y - radius * 1.5)], 5, False), WOOD)
    p.draw(circle(x, y, radius), CREAM, light=False, depth=3)
    for share, colour in (0.78, TOMATO), (0.52, CREAM), (0.26, TOMATO):
        p.fill(circle(x, y, radius * share), colour)


def firing_range(p):
    courses(p, rect(-260, 90, 520, 80), 90, 20, "#C99563")
    sand = rect(-260, -170, 520, 265)
    p.fill(sand, vertical(sand, "#D8BC88", "#EEDAAB")).fill(rect(-260, 86, 520, 9), alpha(INK, 0.15))
    for y in 42, -98:
        p.line([(-260, y), (260, y)], alpha(WHITE, 0.6), 3)
    for index, x in enumerate((-20, 90, 200)):
        p.line([(x, 84), (x, -165)], alpha(WOOD, 0.2), 2)
        p.text(f"{5 * (index + 1)}m", x + 20, -148, 18, alpha(WOOD, 0.7), 0)
        target(p, x, 124, 21)
    stripes(p.fill(rect(-112, -165, 10, 252), alpha(GOLD, 0.8)), rect(-112, -165, 10, 252), alpha(WHITE, 0.4), 8)
    p.flat(ellipse(-160, -42, 44, 20), "#7FB8A0", 2, "#5E947F").ring(ellipse(-160, -42, 34, 13), alpha(WHITE, 0.6), 1.5)
    p.shadow(-196, 74, 80, 10)
    for x, y in (-240, 84), (-196, 84), (-152, 84), (-218, 101), (-174, 101):
        p.draw(box(x, y, 44, 21, 10), "#E4D2A8", ink=shade(WOOD))


def back_yard(p):
    p.fill(rect(-260, 0, 520, 170), linear((0, 165), (0, 40), SKY, "#E4F7FF"))
    for x, size, colour in (-215, 0.75, nature.SUMMER[0]), (-130, 0.5, nature.SUMMER[2]), (205, 0.7, nature.BLOSSOM[0]):
        tree = Picture(line=2 / size)
        nature.broadleaf(tree, 0, 0, 1, colour)
        p.place(tree, (x, 34), size)
    p.flat(rect(-270, 44, 540, 8), "#DDD3D8", 1.5, "#8F86A3")
    for x in range(-256, 270, 27):
        p.flat(polygon((x - 9, 15), (x + 9, 15), (x + 9, 64), (x, 75), (x - 9, 64), round=3), CREAM, 1.5, "#8F86A3")
    lawn = rect(-260, -170, 520, 195)
    p.fill(lawn, vertical(lawn, "#A6DA86", "#7CC070"))
    p.fill(ellipse(0, -85, 190, 62), "#E6CE9C").ring(ellipse(0, -85, 160, 48), alpha(WHITE, 0.6), 3)
    for index in range(16):
        x, y = (205 + index * 17 % 45) * (-1) ** index, 10 - index * 10.5
        p.fill(star(x, y, 7, 4, round=2), (WHITE, PINK, YELLOW)[index % 3]).fill(circle(x, y, 2), shade(GREEN, 0.3))


def fitting_room(p):
    sunburst(p, rect(-260, -70, 520, 220), (0, -70), "#F7B6CF", 20)
    courses(p, rect(-260, -145, 520, 80), 120, 16, "#C98F66")
    for x, colour, chinese, english in (-120, SKY, "当前", "Now"), (130, GOLD, "试穿", "Try-on"):
        mirror = rect(x - 78, -160, 156, 278, 78) & rect(-260, -66, 520, 300)
        p.draw(mirror.grown(6), GOLD, light=False, depth=3).flat(mirror, vertical(mirror, "#F2FBFF", "#B5DDF5"), 1.5)
        stripes(p, mirror, alpha(WHITE, 0.3), 34)
        plate(p, ellipse(x, -88, 82, 20), light(colour, 0.5), lip=14, line=2, shine=False)
        plate(p, box(x, -121, 112, 23, 10), colour, lip=2, line=2)
        p.text(chinese, x - 26, -121, 19, spacing=1).text(english, x + 25, -122, 16, INK, 0, spacing=0.5)
    for side in -1, 1:
        drape(p, side * 262, -side, 145, 250, 70, RED)
    awning(p, 0, 132, 520, 26, (RED,), 16)


def framed(paint, height, rim):
    outer, window = box(0, 0, WIDTH + 2 * RIM, height + 2 * RIM, 16), box(0, 0, WIDTH, height, 8)
    p = plate(drop_shadow(Picture(), outer), outer, rim, lip=4, shine=False).fill(window, INK, 2)
    with p.clip(window):
        paint(p)
    for x in -1, 1:
        for y in -1, 1:
            rivet(p, x * (WIDTH / 2 + 1), y * (height / 2 + 1))
    return p


def preview_frame():
    rig = Rig()
    rig.part("stage", None)
    rig.attach("stage", "stage", framed(firing_range, HEIGHT, BISCUIT), skin="range")
    rig.attach("stage", "stage", framed(back_yard, HEIGHT, MINT), skin="yard")
    rig.attach("stage", "stage", framed(fitting_room, FITTING_ROOM_HEIGHT, PURPLE), skin="fitting_room")
    unfolding = rig.animation("040_ani_mnqy_1zhankai", 0.45)
    unfolding.scale("stage", {0: (0.05, 0.03), 0.15: (1, 0.03), 0.35: (1, 1.05), 0.45: 1})
    lasting = rig.animation("040_ani_mnqy_2chixu", 3)
    for start, side in (0.4, -1), (1.9, 1):
        pop(lasting, twinkle(WHITE, 14), start, start + 0.6, (side * (WIDTH / 2 + 3), side * -100), (0.2, 1.2), turn=60)
    return rig


@job(seconds=2)
def previews(out):
    with Atlas(out, "partnerScene/040_ani_mnqy") as atlas:
        atlas.add("partnerScene/040_ani_mnqy", preview_frame())
