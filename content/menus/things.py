"""Objects that the menus show and no battle does. Each is drawn about the origin, about 100 units across."""

from elements.drops import biscuit
from kit import *
from kit.palette import BISCUIT, CHARCOAL, CREAM, GOLD, MINT, ORANGE, SKY, STEEL, TOMATO, YELLOW

from .glyphs import glyph
from .style import sunburst


def cheese(line=3):
    p = Picture(line=line)
    front = polygon((-48, -22), (48, -36), (48, 8), (-48, 8), round=4)
    top = blob((-48, 8, 0), (14, 40, 0), (38, 29), (48, 8, 0))
    holes = [(ellipse(x, y, radius, radius * 0.9), "#E8952E")
             for x, y, radius in ((-26, -7, 7), (4, -17, 9), (31, -4, 6), (37, -30, 7), (-5, 8, 6))]
    p.fill(front | top, INK, line).draw(front, GOLD, line=0, light=False, depth=5, marks=holes)
    return p.flat(top, "#FFEE94", line * 0.5, marks=[(ellipse(12, 24, 10, 4), GOLD), (ellipse(-14, 15, 6, 2.5), GOLD)])


def trophy(line=3, colour=GOLD):
    p = Picture(line=line).draw(stroke([(26, 36), (47, 34), (43, 12), (20, 0)], 8).twinned(), colour, light=False)
    p.draw(polygon((-6, -8), (6, -8), (7, -26), (20, -36), (-20, -36), (-7, -26), round=4), shade(colour, 0.5))
    p.draw(box(0, -43, 58, 17, 5), "#8A5638").flat(box(0, -43, 24, 7, 2), CREAM, 0)
    p.draw(path("M-32 44 H32 C32 10 22 -12 0 -12 C-22 -12 -32 10 -32 44"), colour)
    p.draw(box(0, 45, 72, 10, 5), light(colour))
    return p.fill(glyph("paw", 0, 17, 28), shade(colour, 1.8))


def padlock(line=3, is_open=False):
    p = Picture(line=line)
    shackle = stroke([(-20, 4), (-20, 28), (0, 46), (20, 28), (20, 12)], 11)
    p.draw(shackle.moved(0, 10).turned(35, (-20, 10)) if is_open else shackle, STEEL, depth=3)
    p.draw(box(0, -14, 72, 60, 16), GOLD).gloss(-22, 4, 7)
    return p.fill(circle(0, -9, 8) | polygon((-3, -9), (3, -9), (6, -30), (-6, -30), round=2), INK)


def television(line=3):
    """It is showing an advertisement for cheese."""
    p = Picture(line=line)
    for tip in (-22, 58), (26, 54):
        p.line([(0, 34), tip], INK, line * 1.2).flat(circle(*tip, 4), GOLD)
    p.flat(capsule((30, -34), (36, -46), 8).twinned(), CHARCOAL).draw(box(0, 0, 104, 76, 16), TOMATO, depth=6)
    screen = box(-9, 0, 70, 58, 12)
    sunburst(p.flat(screen, SKY), screen, (-9, 0), SKY).place(cheese(line * 1.7), (-9, 0), 0.52)
    for y in 16, -1:
        p.flat(circle(39, y, 5), CREAM, line * 0.6)
    return p.line([(34, -16), (44, -16)], width=line * 0.7).line([(34, -23), (44, -23)], width=line * 0.7)


def tomato(line=3):
    p = Picture(line=line).draw(ellipse(0, 0, 46, 40), TOMATO).gloss(-22, 16, 9)
    return p.draw(star(0, 0, 26, 9, 6, round=2).scaled((1, 0.55)).moved(2, 34) | capsule((2, 36), (7, 50), 7), MINT)


def magnifier(line=3):
    p = Picture(line=line).draw(capsule((16, -16), (44, -46), 14), "#8A5638")
    p.draw(circle(-8, 10, 32), alpha(SKY, 0.5), shade=False).draw(circle(-8, 10, 38) - circle(-8, 10, 30), GOLD,
                                                                  depth=3)
    return p.gloss(-20, 24, 9)


def biscuit_heap(rows, line=3):
    p, coin = Picture(line=line), biscuit(line * 0.9)
    for row in reversed(range(rows)):
        for place in range(rows - row):
            p.place(coin, ((place - (rows - row - 1) / 2) * 29, row * 22), rotate=(row * 5 + place * 7) % 9 * 8 - 32)
    return p


def medal(text, colour=GOLD, line=3):
    p = Picture(line=line).draw(polygon((4, -10), (30, -16), (40, -62), (25, -52), (14, -66), round=2).twinned(),
                                TOMATO)
    p.draw(star(0, 0, 44, 37, 12, round=5), colour).flat(circle(0, 0, 29), light(colour), line * 0.5, shade(colour, 2))
    return p.text(text, -1, 0, 42, WHITE, line * 1.1, fit=50)


def gift(line=3):
    p = Picture(line=line).draw(ellipse(19, 38, 20, 12, 25).twinned(), YELLOW)
    p.draw(box(0, -16, 78, 60, 6), MINT, marks=[(box(0, 0, 16, 100), YELLOW)])
    return p.draw(box(0, 19, 92, 22, 6), light(MINT, 0.15), marks=[(box(0, 0, 16, 100), YELLOW)])


def dish(line=3):
    return Picture(line=line).draw(ellipse(0, 0, 76, 17), WHITE).ring(ellipse(0, 1, 56, 10), STEEL, 1.5)


def cushion(line=3):
    p = Picture(line=line).shadow(0, -18, 110, 16).draw(box(0, 0, 190, 46, 23), ORANGE)
    return p.line([(-76, -3), (0, -9), (76, -3)], BISCUIT, 3)
