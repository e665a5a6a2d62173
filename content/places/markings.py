"""What breaks up a wide stretch of one ground: puddles, chalk, paint, stains. A layout spreads those in
MARKINGS by itself.

They lie flat and stay close to the ground's own tone, so that none is taken for a wall, a shot or a pick-up.
"""

from kit import (INK, WHITE, Picture, alpha, arc, blob, box, circle, ellipse, heart, polar, polygon, rect, star, stroke,
                 text_shape, union)

from . import ground
from .ground import flower, pebbles, scatter, tuft
from .things import flat

CHALK, CHALK_PINK, CHALK_BLUE, CHALK_YELLOW = (alpha(c, 0.8) for c in (WHITE, "#E9829F", "#5FA8D8", "#FFF0A0"))
ROAD_PAINT, YELLOW_PAINT = alpha("#F3F0E6", 0.5), alpha("#EBCB62", 0.7)
GROOVE = alpha("#B98A4A", 0.5)
STAIN = alpha(INK, 0.1)


def marking(cells, variants=1):
    """A flat prop that is drawn around the middle of its plot."""
    def centred(paint):
        def on_plot(p, plot):
            drawn = Picture()
            paint(drawn, plot)
            p.place(drawn, (plot.width / 2, plot.height / 2))
        return flat(cells=cells, variants=variants)(on_plot)
    return centred


def wide(variants=1):
    return marking((2, 1), variants)


def large(variants=1):
    return marking((2, 2), variants)


def spread(count, seed, width, height):
    """Points around the origin."""
    return [((x / 128 - 0.5) * width, (y / 128 - 0.5) * height) for x, y in scatter(count, seed, 0)]


def pool(plot):
    """A spilt shape, about 170 by 70."""
    shape = blob((-84, 0), (-56, 26), (-6, 24), (36, 35), (80, 12), (62, -20), (8, -20), (-42, -31))
    return shape.scaled(plot.pick((1, 1), (-0.85, 0.9)), (0, 0))


def paw(x, y, turn, size=1):
    toes = (circle(*polar(12, angle), 3.6) for angle in (-50, -17, 17, 50))
    return union(ellipse(-1, 0, 6.5, 8), *toes).scaled(size, (0, 0)).turned(turn, (0, 0)).moved(x, y)


def fish(x, y, size):
    return (ellipse(0, 0, 20, 10) | polygon((-14, 0), (-32, 11), (-32, -11), round=3)).scaled(size, (0, 0)).moved(x, y)


def sketch_cat(p, colour, width):
    p.line([(-40, 22, 0), (-48, 62, 0), (-16, 42, 0), (0, 44), (16, 42, 0), (48, 62, 0), (40, 22, 0), (52, -6),
            (30, -38), (-30, -38), (-52, -6), (-40, 22)], colour, width)
    for side in (-1, 1):
        p.line(arc(side * 20, 4, 8, 10, 170), colour, width).line(arc(side * 8, -13, 8, 190, 350), colour, width)
        for rise in (-12, 4):
            p.line([(side * 38, -10 + rise / 3), (side * 76, -10 + rise)], colour, width * 0.7)


def sketch_fish(p, colour, width):
    p.ring(fish(8, 0, 2.6), colour, width).fill(circle(38, 6, width), colour)
    for x in (-14, 2):
        p.line(arc(x, 0, 14, -60, 60), colour, width * 0.8)
    for x, y, radius in ((74, 12, 4), (86, 28, 6)):
        p.ring(circle(x, y, radius), colour, width * 0.6)


@wide(2)
def puddle(p, plot):
    p.fill(pool(plot).grown(7), STAIN).fill(pool(plot), alpha("#A9D3E8", 0.6))
    p.line([(-46, 10), (-18, 12)], alpha(WHITE, 0.6), 3).line([(22, -6), (48, -4)], alpha(WHITE, 0.45), 3)
    p.fill(ellipse(92, -26, 11, 6), alpha("#A9D3E8", 0.6))


@wide(2)
def paw_prints(p, plot):
    way = plot.pick(1, -1)
    for step in range(6):
        p.fill(paw(way * (step * 36 - 90), step * 7 - 30 + step % 2 * 22, 90 - way * 80), alpha(INK, 0.14))


@wide(2)
def clover(p, plot):
    p.fill(pool(plot).grown(10), alpha("#4F9A58", 0.2))
    for x, y in spread(11, plot.variant + 5, 150, 56):
        p.fill(union(circle(*polar(5, angle + x, (x, y)), 4.6) for angle in (0, 120, 240)), "#62AE66")
    for x, y in spread(3, plot.variant + 9, 130, 44):
        flower(p, x, y, plot.pick(WHITE, "#FFD3E0"), 3.5)


@wide(2)
def bald_patch(p, plot):
    p.fill(pool(plot).grown(8), alpha("#D9C88E", 0.3)).fill(pool(plot).grown(-4), alpha("#D9BF8E", 0.6))
    pebbles(p, -20, 2)
    for x, y in ((-66, -20), (50, 16), (66, -20)):
        tuft(p, x, y, "#5BA35C", 1.5)


@large(2)
def daisy_ring(p, plot):
    p.ring(ellipse(0, 0, 78, 54), alpha("#4F9A58", 0.18), 30)
    for index, (dx, dy) in enumerate(spread(13, 2, 16, 14)):
        x, y = polar(78, index * 360 / 13)
        if index % 3 == 1:
            tuft(p, x + dx, y * 0.7 + dy - 6, "#5BA35C", 1.3)
        else:
            flower(p, x + dx, y * 0.7 + dy, plot.pick(WHITE, "#CDBDF2"), 4)


@wide()
def stepping_stones(p, plot):
    for x, y, radius in ((-78, -12, 22), (-26, 10, 25), (28, -8, 21), (78, 12, 23)):
        stone = ellipse(x, y, radius, radius * 0.66, x / 8)
        p.fill(stone.moved(1, -3), alpha(INK, 0.16)).fill(stone, "#C5CBB8").gloss(x - 7, y + 5, 6, 10, 0.3)
    tuft(p, -52, 8, "#5BA35C", 1.2)


@wide(2)
def ruts(p, plot):
    bend = plot.pick(12, -10)
    for y in (-18, 18):
        p.line([(-100, y - bend / 2), (0, y + bend / 2), (100, y - bend / 3)], STAIN, (3, 12, 12, 3))
    pebbles(p, 30, bend / 3)


@wide()
def skid_marks(p, plot):
    for y in (-16, 16):
        p.line([(-104, y - 12), (-40, y + 8), (30, y - 8), (100, y + 12)], alpha(INK, 0.17), (2, 9, 11, 8))


@wide(2)
def road_repair(p, plot):
    patch = (box(-20, 6, 130, 56, 8) | box(46, -14, 76, 48, 8)).scaled(plot.pick((1, 1), (-1, 1)), (0, 0))
    p.fill(patch, plot.pick(STAIN, alpha(WHITE, 0.08))).ring(patch, alpha(INK, 0.16), 3)


@wide()
def oil_stain(p, plot):
    p.fill(pool(plot).scaled(0.7) | ellipse(72, -18, 12, 7), alpha(INK, 0.17))
    for colour, radius in (("#B9A0E8", 30), ("#8FD8D0", 23)):
        p.line(arc(0, -4, (radius, radius / 2), 30, 160), alpha(colour, 0.4), 4)


@large(2)
def keep_clear(p, plot):
    """A hatched bay with a word in it."""
    bay, word = box(0, 0, 196, 150, 8), box(0, 0, 138, 58, 6)
    hatching = union(box(x, 0, 7, 300).turned(-45) for x in range(-170, 171, 34))
    p.fill(hatching & bay - word | bay.grown(4) - bay.grown(-3), YELLOW_PAINT)
    p.fill(text_shape(plot.pick("禁止停车", "装卸区"), 0, 0, 38), YELLOW_PAINT)


@wide()
def slow_down(p, plot):
    diamond = polygon((-100, 0), (-50, 28), (0, 0), (-50, -28))
    p.ring(diamond, ROAD_PAINT, 6).fill(text_shape("慢", 54, 0, 78), ROAD_PAINT)


@large()
def chalk_cat(p, plot):
    sketch_cat(p, CHALK, 4.5)
    p.ring(heart(74, 54, 15), CHALK_PINK, 3.5).ring(star(-76, -50, 16), CHALK_YELLOW, 3)


@wide()
def chalk_fish(p, plot):
    sketch_fish(p, CHALK_BLUE, 4)


@wide()
def chalk_rainbow(p, plot):
    for radius, colour in ((62, CHALK_PINK), (52, CHALK_YELLOW), (42, CHALK_BLUE)):
        p.line(arc(-26, -30, radius, 5, 175), colour, 6)
    p.ring(circle(72, 8, 13), CHALK_YELLOW, 4)
    for angle in range(0, 360, 45):
        p.line([polar(20, angle, (72, 8)), polar(28, angle, (72, 8))], CHALK_YELLOW, 3.5)


@wide(2)
def blown_leaves(p, plot):
    for index, (x, y) in enumerate(spread(13, plot.variant + 30, 190, 64)):
        leaf = ellipse(x, y, 9, 4.5, index * 47)
        p.fill(leaf.moved(1, -2), STAIN).fill(leaf, ("#8DB56E", "#D9A05C", "#C98A62")[index % 3])


@large()
def sand_cat(p, plot):
    sketch_cat(p, GROOVE, 5)


@wide()
def sand_fish(p, plot):
    sketch_fish(p, GROOVE, 5)


@wide(2)
def flotsam(p, plot):
    p.fill(pool(plot).grown(6), alpha("#B98A4A", 0.14))
    for x, y in ((-58, -8), (-46, -16), (34, 4)):
        p.line([(x, y), (x + 12, y + 10), (x + 22, y + 4), (x + 36, y + 16)], "#93B583", (5, 2))
    p.flat(star(plot.pick(0, -4), 2, 15, 7, turn=plot.pick(15, 50), round=3), "#F0A583", 1.2, "#C9826C")
    pebbles(p, 52, -14)


@wide(2)
def shoal(p, plot):
    shadows = union(fish(x, y, size) for x, y, size in ((46, 4, 1), (-20, 22, 0.7), (-44, -16, 0.8)))
    p.fill(shadows.scaled(plot.pick((1, 1), (-1, 1)), (0, 0)), alpha("#2F6E9E", 0.25))


@wide()
def water_rings(p, plot):
    for radius, opacity in ((14, 0.6), (34, 0.4), (58, 0.22)):
        p.ring(ellipse(0, 0, radius, radius * 0.45), alpha(WHITE, opacity), 3)


@wide()
def fishing_net(p, plot):
    mesh = union(box(x, 0, 2.5, 200).turned(turn) for x in range(-120, 121, 20) for turn in (40, -40))
    p.fill(mesh & pool(plot).grown(8), alpha("#F3E8CC", 0.7)).ring(pool(plot).grown(8), "#E3D2A8", 3.5)
    for x, y in ((-88, 4), (34, 40), (64, -26)):
        p.flat(ellipse(x, y, 8, 6), "#DE8F6E", 1.2, alpha(INK, 0.4))


def floor_sticker(*words):
    @large(len(words))
    def sticker(p, plot):
        colour = alpha(plot.pick("#E58B78", "#6FB58A", "#E3AE5C"), 0.6)
        disc = ellipse(0, 0, 88, 62)
        p.fill(disc.grown(8) - disc.grown(3), colour)
        p.fill(disc.grown(-2) - text_shape(plot.pick(*words), 0, 0, 40), colour)
    return sticker


@wide(2)
def spilt_packet(p, plot):
    colour = plot.pick("#DDB892", "#9CC98A")
    for x, y in spread(16, plot.variant + 3, 130, 56):
        p.flat(circle(x + 34, y * (x + 90) / 140, 4), colour, 1, alpha(INK, 0.25))
    packet = box(-64, 0, 56, 40, 4).turned(12)
    p.flat(packet, plot.pick("#9DB9E3", "#E9C6A0"), 1.5, alpha(INK, 0.4), [(ellipse(-66, 0, 14, 10), "#F6F2EA")])


@wide(2)
def ice_sheet(p, plot):
    p.flat(pool(plot).grown(8), alpha(WHITE, 0.5), 2, alpha("#8FBDD6", 0.35))
    for branch in ([(-54, 6), (-16, -4), (8, 12), (50, 4)], [(-16, -4), (-4, -20)], [(8, 12), (22, 28)]):
        p.line(branch, "#9CC7DD", 2, smooth=False)


@large()
def station_badge(p, plot):
    """The station's television set, woven into the floor."""
    screen = box(0, -8, 92, 62, 14)
    aerials = stroke([(-20, 46), (0, 26), (20, 46)], 6, smooth=False)
    rim = ellipse(0, 0, 100, 78) - ellipse(0, 0, 92, 70)
    p.fill(rim | screen.grown(6) - screen | aerials | paw(0, -14, 90, 1.5), alpha(WHITE, 0.3))


@wide()
def tape_marks(p, plot):
    for x, y, colour in ((-70, -12, CHALK_YELLOW), (4, 16, CHALK), (72, -8, CHALK_BLUE)):
        p.fill((box(x, y, 36, 8) | box(x, y, 8, 36)).turned(45 + x / 6), colour)


@large(2)
def spotlight(p, plot):
    for radius in (100, 84):
        p.fill(ellipse(0, 0, radius, radius * 0.66), alpha(plot.pick("#FFF3C0", "#CDEFFF"), 0.16))


@wide()
def spilt_coffee(p, plot):
    p.fill(pool(plot).scaled(0.55).moved(20, 0), alpha("#8A5C40", 0.4))
    cup = polygon((-58, 9), (-24, 14), (-24, -14), (-58, -9), round=3)
    p.flat(cup, "#F6F2EA", 1.5, alpha(INK, 0.45), [(rect(-48, -20, 13, 40), "#CF9484")])


@wide(2)
def confetti(p, plot):
    for index, (x, y) in enumerate(spread(22, plot.variant + 50, 200, 76)):
        p.fill(box(x, y, 9, 5).turned(index * 37), (CHALK, CHALK_BLUE, CHALK_YELLOW, CHALK_PINK)[index % 4])


@marking((1, 1), 3)
def sesame(p, plot):
    """What the fleeing Overlord sheds."""
    for index, (x, y) in enumerate(spread(5 + 2 * plot.variant, plot.variant + 60, 100, 70)):
        seed = blob((x - 8, y), (x, y + 5), (x + 10, y, 0), (x, y - 5)).turned(index * 67)
        p.flat(seed, "#F6ECD0", 1.2, alpha(INK, 0.4))


@marking((1, 1), 2)
def icing_prints(p, plot):
    """The tracks of walking sweets."""
    for x, y in plot.pick(((-30, -18), (4, 14), (36, -8)), ((-22, 24), (14, 4), (-12, -28))):
        p.flat(paw(x, y, 70 + x, 1.15), "#FBE3EA", 1.2, "#D9A3B4")


LAWN = (clover, bald_patch, daisy_ring, stepping_stones)
PAVEMENT = (chalk_cat, puddle, blown_leaves, chalk_rainbow, paw_prints, chalk_fish)
WATER = (shoal, water_rings)

MARKINGS = {
    ground.GRASS: LAWN, ground.DEEP_GRASS: LAWN, ground.MEADOW: LAWN,
    ground.SIDEWALK: PAVEMENT, ground.CITY_SIDEWALK: PAVEMENT, ground.COBBLES: PAVEMENT, ground.BRICKS: PAVEMENT,
    ground.POND: WATER, ground.LAKE: WATER, ground.CANAL: WATER,
    ground.ASPHALT: (keep_clear, puddle, skid_marks, road_repair, slow_down, oil_stain),
    ground.DIRT: (puddle, ruts, paw_prints),
    ground.GRAVEL: (paw_prints, puddle, blown_leaves, sand_cat),
    ground.BALLAST: (puddle, ruts, oil_stain),
    ground.SAND: (sand_cat, flotsam, paw_prints, sand_fish),
    ground.PLANKS: (fishing_net, paw_prints, puddle),
    ground.LINO: (tape_marks, spilt_coffee, paw_prints),
    ground.BLUE_CARPET: (station_badge, spilt_coffee, tape_marks),
    ground.RED_CARPET: (station_badge, confetti),
    ground.GREEN_SCREEN: (spotlight, tape_marks),
    ground.STAGE_BOARDS: (spotlight, confetti, tape_marks),
    ground.PARQUET: (spilt_coffee, paw_prints),
    ground.KITCHEN_TILES: (spilt_packet, paw_prints),
    ground.SHOP_TILES: (floor_sticker("今日特价", "买一送一", "欢迎光临"), spilt_packet, skid_marks, paw_prints),
    ground.GREEN_TILES: (floor_sticker("产地直送", "新鲜到店"), spilt_packet, blown_leaves, puddle),
    ground.CONCRETE: (keep_clear, puddle, skid_marks, oil_stain, spilt_packet),
    ground.FROST: (ice_sheet, paw_prints, spilt_packet),
}
