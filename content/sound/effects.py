"""Every sound effect: how loud it is, and how it is made."""

from pipeline.jobs import job
from sound.foley import (
    bark, bed, beeps, bell, boing, boom, brass, bubble, chimes, clang, laugh, meow, pop, scatter, splat, squeak, thump,
    tick, whistle,
)
from sound.synth import (
    flutter, layer, looped, noise, pluck, saw, series, square, swell, tone, vibrato, voice, whoosh, write_ogg,
)

# Peak levels. What is heard ten times a second is the softest; several at once must not clip.
RAPID, SOFT, PLAIN, LOUD = 0.14, 0.22, 0.33, 0.45

HERO = {
    "hurt": (LOUD, lambda: layer(thump(130), meow(700, 0.24))),
    "dead": (LOUD, lambda: layer(meow(620, 0.75), (0.45, 0.5 * whistle((1300, 260), 0.6)), (1.05, thump(80, 0.3)))),
    "levelup": (LOUD, lambda: layer(0.5 * beeps("C5 E5 G5 C6", 0.07), (0.28, chimes("E6 G6 C7", 0.06, 0.6)))),
    "reload": (SOFT, lambda: layer(tick(1500), (0.07, 0.4 * whoosh((900, 1800), 0.1)), (0.17, tick(2400)), (0.2, tick(1100, 0.06)))),
    "useitem": (PLAIN, lambda: layer(whoosh((300, 2600), 0.5), (0.2, 0.6 * chimes("D5 A5 D6 A6", 0.07, 0.45)))),
    "ufo": (PLAIN, lambda: swell(tone(vibrato((480, 900, 760, 1100, 620), 2.4, 0.1, 8), 2.4) + 0.4 * flutter(saw(110, 2.4), 16), 0.15)),
    "storm1": (LOUD, lambda: layer(pluck(noise(700, 7000, 0.3)), (0.06, boom(60, 1.7)), (0.5, 0.6 * boom(45, 1.4)))),
    "storm2": (SOFT, lambda: bed(700, 5000, 3, flutter(noise(100, 500, 3), 1), 0.4 * scatter(tick, 1500, 4000, 70, 3))),
    "chili": (LOUD, lambda: layer(series(0.11, [splat(p, 0.09) for p in (700, 560)]), (0.25, 0.4 * whistle((900, 2300), 0.5)), (0.6, whoosh((200, 700, 300), 0.8)))),
}

PARTNERS = {
    "partner0_skill": (LOUD, lambda: layer(0.7 * whoosh((500, 3200), 0.3), (0.2, brass("G4 C5 E5", 0.12)), (0.34, brass("A4 D5 F#5", 0.45)))),
    "partner1_attack": (RAPID, lambda: layer(whoosh((500, 1000), 0.13), (0.1, 0.6 * pop(260)))),
    "partner1_skill_1": (PLAIN, lambda: layer(bell("A6", 0.7), (0.2, laugh(170, 2, "uo", 1.1)))),
    "partner1_skill_2": (PLAIN, lambda: layer(series(0.13, [splat(p, 0.1) for p in (620, 500, 660)]), (0.42, bubble(180, 0.15)), (0.6, 0.6 * chimes("F5 A5 C6", 0.06)))),
    "partner1_dead": (PLAIN, lambda: layer(voice((210, 230, 120), 0.6, "aou", 1.1), (0.55, splat(260, 0.3)))),
    "partner2_attack": (SOFT, lambda: layer(bark(430), (0.1, 0.7 * tick(1300)))),
    "partner2_skill": (SOFT, lambda: looped(layer(bark(400), (0.22, bark(460)), (0.66, bark(380))), 1.1)),
    "partner2_dead": (PLAIN, lambda: series(0.2, [voice((p, p * 1.2, p * 0.7), s, "iu", 0.7) for p, s in ((950, 0.16), (860, 0.16), (760, 0.45))])),
    "partner3_attack": (RAPID, lambda: series(0.05, [bubble(520), bubble(760)])),
    "partner3_skill_1": (PLAIN, lambda: layer(chimes("F5 A5 C6 E6 G6 A6", 0.09, 0.5), 0.5 * scatter(bubble, 600, 1400, 9, 0.7))),
    "partner3_skill_2": (PLAIN, lambda: layer(chimes("C6 F6 A6", 0.03, 0.9), 0.4 * swell(tone(vibrato(698, 0.8, 0.01, 6), 0.8)))),
    "partner3_dead": (PLAIN, lambda: layer(meow(820, 0.55, 0.68), (0.5, series(0.08, [bubble(p) for p in (900, 680, 450)])))),
    "partner4_attack": (RAPID, lambda: layer(pluck(noise(250, 900, 0.1)), 0.6 * boing(380, 0.13))),
    "partner4_skill": (LOUD, lambda: layer(0.5 * whistle((500, 1700, 1500, 450), 0.9), (0.85, thump(75, 0.3)), (0.88, 0.8 * boing(150, 0.5)))),
    "partner4_dead": (PLAIN, lambda: voice(vibrato((640, 880, 760, 380), 0.85, 0.05, 7), 0.85, "miaau", 0.78)),
    "partner5_attack": (RAPID, lambda: layer(tick(2000), whoosh((1400, 3400), 0.17))),
    "partner5_skill_1": (PLAIN, lambda: layer(0.5 * beeps("E6 E6 B6", 0.09), (0.25, pluck(noise(200, 3000, 0.7), 3)), (0.25, whoosh((400, 2400), 0.7)))),
    "partner5_skill_2": (PLAIN, lambda: layer(boom(95, 0.55), (0.12, 0.4 * scatter(tick, 2000, 5000, 12, 0.4)))),
    "partner5_dead": (PLAIN, lambda: layer(squeak(1900, 0.2), (0.18, 0.6 * flutter(whistle((1700, 300), 0.6), 17)), (0.78, clang(720, 0.25)))),
    "partner6_attack": (SOFT, lambda: layer(0.7 * whoosh((3000, 1000), 0.1), (0.07, thump(140, 0.1)), (0.07, 0.6 * tick(1000)))),
    "partner6_skill": (LOUD, lambda: layer(meow(330, 0.4, 0.95, 0.7), (0.25, whoosh((500, 2200), 0.25)), (0.48, boom(80, 0.5)))),
    "partner6_dead": (PLAIN, lambda: layer(meow(260, 0.7, 1, 0.6), (0.65, thump(70, 0.28)))),
}

WEAPONS = {
    "weapon10": (RAPID, lambda: layer(pop(520, 0.06), 0.4 * tick(2400, 0.02))),
    "weapon12": (RAPID, lambda: layer(pop(240, 0.09), 0.5 * splat(600, 0.07))),
    "weapon13": (RAPID, lambda: layer(tick(1500, 0.04), 0.7 * pop(820, 0.04))),
    "weapon20": (PLAIN, lambda: layer(boom(130, 0.28), 0.5 * pluck(saw((330, 300), 0.2), 3))),
    "weapon21": (PLAIN, lambda: layer(boom(110, 0.28), 0.6 * boing(260, 0.2), (0.1, 0.3 * bell("E7", 0.25)))),
    "weapon22": (PLAIN, lambda: layer(thump(110), splat(330, 0.32))),
    "weapon23": (LOUD, lambda: layer(boom(85, 0.45), (0.06, 0.5 * scatter(pop, 500, 1200, 9, 0.28)))),
    "weapon30": (SOFT, lambda: layer(pop(400), swell(noise(2500, 7000, 0.9), 0.05), 0.6 * scatter(bubble, 700, 2000, 22, 0.8))),
    "weapon31": (SOFT, lambda: swell(flutter(saw((420, 130, 120, 120, 100), 0.9), 28) + 0.4 * tone(vibrato(960, 0.9, 0.08, 14), 0.9), 0.05)),
    "weapon32": (SOFT, lambda: layer(chimes("C6 D6 E6 G6 A6 C7 D7", 0.06, 0.5), 0.6 * swell(flutter(tone((523, 1046), 0.9), 15), 0.1))),
    "weapon40": (RAPID, lambda: bed(200, 1100, 1.5, 1.2 * scatter(bubble, 140, 420, 34, 1.5))),
    "weapon41": (SOFT, lambda: bed(70, 1500, 1.5, 0.7 * scatter(tick, 1800, 4500, 40, 1.5))),
    "weapon50_1": (PLAIN, lambda: layer(pop(190, 0.18), (0.04, 0.3 * whoosh((600, 1400), 0.25)))),
    "weapon50_2": (LOUD, lambda: layer(tick(700, 0.07), boom(70, 0.65), (0.08, 0.4 * splat(500, 0.3)))),
    "weapon51_1": (PLAIN, lambda: layer(0.7 * pop(330, 0.12), pluck(noise(500, 2200, 0.3), 4))),
    "weapon51_2": (LOUD, lambda: layer(boom(90, 0.55), (0.1, 0.3 * scatter(lambda p: pluck(tone(p, 0.2)), 1800, 3600, 12, 0.5)))),
}

ENEMIES = {
    "enemy1_attack": (SOFT, lambda: layer(voice((520, 700, 480), 0.14, "ia", 0.65), (0.1, 0.6 * pop(220)))),
    "enemy1_dead": (SOFT, lambda: layer(squeak(950, 0.11), (0.09, pop(340, 0.1)))),
    "enemy2_attack": (SOFT, lambda: boing(170, 0.28)),
    "enemy2_dead": (SOFT, lambda: layer(splat(300, 0.25), (0.1, 0.6 * series(0.06, [bubble(p) for p in (380, 290, 210)])))),
    "enemy3_attack": (SOFT, lambda: layer(pluck(square((1500, 500), 0.16), 3), 0.5 * bell("B6", 0.16))),
    "enemy3_summon": (PLAIN, lambda: layer(chimes("C5 D5 E5 F#5 G#5 A#5 C6", 0.07), (0.55, pluck(noise(300, 1800, 0.25))))),
    "enemy3_flee": (SOFT, lambda: layer(voice((700, 1150), 0.2, "ii", 0.7), (0.15, 0.6 * series(0.05, [pop(p, 0.04) for p in (500, 620) * 4])))),
    "enemy3_dead": (SOFT, lambda: layer(pluck(noise(400, 2400, 0.22)), 0.5 * chimes("A6 F6 C#6 A5", 0.06, 0.22))),
    "enemy4_attack": (SOFT, lambda: layer(swell(flutter(noise(3000, 8000, 0.5), 30, 0.5), 0.1), 0.5 * whistle((700, 1700), 0.5))),
    "enemy4_dead": (LOUD, lambda: layer(pop(600), boom(105, 0.45))),
    "enemy5_dead": (LOUD, lambda: layer(boom(58, 0.8), (0.05, 0.7 * splat(240, 0.4)), (0.25, 0.3 * scatter(pop, 500, 900, 7, 0.4)))),
    "enemy6_attack": (PLAIN, lambda: layer(clang(420, 0.15), (0.03, boing(120, 0.45)), (0.1, 0.4 * whistle((500, 1500), 0.4)))),
    "enemy6_dead": (PLAIN, lambda: layer(0.7 * boom(90, 0.4), 0.6 * scatter(clang, 380, 1100, 6, 0.45), (0.65, 0.6 * bell("G6", 0.5)))),
    "enemy7_attack1": (SOFT, lambda: swell(flutter(saw((150, 300), 0.3), 42), 0.6)),
    "enemy7_attack2": (SOFT, lambda: layer(pluck(saw(vibrato(220, 0.2, 0.05, 40), 0.2), 6), 0.6 * whoosh((3200, 1500), 0.18))),
    "enemy7_dead": (SOFT, lambda: layer(pluck(flutter(noise(900, 5000, 0.25), 33), 3), (0.1, scatter(tick, 700, 1900, 9, 0.3)))),
    "enemy8_attack": (PLAIN, lambda: layer(0.7 * voice((170, 130), 0.15, "ua", 1.1, 0.4), (0.1, thump(95)), (0.1, 0.6 * splat(800, 0.07)))),
    "enemy8_dead": (PLAIN, lambda: layer(pop(200), swell(flutter(saw((330, 260, 90), 0.6), 26), 0.05))),
    "enemy9_attack1": (LOUD, lambda: layer(0.6 * whoosh((700, 200), 0.2), (0.16, boom(55, 0.55)))),
    "enemy9_attack2": (LOUD, lambda: layer(voice((95, 140, 80), 0.4, "uao", 1.3, 0.7), (0.25, splat(220, 0.35)))),
    "enemy9_attack3": (SOFT, lambda: flutter(bed(180, 1300, 1), 7, 0.9) + 0.2 * flutter(saw(70, 1), 7)),
    "enemy9_angry": (LOUD, lambda: layer(voice((75, 125, 135, 110, 70), 1.2, "uaaao", 1.35, 0.8), 0.4 * swell(noise(120, 1100, 1.2)))),
    "enemy9_dead": (LOUD, lambda: layer(voice((150, 165, 55), 1.1, "aou", 1.3, 0.5), (0.9, boom(50, 0.9)), (1, 0.5 * scatter(splat, 250, 600, 5, 0.5)))),
    "enemy10_dead": (LOUD, lambda: layer(0.8 * voice((130, 190, 45), 1.5, "aaou", 1.4, 0.7), 0.5 * scatter(clang, 250, 800, 8, 1.3), (0.5, 0.6 * boom(80, 0.5)), (1.3, 1.3 * boom(42, 1.4)))),
}

WORLD = {
    "treasureBox": (PLAIN, lambda: layer(0.5 * swell(flutter(saw((170, 330), 0.25), 55)), (0.24, tick(600, 0.06)), (0.3, chimes("G5 B5 D6 G6 B6", 0.06, 0.55)))),
    "broken": (PLAIN, lambda: layer(thump(120), clang(310, 0.25), (0.08, 0.5 * scatter(clang, 500, 1400, 4, 0.22)))),
    "getbiscuit": (RAPID, lambda: layer(0.5 * tick(3000), chimes("A6 D7", 0.045, 0.13))),
    "door": (PLAIN, lambda: layer(tick(800, 0.05), (0.04, 0.5 * swell(flutter(saw((260, 400, 350), 0.35), 70))), 0.6 * whoosh((300, 600), 0.45))),
    "dialog": (SOFT, lambda: series(0.06, [pluck(tone(p, 0.07, lambda n, _: n**-2, 3), 2) for p in (620, 780, 690)])),
}

INTERFACE = {
    "click": (SOFT, lambda: layer(pop(700, 0.05), (0.04, 0.7 * bell("C6", 0.16)))),
    "move": (RAPID, lambda: bubble(640, 0.055)),
    "cancle": (SOFT, lambda: series(0.06, [pop(560), pop(370, 0.1)])),
    "shopping": (PLAIN, lambda: layer(series(0.05, [tick(1200), tick(900)]), (0.12, chimes("E7 G7", 0.02, 0.55)), (0.2, 0.3 * scatter(lambda p: clang(p, 0.1), 2200, 3200, 5, 0.25)))),
    "get": (PLAIN, lambda: chimes("G5 C6 E6 G6 E6 G6", 0.075, 0.45)),
    "upgrade": (PLAIN, lambda: layer(clang(880, 0.18), (0.1, 0.6 * beeps("D5 F#5 A5 D6", 0.055)), (0.32, bell("F#6", 0.45)))),
    "friends": (LOUD, lambda: layer(brass("F4 A4 C5", 0.13), (0.15, brass("G4 B4 D5", 0.13)), (0.3, brass("G4 C5 E5", 0.6)), (0.3, 0.5 * chimes("C6 E6 G6 C7", 0.07)))),
    "addscore": (RAPID, lambda: looped(chimes("E6 G6 E6 A6", 0.07, 0.1), 0.28)),
    "stars": (PLAIN, lambda: layer(0.7 * thump(170, 0.1), chimes("D6 A6 D7", 0.03, 0.55))),
    "levelend": (LOUD, lambda: layer(series(0.14, [brass(chord, 0.13) for chord in ("E4 G4", "E4 A4", "G4 C5", "A4 D5")]), (0.6, brass("C4 G4 C5 E5", 0.9)), (0.6, 0.8 * thump(65, 0.4)))),
    "tomato": (PLAIN, lambda: layer(0.5 * whoosh((1500, 500), 0.14), (0.11, splat(380, 0.26)))),
    "partner1": (PLAIN, lambda: laugh(200, 3, "uo", 1.1)),
    "partner2": (PLAIN, lambda: series(0.19, [bark(440), bark(500)])),
    "partner3": (PLAIN, lambda: layer(meow(760, 0.42, 0.68), (0.4, 0.6 * bubble(900)))),
    "partner4": (PLAIN, lambda: layer(0.6 * voice((380, 520), 0.25, "mu", 0.8, 0.9), (0.2, meow(600, 0.55, 0.78)))),
    "partner5": (SOFT, lambda: series(0.1, [squeak(p) for p in (1800, 2100, 2500)])),
    "partner6": (PLAIN, lambda: meow(270, 0.55, 1, 0.6)),
}

GROUPS = {"hero": HERO, "partners": PARTNERS, "weapons": WEAPONS, "enemies": ENEMIES, "world": WORLD, "interface": INTERFACE}


@job(each=GROUPS)
def effects(out, group):
    prefix = "sfx_ui" if group == "interface" else "sfx_bat"
    for name, (level, make) in GROUPS[group].items():
        write_ogg(out.path(f"music/{prefix}_{name}.ogg"), make(), level)
