"""Scenery that answers to shots or to the hero. Each stands on (0, 0)."""

import random

from effects.pictures import bang, crumb, droplet, hoop, puff, twinkle
from effects.throws import arc_keys, fling, pop, scatter
from enemies.views import VIEWS
from kit import *
from kit.palette import (BISCUIT, BLUE, CHARCOAL, CREAM, GOLD, GREEN, LIME, MINT, NIGHT, ORANGE, PINK, PURPLE, RED, SKY,
                         STEEL, TOMATO, WOOD, YELLOW)

STONE = "#D9D4E4"
WATER = "#6FD0F2"
GOODS = TOMATO, GOLD, MINT, SKY, PINK, ORANGE, PURPLE, LIME
SPOUT_HEIGHT = 196


def standing(body, width, height, shadow=0.62):
    rig = Rig()
    if shadow:
        rig.slot("shadow", "root", Picture().shadow(0, 8, width * shadow, min(22, width * 0.24)))
    rig.part("body", body)
    rig.box("beigongjikuang", rect(-width / 2, 0, width, height))
    return rig


def jolt(rig, size=1):
    """A hit leaves the last pose of this animation standing, so it ends at rest."""
    hit = rig.animation("2_hurt", 0.3).rotate("body", [0, -5 * size, 4 * size, -2 * size, 0])
    return hit.scale("body", [1, (1 + 0.1 * size, 1 - 0.1 * size), (1 - 0.05 * size, 1 + 0.06 * size), 1])


def wreck(rig, pieces, height):
    figure = [slot for slot in rig.slots if not slot.startswith(("spare", "lid", "beigongjikuang"))]
    burst = rig.animation("3_explosion", 0.6).scale("body", {0: 1, 0.1: (1.25, 1.15)}).show(figure, {0.1: None})
    for x in (-20, 20):
        pop(burst, puff(CREAM, 28), 0.08, None, (x * 0.6, height * 0.4), drift=(x, 14), fade=0.6)
    pop(burst, bang(YELLOW, 48), 0.06, 0.24, (0, height / 2))
    for index, piece in enumerate(pieces):
        x = 170 * index / max(1, len(pieces) - 1) - 85
        fling(burst, piece, 0.08, 0.6, (0, height / 2), (x, 4), 110 - abs(x) * 0.6, spin=x * 4 + 60)
    return burst


def fish_bone():
    ribs = union(capsule((x, -6), (x, 6), 2.2) for x in (-6, -1, 4)) | capsule((-12, 0), (10, 0), 2.4)
    return Picture(line=1.4).flat(ribs | polygon((8, 7), (19, 0), (8, -7), round=2)
                                  | polygon((-10, 0), (-18, 6), (-18, -6)), WHITE).fill(circle(12, 1, 1.3), INK)


def banana_skin():
    return Picture(line=1.4).draw(union(stroke([(0, 8), (x * 0.5, -2), (x, -6)], (6, 7, 2)) for x in (-15, 2, 15))
                                  | capsule((0, 6), (1, 13), 3), YELLOW, light=False)


def tin():
    return Picture(line=1.4).draw(box(0, 0, 13, 18, 3), STEEL, marks=[(box(0, 0, 20, 9), TOMATO)])


def bin_rig(body, lid, lid_height):
    rig = standing(body, 60, 78)
    rig.part("lid", lid, "body", (0, lid_height))
    rig.animation("1_idle", 2.4).rotate("lid",
                                        {1.8: 0, 1.9: 7, 2: -5, 2.1: 3,
                                         2.2: 0}).move("lid", {1.8: (0, 0), 1.92: (0, 4), 2.2: (0, 0)})
    jolt(rig).move("lid", [(0, 0), (0, 15), (0, 5), (0, 0)]).rotate("lid", [0, 14, -8, 0])
    burst = wreck(rig, [fish_bone(), tin(), crumb(BISCUIT), banana_skin()], 70)
    burst.move("lid", arc_keys(0.06, 0.6, (0, 0), (34, -40), 90), LINEAR).rotate("lid", {0.06: 0, 0.6: -340}, LINEAR)
    burst.fade("lid", {0.45: 1, 0.6: 0})
    return rig


def dustbin():
    can = blob((-23, 6, 0), (0, 0), (23, 6, 0), (28, 62, 0), (-28, 62, 0))
    body = Picture().flat(ellipse(29, 44, 6, 7).twinned() - ellipse(29, 44, 3, 4).twinned(), STEEL, line=1.5)
    body.draw(can, STEEL, marks=[(capsule((x * 0.84, 13), (x, 48), 3.5), shade(STEEL, 1.4)) for x in (-17, -6, 6, 17)])
    body.flat(ellipse(0, 62, 28, 7), CHARCOAL).place(fish_bone(), (20, 62), 0.85, 205)
    lid = Picture().flat(box(0, 80, 18, 14, 5) - box(0, 78, 11, 10, 3), STEEL, line=1.6)
    lid.draw(ellipse(0, 67, 31, 7) | ellipse(0, 71, 24, 9), light(STEEL, 0.2), depth=4).gloss(-11, 74, 5, 10)
    return bin_rig(body, lid, 64)


def wheelie_bin():
    body = Picture().draw(circle(24, 9, 9).twinned(), CHARCOAL)
    body.draw(polygon((-22, 2), (22, 2), (29, 68), (-29, 68), round=6), GREEN)
    for turn in (0, 120, 240):
        arrow = stroke(arc(0, 34, 10, turn + 15, turn + 80),
                       3.4) | polygon((5, 0), (15, 0), (10, 7)).turned(turn + 80, (0, 0)).moved(0, 34)
        body.fill(arrow, CREAM)
    body.draw(box(0, 66, 62, 8, 3), shade(GREEN), light=False).place(banana_skin(), (-17, 63), 0.85)
    lid = Picture().draw(polygon((-32, 70), (32, 70), (27, 87), (-27, 87), round=5), GOLD)
    lid.flat(box(0, 75, 22, 4, 2), shade(GOLD, 2), line=0)
    return bin_rig(body, lid, 70)


def camera_head(view):
    """A studio camera: its lens swings round from facing the player to facing away."""
    side, front, y = view.sideways, view.frontal, 96
    half = 21 + 11 * side
    lens_at = (half + 14) * side, y - 3 - 11 * front * side

    def lens(picture):
        picture.draw(capsule((lens_at[0] * 0.5, y - 2), lens_at, 22), CHARCOAL)
        picture.draw(ellipse(*lens_at, 7 + 10 * abs(front), 17), CHARCOAL, light=STEEL)
        if front > 0:
            picture.flat(ellipse(lens_at[0] + 2 * side, lens_at[1], 3 + 9 * front, 12), SKY, line=1.2)
            picture.fill(ellipse(lens_at[0] + 3 * side, lens_at[1], 1 + 5 * front, 6), NIGHT)
            picture.gloss(lens_at[0] - 4 * front, lens_at[1] + 6, 3.5)

    picture = Picture()
    if view.from_behind:
        lens(picture)
    picture.draw(box(-9 * side, y + 25, 24 + 8 * side, 16, 4), CHARCOAL)
    picture.draw(box(0, y, half * 2, 40, 7), "#EDE8F5", marks=[(box(0, y - 12, 90, 6), TOMATO)])
    if side > 0.5:
        picture.text("TV", (-11 if front > 0.5 else 15 if view.from_behind else -4), y + 5, 15, BLUE, line=0)
    if view.from_behind:
        x = -17 * side
        picture.flat(box(x, y + 4, 14 + 14 * -front, 19, 3), MINT, line=1.5)
        picture.flat(capsule((x, y - 14), (x * 2.4 - 8, y - 28), 5), CHARCOAL, line=1.5)
    else:
        lens(picture)
    return picture


def camera(view):
    tripod = Picture()
    for x, y in ((0, 22), (-28, 6), (28, 6)):
        tripod.draw(capsule((0, 50), (x, y), 6), STEEL, light=False).draw(circle(x, y, 6), CHARCOAL)
    rig = standing(tripod.draw(box(0, 60, 13, 36, 4), CHARCOAL), 64, 120)
    rig.part("head", camera_head(view), "body", (0, 76))
    rig.part("tally", Picture().glow(0, 0, 13, RED).flat(circle(0, 0, 4), RED, line=1.4).gloss(-1, 1, 1.6), "head",
             (-9 * view.sideways, 132), local=True)
    for name in ("1_idle", "1_1_idle"):
        rig.animation(name, 2).rotate("head", wave(2.5)).colour("tally", [WHITE, "#706070"] * 2 + [WHITE], STEP)
    jolt(rig, 0.6).rotate("head", [0, 14, -8, 0])
    wreck(rig, [crumb(STEEL), crumb(CHARCOAL), crumb(SKY)], 120)
    return rig


def studio_door():
    """Two padded leaves, which swing away from the player or towards him."""
    frame = Picture().draw(rect(-64, 0, 128, 130, 5) - rect(-54, -10, 108, 128), STEEL, depth=3)
    frame.draw(box(0, 137, 76, 30, 7), NIGHT, light=False)
    rig = standing(frame.text("直播中", 0, 142, 16, "#FF8C7E", line=0).text("ON AIR", 0, 128, 9, CREAM, line=0), 128, 124,
                   shadow=0)
    leaves = {"left": -1, "right": 1}
    for name, side in leaves.items():
        leaf = Picture().draw(box(side * 27, 60, 51, 114, 3), "#D9485C", depth=4,
                              marks=[(box(side * 27, 12, 60, 18), GOLD)])
        leaf.draw(circle(side * 27, 88, 13), GOLD, light=False).flat(circle(side * 27, 88, 9), SKY, line=1.2)
        leaf.gloss(side * 27 - 3, 92, 3.5)
        leaf.fill(union(circle(side * x, y, 1.6) for x, y in ((24, 60), (42, 60), (33, 48), (24, 36), (42, 36))),
                  shade(RED, 2.5))
        rig.part(name, leaf.draw(box(side * 9, 54, 6, 26, 3), GOLD, line=1.4, light=False), "body", (side * 53, 60))
    rig.animation("1_idle", 0.3).scale(leaves, 1)
    for opening, held, depth, tint in (("2_open1", "4_idle_open1", 0.93, "#B8A8C8"),
                                       ("3_open2", "5_idle_open2", 1.1, WHITE)):
        swung = 0.2, depth
        rig.animation(opening, 0.27).scale(leaves, [1, swung], OVERSHOOT).colour(leaves, [WHITE, tint])
        rig.animation(held, 1).scale(leaves, swung).colour(leaves, tint)
    rig.animation("2_hurt", 0.3).scale(leaves, [1, (0.84, 1), 1, (0.94, 1), 1])
    wreck(rig, [crumb(RED), crumb(GOLD), crumb(STEEL)], 120)
    return rig


def groceries(width, row, chance):
    """A row of packets, bottles, tins and fruit that stands on y = 0."""
    picture, x = Picture(line=1.4), -width / 2
    while x < width / 2 - 10:
        kind, colour = (row + int(x / 50 + 9)) % 4, chance.choice(GOODS)
        for _ in range(min(3, int((width / 2 - x) / 16))):
            middle = x + 8
            if kind == 0:
                picture.draw(box(middle, 12, 14, 24, 2), colour, light=False, marks=[(circle(middle, 13, 4.5), CREAM)])
            elif kind == 1:
                picture.draw(box(middle, 8, 11, 17, 4) | box(middle, 19, 5, 12, 1), colour, light=False,
                             marks=[(box(middle, 8, 14, 6), WHITE)])
            elif kind == 2:
                picture.draw(box(middle, 8, 14, 16, 3), STEEL, light=False, marks=[(box(middle, 8, 16, 9), colour)])
            else:
                picture.draw(circle(middle, 8, 7.5), (RED, ORANGE, LIME)[row])
                picture.flat(ellipse(middle + 3, 16, 3.5, 1.6, 30), GREEN, line=0.8)
            x += 16
        x += 3
    return picture


def shelf(width, height, colour, stars):
    chance, pitch = random.Random(width), (height - 34) / 3
    case = Picture().draw(rect(-width / 2 + 2, 0, width - 4, height - 12, 5), colour, depth=4)
    case.flat(rect(-width / 2 + 9, 12, width - 18, height - 34, 2), shade(colour, 3.2), line=1.2)
    case.draw(box(0, height - 12, width * 0.5, 22, 7), CREAM, depth=3)
    for index in range(stars):
        case.flat(star((index - (stars - 1) / 2) * 20, height - 12.5, 7.5, 4, round=2), (GOLD, TOMATO)[index % 2],
                  line=1.2)
    boards = Picture(line=1.4)
    rig = standing(case, width, height - 10, shadow=0.56)
    for row in range(3):
        y = 13 + row * pitch
        rig.part(f"goods{row}", groceries(width - 22, row, chance), "body", (2, y), local=True)
        boards.flat(box(0, y - 2, width - 12, 5, 2), light(colour),
                    marks=[(box(x, y - 2, 9, 6), WHITE) for x in range(-width // 2 + 26, width // 2 - 10, 50)])
    rig.slot("boards", "body", boards)
    pop(rig.animation("1_idle", 3), twinkle(), 1, 1.5, (width * 0.22, height - 6))
    hit = jolt(rig, 0.22)
    for row in range(3):
        hit.move(f"goods{row}", hop((0, 3 + row * 1.5), cycles=1 + row % 2))
    wreck(rig, [tin(), crumb(colour), tin()], height)
    return rig


def basin():
    picture = Picture()
    picture.draw(ellipse(0, 62, 146, 62) | ellipse(0, 84, 146, 62) | box(0, 73, 292, 22), shade(STONE, 0.6),
                 light=False, depth=8, marks=[(box(x, 40, 1.6, 90), shade(STONE, 2.2))
                                              for x in (-126, -84, -30, 30, 84, 126)])
    picture.draw(ellipse(0, 86, 146, 60), STONE, depth=3).flat(ellipse(0, 88, 126, 47), WATER)
    picture.fill(ellipse(0, 88, 126, 47) - ellipse(0, 78, 126, 47), shade(WATER, 1.4))
    for x, y in ((-84, 78), (78, 68)):
        picture.flat(ellipse(x, y, 15, 7) - polygon((x, y), (x + 20, y + 6), (x + 20, y - 3)), GREEN, line=1.3)
    picture.draw(star(-86, 83, 7, 4, 6, round=2), PINK, line=1.2)
    return picture


def fish_on_a_column():
    column = Picture().draw(ellipse(0, 88, 32, 12), STONE)
    column.draw(stroke([(0, 102), (0, 120), (0, 142)], (36, 20, 26)), STONE)
    column.draw(ellipse(0, 156, 58, 26) & rect(-60, 120, 120, 36), STONE).flat(ellipse(0, 156, 58, 15), STONE)
    column.flat(ellipse(0, 157, 49, 10), WATER, line=1.2)
    fish = blob((0, 156), (13, 170), (14, 188), (6, 200, 0), (0, 194, 0), (-6, 200, 0), (-14, 186),
                (-11, 170)) | polygon((0, 166), (-17, 152), (17, 152), round=3)
    column.draw(fish, GOLD).flat(circle(-5, 186, 2), INK, line=0)
    return column.line(arc(0, 188, 11, 225, 325), shade(GOLD, 2), 1.4)


def fountain():
    falls = Picture()
    for x in (-50, -24, 24, 50):
        lip = 148 + abs(x) * 0.12
        falls.line([(x, lip), (x * 1.24, lip - 18), (x * 1.34, 74 + abs(x) * 0.25)], alpha("#D8F6FF", 0.85), (4, 6, 8))
        falls.fill(ellipse(x * 1.34, 72 + abs(x) * 0.25, 11, 4), WHITE)

    rig = standing(basin(), 270, 150, shadow=0)
    for index in range(2):
        rig.part(f"ripple{index}", hoop(WHITE, 110, 4, 0.34), "body", (0, 84), local=True, opacity=0.4, scale=0.8)
    rig.part("column", fish_on_a_column(), "body", (0, 88))
    rig.part("falls", falls, "column", (0, 152))
    flowing = rig.animation("1_idle", 1.6).scale("falls", wave((0.025, 0.02), cycles=4, about=1))
    for index in range(2):
        times = (0, 0.8, 0.81, 1.6) if index else (0, 1.6)
        flowing.scale(f"ripple{index}", dict(zip(times, (0.9, 1.3, 0.5, 0.9) if index else (0.5, 1.3))), LINEAR)
        flowing.fade(f"ripple{index}", wave(0.4, index / 2 - 0.25, about=0.4))
    scatter(rig.animation("2_hurt", 0.35).rotate("column", [0, 3, -2, 0]), [droplet(WATER)] * 4, 90, at=(0, 156),
            fan=(10, 170))
    wreck(rig, [droplet(WATER), crumb(STONE), droplet(WATER)], 150)
    return rig


def scenery():
    """By file name."""
    return {"obj_common_trash_1": dustbin(), "obj_common_trash_2": wheelie_bin(), "obj_tvstation_door": studio_door(),
            "obj_market_smallshelf": shelf(128, 130, WOOD, 3), "obj_market_largeshelf": shelf(256, 150, "#6FA8DC", 5),
            "obj_park_spring": fountain()} | {f"obj_tvstation_camera_{view.number}": camera(view) for view in VIEWS}
