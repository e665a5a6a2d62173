"""What the partners' skills and the hero's level-up show, in screen pixels."""

from effects import pictures as bits
from effects.throws import borrow, explode, fling, orbit, pop, scatter
from kit import (LINEAR, OUT, OVERSHOOT, WHITE, Atlas, Picture, Rig, alpha, arc, blob, box, capsule, circle, ellipse,
                 heart, hop, job, linear, radial, rect, stroke, wave, write_particles)
from kit.palette import BISCUIT, CREAM, FRIENDLY_CYAN, GOLD, HOSTILE_RED, MINT, PINK, YELLOW

from . import props
from .banners import BANNERS, banner

FOLDER = "gameScene/effect/partner/skill"
LOVE = "#FF5C8A"
BEAM_LENGTH = 620


def feed():
    """Tevo's pie, and the golden shield that it gives."""
    rig = Rig()
    rig.part("pie", props.pie(Picture(), 0, 44, 30), at=(0, 48), hidden=True)
    shield = Picture().fill(circle(0, 0, 68), radial((0, 0), 68, (0.55, alpha(GOLD, 0)), (1, alpha(GOLD, 0.6))))
    shield.ring(circle(0, 0, 68), YELLOW, 2.5).line(arc(0, 0, 59, 105, 160), alpha(WHITE, 0.9), (2, 6, 2))
    rig.part("shield", shield, at=(0, -14), local=True, hidden=True)
    rig.animation("partner_skill_1_1_feed", 0.5).show("pie").rotate("pie", [0, -360], LINEAR)

    eaten = rig.animation("partner_skill_1_2_get", 0.7).show("pie", {0: True, 0.45: None})
    eaten.scale("pie", {0: (1.3, 0.8), 0.1: 1, 0.15: 0.72, 0.25: 0.75, 0.3: 0.42, 0.4: 0.45, 0.45: 0.1})
    for bite in range(3):
        scatter(eaten, [bits.crumb(BISCUIT)] * 4, 55, 0.1 + bite * 0.15, 0.4 + bite * 0.15, (0, 48), spin=200,
                seed=bite)
    pop(eaten, bits.hoop(YELLOW, 60, 7), 0.42, at=(0, 48))

    lasting = rig.animation("partner_skill_1_3_immortal", 1.2).show("shield")
    lasting.scale("shield", wave((0.035, -0.035), cycles=2, about=1))
    orbit(lasting, [props.pie(Picture(line=1.5), 0, 0, 11), bits.twinkle(YELLOW)] * 2, (0, -36), (72, 22))

    ending = rig.animation("partner_skill_1_4_disappear", 0.5).show("shield").scale("shield", [1, 0.85, 1.4])
    ending.fade("shield", [1, 1, 0])
    scatter(ending, [bits.twinkle(YELLOW)] * 8, 100, 0.2, at=(0, -14))
    return rig


def taunt_marks():
    rig = Rig()
    rig.part("ring", bits.hoop(alpha(HOSTILE_RED, 0.85), 42, 6, 0.4), hidden=True)
    alarm = capsule((0, 30), (0, 13), (10, 6)) | circle(0, 1, 4.5)
    rig.part("alarm", Picture().draw(alarm, YELLOW), at=(-26, 84), rotate=14, local=True, hidden=True)
    rig.part("anger", props.anger_mark(Picture(), 0, 0, 13), at=(24, 30), local=True, hidden=True)
    noticing = rig.animation("partner_skill_2_1_attention", 0.6).show(["ring", "alarm"]).move("alarm", hop((0, 9)))
    noticing.scale("ring", [0.5, 1.2], OUT).fade("ring", [1, 1, 0])
    rig.animation("partner_skill_2_2_angry",
                  0.4).show("anger").scale("anger", hop(0.4, about=0.85)).rotate("anger", wave(8))
    return rig


def healing_heart():
    rig = Rig()
    rig.part("heart", Picture().glow(0, 0, 42, PINK).draw(heart(0, 0, 20), LOVE).gloss(-10, 9, 5))
    wing = Picture().draw(blob((16, 4, 0), (30, 22), (48, 22, 0), (42, 10, 0), (44, 4, 0), (32, -3)), WHITE, line=1.6)
    rig.part("right", wing, "heart", (16, 4))
    rig.part("left", Picture().place(wing, scale=(-1, 1)), "heart", (-16, 4))
    beat = rig.animation("partner_skill_3_1_heart", 0.4).scale("heart", hop(0.2, about=0.9))
    beat.rotate("right", wave(28, cycles=2)).rotate("left", wave(-28, cycles=2))
    return rig


def giant_wool_ball():
    """Battles show it at half this size."""
    rig, centre = Rig(), (0, 84)
    rush = Picture()
    for x, length in (-56, 70), (-20, 110), (22, 90), (58, 60):
        rush.line([(x, 150), (x, 150 + length)], alpha(WHITE, 0.75), (12, 2))
    rig.part("rush", rush, hidden=True, detail=0.5)
    rig.part("ball", props.wool_ball(Picture(line=4), *centre, 80), at=centre, hidden=True)
    winding = rig.animation("partner_skill_4_1_wollball1", 0.6).show("ball").scale("ball", [0.1, 1], OVERSHOOT)
    winding.rotate("ball", [0, -360], LINEAR)
    scatter(winding, [bits.twinkle(WHITE, 20)] * 6, 150, 0.1, at=centre)
    falling = rig.animation("partner_skill_4_2_wollball2", 1.1).show(["ball", "rush"])
    falling.rotate("ball", [0, -1080], LINEAR)
    falling.scale("ball", wave(0.05, cycles=3, about=1)).fade("rush", [0, 0.4, 1, 1])

    burst = rig.animation("partner_skill_4_3_baozha", 0.6).show("ball", {0: True, 0.1: None})
    burst.scale("ball", {0: 1, 0.1: (1.5, 0.55)})
    pop(burst, bits.hoop(WHITE, 100, 9, 0.55), 0.03, size=(0.6, 2.8))
    explode(burst, 190, 0.06, at=(0, 50), frames=bits.blast_frames(props.WOOL, "#FFD0F0"))
    strand = stroke([(-40, 0), (-20, 16), (0, -12), (20, 14), (42, -4)], 8)
    scraps = [Picture(line=3.5).flat(strand, props.WOOL), props.wool_ball(Picture(line=3.5), 0, 0, 20, PINK)]
    scatter(burst, scraps * 5, 250, 0.08, at=(0, 50), spin=240)
    return rig


def missile():
    rig = Rig()
    rig.part("flame", props.flame(Picture(), 0, 0, 30), at=(-17, 0), rotate=-90, local=True, hidden=True)
    rig.part("rocket", props.rocket(Picture(), 0, 0, 44), hidden=True)
    rig.animation("partner_skill_1daodan",
                  0.2).show(["flame", "rocket"]).scale("flame", wave((0.1, 0.3), about=1)).rotate("rocket", wave(3))
    explode(rig.animation("partner_skill_2baozha", 0.55), 44)
    return rig


def missile_smoke():
    rig = Rig()
    scatter(rig.animation("partner_skill_1yan", 0.5), [bits.puff(bits.SMOKE, 13, seed) for seed in range(4)], 34,
            size=(0.6, 1.3))
    return rig


def energy_wave():
    """Gorm's straight blast along x, with paw prints racing down it."""
    rig = Rig()
    glow = linear((0, -44), (0, 44), alpha(FRIENDLY_CYAN, 0), FRIENDLY_CYAN, WHITE, FRIENDLY_CYAN,
                  alpha(FRIENDLY_CYAN, 0))
    rig.part("beam", Picture().fill(blob((0, 0), (70, 40), (BEAM_LENGTH - 70, 44), (BEAM_LENGTH, 0),
                                         (BEAM_LENGTH - 70, -44), (70, -40)), glow), detail=0.4)
    rig.part("orb", Picture().glow(0, 0, 54, FRIENDLY_CYAN).place(bits.bang(FRIENDLY_CYAN, 34)))
    rig.box("skill6gongjikuang", rect(0, -40, BEAM_LENGTH, 80))
    paw = Picture().flat(ellipse(-6, 0, 13,
                                 16) | circle(14, 7, 6) | circle(14, -7, 6) | circle(6, 20, 5.5) | circle(6, -20, 5.5),
                         WHITE, ink="#1E9AD0")

    def blaze(name, duration, beam, orb):
        return rig.animation(name, duration).scale("beam", beam).scale("orb", orb).rotate("orb", [0, 160], LINEAR)
    blaze("partner_skill_6_1impact", 0.25, [(0.05, 0.4), (1, 1)], [0.3, 1.4, 1])
    lasting = blaze("partner_skill_6_2impact", 0.8, wave((0, 0.14), cycles=4, about=1), wave(0.15, cycles=4, about=1))
    for index in range(4):
        slot = borrow(lasting, [paw], 0, 0.8)
        lasting.move(slot, [(20 + index * 140, 0), (160 + index * 140, 0)], LINEAR)
        lasting.fade(slot, [min(index, 1), 1, min(3 - index, 1)], LINEAR)
    for name in "partner_skill_6_3impact", "partner_skill_6_4impact":
        blaze(name, 0.35, [(1, 1), (1, 1.3), (1, 0.01)], [1, 1.2, 0.01])
    return rig


def level_up():
    rig = Rig()
    column = Picture().fill(rect(-42, -40, 84, 160) | ellipse(0, -40, 42, 14),
                            linear((0, -54), (0, 120), alpha(YELLOW, 0.75), alpha(YELLOW, 0)))
    rig.part("column", column, at=(0, -40), opacity=0, detail=0.5)
    words = Picture(line=3).text("升级!", 0, 0, 36,
                                 linear((0, 16), (0, -16), WHITE, GOLD)).text("LEVEL UP", 0, -28, 15, CREAM, line=2)
    rig.part("words", words, at=(0, 80), local=True, opacity=0)
    rising = rig.animation("1_chixu", 1.5).fade("column", {0: 0, 0.1: 1, 0.8: 1, 1.2: 0})
    rising.scale("column", {0: (1.3, 0.1), 0.3: 1, 1.2: (0.5, 1.3)}, OUT)
    rising.fade("words", {0.1: 0, 0.2: 1, 1.2: 1, 1.5: 0}).scale("words", {0.1: 0.2, 0.4: 1}, OVERSHOOT)
    rising.move("words", {0.1: (0, -20), 1.5: (0, 40)}, OUT)
    pop(rising, bits.hoop(YELLOW, 60, 7, 0.36), 0, 0.6, (0, -40), (0.3, 1.4))
    for index, x in enumerate((-44, 30, -16, 48, 8, -34)):
        fling(rising, bits.little_star(), index * 0.1, 0.8 + index * 0.1, (x, -30), (x * 1.2, 90), spin=200,
              size=(1, 0.5))
    return rig


@job(seconds=3)
def skills(out):
    rigs = {"1": feed, "2": taunt_marks, "3": healing_heart, "4": giant_wool_ball, "5": missile, "5_yan": missile_smoke,
            "6": energy_wave}
    with Atlas(out, f"{FOLDER}/skills") as atlas:
        for name, make in rigs.items():
            atlas.add(f"{FOLDER}/partner_skill_{name}", make())
        for number in BANNERS:
            atlas.add(f"{FOLDER}/yuanhu_{number}", banner(number))
        atlas.add("gameScene/elements/000_ani_shengji", level_up())
    write_particles(out, f"{FOLDER}/partner_skill_3_heart_weiba.plist", Picture(32, 32).fill(heart(16, 16, 13), WHITE),
                    count=24, life=(0.5, 0.15),
                    size=(16, 5), end_size=4, speed=(25, 15), colour=PINK, end_colour=alpha(LOVE, 0), spin=(0, 30))
    cross = box(16, 16, 26, 9, 3) | box(16, 16, 9, 26, 3)
    write_particles(out, f"{FOLDER}/partner_skill_3_get.plist", Picture(32, 32).flat(cross, MINT, ink=WHITE), count=16,
                    life=(0.9, 0.2), size=(20, 6), end_size=10, angle=(90, 8), speed=(110, 30), spread=(42, 14))
