"""Whatever grows or lies about outdoors."""

import math

from kit import (INK, WHITE, Picture, alpha, blob, capsule, circle, ellipse, light, polar, polygon, rect, shade, stroke,
                 union)
from kit.palette import CREAM, ORANGE, PINK, PURPLE, RED, YELLOW

from .ground import flower, scatter, tuft
from .parts import GROUND_SHADOW, LEAF, STONE, TIMBER, heap, joined
from .things import CELL, Prop, flat, inset, prop

BARK = "#96654A"
SUMMER = ("#5DB563", "#4BA663", "#77BF5C")
BLOSSOM = ("#F5AFC6", "#F8C4D2", "#EE9DBE")
AUTUMN = ("#E8A24E", "#DE8049", "#E9BE55")
DUSK = ("#3F9470", "#358468", "#4FA26E")


def foliage(p, x, y, rx, ry, colour, turn=0, lobes=9):
    """A cloud of leaves."""
    lobe = min(rx, ry) * 0.4
    centres = [polar(1, turn + 360 * index / lobes) for index in range(lobes)]
    cloud = union(ellipse(x, y, rx - lobe / 2, ry - lobe / 2),
                  *(circle(x + u * (rx - lobe), y + v * (ry - lobe), lobe) for u, v in centres))
    p.draw(cloud, colour, light=False, depth=min(rx, ry) * 0.3)
    for u, v, size in ((-0.35, 0.42, 0.26), (0.05, 0.56, 0.17), (-0.58, 0.08, 0.14)):
        p.fill(ellipse(x + u * rx, y + v * ry, size * rx, size * ry * 0.75, 20), light(colour, 0.25))
    for u, v in ((0.3, 0.15), (-0.15, -0.15)):
        at = x + u * rx, y + v * ry
        p.line([(at[0] - lobe / 3, at[1]), (at[0], at[1] - lobe / 5), (at[0] + lobe / 3, at[1])], shade(colour), 3)


def broadleaf(p, x, y, size, colour, turn=0):
    p.shadow(x + 8, y + 4, 62 * size, 22 * size)
    trunk = blob((x - 20 * size, y, 0), (x - 11 * size, y + 24), (x - 12 * size, y + 80, 0), (x + 12 * size, y + 80, 0),
                 (x + 11 * size, y + 24), (x + 20 * size, y, 0), (x, y - 5))
    p.draw(trunk, BARK, light=False, depth=8)
    foliage(p, x, y + 112 * size, max(80 * size, 68), 72 * size, colour, turn)


def conifer(p, x, y, size, colour, turn=0):
    p.shadow(x + 8, y + 4, 60 * size, 20 * size).draw(rect(x - 11, y - 2, 22, 44, 5), BARK, light=False)
    for tier, (half, height) in enumerate(((76, 86), (60, 78), (42, 72))):
        base = y + (32 + tier * 44) * size
        hem = [(x + half * size * u, base - (10 if index % 2 else 0) * size) for index,
               u in enumerate((-1, -0.6, -0.3, 0, 0.3, 0.6, 1))]
        p.draw(polygon(*hem, (x, base + height * size), round=11), light(colour, tier * 0.07), depth=13)


def woods(tree, colours):
    """One tree to a cell, shifted about so that many of them make a wood. Those at its north edge are young, and so
    hide nobody who walks behind them."""
    def paint(p, plot):
        x, y, size = plot.pick((54, 14, 1.04), (76, 34, 0.95), (66, 8, 0.9))
        if "N" not in plot.joins:
            y, size = 6, 0.72
        tree(p, x, y, size, plot.pick(*colours), plot.variant * 17)
    return Prop(paint, variants=3, on="thicket", joins="TPYA")


def apple_tree(p, x, y, size, colour, turn=0):
    broadleaf(p, x, y, size, colour, turn)
    for dx, dy in ((-42, 96), (-12, 136), (26, 118), (48, 88), (2, 78)):
        heap(p, x + dx * size, y + dy * size, RED, 1, 7)


def lone(tree, colours, name):
    def paint(p, plot):
        tree(p, 64, 40, 0.9, plot.pick(*colours), 8)
    return Prop(paint, variants=2, picture=name, wall=inset(48, 16, 64))


@prop(variants=4, wall=inset(16, 16, 32), on=".")
def bush(p, plot):
    p.shadow(68, 26, 60, 18)
    foliage(p, 64, 60, 56, 44, plot.pick(*SUMMER, LEAF), plot.variant * 11, 8)
    if plot.variant >= 2:
        for x, y in ((40, 66), (72, 80), (88, 52), (56, 42)):
            flower(p, x, y, plot.pick(WHITE, PINK), 4)


@prop(joins="#", on=".")
def hedge(p, plot):
    green, body = "#4FA763", joined(plot, 116, 26)
    with p.clip(rect(0, -16 * ("S" not in plot.joins), CELL + 12 * ("E" not in plot.joins),
                     CELL + 16 * ("S" not in plot.joins))):
        p.fill(body.moved(10, -10), GROUND_SHADOW)
    with p.clip(rect(0, 0, CELL, CELL)):
        p.flat(body, shade(green, 1.1))
        p.fill(body & body.moved(0, 44), green)
        for x, y in ((28, 92), (64, 70), (98, 98), (44, 28), (92, 22)):
            top = y > 50 or "S" in plot.joins
            p.line([(x - 9, y), (x, y - 6), (x + 9, y)], light(green, 0.25) if top else shade(green, 1.9), 3.5)


@prop(variants=3, wall=inset(16, 16, 32))
def rock(p, plot):
    p.shadow(68, 26, 60, 17)
    outline = plot.pick([(14, 22), (22, 74), (58, 102), (100, 82), (116, 24)],
                        [(10, 24), (30, 84), (70, 92), (92, 60), (92, 20)],
                        [(30, 20), (34, 66), (66, 104), (104, 84), (118, 22)])
    p.draw(polygon(*outline, round=20), STONE, depth=16)
    p.line([(58, 74), (66, 58), (60, 44)], shade(STONE, 1.4), 2.5, smooth=False)
    if plot.variant:
        p.draw(ellipse(plot.pick(0, 100, 28), 28, 20, 15), light(STONE, 0.15))
    tuft(p, 44, 16, "#4F9A58", 1.4)


@flat(variants=3, on=".")
def flowers(p, plot):
    colours = plot.pick((PINK, WHITE), (YELLOW, ORANGE), (light(PURPLE), WHITE))
    for index, (x, y) in enumerate([(22, 100), (62, 108), (102, 96), (40, 66), (86, 62), (20, 30), (62, 24),
                                    (106, 30)]):
        for side in (-1, 1):
            p.fill(ellipse(x + side * 8, y - 10, 8, 4, side * 30), "#55A45C")
        flower(p, x, y, colours[(index + plot.variant) % 2], 5.5)


@flat(variants=2)
def long_grass(p, plot):
    for x, y in sorted(scatter(7, plot.variant + 20, 18), key=lambda at: -at[1]):
        tuft(p, x, y - 10, "#5BA35C", 2)


@flat(variants=3)
def fallen_leaves(p, plot):
    for index, (x, y) in enumerate(scatter(9, plot.variant + 40, 12)):
        p.fill(ellipse(x, y, 8, 4.5, index * 50), alpha(AUTUMN[index % 3], 0.85))


def crop(plant):
    """Four plants to a cell of field."""
    def paint(p, plot):
        for x, y in ((32, 84), (96, 84), (32, 20), (96, 20)):
            p.shadow(x + 2, y, 24, 8)
            plant(p, x, y)
    return Prop(paint, wall=None, on="%")


def cabbage(p, x, y):
    p.flat(ellipse(x - 12, y + 10, 13, 9, -25) | ellipse(x + 12, y + 10, 13, 9, 25), "#63AE68", 1.5, "#3B6E52")
    p.draw(circle(x, y + 17, 14), "#B4DE8E", line=1.5, ink="#3B6E52")


def pumpkin(p, x, y):
    p.line([(x, y + 26), (x + 4, y + 36)], "#3B6E52", 5)
    for dx in (-9, 9, 0):
        p.flat(ellipse(x + dx, y + 14, 11, 14), "#EE9C4A" if dx > 0 else "#F5AE5A", 1.5, "#96542E")


def herb(p, x, y):
    for angle in (140, 40, 112, 68, 90):
        tip = polar(28, angle, (x, y))
        p.line([(x, y), tip], "#8FCB6E", 2.5)
        p.flat(union(circle(*polar(4, a, tip), 4.5) for a in (90, 210, 330)), "#58B85C", 1.2, "#3B6E52")


@prop(wall=inset(16, 16, 16))
def haystack(p, plot):
    p.shadow(68, 24, 62, 18)
    p.draw(blob((10, 22, 0), (22, 80), (64, 120), (106, 80), (118, 22, 0), (64, 12)), "#EBC965", depth=14)
    for x, y in ((36, 44), (62, 76), (86, 46), (60, 32), (44, 84)):
        p.line([(x, y), (x + (64 - x) * 0.15, y + 15)], "#BE9440", 2.5)


@prop(variants=2, on="~")
def reeds(p, plot):
    p.fill(ellipse(64, 30, 50, 12), alpha(WHITE, 0.25))
    for index, x in enumerate(range(28, 104, 14)):
        tip = x + (x - 64) * 0.3, 82 + 26 * math.sin(index * 2.1 + plot.variant * 2)
        p.flat(stroke([(x, 28 + index % 2 * 6), (x + (x - 64) * 0.08, 56), tip], (6, 2)), "#6DB45E", 1.5, "#3B6E52")
        if (index + plot.variant) % 2:
            p.flat(capsule((tip[0], tip[1] - 10), (tip[0] + 1, tip[1] + 8), 9), BARK, 1.5)


@flat(variants=3, on="~")
def lily_pads(p, plot):
    for index, (x, y) in enumerate(plot.pick([(40, 44), (88, 80)], [(84, 40), (44, 82), (30, 36)], [(62, 62)])):
        p.flat(ellipse(x, y, 24 - index * 4, 16 - index * 3) - polygon((x, y), (x + 30, y - 4), (x + 24, y - 20)),
               "#6DBB74", 1.5, "#3F8A6A")
        if index == 0 and plot.variant:
            flower(p, x - 4, y + 8, "#FFD3E0", 6)


@prop(on="~", variants=2)
def ducks(p, plot):
    duck = Picture()
    duck.fill(ellipse(0, -8, 30, 9), alpha(WHITE, 0.4))
    duck.draw(blob((-26, 12, 0), (-16, -8), (14, -9), (20, 6), (0, 10)), plot.pick(WHITE, YELLOW))
    duck.flat(ellipse(27, 17, 8, 4), ORANGE, 1.5).draw(circle(13, 19, 11), plot.pick(WHITE, YELLOW))
    duck.fill(circle(16, 22, 2), INK)
    p.place(duck, (84, 70)).place(duck, (34, 46), 0.62)


@prop(variants=2, wall=inset(16, 16, 48))
def toadstools(p, plot):
    p.shadow(66, 24, 54, 15)
    for x, y, size in plot.pick([(52, 26, 1.2), (98, 18, 0.6)], [(78, 28, 1.1), (30, 20, 0.7)]):
        p.draw(rect(x - 11 * size, y - 4, 22 * size, 44 * size, 9), CREAM, light=False)
        cap = blob((x - 38 * size, y + 34 * size), (x - 22 * size, y + 64 * size), (x + 22 * size, y + 64 * size),
                   (x + 38 * size, y + 34 * size), (x, y + 28 * size))
        p.draw(cap, plot.pick(RED, PURPLE), marks=[(circle(x + u * size, y + v * size, 6 * size), CREAM) for u,
                                                   v in ((-20, 48), (4, 58), (20, 42))])


@prop(cells=(2, 1), wall=inset(16, 16, 48))
def log(p, plot):
    p.shadow(132, 24, 122, 16).draw(rect(20, 22, 210, 58, 26), BARK, depth=12)
    for x, y in ((70, 58), (120, 42), (150, 64)):
        p.line([(x, y), (x + 38, y)], shade(BARK, 1.4), 3)
    p.flat(ellipse(218, 51, 20, 29), light(TIMBER, 0.45)).ring(ellipse(218, 51, 9, 14), TIMBER)
    p.flat(ellipse(84, 79, 30, 8), LEAF, 1.5)
