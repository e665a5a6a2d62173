"""The advertisement that pays in cheese: a cat and a mouse race for the last piece, and both get plenty."""

from effects.pictures import bang, little_star, puff, twinkle
from effects.throws import pop, scatter
from kit import *
from kit.palette import CREAM, GOLD, MINT, ORANGE, SKY, TOMATO, YELLOW
from menus import things
from menus.scenes import TIKK
from menus.style import GILDED, awning, lettering, ribbon, rosette
from tables.quoted import REWARD_CHEESE, quoted_values

from .film import Film, friend_rig

# When each thing begins.
CHEESE_LANDS, RACE, CRASH, FEAST, END = 0.6, 1, 2, 2.15, 5
FLOOR = -236

SUBTITLES = {0.2: ("只剩最后一块奶酪？", "Only one piece of cheese left?"),
             FEAST: ("别抢啦，人人都有份！", "No need to fight. There is plenty for everyone!")}


def tablecloth():
    cloth = rect(-660, -300, 1320, 110)
    p = Picture().flat(cloth, CREAM, 3)
    with p.clip(cloth):
        for x in range(-640, 641, 80):
            p.fill(polygon((x, -190), (x + 40, -190), ((x + 40) * 1.15, -300), (x * 1.15, -300)), alpha(TOMATO, 0.45))
        p.fill(rect(-660, -228, 1320, 20) | rect(-660, -282, 1320, 28), alpha(TOMATO, 0.45))
    return p


def race(film, cloth, cheese):
    film.shot("race", 0, FEAST, (1, 1.08))
    play = film.play
    film.burst("kitchen", ("#E9FAFF", SKY, "#3F7FE0"), (0, -110))
    film.prop("cloth", cloth)
    film.prop("blind", awning(Picture(), 0, 0, 1320, 130, count=13), (0, 320))
    film.prop("dish", Picture().place(things.dish(2), scale=1.8), (0, FLOOR + 10))
    film.prop("prize", cheese, (0, FLOOR))
    play.move("prize", {0.2: eased((0, 640), IN), CHEESE_LANDS: (0, 0)})
    play.scale("prize", {CHEESE_LANDS - 0.02: (0.85, 1.15), CHEESE_LANDS + 0.1: (1.3, 0.7), CHEESE_LANDS + 0.3: 1})
    for index, at in enumerate(((-90, -70), (100, -50), (10, -10))):
        pop(play, twinkle(WHITE, 30), CHEESE_LANDS + 0.2 + index * 0.2, CHEESE_LANDS + 0.8 + index * 0.2, at)
    for name, number, side in ("cat", 0, -1), ("mouse", TIKK, 1):
        film.actor(name, friend_rig(number, 3), (side * 110, FLOOR - 8), -side * 1.05, *["2_run"] * 7, hidden=["qiang"])
        play.move(name, {RACE - 0.3: (side * 700, 0), CRASH: (0, 0)}, LINEAR)
        for step in range(3):
            pop(play, puff(WHITE, 26), RACE + step * 0.3, RACE + 0.4 + step * 0.3,
                (side * (720 - step * 160), FLOOR + 10), drift=(side * 30, 20))
    pop(play, bang(YELLOW, 200), CRASH - 0.05, FEAST + 0.1, (0, -70), (0.5, 2))


def feast(film, cloth, cheese):
    film.shot("feast", FEAST, END, (1.08, 1))
    play = film.play
    film.burst("plenty", (CREAM, GOLD, ORANGE))
    for index, x in enumerate((-560, 380, -300, 590, -440, 250, 500, -200, -600, 440)):
        drop, start = film.prop(f"drop{index}", cheese, (x, 440), scale=0.36), FEAST + index * 0.17
        play.move(drop, {start: (0, 0), start + 1.2: (0, -800)}, LINEAR).rotate(drop, {start: 0, start + 1.2: x / 4},
                                                                                LINEAR)
    film.prop("spread", cloth)
    for index, (x, y) in enumerate(((0, 150), (-80, 72), (80, 72), (-150, 0), (150, 0), (0, -8))):
        film.spring_up(film.prop(f"piece{index}", cheese, (x, FLOOR + y), scale=(-0.8 if x < 0 else 0.8, 0.8)),
                       FEAST + y / 400 + 0.05)
    film.actor("tamo", friend_rig(0, 1), (-430, FLOOR - 10), 1.1, "victory", "victory", hidden=["qiang"])
    film.actor("tikk", friend_rig(TIKK, 1), (410, FLOOR - 10), 1.1, "victory", "victory")
    brand = ribbon(Picture(), 0, -84, 300, 56, TOMATO).text("SQUEAKY CHEESE", 0, -84, 32, line=2.5, spacing=3)
    film.spring_up(film.prop("brand", lettering(brand, "吱吱奶酪", 0, 10, 124, GILDED), (0, 214)), FEAST + 0.3)
    seal = lettering(rosette(Picture(), 0, 0, 76, MINT), f"+{REWARD_CHEESE}", -2, 0, 62)
    film.spring_up(film.prop("seal", seal, (200, 10), rotate=-12), FEAST + 1)
    scatter(play, [little_star(GOLD, 14), twinkle(WHITE, 18)] * 4, 190, FEAST + 1.1, FEAST + 1.8, (200, 10), spin=160)


@job(inputs=[quoted_values], seconds=3)
def reward(out):
    film, cloth, cheese = Film(END), tablecloth(), Picture().place(things.cheese(1.6), (0, 76), 2.2)
    race(film, cloth, cheese)
    feast(film, cloth, cheese)
    with Atlas(out, "host/reward") as atlas:
        atlas.add("host/reward", film.finish(SUBTITLES, flashes=(FEAST,)))
