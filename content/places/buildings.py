"""Buildings. Each fills its plot: the front at the bottom, the roof above it."""

from kit import INK, WHITE, alpha, arc, blob, box, circle, ellipse, light, polygon, rect, shade, star, stroke
from kit.palette import BISCUIT, BLUE, CHOCOLATE, CREAM, GOLD, GREEN, MINT, NIGHT, ORANGE, PINK, RED, TOMATO, YELLOW

from .ground import flower
from .nature import foliage
from .parts import (GLASS, GROUND_SHADOW, IRON, LEAF, STONE, TIMBER, awning, block, cast_shadow, door, heap, pane,
                    panel, post, sign, window)
from .things import CELL, inset, prop

SIDE = 10  # between a wall and the edge of its plot


def facade(p, plot, height, colour, boards=0):
    width = plot.width - 2 * SIDE
    cast_shadow(p, SIDE, 0, width, plot.height - 40)
    lines = [(rect(SIDE, y, width, 2), shade(colour, 0.5)) for y in range(32, height, boards)] if boards else []
    p.flat(rect(SIDE, 2, width, height), colour, marks=[*lines, (rect(SIDE, 2, width, 20), shade(colour, 0.9))])


def tiled_roof(p, plot, eaves, colour):
    top = plot.height + 20
    p.fill(rect(SIDE, eaves - 18, plot.width - 2 * SIDE, 20), GROUND_SHADOW)
    roof = polygon((2, eaves), (plot.width - 2, eaves), (plot.width - 30, top), (30, top), round=10)
    p.flat(roof, colour)
    with p.clip(roof):
        for row, y in enumerate(range(eaves + 32, top, 32)):
            for x in range(row % 2 * 16, plot.width + 16, 32):
                p.line(arc(x, y, (16, 12), 180, 360), shade(colour, 0.8), 2.5)
        p.fill(rect(0, eaves, plot.width, 9), shade(colour))
        p.fill(rect(0, top - 20, plot.width, 20), light(colour, 0.25))
        p.fill(polygon((plot.width - 30, eaves), (plot.width, eaves), (plot.width, top), (plot.width - 48, top)),
               alpha(INK, 0.13))


def flat_roof(p, plot, eaves, colour):
    width = plot.width - 2 * SIDE + 8
    p.fill(rect(SIDE, eaves - 10, width - 8, 12), GROUND_SHADOW)
    panel(p, SIDE - 4, eaves, width, plot.height + 12 - eaves, light(colour, 0.4), 5, 10)
    p.flat(rect(SIDE + 10, eaves + 22, width - 28, plot.height - 24 - eaves, 4), "#9A9AB2", 1.5,
           marks=[(rect(0, plot.height - 14, plot.width, 14), shade("#9A9AB2"))])


def gable(p, x, bottom, half, height, wall, roof):
    p.flat(polygon((x - half, bottom), (x + half, bottom), (x, bottom + height)), wall)
    p.flat(stroke([(x - half - 4, bottom + 2), (x, bottom + height + 4), (x + half + 4, bottom + 2)], 14, smooth=False),
           shade(roof, 0.6))


def chimney(p, x, y):
    block(p, x, y, 36, 40, 16, "#CE8A72", round=3)
    p.fill(rect(x + 7, y + 44, 22, 8, 3), INK)


def air_conditioner(p, x, y):
    block(p, x, y, 52, 18, 34, "#C9CEDC")
    p.flat(ellipse(x + 26, y + 35, 16, 11), IRON, 1.5).line([(x + 14, y + 35), (x + 38, y + 35)], "#C9CEDC", 3)


def clock(p, x, y, radius):
    p.flat(circle(x, y, radius + 6), GOLD).flat(circle(x, y, radius), WHITE, 1.5)
    p.line([(x - radius * 0.45, y + radius * 0.25), (x, y), (x + radius * 0.2, y + radius * 0.7)], INK, 3.5,
           smooth=False)


def bays(plot, skip=()):
    """The middle of each cell of the front, but for those given."""
    return [x for x in range(64, plot.width, 128) if all(abs(x - other) > 100 for other in skip)]


def window_box(p, x, y):
    for dx, colour in ((-18, PINK), (0, YELLOW), (18, PINK)):
        p.flat(circle(x + dx, y + 14, 10), LEAF, 1.5)
        flower(p, x + dx, y + 19, colour, 3.5)
    panel(p, x - 32, y - 4, 64, 15, TIMBER, 3)


@prop(cells=(3, 3), variants=4, stretch=True)
def house(p, plot):
    wall, roof, paint = plot.pick(("#FBE9C8", "#DD7A62", BLUE), ("#CFE5EE", "#6F8CC0", TOMATO),
                                  ("#F8D5CC", "#9A76A8", MINT),
                                  ("#F4F0DC", "#5FA592", ORANGE))
    entrance = plot.pick(192, 64 + 12, 192, plot.width - 64 - 12)
    facade(p, plot, 170, wall, 32)
    for x in bays(plot, [entrance]):
        window(p, x + (192 - x) // 16, 64, shutters=None if plot.variant % 2 else roof)
        if plot.variant % 2:
            window_box(p, x + (192 - x) // 16, 46)
    door(p, entrance, paint)
    tiled_roof(p, plot, 160, roof)
    if plot.variant % 2:
        pane(p, 166, 226, 52, 52)
    else:
        gable(p, 192, 160, 84, 84, wall, roof)
        p.flat(circle(192, 192, 18), WHITE).flat(circle(192, 192, 12), GLASS, 1.5)
    chimney(p, plot.pick(270, 78), plot.height - 58)


def shop_front(p, plot, colour, text, goods):
    door(p, plot.width - 76, colour)
    p.flat(rect(28, 30, plot.width - 160, 92, 6), WHITE)
    pane(p, 34, 36, plot.width - 172, 80)
    for index, x in enumerate(range(64, plot.width - 150, 64)):
        goods(p, x + 10, 40, index)
    awning(p, 0, 130, plot.width, 40, colour)
    sign(p, plot.width / 2, 204, 216, 52, text, shade(colour, 0.6))


def _bouquets(p, x, y, index):
    for dx, dy in ((-11, 32), (11, 32), (0, 44)):
        flower(p, x + dx, y + dy, (PINK, YELLOW, RED)[index % 3], 6)
    p.flat(polygon((x - 10, y), (x + 10, y), (x + 15, y + 24), (x - 15, y + 24), round=3), ORANGE, 1.5)


def _books(p, x, y, index):
    for book, colour in enumerate((RED, BLUE, GOLD, GREEN)):
        p.flat(rect(x - 24 + book * 12, y, 11, 34 + (book + index) % 3 * 6, 2), colour, 1.5)


def _fruit(p, x, y, index):
    heap(p, x, y + 10, (RED, ORANGE, "#A8DC4E")[index % 3])


def _cups(p, x, y, index):
    p.ring(circle(x + 17, y + 17, 6), INK, 3).flat(rect(x - 16, y + 2, 32, 30, 9), (WHITE, PINK, GOLD)[index % 3], 1.5)
    p.line([(x, y + 38), (x - 4, y + 45), (x + 2, y + 53)], WHITE, 3)


def _loaves(p, x, y, index):
    loaf(p, x, y + 14, 25)


def loaf(p, x, y, size):
    p.draw(ellipse(x, y, size, size * 0.48), BISCUIT)
    for u in (-0.45, 0, 0.45):
        p.line([(x + (u - 0.08) * size, y - size * 0.05), (x + (u + 0.1) * size, y + size * 0.28)], CREAM, size * 0.11)


@prop(cells=(3, 3), variants=3, stretch=True)
def shop(p, plot):
    colour, text, goods = plot.pick(("#EE86A4", "花 店", _bouquets), ("#5F95D6", "书 店", _books),
                                    ("#62B572", "水果铺", _fruit))
    facade(p, plot, 236, "#F6E6CC")
    tiled_roof(p, plot, 224, "#B98672")
    shop_front(p, plot, colour, text, goods)


@prop(cells=(4, 3))
def bakery(p, plot):
    facade(p, plot, 236, "#FFEBC0")
    tiled_roof(p, plot, 224, "#DD7A62")
    shop_front(p, plot, TOMATO, "特夫面包房", _loaves)
    chimney(p, 410, 326)
    loaf(p, 256, 284, 96)


@prop(cells=(2, 2), variants=2)
def garage(p, plot):
    wall, roof = plot.pick(("#E9DDCB", "#8792B4"), ("#C99A6B", "#7F9C72"))
    facade(p, plot, 136, wall, 16)
    p.flat(rect(42, 3, 172, 100, 5), plot.pick("#F4F4F0", "#A9744E"),
           marks=[(rect(42, y, 172, 2), alpha(INK, 0.3)) for y in range(22, 100, 20)])
    p.flat(box(128, 32, 26, 6, 3), IRON, 1.5)
    tiled_roof(p, plot, 128, roof)


def hall(p, plot, wall, roof, text):
    """A public building with a clock over its porch."""
    middle = plot.width / 2
    facade(p, plot, 232, wall, 32)
    for x in bays(plot, [middle]):
        window(p, x, 44, 64, 56)
        window(p, x, 136, 64, 56)
    tiled_roof(p, plot, 224, roof)
    panel(p, middle - 92, 2, 184, 300, light(wall, 0.45), depth=20)
    gable(p, middle, 300, 100, 76, light(wall, 0.45), roof)
    clock(p, middle, 276, 38)
    for side in (-1, 1):
        door(p, middle + side * 33, CHOCOLATE, 54, 116)
    sign(p, middle, 170, 164, 46, text, NIGHT, GOLD)


@prop(cells=(7, 3))
def school(p, plot):
    hall(p, plot, "#EDB08E", "#6F8CC0", "小镇学校")


@prop(cells=(5, 3))
def town_hall(p, plot):
    hall(p, plot, "#E6E0D4", "#5FA592", "镇公所")


@prop(cells=(4, 3))
def barn(p, plot):
    red = "#CF6A5C"
    facade(p, plot, 200, red, 16)
    tiled_roof(p, plot, 192, "#8C8AA6")
    front = [(116, 2), (116, 200), (166, 290), (256, 334), (346, 290), (396, 200), (396, 2)]
    p.flat(polygon(*front), red, marks=[(rect(x, 0, 2, 340), shade(red, 0.6)) for x in range(128, 396, 32)])
    p.flat(stroke(front[1:-1], 14, smooth=False), CREAM)
    for left in (172, 256):
        p.flat(rect(left, 4, 84, 140), CREAM).flat(rect(left + 9, 13, 66, 122), shade(red, 0.7), 1.5)
        p.line([(left + 12, 16), (left + 72, 132)], CREAM, 7).line([(left + 72, 16), (left + 12, 132)], CREAM, 7)
    p.flat(circle(256, 232, 32), CREAM)
    p.flat(circle(256, 232, 24), NIGHT, marks=[(ellipse(256, 210, 28, 18), "#EBC965")])


@prop(cells=(3, 4), variants=3, stretch=True)
def office(p, plot):
    wall, glass = plot.pick(("#9FB4D4", "#CDEBF5"), ("#D9A48E", "#FBEBB4"), ("#C8C2D8", "#8CC6DE"))
    eaves = plot.height - 128
    facade(p, plot, eaves, wall)
    for y in range(128, eaves - 32, 64):
        for x in range(64, plot.width - 32, 64):
            pane(p, x - 23, y + 12, 46, 42, glass)
    panel(p, SIDE - 4, 112, plot.width - 2 * SIDE + 8, 14, light(wall), 3)
    for x in bays(plot, [192]):
        pane(p, x - 32, 36, 76 - 12, 60, glass)
    for left in (144, 192):
        pane(p, left, 4, 48, 96)
    flat_roof(p, plot, eaves, wall)
    air_conditioner(p, plot.pick(70, 262, 134), eaves + 46)


@prop(cells=(3, 3), variants=3, stretch=True)
def city_shop(p, plot):
    colour, text, goods = plot.pick(("#B27A5C", "咖啡馆", _cups), ("#E2675E", "便利店", _fruit), ("#7E78CC", "漫画屋", _books))
    facade(p, plot, 256, "#DCD6DE")
    flat_roof(p, plot, 256, "#C8C2D8")
    shop_front(p, plot, colour, text, goods)
    air_conditioner(p, 262, 302)


@prop(cells=(3, 3), variants=4, filler=True, on=",")
def tenement(p, plot):
    """The city that lies behind the streets: whatever room is left is built on."""
    wall, roof = plot.pick(("#B9A0A0", "#8E8CA6"), ("#A3AEC4", "#9C94A4"), ("#C4B59C", "#8894A8"),
                           ("#A8B8B0", "#A09AA8"))
    eaves = 64 if plot.height == CELL else 128
    p.fill(rect(0, 0, plot.width, plot.height), shade(roof, 2.4))
    panel(p, 5, 3, plot.width - 10, eaves, wall, 2, 10)
    for y in range(18, eaves, 64):
        for x in range(32, plot.width, 64):
            pane(p, x - 16, y, 32, 32, "#E9DFB0" if (x // 64 + y // 64 + plot.variant) % 4 == 0 else "#9CC0D6")
    panel(p, 2, eaves, plot.width - 4, plot.height - eaves - 2, light(wall, 0.3), 3, 7)
    p.flat(rect(13, eaves + 14, plot.width - 26, plot.height - eaves - 26, 3), roof, 1.5,
           marks=[(rect(0, plot.height - 22, plot.width, 12), shade(roof))])
    if plot.height > CELL and plot.width > CELL:
        plot.pick(water_tank, skylight, roof_garden, skylight)(p, 70, plot.height - 100)
        air_conditioner(p, plot.width - 122, plot.height - 100)


def water_tank(p, x, y):
    p.shadow(x + 30, y + 4, 30, 10)
    p.draw(rect(x, y, 50, 52, 10), "#C9A57C", marks=[(rect(x, y + h, 50, 3), IRON) for h in (12, 30)])
    p.draw(polygon((x - 4, y + 48), (x + 54, y + 48), (x + 25, y + 70), round=5), IRON)


def skylight(p, x, y):
    block(p, x, y, 54, 8, 54, STONE)
    pane(p, x + 6, y + 14, 42, 42, "#9CC0D6")


def roof_garden(p, x, y):
    block(p, x, y, 52, 16, 20, TIMBER)
    foliage(p, x + 26, y + 42, 28, 22, LEAF)


def glass_front(p, plot, height):
    for left in range(64, plot.width - 64, 64):
        pane(p, left + 2, 24, 60, height - 24)
    for left in (plot.width / 2 - 64, plot.width / 2):
        pane(p, left, 4, 64, height - 4, "#CDEBF5").flat(box(plot.width / 2 + (10 if left == plot.width / 2 else -10),
                                                             56, 5, 30, 2), IRON, 1)


@prop(cells=(7, 4))
def television_centre(p, plot):
    facade(p, plot, 320, "#E4E6F2")
    glass_front(p, plot, 120)
    for x in range(64, plot.width - 32, 64):
        pane(p, x - 26, 232, 52, 50, "#8CC6DE")
    panel(p, SIDE - 4, 132, plot.width - 2 * SIDE + 8, 72, BLUE, 3, 10)
    sign(p, 448, 172, 360, 84, "城市电视台", NIGHT, GOLD)
    flat_roof(p, plot, 320, "#C8C2D8")
    post(p, 150, 366, 50, width=16)
    p.draw(ellipse(150, 440, 66, 48, -25), WHITE).line([(150, 440), (184, 484)], INK, 4)
    p.flat(circle(186, 487, 8), TOMATO)
    p.flat(polygon((710, 364), (790, 364), (750, 540), round=4), TOMATO,
           marks=[(rect(700, y, 100, 24), WHITE) for y in (394, 446)])
    for radius in (22, 38):
        p.line(arc(750, 536, radius, 30, 150), GOLD, 5)


@prop(cells=(8, 3))
def supermarket(p, plot):
    facade(p, plot, 256, "#F7EED8")
    glass_front(p, plot, 124)
    awning(p, 0, 136, plot.width, 40, GREEN)
    flat_roof(p, plot, 256, "#BFD9B4")
    sign(p, 512, 238, 420, 92, "好多多超级市场", TOMATO)
    for x in (134, 838):
        air_conditioner(p, x, 302)
    heap(p, 244, 204, ORANGE, 2, 19)
    heap(p, 780, 204, RED, 2, 19)


@prop(cells=(4, 3), variants=2, stretch=True)
def warehouse(p, plot):
    wall = plot.pick("#C58F78", "#8FAAB0")
    facade(p, plot, 200, wall, 16)
    for x in range(128, plot.width - 64, 256):
        p.flat(rect(x - 80, 3, 160, 136, 3), "#C9CEDC",
               marks=[(rect(x - 80, y, 160, 3), alpha(INK, 0.2)) for y in range(28, 136, 16)]
               + [(rect(x - 80, 3, 160, 14), GOLD)])
        p.text(str(x // 256 + 1 + plot.variant * 2), x, 164, 34)
    p.fill(rect(SIDE, 176, plot.width - 2 * SIDE, 18), GROUND_SHADOW)
    p.flat(rect(2, 192, plot.width - 4, plot.height - 176, 6), "#8E94B0",
           marks=[(rect(x, 192, 10, plot.height), "#7E84A2") for x in range(11, plot.width, 32)]
           + [(rect(0, 192, plot.width, 8), IRON)])


@prop(cells=(2, 2), variants=3)
def cabin(p, plot):
    wall, roof = plot.pick(("#C99A6B", "#D9B765"), ("#8DB9CE", "#D9786A"), ("#E8DCC4", "#6F8CC0"))
    facade(p, plot, 136, wall, 16)
    door(p, 80, shade(roof, 0.5), 54, 96)
    p.flat(circle(180, 72, 26), WHITE, marks=[(box(180, 72, 60, 14), TOMATO), (box(180, 72, 14, 60), TOMATO)])
    p.flat(circle(180, 72, 14), GLASS)
    tiled_roof(p, plot, 128, roof)


@prop(cells=(2, 2), wall=inset(32, 16, 64))
def lighthouse(p, plot):
    p.shadow(140, 40, 116, 36).draw(ellipse(128, 56, 100, 42), STONE)
    tower = blob((52, 60, 0), (128, 38), (204, 60, 0), (176, 300, 0), (80, 300, 0))
    p.draw(tower, WHITE, depth=22, light=False, marks=[(rect(0, y, 256, 50), TOMATO) for y in (120, 220)])
    p.flat(rect(106, 42, 44, 66, 16), NIGHT)
    p.glow(128, 336, 62, alpha(YELLOW, 0.7))
    pane(p, 92, 306, 72, 54, "#FFEFA0")
    panel(p, 66, 292, 124, 16, IRON)
    p.draw(polygon((76, 358), (180, 358), (128, 404), round=8), TOMATO)


def pointed_canopy(p, x, eaves, half, height, colour):
    cone = blob((x - half, eaves, 0), (x, eaves - 20), (x + half, eaves, 0), (x + half * 0.4, eaves + height * 0.45),
                (x, eaves + height, 0), (x - half * 0.4, eaves + height * 0.45))
    gores = [(polygon((x, eaves + height), (x + u * half, eaves - 22), (x + (u + 0.3) * half, eaves - 22)), colour)
             for u in (-1.05, -0.45, 0.15, 0.75)]
    p.draw(cone, CREAM, light=False, depth=12, marks=gores)
    p.line([(x, eaves + height), (x, eaves + height + 30)], INK, 3)
    p.flat(polygon((x, eaves + height + 32), (x + 30, eaves + height + 22), (x, eaves + height + 12)), GOLD)


@prop(cells=(3, 2), wall=inset(16, 16, 32))
def carousel(p, plot):
    p.shadow(200, 56, 190, 56).flat(ellipse(192, 60, 172, 50), shade(BLUE, 0.5))
    p.flat(ellipse(192, 74, 172, 48), "#F6DDA8")
    p.draw(rect(158, 74, 68, 130, 10), PINK)
    for x, y, colour in ((70, 62, WHITE), (192, 38, "#BFE6F5"), (314, 62, YELLOW)):
        post(p, x, y, 150, GOLD, 6)
        for leg in (-20, 16):
            p.flat(stroke([(x + leg, y + 44), (x + leg * 1.4, y + 20)], 8), colour)
        p.draw(ellipse(x, y + 52, 30, 16) | stroke([(x + 20, y + 56), (x + 28, y + 82), (x + 44, y + 74)], 17), colour)
        p.flat(box(x - 2, y + 60, 20, 14, 4), TOMATO, 1.5).fill(circle(x + 32, y + 82, 2), INK)
    pointed_canopy(p, 192, 196, 184, 110, "#E8748C")


@prop(cells=(3, 2), wall=inset(16, 0, 32))
def big_top(p, plot):
    p.shadow(200, 30, 190, 36)
    p.draw(blob((20, 20, 0), (192, 2), (364, 20, 0), (348, 160, 0), (36, 160, 0)), CREAM, light=False, depth=14,
           marks=[(rect(x, 0, 38, 170), BLUE) for x in range(20, 360, 76)])
    p.flat(blob((140, 4, 0), (244, 4, 0), (208, 60), (192, 124, 0), (176, 60)), NIGHT)
    pointed_canopy(p, 192, 152, 182, 140, TOMATO)
    p.draw(star(192, 150, 26, round=4), GOLD)


@prop(cells=(3, 2), wall=inset(48, 16, 48))
def pavilion(p, plot):
    p.shadow(200, 44, 170, 40)
    block(p, 52, 18, 280, 20, 110, STONE)
    for x, bottom in ((130, 120), (254, 120), (78, 44), (306, 44)):
        post(p, x, bottom, 190 - bottom, "#D2584E", 18)
    p.draw(ellipse(192, 84, 36, 18), light(STONE))
    roof = blob((14, 208, 0), (80, 172), (192, 164), (304, 172), (370, 208, 0), (270, 226), (192, 296, 0), (114, 226))
    p.draw(roof, "#58A394", depth=14)
    for u in (-120, -60, 0, 60, 120):
        p.line([(192 + u * 0.1, 276), (192 + u * 0.5, 216), (192 + u, 176)], shade("#58A394", 1.2), 3)
    p.draw(circle(192, 300, 12), GOLD)


@prop(cells=(4, 3), wall=inset(32, 32, 64))
def burger_saucer(p, plot):
    p.shadow(264, 70, 240, 56)
    for x, foot in ((130, 70), (382, 442), (256, 256)):
        p.flat(stroke([(x, 140), (foot, 44)], 18), IRON).draw(ellipse(foot, 42, 34, 13), STONE)
    p.draw(rect(66, 104, 380, 66, 32), "#E9A955").draw(rect(48, 150, 416, 44, 22), CHOCOLATE)
    p.draw(ellipse(256, 198, 244, 32), "#AEB8D2", depth=10)
    for x in range(76, 450, 60):
        p.flat(circle(x, 188 + abs(x - 256) * 0.05, 9), "#FF6FA8", 1.5)
    p.flat(polygon((110, 222), (402, 222), (330, 196), (256, 214), (180, 194), round=6), YELLOW)
    foliage(p, 256, 232, 206, 22, "#7CCB58", lobes=18)
    p.draw(blob((66, 240, 0), (110, 330), (256, 376), (402, 330), (446, 240, 0), (256, 226)), "#EFB35C", depth=22)
    for x, y in ((150, 316), (210, 346), (310, 342), (366, 306), (116, 274), (396, 268)):
        p.fill(ellipse(x, y, 9, 5, x), CREAM)
    p.flat(rect(186, 258, 140, 48, 24), "#7A3FA8").gloss(214, 292, 12)
