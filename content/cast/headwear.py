"""The hero's hats and accessories. Each is drawn for one view about the middle of his head; scarves on his body."""

from kit import (INK, WHITE, Picture, alpha, arc, blob, box, capsule, circle, ellipse, heart, polar, polygon, rect,
                 star, stroke, union)
from kit.palette import (BISCUIT, BLUE, CHARCOAL, CHOCOLATE, CREAM, GOLD, GREEN, MINT, ORANGE, PURPLE, RED, SKIN, SKY,
                         STEEL, WOOD, YELLOW, shade)

from .tamo import Tamo
from .views import BEHIND, surface

NINJA = "#3D4270"
FOREST = "#3F9E58"


def dome(half, bottom, top):
    return blob((-half, bottom, 0), (-half * 0.74, bottom + (top - bottom) * 0.72), (0, top),
                (half * 0.74, bottom + (top - bottom) * 0.72), (half, bottom, 0), (0, bottom - 5))


def hoop(half, y, width):
    return stroke([(-half, y + 2), (0, y - 4), (half, y + 2)], width)


def feather(p, start, bend, tip, colour):
    p.draw(stroke([start, bend, tip], (5, 24, 20, 4)), colour).line([start, bend, tip], shade(colour, 2), 2.5)


def toque(p, view, half=44, y=42):
    puffs = union(circle(view.x(0, -5) + x * half, y + rise, radius) for x, rise,
                  radius in ((-0.8, 52, 28), (0, 66, 33), (0.8, 52, 28)))
    p.draw(puffs | rect(-half, y, half * 2, 50), WHITE, depth=10)
    with surface(p, view, rect(-half - 2, y - 4, half * 2 + 4, 26, 7), WHITE) as band:
        band.band(y + 5, 7, RED, sag=2)
    for x in -0.45, 0.45:
        p.line([(x * half, y + 31), (x * half * 1.15, y + 52)], STEEL, 3.5)


def starred_top_hat(p, view):
    p.draw(ellipse(0, 48, 70, 14), BLUE)
    with surface(p, view, polygon((-38, 48), (38, 48), (47, 134), (-47, 134), round=8), WHITE) as hat:
        hat.repeat(rect(-9, 40, 18, 100), RED, 7).band(46, 30, BLUE, edge=True).repeat(star(0, 61, 11), WHITE, 7)


def wizard_hat(p, view):
    p.draw(ellipse(0, 44, 90, 18), PURPLE)
    cone = blob((-48, 46, 0), (-28, 104), (-18, 138), (-56, 146, 0), (0, 160), (26, 112), (48, 46, 0), (0, 40))
    with surface(p, view, cone, PURPLE, 50) as hat:
        hat.band(44, 16, GOLD, edge=True).repeat(star(0, 86, 13), YELLOW, 3).repeat(circle(0, 112, 4), YELLOW, 4, 20)
    p.draw(star(-60, 138, 14, round=2), YELLOW)


def dentist_cap(p, view):
    with surface(p, view, dome(64, 32, 88), "#8FE3D0") as cap:
        cap.band(30, 14, WHITE, edge=True).patch(ellipse(-13, 38, 12, 7).twinned(), MINT, BEHIND, edge=True)
    x, facing = view.spot(14, 62)
    if facing > -0.1:
        mirror = ellipse(x, 56, 23 * max(facing, 0.45), 23)
        p.draw(mirror, STEEL).fill(mirror.scaled(0.72), "#E9FAFF").fill(mirror.scaled(0.2), INK)


def santa_hat(p, view):
    side = -1 if view.sin else view.cos
    p.draw(blob((-54, 44, 0), (-34, 100), (20, 122), (72, 98), (84, 62, 0), (54, 78),
                (54, 44, 0)).scaled((side, 1), (0, 0)), RED)
    p.draw(circle(side * 86, 58, 16), WHITE)
    p.draw(union(circle(x, 42 + x * x / 700, 15) for x in range(-54, 55, 18)), WHITE, depth=7)


def cowboy_hat(p, view):
    with surface(p, view, blob((-44, 44, 0), (-40, 94), (-20, 110), (0, 102), (20, 110), (40, 94), (44, 44, 0)),
                 WOOD) as hat:
        hat.band(52, 15, CHOCOLATE).patch(star(0, 72, 14), GOLD, edge=True)
    curl = 74 - 24 * view.sin
    p.draw(blob((-102, curl, 0), (-62, 54), (0, 50), (62, 54), (102, curl, 0), (76, 36), (0, 28), (-76, 36)), "#CF9560")


def ninja_hood(p, view):
    knot = view.x(0, -76) if view.sin else 70 * view.cos
    for rise in 16, -22:
        p.draw(stroke([(knot, 36), (knot * 1.3, 40 + rise / 2), (knot * 1.6, 32 + rise)], (10, 18, 6)), RED)
    hood = Tamo().head_shape(view).grown(2)
    if view.shows_face:
        hood -= view.wrap(rect(-60, -17, 120, 43, 18), 76)
    with surface(p, view, hood, NINJA, 82, depth=9) as cloth:
        cloth.band(33, 15, RED, sag=2).patch(box(0, 41, 36, 18, 4), STEEL, edge=True)
        cloth.patch(circle(0, 40, 10), RED, BEHIND, edge=True)


def archer_cap(p, view):
    feather(p, (view.x(-26, 0), 64), (view.x(-52, -24), 108), (view.x(-84, -56), 134), RED)
    p.draw(blob((-58, 42, 0), (-34 - view.sin * 8, 86), (view.x(0, -26), 116, 0), (34, 82), (58, 42, 0)), FOREST)
    peak = view.x(0, 96)
    p.draw(polygon((-70, 68), (peak * 0.6, 48), (max(70, peak), 68 - 28 * view.sin), (60, 34),
                   (peak * 0.6, 28 if view.shows_face else 34), (-62, 36),
                   round=6), "#74C465")


def viking_helmet(p, view):
    def horn(side):
        spread = side * view.breadth
        p.draw(stroke([(spread * 50, 56), (spread * 88 + 4 * view.sin, 76), (spread * 88 + 16 * view.sin, 122)],
                      (32, 24, 5)), CREAM)
    horn(1)
    if not view.sin:
        horn(-1)
    with surface(p, view, dome(66, 30, 98), STEEL) as helmet:
        helmet.repeat(rect(-8, 30, 16, 80), BISCUIT, 2).band(28, 17, BISCUIT, edge=True)
        helmet.repeat(circle(0, 35, 3.5), CHOCOLATE, 12)
    if view.sin:
        horn(-1)


def crested_helmet(p, view):
    half = 17 + 58 * view.sin
    crest = polygon(*arc(view.x(0, -10), 70, (half, 72), -8, 188), round=3)
    p.draw(crest, RED, marks=[(stroke([(view.x(0, -10), 60), polar(110, turn, (0, 60))], 3), shade(RED))
                              for turn in range(30, 160, 24)])
    shell = blob((0, 90), (62, 64), (84, 0), (76, -52, 0), (0, -44), (-76, -52, 0), (-84, 0), (-62, 64))
    if view.shows_face:
        shell -= view.wrap(polygon((-62, 30), (-9, 30), (0, 6), (9, 30), (62, 30), (62, -18), (46, -30), (46, -70),
                                   (-46, -70), (-46, -30), (-62, -18), round=8), 84)
    with surface(p, view, shell, "#E8AE45", 86, depth=9) as helmet:
        helmet.band(42, 7, "#B8762E").repeat(circle(0, 60, 4), CREAM, 8)


def pirate_hat(p, view):
    p.draw(hoop(62, 36, 16), RED)
    half = 100 - 14 * view.sin
    hat = blob((-half, 58, 0), (-54, 82), (-34, 114), (0, 122), (34, 114), (54, 82), (half, 58, 0), (56, 40), (0, 44),
               (-56, 40))
    with surface(p, view, hat, CHARCOAL, 74) as felt:
        p.fill(hat - hat.moved(0, -8), GOLD)
        bones = union(capsule((x, 74 - 11), (x, 74 + 11), 5) for x in (-8, 2)) | capsule((-22, 74), (16, 74), 5)
        felt.patch(bones | polygon((10, 62), (34, 74), (10, 88), round=4) | polygon((-18, 74), (-32, 86), (-32, 62)),
                   WHITE)
        felt.patch(circle(18, 77, 3), INK)


def space_helmet(p, view):
    p.line([(view.x(62, -20), 80), (view.x(84, -30), 128)], width=5).draw(circle(view.x(84, -30), 130, 9), RED)
    globe = ellipse(0, 20, 106, 98) - rect(-120, -120, 240, 60)
    p.draw(globe, alpha("#B5ECFF", 0.3), shade=alpha(SKY, 0.35), light=alpha(WHITE, 0.9), depth=14)
    p.gloss(view.x(50, 20), 70, 9, -40)
    with surface(p, view, hoop(58, -60, 20), WHITE) as collar:
        collar.repeat(box(0, -63, 14, 9, 3), ORANGE, 5)


HATS = {101: toque, 102: starred_top_hat, 103: wizard_hat, 104: dentist_cap, 105: santa_hat, 106: cowboy_hat,
        107: ninja_hood,
        108: archer_cap, 109: viking_helmet, 110: crested_helmet, 111: pirate_hat, 112: space_helmet}


def scarf(colour, pattern, tail):
    """`pattern` is (shape, colour), repeated round the neck; `tail` gives the widths along the loose end."""
    def draw(p, view):
        # The loose end hangs down his chest or back, and streams out behind him when he is seen from the side.
        x = view.x(20, -26) if view.sin else 12 * view.cos
        points = [(x, 116), (x - 34, 104), (x - 76, 108)] if view.sin else [(x, 116), (x * 1.4, 94), (x * 0.9, 70)]
        mark, mark_colour = pattern
        p.draw(stroke(points, tail), colour, marks=[(mark.turned(0 if view.sin else 90).moved(px, py), mark_colour)
                                                    for px, py in points[1:]])
        with surface(p, view, hoop(34, 117, 24), colour) as cloth:
            cloth.repeat(mark.moved(0, 114), mark_colour, 7)
        p.draw(circle(x, 112, 11), colour)
    return draw


def lenses(p, view, draw_lens, frame):
    """Calls `draw_lens(picture, side)` about each eye that shows, and adds the bridge and the arms of the frame."""
    spots = [(side, *view.spot(side * 33, 68)) for side in (1, -1)]
    seen = [(side, x, facing) for side, x, facing in spots if facing > 0.15]
    if view.shows_face:
        p.line([(view.x(-76, -24), 12), (seen[-1][1] - 20, 8)], frame, 7)
        p.line([(seen[-1][1] + 20, 8), (view.x(0, 70) + 12, 8)], frame, 7)
        if not view.sin:
            p.line([(54, 8), (76, 12)], frame, 7)
    else:
        p.flat(stroke([(-75, 12), (0, 4), (75, 12)], 7), frame, line=p.line_width * 0.5)
    for side, x, facing in seen:
        lens = Picture(line=p.line_width * 0.8)
        draw_lens(lens, side)
        p.place(lens, (x, 0), (min(1, 0.4 + 0.7 * facing), 1))


def sunglasses(p, view):
    def lens(glass, side):
        glass.flat(star(0, 0, 36, 27, 10, round=2), GOLD).flat(circle(0, 0, 21), "#5A3560", line=2)
        glass.line([(-11, 0), (0, 12)], WHITE, 5).line([(-2, -5), (8, 6)], alpha(WHITE, 0.6), 3)
    lenses(p, view, lens, GOLD)


def heart_glasses(p, view):
    def lens(glass, side):
        rim = heart(0, 0, 29)
        glass.fill(rim, alpha("#FF5C9E", 0.5)).flat(rim - heart(0, 1, 23), "#FF4F8E", line=3).gloss(-12, 12, 6)
    lenses(p, view, lens, "#FF4F8E")


def evening_mask(p, view):
    def lens(half, side):
        wing = blob((-side * 35, 12, 0), (0, 29), (side * 48, 38, 0), (side * 32, -8), (0, -27), (-side * 35, -6, 0))
        half.draw(wing - ellipse(0, 0, 16, 17), WHITE, line=3.5, depth=4).fill(star(side * 30, 21, 7, 3, 4), GOLD)
    lenses(p, view, lens, CHARCOAL)


def comedian_glasses(p, view):
    def lens(glass, side):
        glass.fill(circle(0, 0, 24), alpha(WHITE, 0.25)).ring(circle(0, 0, 23), INK, 7)
        glass.flat(union(ellipse(x, 35 - abs(x) / 4, 10, 9) for x in (-16, -5, 6, 17)), CHOCOLATE)
    lenses(p, view, lens, INK)
    if view.shows_face:
        x = view.x(0, 76)
        p.flat(blob((0, -24, 0), (22, -26), (42, -34, 0), (22, -46),
                    (0, -38, 0)).twinned().scaled((1 - view.sin / 3, 1)).moved(x - 4 * view.sin, 0),
               CHOCOLATE, line=4)
        p.draw(blob((x, 4), (x + 14 + 8 * view.sin, -20), (x, -31), (x - 14, -20)), SKIN, line=4)


def clown_nose(p, view):
    if not view.shows_face:
        p.line([(-75, -10), (0, -18), (75, -10)], WHITE, 4)
    if view.shows_face or view.sin:
        x = view.x(0, 84) if view.shows_face else 92
        p.draw(circle(x, -15, 18), "#FF3434").gloss(x - 5, -8, 6)


def bow(p, x, y, size, colour, turn=0, dots=None):
    loops = blob((0, 0, 0), (0.7, 0.62), (1.05, 0.5), (1.05, -0.5), (0.7, -0.62)).twinned().scaled(size, (0, 0))
    spots = [(circle(u * size, v * size, size * 0.11), dots) for u in (-0.72, 0.72)
             for v in (-0.28, 0.28)] if dots else []
    knot = Picture(line=p.line_width).draw(loops, colour, marks=spots).draw(circle(0, 0, size * 0.26), colour)
    p.place(knot, (x, y), rotate=turn)


def hair_bow(p, view):
    bow(p, view.x(-42, 14), 56, 40, "#FF6FA5", 22 * view.cos, WHITE)


SCARVES = {
    301: scarf(RED, (box(0, 0, 6, 40), GOLD), (16, 22, 26)),
    302: scarf(BLUE, (circle(0, 0, 5), WHITE), (16, 26, 6)),
    303: scarf(WHITE, (star(0, 0, 8, 3, 6), SKY), (22, 28, 30)),
    304: scarf(GREEN, (box(0, 0, 11, 11).turned(45), YELLOW), (14, 18, 20)),
}
FACE_WEAR = {305: sunglasses, 306: heart_glasses, 307: evening_mask, 308: comedian_glasses, 309: clown_nose,
             310: hair_bow}
