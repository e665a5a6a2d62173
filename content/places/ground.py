"""The kinds of ground, and how their edges blend."""

import functools
import random

import numpy as np
from PIL import Image

from kit import (INK, WHITE, Picture, alpha, arc, box, circle, ellipse, light, mix, palette, polygon, rect, shade, star,
                 stroke)

from .things import CELL, Terrain, flat

CORNER_SIGNS = ((-1, -1), (1, -1), (-1, 1), (1, 1))  # north-west, north-east, south-west, south-east
FAR = 1000.0


def ground_patch(corners):
    """The ground around the point where four cells meet."""
    lowest, *others = sorted(dict.fromkeys(corners), key=lambda terrain: terrain.rank)
    pixels = _texture(lowest).copy()
    y, x = np.mgrid[:CELL, :CELL] + 0.5 - CELL / 2

    def lay(colour, cover):
        *channels, opacity = palette.rgba(colour) if isinstance(colour, str) else (colour, 1)
        paint = np.array(channels) * 255 if isinstance(colour, str) else colour
        pixels[:] += (paint - pixels) * (cover * opacity)[..., None]

    for terrain in others:
        depth_at = functools.partial(_depth, terrain, _covered(terrain, corners))
        depth = depth_at(x, y)
        lip_colour, lip = terrain.lip or (None, 0)
        shifted = depth_at(x, y - abs(lip))
        if lip > 0:
            lay(alpha(INK, 0.16), _inside(depth_at(x - 3, y - lip - 5)))
            lay(lip_colour, _inside(shifted))
        lay(_texture(terrain), _inside(depth))
        for colour, outer, inner in terrain.edge:
            lay(colour, _inside(depth - outer) * _inside(inner - depth))
        if lip < 0:
            lay(lip_colour, _inside(depth) * _inside(-shifted))
    return Image.fromarray(pixels.round().astype(np.uint8)).convert("RGBA")


def _inside(depth):
    return np.clip(depth + 0.5, 0, 1)


def _covered(terrain, corners):
    """The corners that a terrain covers. It runs on beneath a higher neighbour, so that no gap shows between them."""
    return [own is terrain or own.rank > terrain.rank and terrain in (corners[index ^ 1], corners[index ^ 2])
            for index, own in enumerate(corners)]


def _depth(terrain, covered, x, y):
    """How far each point lies inside the covered corners, rounded off; negative outside."""
    def quadrant(signs):
        dx, dy = terrain.radius - signs[0] * x, terrain.radius - signs[1] * y
        return terrain.radius - np.hypot(np.maximum(dx, 0), np.maximum(dy, 0)) - np.minimum(np.maximum(dx, dy), 0)

    inside = [signs for signs, is_covered in zip(CORNER_SIGNS, covered) if is_covered]
    towards = np.sum(inside, 0) / 2
    if len(inside) == 4:
        depth = np.full(x.shape, FAR)
    elif len(inside) == 3:
        depth = -quadrant(CORNER_SIGNS[covered.index(False)])
    elif len(inside) == 2 and towards.any():
        depth = towards[0] * x + towards[1] * y
    else:
        depth = np.max([quadrant(signs) for signs in inside], 0)
    turn = 2 * np.pi / CELL
    return depth + terrain.wobble * (np.sin(turn * (x + y)) + 0.6 * np.sin(turn * (3 * x - 2 * y)))


@functools.cache
def _texture(terrain):
    picture = Picture(CELL, CELL).fill(rect(0, 0, CELL, CELL), terrain.colour)
    terrain.texture(picture, terrain.colour)
    return np.roll(np.asarray(picture.render(), float)[..., :3], (CELL // 2, CELL // 2), (0, 1))


def scatter(count, seed, margin=10):
    chance = random.Random(seed)
    return [(chance.uniform(margin, CELL - margin), chance.uniform(margin, CELL - margin)) for _ in range(count)]


def tuft(p, x, y, colour, size=1):
    for lean, height in ((-7, 9), (0, 13), (7, 8)):
        p.line([(x + lean * 0.4 * size, y), (x + lean * size, y + height * size)], colour, (3.5 * size, 1.2))


def flower(p, x, y, colour, size=4):
    p.fill(ellipse(x + 1, y - size - 2, size * 1.6, size * 0.6), alpha(INK, 0.12))
    for petal in arc(x, y, size, 18, 378)[:-1:11][:5]:
        p.fill(circle(*petal, size * 0.8), colour)
    p.fill(circle(x, y, size * 0.62), palette.GOLD if colour != palette.YELLOW else palette.ORANGE)


def blades(p, colour):
    for x, y in ((24, 20), (90, 84)):
        tuft(p, x, y, shade(colour, 0.3), 0.8)
    for x, y in ((100, 30), (44, 98), (62, 54)):
        p.fill(ellipse(x, y, 7, 3), light(colour, 0.12))


def grit(p, colour):
    for index, (x, y) in enumerate(scatter(12, 3, 6)):
        p.fill(ellipse(x, y, 2 + index % 3, 1.6 + index % 2), shade(colour, 0.25) if index % 2 else light(colour, 0.1))


def slabs(width, height, stagger=0, contrast=0.3, round=4):
    """Paving, bricks or boards."""
    def texture(p, colour):
        p.fill(rect(0, 0, CELL, CELL), shade(colour, contrast * 1.5))
        for row in range(CELL // height):
            for column in range(-1, CELL // width + 1):
                tone = (column % (CELL // width) * 2 + row * 3 + row // 2) % 4
                face = (colour, light(colour, contrast * 0.35), colour, shade(colour, contrast * 0.35))[tone]
                p.fill(rect(column * width + row % 2 * stagger + 1, row * height + 1, width - 2, height - 2, round),
                       face)
    return texture


def checks(other, size=64):
    def texture(p, colour):
        for row in range(CELL // size):
            for column in range(CELL // size):
                p.fill(rect(column * size, row * size, size, size), (colour, other)[(row + column) % 2])
                p.line([(column * size + size * 0.2, row * size + size * 0.62),
                        (column * size + size * 0.38, row * size + size * 0.8)],
                       alpha(WHITE, 0.2), 3)
    return texture


def pile(p, colour):
    for x in range(16, CELL, 32):
        for y in range(16, CELL, 32):
            p.fill(box(x, y, 9, 9, 2).turned(45), light(colour, 0.1) if (x + y) % 64 else shade(colour, 0.2))


def ripples(p, colour):
    for x, y, reach in ((34, 30, 16), (94, 92, 20)):
        p.line([(x - reach, y + 2), (x - reach / 2, y - 2), (x, y + 2, 0), (x + reach / 2, y - 2), (x + reach, y + 2)],
               light(colour, 0.25), 3)


def furrows(p, colour):
    for y in range(8, CELL, 32):
        p.fill(rect(0, y, CELL, 7), shade(colour, 0.45)).fill(rect(0, y + 17, CELL, 4), light(colour, 0.1))


@flat(variants=8)
def meadow_litter(p, plot):
    (x, y), *others = scatter(3, plot.variant, 0)
    x, y = 18 + x % 28 + 64 * (plot.variant % 2), 14 + y % 24 + 64 * (plot.variant // 2 % 2)
    if plot.variant < 4:
        tuft(p, x, y, "#4F9A58A0", 1.3)
    elif plot.variant < 7:
        for dx, dy in ((-6, 0), (9, 11)):
            flower(p, x + dx, y + dy, plot.pick(WHITE, palette.YELLOW, "#FFD3E0"), 3)
    else:
        pebbles(p, x, y)


def pebbles(p, x, y):
    p.draw(ellipse(x, y, 8, 5.5), "#C9C3BE", line=1.2, ink="#8A8298")
    p.draw(ellipse(x + 12, y - 5, 4, 3), "#C9C3BE", line=1.2, ink="#8A8298")


@flat(variants=4)
def earth_litter(p, plot):
    x, y = plot.pick((30, 30), (92, 36), (36, 94), (94, 92))
    if plot.variant % 2:
        pebbles(p, x, y)
    else:
        for dx, dy in ((-12, -6), (4, 4), (16, -8)):
            p.fill(ellipse(x + dx, y + dy, 7, 3), alpha(INK, 0.09))


@flat(variants=6)
def street_litter(p, plot):
    x, y = plot.pick((32, 32), (96, 32), (32, 96), (96, 96))
    if plot.variant == 0:
        p.flat(ellipse(x, y, 26, 20), alpha(INK, 0.2), ink=alpha(INK, 0.3))
        for dy in (-9, 0, 9):
            p.line([(x - 17 + abs(dy) / 2, y + dy), (x + 17 - abs(dy) / 2, y + dy)], alpha(WHITE, 0.2), 3)
    elif plot.variant < 4:
        p.line([(x - 22, y - 8), (x - 8, y + 2), (x + 2, y - 4), (x + 20, y + 10)], alpha(INK, 0.2), 2, smooth=False)
        p.line([(x + 2, y - 4), (x + 8, y - 16)], alpha(INK, 0.2), 2)
    else:
        p.fill(ellipse(x, y, 22, 11) | ellipse(x + 14, y - 9, 12, 7), alpha(INK, 0.08))


@flat(variants=4)
def paper_litter(p, plot):
    x, y = plot.pick((32, 32), (96, 32), (32, 96), (96, 96))
    sheet = box(x, y, 24, 30, 2).turned(plot.variant * 47 + 20)
    p.flat(sheet, plot.pick("#F6F2EA", "#F8E9B0"), 1.2, alpha(INK, 0.35))
    for dy in (-7, 0, 7):
        p.fill(box(x, y + dy, 14, 2).turned(plot.variant * 47 + 20, (x, y)), alpha(INK, 0.25))


@flat(variants=3)
def shore_litter(p, plot):
    x, y = plot.pick((32, 32), (96, 36), (36, 96))
    if plot.variant == 0:
        p.flat(polygon((x, y - 8), *arc(x, y, 11, 0, 180), round=2), "#FBE3DA", 1.2, "#C9968C")
        for lean in (-6, 0, 6):
            p.line([(x, y - 6), (x + lean, y + 8)], "#E3B1A6", 1.2)
    else:
        for rise in (0, 9):
            p.fill(stroke(arc(x + rise, y - 20 + rise, (24, 20), 50, 130), 2.5), alpha("#B98A4A", 0.25))


@flat(variants=6)
def square_litter(p, plot):
    """Weeds in the joints, blown leaves and lost sweets."""
    x, y = plot.pick((32, 32), (96, 32), (32, 96), (96, 96))
    if plot.variant < 2:
        tuft(p, x, y - 6, "#7FAE6A", 1.2)
    elif plot.variant < 5:
        for dx, dy, turn in ((-12, -8, 20), (10, 2, 110), (-2, 14, 60))[plot.variant % 2:]:
            p.fill(ellipse(x + dx, y + dy, 8, 4.5, turn), plot.pick("#8DB56E", "#D9A05C"))
    else:
        p.flat(ellipse(x, y, 8, 6) | polygon((x, y), (x + 16, y + 6), (x + 16, y - 6)).twinned(x), "#F3C9D6", 1.2,
               alpha(INK, 0.35))


@flat(variants=4)
def deck_litter(p, plot):
    x, y = plot.pick((32, 48), (96, 16), (32, 112), (96, 80))
    if plot.variant:
        p.ring(ellipse(x, y, 9, 4), alpha("#74452F", 0.4))
        p.line([(x - 26, y + 2), (x - 13, y)], alpha("#74452F", 0.3), 2)
    else:
        for radius in (7, 14, 21):
            p.line(arc(x, y - 14, (radius, radius * 0.7), 0, 360), "#EBD9AE", 5)


@flat(variants=4)
def frost_litter(p, plot):
    x, y = plot.pick((32, 32), (96, 32), (32, 96), (96, 96))
    for turn in (0, 60, 120):
        p.fill(box(x, y, 22 + plot.variant * 5, 3, 1.5).turned(turn + plot.variant * 15), alpha(WHITE, 0.7))


@flat(cells=(3, 2))
def mosaic(p, plot):
    """A compass rose in the paving."""
    p.flat(ellipse(192, 128, 170, 116), "#EADFCB", 3, alpha(INK, 0.25))
    p.flat(ellipse(192, 128, 148, 100), "#A9BCCB", 2, alpha(INK, 0.2))
    for radius, turn, colour in ((72, 45, "#EADFCB"), (96, 0, "#E3C283")):
        p.flat(star(192, 128, radius, 26, 4, turn).scaled((1.47, 1), (192, 128)), colour, 1.5, alpha(INK, 0.25))
    p.fill(ellipse(192, 128, 22, 15), "#CF9484")


def lawn(colour):
    return Terrain(colour, blades, 0, litter=meadow_litter, littered=0.4)


def trail(colour, rank=2, litter=earth_litter):
    return Terrain(colour, grit, rank, ((shade(colour, 0.5), -1, 3), (alpha(shade(colour, 0.3), 0.6), 3, 9)), radius=60,
                   wobble=2.5, litter=litter, littered=0.4)


def paving(colour, texture, rank, litter=None):
    """Raised by a kerb."""
    return Terrain(colour, texture, rank, ((light(colour, 0.45), 0, 9), (shade(colour, 0.6), 9, 11),
                                           (shade(colour, 1.3), -1, 1)),
                   (shade(colour, 1.3), 6), radius=26, litter=litter, littered=0.14)


def flooring(colour, texture, rank, trim=None, litter=None):
    return Terrain(colour, texture, rank, ((trim or shade(colour, 0.7), 0, 7), (alpha(INK, 0.35), -1, 1)), radius=14,
                   litter=litter, littered=0.12)


def decking(colour, rank, litter=None):
    return Terrain(colour, slabs(128, 32, 64, 0.5, 2), rank, ((shade(colour, 0.8), 0, 8), (INK, -1, 1)),
                   (shade(colour, 2), 14), radius=8,
                   litter=litter, littered=0.25)


def water(colour, bank, radius=56, wobble=2.5):
    edge = ((mix(colour, "#D8F6EE", 0.35), 0, 24), ("#E8FBFA", 0, 6), (shade(bank, 0.8), -3, 0))
    return Terrain(colour, ripples, 20, edge, (bank, -14), radius, wobble, solid=True)


GRASS = lawn("#94C878")
DEEP_GRASS = lawn("#7FBD7C")
ASPHALT = Terrain("#7C7F98", grit, 1, (("#686A84", -2, 5),), radius=30, litter=street_litter, littered=0.2)
DIRT = trail("#DDBF8E")
GRAVEL = trail("#E3D3B2")
SAND = trail("#F0DDA8", litter=shore_litter)
BALLAST = trail("#ADA3A0")
SOIL = Terrain("#A47A5A", furrows, 3, (("#7F5C48", -1, 5),), radius=20, wobble=1.2)
THICKET = Terrain("#5E9E68", blades, 0.7, radius=60, wobble=4, solid=True)
MEADOW = Terrain("#A6CC7E", blades, 0.5, radius=60, wobble=3.5, litter=meadow_litter, littered=0.3)
TRACK = Terrain("#D08A76", grit, 4, (("#F3E4DA", 0, 5), ("#EBC9BC", 41, 44)), radius=62)
SIDEWALK = paving("#DAD3C6", slabs(64, 64, contrast=0.25), 8, square_litter)
CITY_SIDEWALK = paving("#C3C4D0", slabs(64, 64, contrast=0.25), 8, square_litter)
COBBLES = paving("#D8BFA6", slabs(32, 32, 16, 0.28, 10), 6, square_litter)
BRICKS = paving("#CFA094", slabs(64, 32, 32, 0.28), 6, square_litter)
POND = water("#72C2DA", "#9A7A5C")
LAKE = water("#66B8DA", "#C9A66E")
CANAL = water("#5FA9C6", "#8B8AA0", 14, 0)
PLANKS = decking("#CFA26E", 30, deck_litter)

LINO = Terrain("#BFC6D8", checks("#B7BFD3"), 0, litter=paper_litter, littered=0.05)
BLUE_CARPET = flooring("#7F97C4", pile, 2, litter=paper_litter)
RED_CARPET = flooring("#C4717C", pile, 6, "#E8C272")
GREEN_SCREEN = flooring("#7FC796", pile, 5)
PARQUET = flooring("#D6AE80", slabs(128, 32, 64, 0.3, 1), 3)
KITCHEN_TILES = flooring("#EFE8DA", checks("#CBD9D6", 32), 4)
STAGE_BOARDS = decking("#9C8AC4", 8)
SHOP_TILES = Terrain("#EBE3D2", checks("#E1D8C6"), 0, litter=paper_litter, littered=0.08)
GREEN_TILES = flooring("#BCD9B2", checks("#B0D0A8"), 2, litter=paper_litter)
CONCRETE = flooring("#B0AEB8", slabs(128, 128, contrast=0.3, round=1), 1, "#E6C865", street_litter)
FROST = flooring("#C9E4EE", checks("#BDDBE9"), 5, WHITE, frost_litter)
