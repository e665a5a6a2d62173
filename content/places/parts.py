"""Pieces that many props are built from."""

from kit import INK, WHITE, alpha, arc, box, circle, light, polygon, rect, shade, union
from kit.palette import CHARCOAL, CREAM, GOLD

GLASS = "#A5DAEE"
IRON = "#5A6484"
TIMBER = "#C08A58"
STONE = "#BDB9C9"
LEAF = "#5DB563"
GROUND_SHADOW = alpha(INK, 0.17)


def cast_shadow(p, left, bottom, width, height):
    """The shadow of a block, which falls to the lower right."""
    p.fill(rect(left + 8, bottom - 10, width + 6, height, 10), GROUND_SHADOW)


def panel(p, left, bottom, width, height, colour, round=4, depth=5):
    """A flat face with an outline and a shaded lower edge."""
    return p.flat(rect(left, bottom, width, height, round), colour,
                  marks=[(rect(left, bottom, width, depth), shade(colour))])


def block(p, left, bottom, width, front, top, colour, lid=None, round=5):
    """A box seen from the front and above: `front` is its face's height and `top` its lid's depth."""
    cast_shadow(p, left, bottom, width, top + front / 2)
    return p.flat(rect(left, bottom, width, front + top, round), lid or light(colour, 0.3),
                  marks=[(rect(left, bottom, width, front), colour), (rect(left, bottom, width, 6), shade(colour)),
                         (rect(left, bottom + front - 1, width, 2), shade(colour, 1.6))])


def pane(p, left, bottom, width, height, colour=GLASS, round=4):
    slant = min(width, height) * 0.6
    glint = polygon((left, bottom + height - slant), (left + slant, bottom + height),
                    (left + slant + 12, bottom + height),
                    (left, bottom + height - slant - 12))
    return p.flat(rect(left, bottom, width, height, round), colour,
                  marks=[(glint, light(colour, 0.55)), (rect(left, bottom + height - 5, width, 5), shade(colour))])


def window(p, x, bottom, width=52, height=58, frame=WHITE, shutters=None):
    for side in (-1, 1) if shutters else ():
        panel(p, x + side * (width / 2 + 14) - 8, bottom - 2, 16, height + 4, shutters, 3)
    p.flat(rect(x - width / 2 - 5, bottom - 5, width + 10, height + 10, 6), frame)
    pane(p, x - width / 2, bottom, width, height)
    p.fill(box(x, bottom + height / 2, 4, height) | box(x, bottom + height / 2, width, 4), frame)


def door(p, x, colour, width=60, height=104):
    p.flat(rect(x - width / 2 - 6, 2, width + 12, height + 6, 6), CREAM)
    panel(p, x - width / 2, 4, width, height - 2, colour, 8)
    pane(p, x - width / 2 + 13, height * 0.56, width - 26, height * 0.3, round=8)
    p.flat(circle(x + width / 2 - 11, height * 0.42, 4), GOLD, 1.5)
    panel(p, x - width / 2 - 12, 0, width + 24, 10, STONE, 3, 3)


def sign(p, x, y, width, height, text, colour, lettering=WHITE):
    p.flat(box(x, y, width, height, 10), colour, marks=[(box(x, y - height / 2, width, 10), shade(colour))])
    p.text(text, x, y + 2, height * 0.7, lettering, line=2 if lettering in (WHITE, GOLD, CREAM) else 0,
           spacing=height * 0.08, fit=width - 18)


def awning(p, left, bottom, width, height, colour, stripe=32):
    count = round(width / stripe)
    stripe = width / count
    cloth = union(rect(left, bottom, width, height, 3),
                  *(polygon(*arc(left + (i + 0.5) * stripe, bottom + 1, (stripe / 2, 11), 180, 360))
                    for i in range(count)))
    p.fill(rect(left + 6, bottom - 22, width - 12, 24), GROUND_SHADOW)
    p.flat(cloth, CREAM, marks=[(rect(left + i * stripe, bottom - 12, stripe, height + 12), colour)
                                for i in range(0, count, 2)])
    p.fill(cloth & rect(left, bottom - 12, width, 18), alpha(INK, 0.13))


def post(p, x, bottom, height, colour=IRON, width=9):
    return p.flat(rect(x - width / 2, bottom, width, height, 3), colour,
                  marks=[(rect(x + width / 6, bottom, width, height), shade(colour))])


def wheel(p, x, y, radius=17):
    p.flat(circle(x, y, radius), CHARCOAL).flat(circle(x, y, radius * 0.45), "#D5DAE6", 1.5)


def heap(p, x, y, colour, count=3, radius=9):
    """A pile of round fruit, `count` wide at the bottom."""
    for row in range(count - 1, -1, -1):
        for column in range(count - row):
            at = x + (column - (count - row - 1) / 2) * radius * 1.8, y + row * radius * 1.1
            p.flat(circle(*at, radius), colour, 1.5)
            p.gloss(at[0] - radius * 0.3, at[1] + radius * 0.35, radius * 0.33, opacity=0.6)


def crate(p, left, bottom, size, colour=TIMBER):
    block(p, left, bottom, size, size * 0.72, size * 0.4, colour, round=3)
    face = size * 0.72
    p.flat(rect(left + 7, bottom + 8, size - 14, face - 15), shade(colour, 0.6), 1.5)
    p.line([(left + 10, bottom + 11), (left + size - 10, bottom + face - 10)], light(colour, 0.2), 6)


def carton(p, left, bottom, width, height, colour="#D9AE74"):
    block(p, left, bottom, width, height, width * 0.4, colour, round=3)
    p.fill(rect(left + width / 2 - 5, bottom + height * 0.6, 10, height * 0.4 + width * 0.4), "#F3E2BC")
    p.fill(rect(left + 6, bottom + 10, 14, 8), WHITE)


def joined(plot, thickness, round=0):
    """The shape of one cell of a hedge or wall: a core, with arms that run on into the neighbours it joins."""
    low, high = (plot.width - thickness) / 2, (plot.width + thickness) / 2
    across = (-64 if "W" in plot.joins else low, plot.width + 64 if "E" in plot.joins else high)
    along = (-64 if "S" in plot.joins else low, plot.height + 64 if "N" in plot.joins else high)
    return rect(across[0], low, across[1] - across[0], thickness, round) | rect(low, along[0], thickness,
                                                                                along[1] - along[0], round)
