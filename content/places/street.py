"""Vehicles, fences, road markings and everything else that people leave outdoors."""

from cast import portraits
from kit import INK, WHITE, Picture, alpha, arc, blob, box, circle, ellipse, light, polygon, rect, shade, star, stroke
from kit.palette import (BLUE, CHARCOAL, CREAM, GOLD, GREEN, LIME, MINT, NIGHT, ORANGE, PINK, PURPLE, RED, SKY, TOMATO,
                         YELLOW)

from .nature import foliage
from .parts import (GLASS, GROUND_SHADOW, IRON, LEAF, STONE, TIMBER, awning, block, cast_shadow, crate, heap, pane,
                    panel, post, sign, wheel)
from .things import CELL, Prop, flat, inset, prop, tall

PAINT = "#EDEBE4D0"
POLE = inset(48, 16, 80)


def marking(*bars, colour=PAINT, on="="):
    def paint(p, plot):
        for bar in bars:
            p.fill(rect(*bar), colour)
    return Prop(paint, wall=None, on=on)


LANE_EAST = marking((32, 60, 64, 8), colour="#F0D98AD0")
LANE_NORTH = marking((60, 32, 8, 64), colour="#F0D98AD0")
ZEBRA_NORTH = marking((8, 16, 112, 32), (8, 80, 112, 32))
ZEBRA_EAST = marking((16, 8, 32, 112), (80, 8, 32, 112))
PARKING_BAY = marking((0, 0, 3, 128), (125, 0, 3, 128))


@flat(on=":")
def rails(p, plot):
    for x in range(8, CELL, 32):
        p.flat(rect(x, 22, 16, 84, 2), "#8F705C", 1.5, alpha(INK, 0.5))
    for y in (36, 84):
        p.fill(rect(0, y - 3, CELL, 11), IRON).fill(rect(0, y + 3, CELL, 4), "#D5DAE6")


@flat(cells=(1, 2))
def hopscotch(p, plot):
    for number, (x, y) in enumerate(((64, 40), (64, 84), (42, 128), (86, 128), (64, 172), (64, 216)), 1):
        p.ring(box(x, y, 38, 38, 4), alpha(WHITE, 0.8), 3)
        p.text(str(number), x, y, 26, (PINK, SKY, GOLD)[number % 3], line=0)


def _fence_arms(plot):
    """The sides that a fence runs to: those it joins, and at the end of a straight run the far side too."""
    return {"": "EW", "E": "EW", "W": "EW", "N": "NS", "S": "NS"}.get(plot.joins, plot.joins)


def _fence_walls(plot):
    arms = {"N": (48, 32, 32, 96), "S": (48, 0, 32, 96), "E": (48, 32, 80, 48), "W": (0, 32, 80, 48)}
    return [arms[side] for side in _fence_arms(plot)]


def fence(upright, rail, spacing, on=None):
    """A fence that turns corners. `upright(p, x, y)` draws one of its posts."""
    def paint(p, plot):
        arms = _fence_arms(plot)
        left, right = 0 if "W" in arms else 64, CELL if "E" in arms else 64
        if "N" in arms:
            north_run(p, 128, 48)
        if left < right:
            p.fill(rect(left, 26, right - left, 14), GROUND_SHADOW)
            for y in (48, 78):
                p.fill(rect(left, y - 2, right - left, 12), INK).fill(rect(left, y, right - left, 8), rail)
        for x in range(spacing // 2, CELL, spacing):
            if left <= x <= right:
                upright(p, x, 34)
        if arms != "EW":
            upright(p, 64, 32)
        if "S" in arms:
            north_run(p, 32, 0)

    def north_run(p, start, end):
        p.fill(rect(68, end, 14, start - end), GROUND_SHADOW)
        for y in range(start - 32, end - 1, -32):
            p.flat(rect(61, y + 24, 6, 40), rail)
            upright(p, 64, y)

    return Prop(paint, wall=_fence_walls, joins="+", on=on)


def _picket(p, x, y):
    p.flat(polygon((x - 9, y), (x + 9, y), (x + 9, y + 58), (x, y + 70), (x - 9, y + 58), round=3), "#FBF6EA",
           marks=[(rect(x + 4, y, 6, 70), "#DDD3D8")])


def _railing(p, x, y):
    post(p, x, y, 64, IRON, 6).flat(circle(x, y + 68, 5), GOLD, 1.5)


def _stake(p, x, y):
    post(p, x, y, 66, TIMBER, 16).flat(ellipse(x, y + 64, 8, 4), light(TIMBER), 1.5)


PICKET_FENCE = fence(_picket, "#DDD3D8", 32, on=".")
RAILINGS = fence(_railing, IRON, 32)
RANCH_FENCE = fence(_stake, shade(TIMBER, 0.4), 64)


@prop(cells=(2, 1), variants=4, wall=inset(16, 16, 16))
def car(p, plot):
    colour = plot.pick("#E9705F", "#6FA8E0", "#F5CB55", "#79C7A6")
    side = Picture().shadow(132, 22, 124, 20)
    side.draw(polygon((52, 70), (78, 134), (166, 134), (204, 70), round=24), light(colour, 0.12), depth=8)
    side.flat(polygon((72, 80), (86, 112), (120, 112), (120, 80), round=5), GLASS)
    side.flat(polygon((130, 80), (130, 112), (162, 112), (184, 80), round=5), GLASS)
    side.draw(rect(16, 26, 224, 56, 24), colour, depth=10).line([(125, 36), (125, 78)], shade(colour, 1.5), 2)
    side.flat(ellipse(230, 62, 7, 9), CREAM, 1.5).flat(ellipse(22, 62, 5, 8), RED, 1.5)
    side.flat(box(140, 68, 14, 4, 2), WHITE, 1)
    if plot.variant == 2:
        side.flat(rect(104, 130, 38, 14, 4), WHITE, marks=[(box(123, 137, 22, 4), CHARCOAL)])
    for x in (68, 188):
        wheel(side, x, 30, 20)
    p.place(side, scale=(-1 if plot.variant % 2 else 1, 1), about=(128, 0))


@prop(cells=(4, 1), variants=2, wall=inset(16, 16, 0))
def bus(p, plot):
    colour = plot.pick("#F3C04E", "#63B7A4")
    block(p, 18, 26, 476, 112, 44, colour, round=20)
    p.fill(rect(18, 56, 476, 10), shade(colour, 1.4))
    for x in range(70, 400, 64):
        pane(p, x - 28, 80, 52, 44)
    pane(p, 426, 36, 46, 88).flat(ellipse(489, 52, 6, 9), CREAM, 1.5)
    for x in (104, 360):
        wheel(p, x, 32, 23)


def corrugated(p, left, bottom, width, colour):
    block(p, left, bottom, width, 92, 52, colour, round=4)
    for x in range(32, int(left + width) - 16, 32):
        p.fill(rect(x - 3, bottom + 12, 6, 72, 3), shade(colour, 0.8))


@prop(cells=(3, 1), variants=3)
def container(p, plot):
    corrugated(p, 6, 4, 372, plot.pick("#D9785F", "#5F94C4", "#6FB08A"))


@prop(cells=(3, 1), variants=2, on=":")
def wagon(p, plot):
    track = Picture()
    rails.paint(track, plot)
    for x in range(0, plot.width, CELL):
        p.place(track, (x, 0))
    p.flat(rect(-6, 44, 396, 10), IRON)
    corrugated(p, 12, 44, 360, plot.pick("#B07A62", "#7F8FB8"))
    for x in (60, 108, 276, 324):
        wheel(p, x, 40, 19)


@prop(wall=inset(0, 16, 16))
def barrier(p, plot):
    p.shadow(66, 22, 62, 14)
    for x in (24, 104):
        post(p, x, 20, 84, "#D5DAE6", 10)
    for y in (40, 74):
        p.flat(rect(4, y, 120, 22, 4), WHITE, marks=[(polygon((x, y), (x + 16, y), (x + 30, y + 22), (x + 14, y + 22)),
                                                      TOMATO) for x in range(-8, 128, 32)])
    p.flat(circle(24, 110, 8), GOLD)


@prop(wall=inset(16, 16, 48))
def cones(p, plot):
    for x, y in ((84, 48), (40, 22)):
        p.shadow(x + 4, y, 30, 9).flat(rect(x - 23, y - 4, 46, 10, 4), shade(ORANGE))
        p.draw(polygon((x - 17, y + 3), (x + 17, y + 3), (x + 4, y + 56), (x - 4, y + 56), round=4), ORANGE,
               marks=[(rect(x - 20, y + 22, 40, 13), WHITE)])


@prop(variants=2, wall=inset(0, 16, 16))
def crates(p, plot):
    if plot.variant:
        crate(p, 60, 40, 60)
        crate(p, 8, 16, 68, light(TIMBER, 0.15))
    else:
        for x, y, colour in ((88, 40, "#6F9CC8"), (38, 16, "#CF7A62")):
            p.shadow(x + 4, y + 4, 38, 13)
            p.draw(rect(x - 28, y, 56, 72, 12), colour,
                   marks=[(rect(x - 30, y + h, 60, 4), shade(colour, 1.4)) for h in (18, 42)])
            p.flat(ellipse(x, y + 68, 27, 11), light(colour))


@prop(cells=(2, 1), wall=inset(16, 16, 16))
def pipes(p, plot):
    p.shadow(134, 24, 124, 18)
    for x, y in ((40, 62), (22, 18)):
        p.draw(rect(x, y, 196, 52, 16), "#B9BCCB", depth=10).flat(ellipse(x + 186, y + 26, 17, 27), "#D5DAE6")
        p.flat(ellipse(x + 187, y + 26, 9, 17), CHARCOAL, 0)


@tall(wall=POLE)
def lamp(p, plot):
    p.shadow(68, 28, 26, 9)
    post(p, 64, 28, 140).draw(rect(52, 24, 24, 26, 6), IRON).glow(64, 182, 40, alpha(YELLOW, 0.45))
    p.flat(polygon((54, 164), (74, 164), (81, 196), (47, 196), round=4), "#FFF0B0")
    p.draw(polygon((42, 195), (86, 195), (64, 214), round=4), IRON)


@tall(wall=POLE)
def traffic_light(p, plot):
    p.shadow(68, 28, 26, 9)
    post(p, 64, 28, 110).draw(rect(53, 24, 22, 18, 5), IRON).draw(rect(47, 126, 34, 84, 10), CHARCOAL)
    for y, colour in ((194, RED), (168, shade(GOLD, 2)), (142, shade(MINT, 2))):
        p.flat(circle(64, y, 9), colour, 1.5)


@prop(wall=inset(0, 32, 32))
def bench(p, plot):
    p.shadow(66, 34, 62, 13)
    for x in (20, 108):
        post(p, x, 30, 70, IRON, 8)
    for y in (86, 70):
        panel(p, 8, y, 112, 12, TIMBER, 4, 3)
    panel(p, 4, 44, 120, 20, light(TIMBER, 0.2), 5)


@prop(variants=2, wall=inset(32, 32, 48))
def kerbside(p, plot):
    """A postbox or a hydrant."""
    p.shadow(68, 34, 32, 11)
    if plot.variant:
        p.flat(rect(38, 56, 52, 14, 5), shade(TOMATO)).draw(rect(48, 34, 32, 58, 14), TOMATO)
        p.flat(rect(43, 30, 42, 9, 3), shade(TOMATO))
        p.flat(rect(44, 74, 40, 7, 3), light(TOMATO)).flat(circle(64, 58, 7), GOLD, 1.5)
    else:
        p.draw(rect(42, 32, 44, 70, 8), "#4FA67C").draw(ellipse(64, 102, 27, 12), "#4FA67C")
        p.fill(box(64, 80, 26, 6, 3), INK).fill(box(64, 58, 22, 14, 2), GOLD)


@prop(wall=inset(0, 16, 16))
def planter(p, plot):
    block(p, 8, 16, 112, 32, 44, STONE, "#8F705C")
    foliage(p, 64, 86, 52, 34, LEAF, 10)


@prop(cells=(2, 1), variants=3, wall=inset(16, 0, 16))
def stall(p, plot):
    colour, goods = plot.pick((TOMATO, (ORANGE, LIME, RED)), (GREEN, (PURPLE, YELLOW, ORANGE)),
                              (BLUE, (PINK, CREAM, LIME)))
    for x in (26, 230):
        post(p, x, 40, 110, TIMBER)
    block(p, 16, 6, 224, 46, 34, TIMBER)
    for x, fruit in zip((60, 128, 196), goods):
        heap(p, x, 66, fruit)
    awning(p, 4, 132, 248, 50, colour, 36)


@prop(cells=(2, 1), wall=inset(32, 16, 32))
def ice_cream_cart(p, plot):
    post(p, 128, 80, 84, WHITE, 6)
    block(p, 48, 34, 160, 52, 22, "#BFE6F5")
    p.text("冰淇淋", 128, 62, 28, PINK)
    for x in (74, 182):
        wheel(p, x, 30)
    p.draw(blob((40, 150, 0), (128, 142), (216, 150, 0), (180, 186), (128, 198), (76, 186)), CREAM, light=False,
           marks=[(polygon((128, 200), (x, 138), (x + 36, 138)), PINK) for x in (36, 110, 184)])


@prop(cells=(2, 1), variants=2, wall=inset(16, 16, 48))
def billboard(p, plot):
    p.shadow(132, 24, 112, 13)
    for x in (52, 204):
        post(p, x, 20, 50, width=12)
    panel(p, 14, 52, 228, 116, WHITE, 8)
    p.flat(rect(24, 64, 208, 94, 4), plot.pick("#FFD98A", "#A9DDF2"), 1.5)
    p.draw(ellipse(70, 110, 28, 17) | polygon((48, 110), (30, 128), (30, 92), round=3), plot.pick(SKY, ORANGE))
    p.fill(circle(86, 114, 3), INK)
    for y, text in zip((130, 92), plot.pick(("小鱼干", "买一送一"), ("周末去", "湖边钓鱼"))):
        p.text(text, 166, y, 30, plot.pick(TOMATO, BLUE), ink=WHITE)


@prop(cells=(2, 2), wall=inset(0, 16, 0))
def star_poster(p, plot):
    """Doro's own, which she cares about more than the square that it hangs in."""
    panel(p, 2, 2, 252, 252, "#9C94B4")
    panel(p, 12, 24, 232, 222, GOLD, 8)
    sheet = rect(22, 38, 212, 198, 4)
    p.flat(sheet, "#E79AB8", 1.5, marks=[(star(128, 156, 170, 70, 12), "#F3BCD0")])
    p.fit(portraits.head(portraits.DORO, line=3), 128, 158, 170, 144)
    p.text("大明星多罗", 128, 64, 36, WHITE)


@prop(cells=(2, 1), wall=inset(16, 16, 32))
def bus_shelter(p, plot):
    cast_shadow(p, 20, 22, 216, 60)
    pane(p, 26, 56, 204, 84)
    for x in (24, 232):
        post(p, x, 20, 124)
    panel(p, 56, 40, 144, 18, TIMBER)
    panel(p, 10, 136, 236, 40, "#63B7A4", 10, 10)
    p.text("公交站", 128, 160, 24)


@prop(cells=(2, 1), wall=inset(16, 16, 64))
def washing_line(p, plot):
    p.shadow(132, 24, 112, 12, 0.2)
    for x in (20, 236):
        post(p, x, 20, 112, TIMBER)
    p.line([(20, 124), (128, 110), (236, 124)], INK, 2)
    p.flat(rect(96, 34, 70, 78, 4), WHITE, marks=[(rect(96, y, 70, 7), SKY) for y in (44, 58)])
    p.flat(polygon((34, 118), (88, 113), (92, 94), (78, 92), (78, 62), (46, 62), (46, 96), (30, 98), round=4), PINK)
    for x in (186, 212):
        p.flat(stroke([(x, 110), (x, 82), (x + 9, 74)], 13), GOLD)


@prop(cells=(2, 1), wall=inset(16, 16, 32))
def slide(p, plot):
    p.shadow(132, 26, 116, 16)
    for x in (30, 82):
        post(p, x, 22, 136, BLUE)
    for y in range(44, 112, 22):
        p.flat(rect(34, y, 44, 6), GOLD, 1.5)
    p.draw(stroke([(84, 112), (124, 96), (176, 42), (232, 32)], 24), GOLD)
    panel(p, 22, 104, 68, 14, TOMATO)
    p.draw(polygon((12, 154), (100, 154), (56, 190), round=6), TOMATO)


@prop(cells=(2, 1), wall=inset(16, 16, 48))
def swings(p, plot):
    p.shadow(132, 26, 116, 14, 0.2)
    for x in (34, 222):
        p.flat(stroke([(x - 18, 24), (x, 146), (x + 18, 24)], 8, smooth=False), TOMATO)
    for x, colour in ((96, GOLD), (160, MINT)):
        p.line([(x - 16, 146), (x - 16, 52)], INK, 2).line([(x + 16, 146), (x + 16, 52)], INK, 2)
        panel(p, x - 22, 42, 44, 12, colour)
    panel(p, 24, 140, 208, 11, BLUE)


@prop(cells=(2, 1), wall=inset(16, 16, 48))
def goal(p, plot):
    p.fill(rect(24, 24, 208, 96), alpha(WHITE, 0.2))
    for x in range(40, 232, 16):
        p.line([(x, 40), (x, 118)], alpha(WHITE, 0.7), 1.5)
    for y in range(40, 120, 16):
        p.line([(26, y), (230, y)], alpha(WHITE, 0.7), 1.5)
    p.flat(stroke([(24, 22), (24, 120), (232, 120), (232, 22)], 9, smooth=False), WHITE)
    p.draw(circle(160, 36, 15), WHITE, marks=[(star(160, 36, 8, 6), CHARCOAL)])


@tall(wall=inset(32, 16, 64))
def scarecrow(p, plot):
    p.shadow(66, 26, 34, 10)
    post(p, 64, 24, 70, TIMBER).flat(stroke([(16, 96), (112, 96)], 8), "#EBC965")
    p.draw(polygon((28, 106), (100, 106), (100, 86), (84, 84), (88, 50), (40, 50), (44, 84), (28, 86), round=4), BLUE,
           marks=[(box(74, 66, 14, 14), TOMATO)])
    p.draw(circle(64, 124, 20), CREAM).fill(circle(57, 124, 2.5).twinned(64), INK)
    p.line(arc(64, 120, 8, 210, 330), INK, 2)
    p.draw(ellipse(64, 139, 36, 8) | ellipse(64, 148, 18, 15), "#EBC965")


@prop(wall=inset(16, 16, 32))
def statue(p, plot):
    """The town's founding fish."""
    bronze = "#7CBBA8"
    block(p, 22, 16, 84, 44, 30, STONE)
    p.fill(box(64, 40, 40, 16, 3), GOLD)
    p.draw(blob((64, 96, 0), (38, 134), (52, 182), (82, 176), (90, 130))
           | polygon((64, 104), (38, 72), (64, 82), (90, 72), round=4), bronze)
    p.flat(circle(62, 160, 6), WHITE, 1.5).fill(circle(62, 161, 2.5), INK)
    p.line(arc(64, 160, 24, 220, 320), shade(bronze, 1.5), 2.5)


@prop(cells=(2, 1), variants=3, on="~")
def boat(p, plot):
    colour = plot.pick(TOMATO, WHITE, "#5FA592")
    p.fill(ellipse(128, 30, 118, 20), alpha(WHITE, 0.3))
    p.draw(blob((20, 74, 0), (40, 28), (130, 20), (206, 32), (242, 80, 0)), colour, depth=10)
    p.flat(blob((20, 74, 0), (110, 54), (190, 58), (242, 80, 0), (180, 98), (90, 98)), light(TIMBER, 0.3))
    p.flat(ellipse(126, 77, 84, 13), shade(TIMBER), 1.5)
    if plot.variant == 1:
        post(p, 120, 72, 124, TIMBER, 6).draw(blob((128, 96, 0), (206, 100, 0), (172, 152), (128, 192, 0)), CREAM,
                                              marks=[(rect(120, 118, 100, 16), SKY)])
    else:
        for x in (88, 156):
            p.flat(box(x, 77, 18, 28, 2), light(TIMBER, 0.3), 1.5)
        p.flat(stroke([(118, 76), (70, 14)], (5, 5, 13)), TIMBER, 1.5)


@prop(cells=(2, 1), variants=2, wall=inset(16, 0, 16))
def tent(p, plot):
    colour = plot.pick(ORANGE, "#6FB8D8")
    p.shadow(136, 16, 122, 20)
    p.draw(polygon((90, 8), (240, 22), (186, 136), (84, 142), round=8), shade(colour, 0.5), light=False)
    p.draw(polygon((14, 8), (160, 8), (84, 144), round=8), colour)
    p.flat(polygon((56, 9), (116, 9), (85, 92), round=4), NIGHT)


@prop(wall=inset(32, 32, 48))
def campfire(p, plot):
    p.glow(64, 60, 60, alpha(GOLD, 0.45))
    for x, y in arc(64, 46, (36, 16), 0, 360)[::7]:
        p.draw(ellipse(x, y, 11, 8), STONE, line=1.5)
    p.flat(blob((64, 108, 0), (84, 64), (64, 42), (44, 62), (52, 84, 0), (58, 76)), ORANGE,
           marks=[(ellipse(64, 56, 10, 16), YELLOW)])


@flat(cells=(2, 1), variants=2)
def picnic(p, plot):
    check = alpha(plot.pick(TOMATO, BLUE), 0.4)
    cloth = rect(24, 12, 208, 104, 6)
    p.flat(cloth, CREAM, 1.5, alpha(INK, 0.5))
    for x in range(24, 232, 52):
        p.fill(cloth & rect(x, 0, 26, CELL), check)
    for y in (12, 64):
        p.fill(cloth & rect(0, y, 256, 26), check)
    for x, y, food in ((76, 76, RED), (170, 52, GOLD)):
        p.flat(ellipse(x, y, 26, 16), WHITE, 1.5)
        heap(p, x, y, food, 2, 7)


@tall(variants=2, wall=POLE)
def parasol(p, plot):
    p.shadow(74, 34, 66, 18, 0.2)
    post(p, 64, 26, 110, WHITE, 6)
    p.draw(blob((-12, 126, 0), (64, 116), (140, 126, 0), (110, 162), (64, 174), (18, 162)), CREAM, light=False,
           marks=[(polygon((64, 176), (x, 112), (x + 32, 112)), plot.pick(TOMATO, MINT)) for x in (-16, 48, 112)])


@prop(cells=(2, 1), wall=inset(16, 16, 48))
def drying_rack(p, plot):
    p.shadow(132, 24, 112, 12, 0.2)
    for x in (22, 234):
        post(p, x, 20, 112, TIMBER, 11)
    panel(p, 12, 116, 232, 9, TIMBER, depth=3)
    for index, x in enumerate(range(52, 220, 38)):
        p.line([(x, 116), (x, 100)], INK, 1.5)
        if index % 2:
            p.draw(stroke([(x, 98), (x + 4, 76), (x - 4, 54)], (17, 13, 3)), GREEN, line=1.5)
        else:
            p.draw(ellipse(x, 66, 12, 24) | polygon((x, 84), (x - 11, 103), (x + 11, 103), round=2), "#A9C4DC",
                   line=1.5).fill(circle(x - 3, 52, 2), INK)


@flat(variants=2)
def beach_towel(p, plot):
    colour = plot.pick(SKY, PINK)
    p.flat(box(54, 64, 56, 100, 5).turned(-12), CREAM, 1.5, alpha(INK, 0.4),
           [(box(54, y, 90, 12).turned(-12, (54, 64)), colour) for y in (28, 52, 76, 100)])
    p.flat(star(106, 30, 14, 7, turn=15, round=3), ORANGE, 1.5, alpha(INK, 0.5))


@tall(wall=POLE)
def balloons(p, plot):
    p.shadow(68, 28, 24, 8)
    for x, y, colour in ((40, 146, SKY), (88, 150, GOLD), (64, 172, TOMATO), (66, 128, MINT)):
        p.line([(64, 44), (x, y - 20)], INK, 1.5).draw(ellipse(x, y, 19, 23), colour)
    block(p, 50, 24, 28, 14, 10, STONE)


def signpost(text):
    def paint(p, plot):
        p.shadow(68, 26, 40, 10)
        post(p, 64, 24, 50, TIMBER, 12)
        sign(p, 64, 88, 116, 44, text, shade(TIMBER, 0.5), CREAM)
    return Prop(paint, wall=inset(32, 16, 48))
