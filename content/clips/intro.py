"""The opening: food from outer space invades Biscuit Street, and wakes the wrong cat."""

from effects.pictures import bang, little_star, puff, streak, twinkle
from effects.throws import fling, pop, scatter
from hud.loading import sky, street
from kit import *
from kit.palette import CREAM, GOLD, HOSTILE_PINK, ORANGE, PURPLE, YELLOW
from menus import things
from menus.scenes import *
from menus.style import lettering, symbol
from menus.title import logo_picture
from weapons.foods import popcorn

from .film import Film, foe_rig, friend_rig

# When each thing begins.
DUSK_FALLS, SAUCER_STOPS, RUDE_AWAKENING, THREAT, ANSWER, CURTAIN_CALL, END = 1.7, 2.6, 3.1, 4.8, 7.2, 9.8, 12

SUBTITLES = {
    0.2: ("饼干街，一个适合睡懒觉的早晨……", "Biscuit Street. A fine morning for a lie-in..."),
    SAUCER_STOPS - 0.2: ("直到早饭从天上打了过来！", "...until breakfast attacked from outer space!"),
    THREAT: ("汉堡大魔王：这颗星球，我吃定了！", "The Burger Overlord: This planet is MY lunch!"),
    ANSWER: ("塔莫：是谁，吵醒了本猫？", "Tamo: Who. Woke. Me. Up?"),
    CURTAIN_CALL: ("叫上伙伴，开饭啦！", "Call your friends. Dinner is served!"),
}


def darkening_street(film):
    play = film.play
    film.prop("day", sky(DAY), detail=0.1)
    play.fade(film.prop("storm", sky(STORM), detail=0.1), {DUSK_FALLS: 0, SAUCER_STOPS: 1})
    for index, (x, y, width) in enumerate(((-420, 250, 220), (40, 200, 150), (430, 270, 190))):
        cloud = film.prop(f"cloud{index}", soft_cloud(width), (x, y))
        play.move(cloud, {0: (0, 0), DUSK_FALLS: (24, 0), SAUCER_STOPS: (-260, 40)})
        play.fade(cloud, {DUSK_FALLS: 1, SAUCER_STOPS: 0})
    for index, (x, y, scale) in enumerate(((-470, 250, 0.3), (-170, 290, 0.18), (560, 280, 0.22))):
        escort = film.prop(f"escort{index}", Picture().place(saucer(), scale=scale), (x, y))
        play.move(escort, {DUSK_FALLS + index * 0.2: eased((500, 300), OUT), SAUCER_STOPS + index * 0.2: (0, 0),
                           THREAT: (-24, -10)})
    play.colour(film.prop("street", street()), {DUSK_FALLS: WHITE, SAUCER_STOPS: "#B9A6DC"})


def landing(film):
    play, x = film.play, 300
    cone = polygon((-70, 0), (70, 0), (240, -370), (-240, -370)) | ellipse(0, -370, 240, 36)
    beam = film.prop("beam", Picture().fill(cone,
                                            linear((0, 0), (0, -400), alpha(CREAM, 0.85), alpha(HOSTILE_PINK, 0.35))),
                     (x, 140), detail=0.5)
    play.scale(beam, {SAUCER_STOPS: (0, 1), SAUCER_STOPS + 0.2: 1}, OUT)
    for index, (number, dx, y, skins) in enumerate(((SAUSAGE, 140, -214, ()), (JELLY, 10, -232, ()),
                                                    (GUMMY, -130, -226, ["3_red"]))):
        name, down = f"invader{index}", RUDE_AWAKENING + (2 - index) * 0.25
        film.actor(name, foe_rig(number), (x + dx, y), -0.62, *["idle"] * 4, skins=skins, hidden=["shadow"])
        play.move(name, {down - 0.35: eased((-dx, 340), IN), down: (0, 0)})
        play.scale(name, {down - 0.35: 0, down - 0.02: (0.9, 1.1), down + 0.08: (1.25, 0.72), down + 0.25: 1})
        scatter(play, [puff(CREAM, 16)] * 2, 90, down, down + 0.4, (x + dx, y), (-60, 240), seed=index)
    ship = film.prop("ship", Picture().place(saucer(), scale=0.74), (x, 176))
    play.move(ship, {DUSK_FALLS: eased((520, 380), OUT), SAUCER_STOPS: (0, 0), 3.7: (0, 12), THREAT: (0, 0)})
    play.rotate(ship, {DUSK_FALLS: 24, SAUCER_STOPS - 0.2: -6, SAUCER_STOPS + 0.3: 0})


def neighbours(film):
    play = film.play
    for name, number, at, scale in ("tevo", TEVO, (-490, -216), 0.7), ("pim", PIM, (-330, -232), 0.62):
        film.moods(film.actor(name, friend_rig(number), at, scale, "idle", "idle"), {0: "happy", SAUCER_STOPS: "shock"})
        play.move(name, {SAUCER_STOPS: eased((0, 0), OUT), SAUCER_STOPS + 0.15: eased((-8, 40), IN),
                         SAUCER_STOPS + 0.3: (-16, 0)})
    film.prop("cushion", things.cushion(), (-130, -226))
    sleeper = film.actor("sleeper", friend_rig(0), (-130, -214), 0.85, "idle", "idle", hidden=["qiang", "shadow"])
    woken = RUDE_AWAKENING
    film.moods(sleeper, {0: "blink", woken: "shock", woken + 1: "fierce"})
    play.rotate(sleeper.own("head"), {0: 6, 0.8: 14, 1.6: 6, 2.4: 14, woken: 9, woken + 0.1: 0})
    play.move("sleeper", {woken: eased((0, 0), OUT), woken + 0.25: eased((0, 120), IN), woken + 0.5: (0, 0)})
    play.scale("sleeper", {woken: (1.04, 0.92), woken + 0.12: (0.85, 1.2), woken + 0.48: 1, woken + 0.58: (1.15, 0.85),
                           woken + 0.75: 1})
    snore = lettering(Picture(), "Z", 0, 0, 44)
    for index in range(5):
        pop(play, snore, 0.1 + index * 0.48, 1.1 + index * 0.48, (-50, 10), (0.4, 1.3), -12, (60, 100))
    pop(play, symbol(Picture(), "alert", 0, 0, 80, YELLOW), woken, woken + 0.9, (-10, 110), (0.4, 1.2), -14)


def invasion(film):
    film.shot("invasion", 0, THREAT, (1.02, 1.05))
    darkening_street(film)
    landing(film)
    neighbours(film)
    film.shake(film.camera, RUDE_AWAKENING)


def threat(film):
    film.shot("threat", THREAT, ANSWER, (1, 1.1))
    film.burst("menace", (HOSTILE_PINK, PURPLE, "#2F2558"))
    for index, (number, x) in enumerate(((CUPCAKE, -480), (MELON, -310), (CHERRY, 330), (FRIES, 490))):
        film.actor(f"minion{index}", foe_rig(number), (x, -236), 0.85 if x < 0 else -0.85, "idle", "idle", "idle")
        film.spring_up(f"minion{index}", THREAT + 0.4 + index * 0.1)
    film.actor("overlord", foe_rig(OVERLORD), (10, -236), -1.12, "angry", "angry", "angry")
    film.play.move("overlord", {THREAT: (0, -420), THREAT + 0.35: (0, 0)}, OVERSHOOT)
    laugh = lettering(Picture(), "哈", 0, 0, 70, (WHITE, YELLOW))
    for index, at in enumerate(((-330, 120), (340, 170), (-450, 220), (460, 70))):
        pop(film.play, laugh, THREAT + 0.6 + index * 0.3, THREAT + 1.4 + index * 0.3, at, turn=at[0] / -25,
            drift=(0, 30))


def answer(film):
    film.shot("answer", ANSWER, CURTAIN_CALL)
    play, opens_fire, muzzle = film.play, ANSWER + 0.6, (-170, -110)
    film.burst("fury", (CREAM, GOLD, ORANGE), (-200, -40))
    film.prop("floor", Picture().flat(ellipse(0, 0, 760, 90), "#E9873B", 3), (0, -290), detail=0.6)
    film.actor("gunner", friend_rig(0, 3), (-350, -240), 1.4, "2_run", *["3_shot"] * 6, skins=["qiang_10"])
    play.move("gunner", {ANSWER: (-420, 0), ANSWER + 0.35: (0, 0)}, OUT)
    for index, (number, x, skins) in enumerate(((GUMMY, 90, ["3_red"]), (JELLY, 230, ()), (SAUSAGE, 370, ()))):
        name, hit = f"target{index}", opens_fire + 0.3 + index * 0.5
        film.actor(name, foe_rig(number), (x, -236), -0.95, *["run"] * 6, skins=skins, hidden=["shadow"])
        play.move(name, {ANSWER: (200 + index * 130, 0), hit: (0, 0), hit + 0.55: (380, 900)}, LINEAR)
        play.rotate(name, {hit: 0, hit + 0.55: -320}, LINEAR)
        for shot in range(3):
            start = hit - 0.4 + shot * 0.12
            fling(play, Picture().place(streak(WHITE, 60, 16), (-10, 0)).place(popcorn()), start, start + 0.3, muzzle,
                  (x - 30, muzzle[1] + 14 * (shot - 1)), height=4, size=(1.6, 1.9), fade=0.05)
        pop(play, bang(YELLOW, 80), hit - 0.08, hit + 0.25, (x - 20, muzzle[1]))
        scatter(play, [popcorn(), little_star()] * 2, 200, hit, hit + 0.45, (x, muzzle[1]), spin=200, size=(1.8, 1.4),
                seed=index)


def curtain_call(film):
    film.shot("call", CURTAIN_CALL, END, (1.06, 1))
    film.burst("cheer", ("#E9FAFF", "#6EC6FF", "#3F7FE0"), (0, 60))
    film.prop("hill", Picture().flat(ellipse(0, 0, 800, 120), LAWN, 3), (0, -300), detail=0.6)
    for number, x in (GORM, -490), (DORO, 490), (VELNA, -335), (TIKK, 335), (TEVO, -175), (PIM, 175), (0, 0):
        film.actor(f"friend{number}", friend_rig(number, 1), (x, -236 - abs(x) / 30), 0.72 if number else 0.84,
                   "victory", skins=() if number else ["qiang_10"])
        film.spring_up(f"friend{number}", CURTAIN_CALL + abs(x) / 1400)
    logo = film.prop("logo", logo_picture(), (0, 222))
    film.play.scale(logo, {CURTAIN_CALL + 0.2: 0, CURTAIN_CALL + 0.6: 0.92}, OVERSHOOT)
    scatter(film.play, [little_star(GOLD, 16), twinkle(WHITE, 20)] * 6, 560, CURTAIN_CALL + 0.4, CURTAIN_CALL + 1.5,
            (0, 200), spin=200, size=(1.4, 1))


@job(seconds=6)
def intro(out):
    film = Film(END)
    for scene in invasion, threat, answer, curtain_call:
        scene(film)
    with Atlas(out, "host/intro") as atlas:
        atlas.add("host/intro", film.finish(SUBTITLES, flashes=(THREAT, ANSWER, CURTAIN_CALL)))
