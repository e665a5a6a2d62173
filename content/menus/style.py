"""The look of every menu: candy-coloured toys on biscuit boards.

Functions that take a picture `p` draw on it and return it; (x, y) is always a centre. The others return a new picture.
"""

import math

from kit import *
from kit.palette import BISCUIT, CREAM, GOLD, MINT, NIGHT, ORANGE, SKY, STEEL, TOMATO, WOOD, YELLOW

from .glyphs import glyph

SCREEN_WIDTH, SCREEN_HEIGHT = 1280, 720
OUTLINE = 3
DUSK = "#34497A"
PARCHMENT = "#F6E0B5"
BROWN_TEXT = "#7A4A2E"
ABOVE_SCREEN = 760

# The remote's key and the keyboard's key for each of the two commands.
KEYS = {"ok": ("OK", "Enter"), "back": ("back", "Esc")}


def vertical(shape, *stops):
    """A gradient from the top of a shape to its bottom."""
    return linear((0, shape.bounds[3]), (0, shape.bounds[1]), *stops)


def drop_shadow(p, shape, distance=6, opacity=0.35):
    return p.blur(shape.moved(0, -distance), distance * 0.7, alpha(INK, opacity))


def plate(p, shape, colour, lip=5, line=OUTLINE, shine=True):
    """A thick glossy sweet. Its side shows for `lip` pixels below the shape."""
    side = shape.moved(0, -lip)
    p.fill(shape | side, INK, line).fill(side, shade(colour, 1.7))
    p.fill(shape, vertical(shape, light(colour, 0.3), colour, shade(colour, 0.35)))
    p.fill(shape - shape.moved(0, -2.5), light(colour, 0.65))
    if shine:
        left, bottom, right, top = shape.bounds
        upper_half = rect(left, (bottom + top) / 2 + 1, right - left, top - bottom)
        p.fill(shape.grown(-4) & upper_half, alpha(WHITE, 0.16))
    return p


def well(p, shape, colour=NIGHT, line=2, depth=4):
    """A hollow that holds a number, a picture or a bar."""
    p.fill(shape.moved(0, -2), alpha(WHITE, 0.35), line).flat(shape, colour, line)
    return p.fill(shape - shape.moved(0, -depth), alpha(INK, 0.25))


def rivet(p, x, y, radius=6, colour=GOLD):
    return p.draw(circle(x, y, radius), colour, line=2).gloss(x - radius * 0.3, y + radius * 0.35, radius * 0.4)


def stitches(p, shape, colour, width=2, dash=8):
    """A dashed line along the edge of a simple shape."""
    def paint(context):
        shape.trace(context)
        context.set_source_rgba(*palette.rgba(colour))
        context.set_line_width(width)
        context.set_dash([dash, dash])
        context.stroke()
    return p.custom(paint, shape.grown(width).bounds)


def panel(p, x, y, width, height, face=CREAM, rim=BISCUIT, border=14, round=34, pattern=True):
    """A stitched cloth in a thick riveted rim. Its side and its shadow reach 16 pixels below the box."""
    outer = box(x, y, width, height, round)
    inner = box(x, y, width - 2 * border, height - 2 * border, max(round - border * 0.8, 6))
    plate(drop_shadow(p, outer.moved(0, -4), 5), outer, rim, lip=7, shine=False)
    well(p, inner, face, depth=5)
    thread = mix(face, rim, 0.6)
    if pattern:
        paw_prints(p, inner, alpha(thread, 0.2))
    stitches(p, box(x, y, width - 2 * border - 18, height - 2 * border - 18, max(round - border - 2, 4)), thread)
    for dx in -1, 1:
        for dy in -1, 1:
            rivet(p, x + dx * (width / 2 - border), y + dy * (height / 2 - border), border * 0.45)
    return p


def card_frame(colour=SKY, width=200, height=200, rim=CREAM):
    """The frame of a card, with a sunburst for its picture to stand on. The window is 20 pixels in from each edge."""
    p = Picture(width, height)
    x, y = width / 2, height / 2 + 3
    window = box(x, y, width - 36, height - 42, 20)
    plate(p, box(x, y, width - 14, height - 20, 30), rim, lip=6, shine=False)
    well(p, window, colour)
    return sunburst(p, window, (x, y), colour)


def focus_frame(width=252, height=252, colour=GOLD):
    """A glowing frame with lamps, about the origin. Its hole is 28 pixels in from each edge of the given size."""
    outer, hole = box(0, 0, width - 30, height - 30, 42), box(0, 0, width - 56, height - 56, 30)
    p = Picture().blur(outer.grown(4) - hole, 5, YELLOW)
    plate(p, outer - hole, colour, lip=2, shine=False)
    reach_x, reach_y = width / 2 - 21.5, height / 2 - 21.5
    lamps = [(x, side * reach_y) for side in (-1, 1) for x in spread(reach_x - 34, 34)]
    lamps += [(side * reach_x, y) for side in (-1, 1) for y in spread(reach_y - 34, 34)]
    for x, y in lamps:
        p.flat(circle(x, y, 3), WHITE, 1, ORANGE)
    for dx in -1, 1:
        for dy in -1, 1:
            p.draw(glyph("star", dx * (reach_x - 7), dy * (reach_y - 7), 24, -dx * 15), CREAM)
    return p


def spread(reach, gap):
    """Places from -reach to reach, about `gap` apart."""
    steps = max(1, round(2 * reach / gap))
    return [reach * (2 * step / steps - 1) for step in range(steps + 1)]


def lettering(p, text, x, y, size, fill=WHITE, fit=None, align="centre", ink=INK):
    """Fat letters with an outline and a side. `fill` is a colour, or a tuple of colours from top to bottom."""
    shape = text_shape(text, x, y, size, align, spacing=size * 0.05)
    if fit and shape.size[0] > fit:
        shape = shape.scaled(fit / shape.size[0], (x, y))
    weight, line = size * 0.012, max(1.8, size * 0.075)
    p.fill(shape.moved(0, -line * 0.7), ink, weight + line).fill(shape, ink, weight + line)
    return p.fill(shape, vertical(shape, *fill) if isinstance(fill, tuple) else fill, weight)


GILDED = (WHITE, YELLOW, ORANGE)


def caption(p, chinese, english, x, y, size=30, fill=WHITE, fit=None, align="centre", on_cream=False):
    """Chinese over a small English line, together about 1.6 `size` high. On cream they are plain brown."""
    small = max(14, size * 0.46)
    upper, lower = y + small * 0.55, y - size * 0.55
    if on_cream:
        p.text(chinese, x, upper, size, BROWN_TEXT, 0.3, BROWN_TEXT, align, 1, fit)
        return p.text(english, x, lower, small, WOOD, 0.2, WOOD, align, 0.6, fit)
    lettering(p, chinese, x, upper, size, fill, fit, align)
    return p.text(english, x, lower - 1, small, CREAM, 2, align=align, spacing=0.8, fit=fit)


def symbol(p, name, x, y, size, colour=WHITE, turn=0):
    """A raised glyph; glyphs.py lists the names."""
    shape = glyph(name, x, y, size, turn)
    line = max(1.6, min(OUTLINE, size * 0.07))
    return p.fill(shape.moved(0, -line * 0.7), INK, line).draw(shape, colour, light=False, line=line, depth=size * 0.07)


def button(p, x, y, width, height, chinese, english, colour=MINT, icon=None):
    plate(p, box(x, y, width, height, height * 0.48), colour)
    p.gloss(x - width / 2 + height * 0.32, y + height * 0.24, height * 0.11)
    room = height * 0.6 if icon else 0
    if icon:
        symbol(p, icon, x - width / 2 + height * 0.58, y, height * 0.48)
    return caption(p, chinese, english, x + room / 2, y, height * 0.44, fit=width - room - height * 0.5)


def icon_button(icon, chinese, english, colour=MINT):
    """A square button of 100 pixels."""
    p = plate(Picture(100, 100), box(50, 53, 92, 87, 24), colour).gloss(18, 84, 6)
    return caption(symbol(p, icon, 50, 72, 34), chinese, english, 50, 32, 21, fit=80)


def key_cap(p, x, y, legend, size=24):
    """A keyboard key. The legend is a word, or one of "left", "right", "up" and "down"."""
    is_arrow = legend in ("left", "right", "up", "down")
    width = size if is_arrow else max(size, text_shape(legend, 0, 0, size * 0.72).size[0] + size * 0.5)
    plate(p, box(x, y, width, size, size * 0.25), "#F4F6FC", size * 0.14, 2, shine=False)
    if is_arrow:
        return p.fill(glyph(legend, x, y, size * 0.5), INK)
    return p.text(legend, x, y + 0.5, size * 0.72, INK, 0.2)


def remote_key(p, x, y, legend, size=30):
    """A round key of the remote. The legend is "OK" or the name of a glyph."""
    plate(p, circle(x, y, size / 2), MINT if legend == "OK" else TOMATO if legend == "back" else DUSK, size * 0.1, 2)
    if legend == "OK":
        return p.text("OK", x - size * 0.02, y, size * 0.58, line=1.5, spacing=0.6)
    return p.flat(glyph(legend, x, y, size * 0.52), WHITE, 1.4)


def key_pair(p, x, y, key, size=30):
    """The remote's key and the keyboard's side by side, about 3 `size` wide. `key` is "ok", "back" or a direction."""
    remote, keyboard = KEYS.get(key, (key, key))
    return key_cap(remote_key(p, x - size * 0.95, y, remote, size), x + size * 0.58, y, keyboard, size * 0.84)


def key_hint(key, chinese, english):
    """The 105 x 50 sign that says what "ok" or "back" does."""
    p = Picture(105, 50)
    p.flat(box(52.5, 25, 101, 46, 16), alpha(NIGHT, 0.92)).ring(box(52.5, 25, 97, 42, 14), alpha(SKY, 0.45), 1.5)
    remote, keyboard = KEYS[key]
    key_cap(remote_key(p, 27, 34, remote, 23), 27, 14, keyboard, 16)
    p.text(chinese, 73, 33, 20, spacing=1, fit=48)
    return p.text(english, 73, 14, 14, GOLD, 0, spacing=0.5, fit=48)


def ribbon(p, x, y, width, height=64, colour=TOMATO, chinese=None, english=""):
    """A banner whose forked tails reach 0.6 `height` beyond each end."""
    end, half, sag = x + width / 2, height / 2, height * 0.22
    tip, fold = end + height * 0.6, end - height * 0.4
    tail = polygon((fold, y + half - sag), (tip, y + half - sag), (tip - height * 0.3, y - sag), (tip, y - half - sag),
                   (fold, y - half - sag), round=3)
    p.draw(tail.twinned(x), shade(colour, 0.8), light=False, line=OUTLINE, depth=5)
    p.flat(polygon((fold, y - half), (end, y - half), (fold, y - half - sag)).twinned(x), shade(colour, 2.6), 2)
    plate(p, box(x, y, width, height, 9), colour, lip=2)
    stitches(p, box(x, y, width - 12, height - 12, 5), alpha(light(colour, 0.7), 0.7), 1.5, 5)
    return caption(p, chinese, english, x, y, height * 0.5, fit=width - 30) if chinese else p


def bar(width, height, colour=MINT):
    """The striped filling of a progress bar."""
    shape = box(width / 2, height / 2, width - 4, height - 4, height / 2)
    p = Picture(width, height).fill(shape, vertical(shape, light(colour, 0.5), colour, shade(colour, 0.6)))
    return stripes(p, shape, alpha(WHITE, 0.25), height * 0.6)


def trough(width, height):
    """What a `bar` of the same size lies in."""
    return Picture(width, height).flat(box(width / 2, height / 2, width - 3, height - 3, height / 2), NIGHT, 1.5)


def rosette(p, x, y, radius, colour=GOLD):
    """A scalloped seal for a number or a word."""
    plate(p, star(x, y, radius, radius * 0.84, 12, round=radius * 0.12), colour, lip=3, line=2, shine=False)
    return p.ring(circle(x, y, radius * 0.68), alpha(WHITE, 0.55), 1.5)


def sticker(picture, rim=4, colour=WHITE):
    """A drawing with a white edge, which lifts it off any ground. Scale the drawing first."""
    edge = picture.silhouette(colour, rim)
    return Picture().place(edge.silhouette(alpha(INK, 0.3)), (1, -3)).place(edge).place(picture)


def sparkles(p, places, colour=WHITE):
    """Twinkles at (x, y, size) places."""
    for x, y, size in places:
        p.fill(glyph("sparkle", x, y, size), colour)
    return p


def rays(x, y, radius, count=12):
    step = 360 / count
    return union(polygon((x, y), polar(radius, step * ray, (x, y)), polar(radius, step * (ray + 0.5), (x, y)))
                 for ray in range(count))


def sunburst(p, area, centre, colour, count=12):
    """Fills a shape with rays that are brightest at the centre."""
    reach = math.hypot(*area.size)
    with p.clip(area):
        p.fill(area, radial(centre, reach * 0.5, light(colour, 0.6), colour, shade(colour, 0.6)))
        p.fill(rays(*centre, reach, count), alpha(WHITE, 0.17))
    return p


def lattice(area, gap):
    """Staggered places that cover a shape."""
    left, bottom, right, top = area.bounds
    return [(left + (column + row % 2 / 2) * gap, bottom + row * gap * 0.8)
            for row in range(int((top - bottom) / gap / 0.8) + 2) for column in range(int((right - left) / gap) + 2)]


def paw_prints(p, area, colour, gap=84):
    prints = [Picture().fill(glyph(name, size=gap * 0.36), colour) for name in ("paw", "fish", "paw")]
    with p.clip(area):
        for index, place in enumerate(lattice(area, gap)):
            p.place(prints[index % len(prints)], place, rotate=index * 47 % 70 - 35)
    return p


def dots(p, area, colour, gap=22, radius=3):
    with p.clip(area):
        for x, y in lattice(area, gap):
            p.fill(circle(x, y, radius), colour)
    return p


def stripes(p, area, colour, width=14):
    left, bottom, right, top = area.bounds
    slant = (top - bottom) * 0.6
    with p.clip(area):
        for index in range(int((right - left + slant) / width / 2) + 1):
            x = left - slant + index * width * 2
            p.fill(polygon((x, bottom), (x + width, bottom), (x + width + slant, top), (x + slant, top)), colour)
    return p


def awning(p, x, y, width, height, colours=(TOMATO, CREAM), count=9):
    """A striped shop blind with a scalloped lower edge."""
    step = width / count
    flaps = [box(x + (index - (count - 1) / 2) * step, y, step, height, step * 0.5) for index in range(count)]
    flaps = [flap | box(flap.centre[0], y + height / 4, step, height / 2) for flap in flaps]
    p.fill(union(flaps).moved(0, -6), alpha(INK, 0.22)).fill(union(flaps), INK, OUTLINE)
    for index, flap in enumerate(flaps):
        colour = colours[index % len(colours)]
        p.fill(flap, vertical(flap, shade(colour, 0.5), light(colour, 0.15), colour))
    return p


def ropes(p, places, top=ABOVE_SCREEN):
    """Twisted cords that rise from rings at the (x, y) places."""
    for x, y in places:
        cord = rect(x - 4, y + 10, 8, top - y - 10)
        p.flat(cord, PARCHMENT)
        for height in range(round(y) + 14, round(top), 11):
            p.line([(x - 3, height), (x + 3, height + 5)], WOOD, 2)
        p.flat(circle(x, y + 4, 12) - circle(x, y + 4, 6.5), STEEL)
    return p


def hang(rig, bone, drop_in, hold, rise_out, height=ABOVE_SCREEN, seconds=0.5):
    """Gives a hanging sign its three animations, by these names, and returns them for more keys to be added.

    It falls from `height` above its place and bounces, hangs still enough to be written on, dips and is pulled away.
    """
    falling, hanging = rig.animation(drop_in, seconds), rig.animation(hold, 2)
    rising = rig.animation(rise_out, seconds * 0.8)
    falling.move(bone, {0: eased((0, height), IN), seconds * 0.55: eased((0, -22), OUT), seconds * 0.8: (0, 9),
                        seconds: (0, 0)})
    falling.rotate(bone, {0: 2.5, seconds * 0.55: -1.4, seconds * 0.8: 0.6, seconds: 0})
    rising.move(bone, {0: (0, 0), seconds * 0.25: eased((0, -20), IN), seconds * 0.8: (0, height)})
    return falling, hanging, rising
