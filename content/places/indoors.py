"""The walls and furniture of the TV station and the supermarket."""

from kit import INK, WHITE, alpha, arc, blob, box, circle, ellipse, light, polar, polygon, rect, shade, star, stroke
from kit.palette import (BLUE, CHARCOAL, CREAM, GOLD, GREEN, LIME, MINT, NIGHT, ORANGE, PINK, PURPLE, RED, SKY, STEEL,
                         TOMATO, YELLOW)

from .buildings import clock, loaf
from .parts import GROUND_SHADOW, IRON, LEAF, TIMBER, block, carton, heap, pane, panel, post, sign, wheel
from .things import CELL, Prop, flat, inset, prop, tall

WALL_TOP = "#3B3757"
PACKETS = (TOMATO, GOLD, SKY, MINT, PINK, ORANGE, PURPLE, LIME)
FURNITURE = inset(0, 16, 16)
WALL_GLYPHS = "#WXYZM/"


def wall_face(p, plot, colour, dado):
    p.fill(rect(0, -14, plot.width, 14), GROUND_SHADOW).fill(rect(0, 0, plot.width, CELL), colour)
    p.fill(rect(0, 0, plot.width, 40), dado).fill(rect(0, 40, plot.width, 5), light(dado, 0.5))
    p.fill(rect(0, 0, plot.width, 10), shade(dado, 1.4))
    p.fill(rect(0, 0, plot.width, 2), INK).fill(rect(0, CELL - 14, plot.width, 14), shade(colour, 0.5))


def wall_top(p, plot, bottom):
    """The cut top of a wall, with a pale rim wherever it ends."""
    p.fill(rect(0, bottom, plot.width, CELL - bottom), WALL_TOP)
    rims = {"N": (0, CELL - 10, plot.width, 10), "W": (0, bottom, 10, CELL - bottom),
            "E": (plot.width - 10, bottom, 10, CELL - bottom)}
    for side, rim in rims.items():
        if side not in plot.joins:
            p.fill(rect(*rim), light(WALL_TOP, 0.25))
    for side, x in (("W", 0), ("E", plot.width - 2)):
        if side not in plot.joins:
            p.fill(rect(x, 0, 2, CELL), INK)


def wall(colour, dado, *hangings, cells=1):
    """A wall shows its face to the south, with one of the hangings on it; None leaves it bare."""
    def paint(p, plot):
        if "S" in plot.joins:
            return wall_top(p, plot, 0)
        wall_face(p, plot, colour, dado)
        wall_top(p, plot, CELL - 8)
        if hanging := plot.pick(*hangings):
            hanging(p, plot.width / 2)
    return Prop(paint, (cells, 1), len(hangings), joins=WALL_GLYPHS)


def poster(p, x):
    p.flat(box(x, 78, 48, 56, 2), NIGHT).flat(star(x, 84, 17, round=2), GOLD, 1).fill(box(x, 58, 32, 5), WHITE)


def wall_clock(p, x):
    clock(p, x, 80, 17)


def on_air(p, x):
    p.glow(x, 82, 40, alpha(RED, 0.35))
    sign(p, x, 82, 84, 30, "直播中", RED)


def notice_board(p, x):
    p.flat(box(x, 78, 84, 52, 3), "#C9A070")
    for dx, dy, colour in ((-24, 4, WHITE), (0, -6, YELLOW), (24, 6, PINK)):
        p.flat(box(x + dx, 78 + dy, 18, 22).turned(dx / 3), colour, 1)


def offer(text, colour):
    return lambda p, x: p.flat(star(x, 78, 36, 28, 12), colour).text(text, x, 78, 24)


def monitors(p, x):
    for dx, colour in ((-112, MINT), (112, ORANGE)):
        p.flat(box(x + dx, 74, 96, 66, 5), CHARCOAL)
        p.flat(box(x + dx, 74, 84, 54), colour, 0,
               marks=[(box(x + dx - 35 + 14 * i, 74, 14, 54), c) for i, c in enumerate(PACKETS[:6]) if dx < 0])
    p.flat(box(x, 72, 112, 84, 5), CHARCOAL).fill(box(x, 72, 100, 72), BLUE)
    p.flat(circle(x, 76, 24), SKY, 1.5, marks=[(ellipse(x - 8, 82, 12, 9), LIME), (ellipse(x + 12, 66, 8, 10), LIME)])
    p.text("新闻", x + 112, 74, 30)


def weather_map(p, x):
    p.flat(box(x, 68, 330, 92, 6), SKY)
    p.flat(blob((x - 120, 40), (x - 90, 96), (x, 84), (x + 90, 102), (x + 130, 50), (x + 20, 34)), LIME, 1.5)
    p.flat(star(x - 70, 70, 24, 17, 10), GOLD, 1.5)
    p.flat(circle(x + 50, 76, 15) | circle(x + 70, 80, 18) | circle(x + 88, 74, 13), WHITE, 1.5)
    p.text("26°", x - 6, 60, 28)


def city_view(p, x):
    for dx in (-120, 0, 120):
        pane(p, x + dx - 54, 36, 108, 72)
        for index, height in enumerate((26, 44, 32, 20)):
            p.fill(rect(x + dx - 50 + index * 26, 37, 22, height + (dx + 120) // 40), "#7FAACB")


def curtain(p, x):
    for left in range(int(x) - 192, int(x) + 192, 32):
        p.flat(rect(left, 2, 32, 116, 8), "#C9485C", 1.5, marks=[(rect(left + 20, 0, 12, 120), shade("#C9485C"))])
    for left in range(int(x) - 192, int(x) + 192, 64):
        p.flat(polygon(*arc(left + 32, 118, (32, 26), 180, 360)), GOLD, 1.5)


def mirrors(p, x):
    for dx in (-120, 0, 120):
        p.flat(box(x + dx, 76, 96, 74, 6), CREAM)
        pane(p, x + dx - 34, 48, 68, 52, "#D5ECF5")
        for u, v in ((-41, 52), (-41, 76), (-41, 102), (0, 107), (41, 102), (41, 76), (41, 52)):
            p.flat(circle(x + dx + u, v, 4.5), YELLOW, 1)


def banner(text, colour):
    return lambda p, x: sign(p, x, 78, 300, 56, text, colour)


def screen(p, x, y, colour=SKY):
    post(p, x, y, 14, CHARCOAL).flat(box(x, y + 32, 56, 40, 4), CHARCOAL)
    pane(p, x - 23, y + 17, 46, 30, colour, 2)


@prop(cells=(3, 1), wall=FURNITURE)
def news_desk(p, plot):
    block(p, 14, 16, 356, 60, 38, BLUE, "#F4F4F8", 22)
    p.fill(rect(14, 38, 356, 8), GOLD)
    sign(p, 192, 46, 150, 42, "今日新闻", NIGHT)
    for x in (90, 294):
        p.flat(box(x, 94, 34, 20).turned(8), CREAM, 1.2).line([(x + 34, 90), (x + 30, 116)], INK, 3)
        p.flat(circle(x + 29, 122, 7), CHARCOAL, 1.5)


@prop(cells=(2, 1), variants=2, wall=FURNITURE)
def office_desk(p, plot):
    block(p, 12, 16, 232, 42, 46, "#C9A57C")
    for y in (24, 41):
        p.flat(rect(176, y, 58, 13, 2), light("#C9A57C", 0.2), 1.2)
    screen(p, plot.pick(84, 160), 78, plot.pick(SKY, MINT))
    p.flat(box(plot.pick(84, 160), 68, 48, 10, 2), WHITE, 1.2)
    p.flat(box(plot.pick(196, 52), 82, 32, 24).turned(12), WHITE, 1.2)
    p.flat(rect(plot.pick(142, 92), 72, 15, 18, 4), plot.pick(TOMATO, GOLD), 1.5)


@prop(cells=(2, 1), wall=FURNITURE)
def mixing_desk(p, plot):
    block(p, 6, 16, 244, 34, 56, IRON, "#7A84A6")
    for index, x in enumerate(range(26, 240, 23)):
        p.line([(x, 58), (x, 84)], INK, 2).flat(box(x, 62 + index * 7 % 20, 12, 7, 2), WHITE, 1)
        p.flat(circle(x, 95, 4), PACKETS[index % 8], 1)
    for x, colour in ((64, MINT), (128, PINK), (192, SKY)):
        screen(p, x, 102, colour)


@prop(variants=2, wall=inset(0, 0, 16))
def server_rack(p, plot):
    block(p, 10, 6, 108, 124, 34, "#575C7C")
    for row, y in enumerate(range(18, 122, 21)):
        p.flat(rect(20, y, 88, 15, 2), NIGHT, 0).fill(rect(62, y + 6, 38, 3), STEEL)
        for light_index in range(3):
            p.fill(circle(30 + light_index * 10, y + 7.5, 3),
                   (MINT, GOLD, TOMATO, MINT)[(row + light_index + plot.variant) % 4])


@tall(wall=inset(32, 16, 80))
def studio_light(p, plot):
    p.shadow(66, 26, 36, 11)
    for foot in (36, 92):
        p.flat(stroke([(64, 56), (foot, 24)], 5), IRON)
    post(p, 64, 22, 110, width=6).glow(64, 146, 52, alpha(YELLOW, 0.45))
    p.flat(polygon((30, 112), (98, 112), (88, 146), (98, 180), (30, 180), (40, 146), round=3), CHARCOAL)
    p.flat(circle(64, 146, 21), "#FFF3B8").gloss(57, 153, 7)


@prop(variants=2, wall=inset(32, 16, 48))
def pot_plant(p, plot):
    p.shadow(68, 22, 38, 12)
    for angle in (150, 30, 122, 58, 90):
        p.draw(ellipse(*polar(36, angle, (64, 58)), 32, plot.pick(11, 16), angle), plot.pick(LEAF, "#3F9470"), depth=5)
    p.draw(polygon((46, 18), (82, 18), (90, 58), (38, 58), round=6), plot.pick("#DD8A62", WHITE))


@prop(cells=(2, 1), variants=2, wall=FURNITURE)
def sofa(p, plot):
    colour = plot.pick("#E8917A", "#6FB8A8")
    p.shadow(132, 22, 124, 15).draw(rect(26, 44, 204, 72, 22), shade(colour, 0.4), depth=7)
    for left in (40, 128):
        p.draw(rect(left, 22, 88, 48, 12), colour, depth=12)
    for left in (10, 214):
        p.draw(rect(left, 18, 32, 70, 14), colour, depth=7)
    p.draw(box(76, 82, 38, 34, 8).turned(12), GOLD)


@prop(wall=inset(0, 16, 32))
def audience_seats(p, plot):
    p.shadow(66, 22, 62, 13)
    for left in (6, 68):
        p.draw(rect(left + 2, 44, 50, 56, 16), "#B8506A", depth=6).draw(rect(left, 22, 54, 30, 9), "#D4687E", depth=8)


@prop(variants=2, wall=FURNITURE)
def flight_cases(p, plot):
    for left, bottom, width, height in plot.pick([(10, 16, 108, 44), (26, 72, 68, 30)],
                                                 [(56, 36, 64, 62), (8, 16, 70, 40)]):
        block(p, left, bottom, width, height, 26, "#5A5F80")
        p.ring(rect(left + 5, bottom + 6, width - 10, height - 11, 2), STEEL, 2.5)
        p.flat(box(left + width / 2, bottom + height / 2, 16, 9, 2), STEEL, 1)


@prop(cells=(2, 1), wall=inset(16, 16, 32))
def costume_rail(p, plot):
    p.shadow(132, 22, 116, 13).flat(stroke([(22, 22), (22, 132), (234, 132), (234, 22)], 6, smooth=False), STEEL)
    for index, x in enumerate(range(56, 210, 36)):
        hem = 40 + index % 2 * 20
        p.draw(polygon((x, 128), (x + 24, 112), (x + 16, 96), (x + 22, hem), (x - 22, hem), (x - 16, 96), (x - 24, 112),
                       round=5), PACKETS[index * 3 % 8], depth=5)


@prop(cells=(3, 1), wall=FURNITURE)
def kitchen_counter(p, plot):
    block(p, 8, 16, 368, 50, 48, "#8FCBBE", CREAM)
    for left in range(18, 360, 60):
        p.flat(rect(left, 26, 50, 32, 3), light("#8FCBBE", 0.2), 1.2).fill(circle(left + 42, 44, 2.5), INK)
    p.flat(ellipse(80, 84, 34, 13), CHARCOAL).draw(rect(56, 84, 48, 34, 8), TOMATO)
    p.flat(ellipse(80, 118, 26, 8), light(TOMATO))
    p.flat(box(192, 88, 76, 30, 6), TIMBER, 1.5)
    loaf(p, 192, 94, 26)
    p.flat(ellipse(304, 86, 36, 14), WHITE, 1.5)
    heap(p, 304, 90, LIME)


@prop(wall=inset(16, 16, 32), variants=2)
def round_table(p, plot):
    p.shadow(68, 24, 50, 14)
    post(p, 64, 22, 40, width=12).flat(ellipse(64, 66, 52, 28), shade(CREAM)).flat(ellipse(64, 73, 52, 27),
                                                                                   plot.pick(WHITE, "#FBD9A8"))
    p.flat(ellipse(50, 72, 18, 10), SKY, 1.2).flat(rect(78, 70, 15, 20, 4), TOMATO, 1.5)


@prop(wall=inset(0, 0, 16), variants=2)
def vending_machine(p, plot):
    block(p, 14, 6, 100, 130, 30, plot.pick(TOMATO, BLUE))
    pane(p, 24, 48, 60, 78, "#E4F4FA")
    for index in range(9):
        p.flat(rect(29 + index % 3 * 18, 53 + index // 3 * 24, 12, 17, 3), PACKETS[(index + plot.variant) % 8], 1)
    p.fill(rect(26, 20, 56, 16, 4), INK).flat(rect(92, 84, 14, 30, 2), CREAM, 1.2)


@flat(variants=2)
def cables(p, plot):
    p.line(plot.pick([(0, 64), (30, 68), (60, 96), (80, 70), (56, 44), (96, 52), (128, 64)],
                     [(0, 64), (40, 52), (84, 78), (128, 64)]), "#4A4660B0", 5)


def shelves_of(p, left, width, rows, seed):
    for row, y in enumerate(rows):
        for index, x in enumerate(range(int(left), int(left + width) - 20, 26)):
            colour = PACKETS[(index // 2 + row * 3 + seed) % 8]
            round_goods = (row + seed) % 2
            p.flat(rect(x + 3, y + 4, 20, 24, 8 if round_goods else 2), colour, 1.2,
                   marks=[(box(x + 13, y + 15, 20, 7), light(colour, 0.7))])
        p.flat(rect(left - 4, y - 2, width + 4, 6), WHITE, 1.2)


@prop(variants=3, wall=inset(0, 0, 16))
def gondola(p, plot):
    block(p, 1, 6, 126, 116, 26, "#8E94B0", "#E9EBF3", 2)
    shelves_of(p, 12, 108, (18, 52, 86), plot.variant * 3)


@prop(wall=inset(0, 0, 16), variants=2)
def fridge(p, plot):
    block(p, 2, 6, 124, 134, 28, "#F1F5FA", round=4)
    pane(p, 12, 22, 104, 98, "#BFE6F5")
    for row, y in enumerate((28, 72)):
        for index, x in enumerate(range(20, 104, 23)):
            p.flat(rect(x, y, 17, 28, 5) | rect(x + 5, y + 24, 7, 12, 2),
                   plot.pick(WHITE, PACKETS[(index + row * 2) % 8]), 1.2, marks=[(rect(x, y + 8, 17, 9), BLUE)])
    p.fill(rect(12, 126, 104, 8, 3), SKY)


@prop(cells=(2, 1), wall=FURNITURE, variants=2)
def freezer(p, plot):
    block(p, 8, 16, 240, 40, 62, "#F1F5FA", round=10)
    p.fill(rect(8, 34, 240, 8), SKY)
    pane(p, 20, 64, 216, 46, "#BFE6F5")
    for x in range(52, 220, 50):
        if plot.variant:
            p.flat(ellipse(x, 84, 16, 9) | polygon((x - 12, 84), (x - 24, 93), (x - 24, 75)), "#8FAFD0", 1.2)
        else:
            p.flat(box(x, 76, 4, 14), TIMBER, 1).flat(box(x, 90, 18, 24, 8), PACKETS[x % 7], 1.2)


@prop(cells=(2, 1), variants=3, wall=FURNITURE)
def produce(p, plot):
    block(p, 8, 16, 240, 36, 58, TIMBER, shade(TIMBER, 1.2))
    for x, colour in zip((52, 128, 204), plot.pick((RED, LIME, ORANGE), (YELLOW, PURPLE, GREEN), (ORANGE, PINK, RED))):
        heap(p, x, 68, colour, 4, 9.5)
        p.flat(box(x, 36, 30, 16, 2), CREAM, 1.2)


@prop(cells=(2, 1), wall=FURNITURE)
def checkout(p, plot):
    block(p, 8, 16, 240, 42, 44, "#6FBF8E", "#E9EBF3")
    p.flat(rect(18, 66, 140, 28, 5), CHARCOAL, 1.5)
    carton(p, 50, 74, 30, 20, GOLD)
    block(p, 176, 68, 56, 22, 16, STEEL)
    screen(p, 204, 96, MINT)


@prop(variants=2, wall=inset(16, 16, 48))
def trolley(p, plot):
    p.shadow(66, 22, 52, 11)
    if plot.variant:
        carton(p, 44, 62, 34, 28, GOLD)
        heap(p, 92, 88, RED, 2)
    p.flat(polygon((34, 44), (98, 44), (112, 88), (26, 88), round=4), "#DDE3EEB0")
    for x in range(42, 104, 13):
        p.line([(x, 46), (x + (x - 64) * 0.15, 86)], IRON, 1.5)
    p.line([(12, 102), (24, 98), (36, 32), (100, 32)], IRON, 4, smooth=False).flat(circle(12, 102, 6), TOMATO, 1.5)
    for x in (42, 94):
        wheel(p, x, 24, 7)


@prop(wall=inset(16, 16, 32), variants=2)
def tin_pyramid(p, plot):
    p.shadow(68, 22, 58, 14)
    for row in range(4):
        for column in range(4 - row):
            left = 14 + row * 12.5 + column * 25
            p.flat(rect(left, 20 + row * 26, 24, 26, 4), STEEL, 1.5,
                   marks=[(rect(left, 25 + row * 26, 24, 15), plot.pick(TOMATO, BLUE)),
                          (circle(left + 12, 32 + row * 26, 4), CREAM)])


@prop(variants=2, wall=inset(0, 0, 16))
def cartons(p, plot):
    panel(p, 6, 6, 116, 14, shade(TIMBER, 0.6), 2)
    for left, bottom, width, height in plot.pick([(10, 20, 54, 46), (66, 20, 52, 46), (32, 76, 58, 38)],
                                                 [(10, 20, 66, 66), (78, 20, 42, 34)]):
        carton(p, left, bottom, width, height)


@prop(cells=(2, 1), variants=2, wall=inset(0, 0, 0))
def pallet_rack(p, plot):
    p.fill(rect(10, -6, 250, 150, 6), GROUND_SHADOW)
    for row, y in enumerate((12, 92)):
        for index, left in enumerate((20, 94, 168)):
            if (index + row + plot.variant) % 3:
                carton(p, left, y + 8, 62, 38)
            else:
                for x in (left + 14, left + 46):
                    p.flat(rect(x - 13, y + 8, 26, 40, 8), RED, 1.5, marks=[(box(x, y + 24, 26, 14), CREAM)])
                    p.flat(box(x, y + 50, 22, 8, 2), GOLD, 1.5)
        panel(p, 6, y, 244, 10, ORANGE, 2, 3)
    for x in (8, 248):
        post(p, x, 2, 168, BLUE, 11)


@prop(cells=(2, 1), wall=inset(16, 16, 16))
def forklift(p, plot):
    p.shadow(130, 22, 118, 16).flat(stroke([(62, 70), (70, 146), (134, 146), (150, 70)], 7, smooth=False), CHARCOAL)
    p.draw(rect(82, 72, 22, 40, 6), CHARCOAL).draw(rect(26, 28, 136, 52, 16), GOLD, depth=9)
    post(p, 168, 22, 132, width=12).flat(rect(170, 34, 70, 7), STEEL)
    carton(p, 180, 42, 54, 42)
    for x in (58, 134):
        wheel(p, x, 30, 20)


@prop(variants=2, wall=inset(16, 16, 32))
def ice_blocks(p, plot):
    for left, bottom, size in plot.pick([(56, 40, 58), (12, 16, 64)], [(20, 16, 88)]):
        block(p, left, bottom, size, size * 0.7, size * 0.4, "#A5DAEE", "#E8F8FC", 9)
        p.line([(left + 10, bottom + size * 0.3), (left + 24, bottom + size * 0.55)], WHITE, 4)
    if plot.variant:
        p.flat(ellipse(70, 46, 20, 11) | polygon((54, 46), (38, 58), (38, 34)), "#7FAACB", 1.2, "#5F8AB0")


@flat(variants=2)
def spill(p, plot):
    colour = plot.pick("#F2A0A0", "#FFFFFF")
    p.flat(blob((20, 60), (44, 88), (80, 80), (108, 62), (88, 36), (50, 40)) | circle(106, 30, 7), alpha(colour, 0.85),
           1.2, alpha(INK, 0.2)).gloss(48, 70, 9)
