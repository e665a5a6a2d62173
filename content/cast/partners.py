"""What the six partners do: their attacks, skills and deaths, and the skeletons that hold them."""

import functools
from dataclasses import dataclass
from typing import Callable

from kit import (IN, LINEAR, OUT, OVERSHOOT, WHITE, Atlas, Picture, alpha, arc, blob, box, capsule, circle, eased,
                 heart, hop, job, polar, polygon, star, stroke, wave)
from kit.palette import CREAM, FRIENDLY_CYAN, GOLD, GREEN, WOOD, YELLOW

from . import props
from .character import LINE
from .companions import Doro, Gorm, Pim, Tevo, Tikk, Velna
from .figure import Figure
from .hero import PIXELS_PER_UNIT
from .moves import REST, STRIDE, Move, cheer, common_moves, run, topple
from .views import FRONT, VIEWS

STRIKE_BOX = "3shotgongjikuang"
RELEASE = 0.2


def through(character, times, **poses):
    """Channels that leave the rest pose, pass through values at the inner times, and are back at the last."""
    rest = REST | character.rest
    return {channel: dict(zip(times, (rest.get(channel, 0), *values, rest.get(channel, 0))))
            for channel, values in poses.items()}


def throw(figure):
    def release(animation):
        animation.event(RELEASE, "attack").fade("qiang", {0: 1, RELEASE - 0.01: 1, RELEASE: 0, 0.32: 0, STRIDE: 1},
                                                LINEAR)
    return Move(STRIDE, "fierce", release, **through(figure.character, (0, 0.11, RELEASE, 0.27, STRIDE),
                                                     r_arm=(-75, 95, 110), r_out=(80, 20, 8), r_reach=(1.1, 1.3, 1.2),
                                                     lean=(-13, 14, 17), roll=(7, -6, -7), l_arm=(55, -35, -45),
                                                     squash=(0.07, -0.06, 0.03), sway=(-18, 22, 12)))


def blow_bubble(figure):
    figure.prop("bubble", props.bubble(figure.character.picture(), 0, 0, 30), "qianghuo", None)

    def release(animation):
        animation.event(RELEASE, "attack").show("bubble", {0.05: True, RELEASE: None})
        animation.scale("bubble", {0.05: 0.3, RELEASE: 1.2})
    return Move(STRIDE, {0: "shock", 0.1: "fierce"}, release,
                **through(figure.character, (0, 0.09, RELEASE, 0.28, STRIDE), r_arm=(60, 80, 80), r_out=(30, 14, 16),
                          r_reach=(1.3, 1.7, 1.6), grip=(0, -30, -36), lean=(-10, 13, 10), squash=(-0.08, 0.07, 0.02),
                          l_out=(50, 75, 60), sway=(-14, 20, 10)))


def launch(figure):
    return Move(STRIDE, "fierce", lambda animation: animation.event(0.13, "attack"),
                **through(figure.character, (0, 0.12, 0.18, 0.28, STRIDE), lunge=(4, -24, -14), recoil=(-4, 16, 5),
                          lean=(9, -20, -6), grip=(0, 20, 6), squash=(0.1, -0.08, 0.04), l_out=(30, 100, 60),
                          sway=(0, -40, 20)))


def add_strike(figure):
    """The blow lands about 90 pixels away, where the game stops a partner who runs at an enemy."""
    x, y = polar(225, figure.view.aim)
    figure.rig.box(STRIKE_BOX, box(x, y + 70, 270, 270), hidden=True)
    swoosh = polygon(*arc(-70, 0, (120, 105), -75, 75), *arc(-70, 0, (84, 100), 75, -75))
    flash = Picture(line=4).fill(swoosh, alpha(WHITE, 0.85)).flat(star(44, 0, 50, 22, 7),
                                                                  YELLOW).fill(star(44, 0, 26, 12, 7), WHITE)
    figure.prop("blow", flash, at=(x * 0.95, y * 0.95 + 90), rotate=figure.view.aim)

    def land(animation):
        animation.show(STRIKE_BOX, {0.2: True, 0.34: None}).show("blow", {0.19: True, 0.4: None})
        animation.scale("blow", {0.19: 0.5, 0.26: 1.1, 0.4: 1.2}).fade("blow", {0.28: 1, 0.4: 0})
    return land


STRIKE_TIMES = 0, 0.12, 0.21, 0.32, 0.5


def club(figure):
    return Move(0.5, "fierce", add_strike(figure),
                **through(figure.character, STRIKE_TIMES, lunge=(-20, 105, 100), y=(40, 10, 0), r_arm=(170, 95, 70),
                          r_out=(55, 15, 12), r_reach=(1.4, 1.5, 1.3), grip=(55, -62, -88), lean=(-18, 12, 15),
                          squash=(-0.12, 0.05, 0.14), l_out=(80, 60, 40), sway=(-35, 45, 20)))


def punch(figure):
    return Move(0.5, "fierce", add_strike(figure),
                **through(figure.character, STRIKE_TIMES, lunge=(-28, 110, 105), r_arm=(-70, 90, 88), r_out=(45, 4, 4),
                          r_reach=(0.9, 1.75, 1.55), l_arm=(70, -50, -45), lean=(-14, 20, 17), roll=(9, -9, -7),
                          r_leg=(-15, 35, 30), l_leg=(15, -45, -40), squash=(0.1, -0.05, 0.04), sway=(-25, 40, 15)))


def serve(figure):
    """Tevo tosses a pie and opens his arms."""
    def toss(animation):
        animation.fade("qiang", {0: 1, 0.14: 1, 0.15: 0, 1.0: 0, 1.2: 1}, LINEAR)
    return Move(1.2, {0: "fierce", 0.15: "happy"}, toss,
                **through(figure.character, (0, 0.08, 0.25, 0.5, 0.65, 0.95, 1.2), squash=(0.16, -0.12, 0.12, -0.03, 0),
                          y=(0, 45, 0, 0, 0), r_arm=(10, 0, 0, 0, 0), r_out=(30, 140, 110, 105, 100),
                          l_out=(20, 120, 110, 105, 100), tilt=(0, -8, 8, -6, 5)))


def taunt(figure):
    """Pim dances about, pulling faces."""
    return Move(0.8, {0: "tease", 0.4: "happy"}, y=hop(26, cycles=2), x=wave(16), roll=wave(15), tilt=wave(14, 0.1),
                squash=wave(0.08, 0.25, 2), r_arm=0, r_out=wave(30, 0, 2, 105), l_out=wave(30, 0.5, 2, 115),
                grip=wave(60, 0, 2), r_lift=hop(20, 0.5), l_lift=hop(20), sway=wave(35, 0.2, 2))


def blow_kisses(figure):
    """Velna twirls and sends her love."""
    for name in "kiss1", "kiss2":
        figure.prop(name, figure.character.picture().draw(heart(0, 0, 28), "#FF5C8A"), at=(0, 150))

    def kisses(animation):
        for name, start, side in ("kiss1", 0.45, 1), ("kiss2", 0.85, -1):
            animation.show(name, {start: True}).move(name, {start: (0, 0), start + 0.6: (side * 150, 130)}, OUT)
            animation.scale(name, {start: 0.2, start + 0.3: 1.2}).fade(name, {start + 0.4: 1, start + 0.6: 0})
    return Move(1.5, {0: "fierce", 0.45: "happy"}, kisses,
                **through(figure.character, (0, 0.3, 0.5, 0.7, 0.9, 1.2, 1.5), l_arm=(140, 20, 140, 20, 0),
                          l_out=(-25, 115, -25, 115, 100), r_out=(60, 100, 70, 115, 100), roll=(6, -10, 6, 10, 0),
                          tilt=(10, -12, 8, 12, 0), y=(0, 30, 0, 30, 0), squash=(0.08, -0.08, 0.08, -0.08, 0.03),
                          sway=(20, -25, 20, -25, 10)))


def conjure(figure):
    """Doro spins a ball above her head until it flies off."""
    def grow(animation):
        animation.scale("qiang", {0: 1, 0.8: 2, 1.1: 2, 1.11: 0.1, 1.4: 1})
        animation.move("qiang", {0: (0, 0), 0.3: (-20, 80), 0.8: (-20, 90), 1.1: (40, 420), 1.11: (0, 0)})
        animation.fade("qiang", {0.95: 1, 1.1: 0, 1.2: 0, 1.4: 1})
    return Move(1.4, {0: "blink", 0.8: "fierce", 1.1: "calm"}, grow,
                **through(figure.character, (0, 0.3, 0.72, 0.9, 1.1, 1.4), r_arm=(0, 0, 0, 0),
                          r_out=(125, 120, 145, 120), r_reach=(1.4, 1.3, 1.7, 1.3), l_out=(70, 60, 120, 80),
                          squash=(-0.04, 0.16, -0.14, 0.06), y=(0, 0, 50, 0), tilt=(-8, -10, 6, 0),
                          sway=(15, -20, 30, -10)))


def burn(figure, animation, start, end):
    """Lights Tikk's rocket pack."""
    if "jets" not in figure.rig.slots:
        jets = Picture()
        for side in -1, 1:
            props.flame(jets, figure.view.x(side * (40 if figure.view is FRONT else 21)), -38, 80)
        figure.prop("jets", jets, "pack", None)
    animation.show("jets", {start: True, end: None})
    animation.scale("jets", wave((0, 0.14), cycles=round(animation.duration * 7), about=1))
    if figure.view.shows_face:
        animation.reorder(0, "jets", "shadow")


def barrage(figure):
    """Tikk lifts off and fires three volleys."""
    volleys = 0.4, 0.7, 1.0

    def kicks(size):
        return {time + delay: size * share for time in volleys for delay, share in ((-0.02, 0), (0.05, 1), (0.25, 0))}

    def fire(animation):
        burn(figure, animation, 0.12, 1.35)
        for time in volleys:
            animation.event(time, "attack")
    return Move(1.5, "fierce", fire, y={0.12: 0, 0.35: 70, 1.2: 80, 1.4: 0},
                squash={0: 0, 0.1: 0.2, 0.25: -0.12, 0.4: 0, 1.35: 0, 1.42: 0.14, 1.5: 0}, lunge=kicks(-20),
                recoil=kicks(16), lean=kicks(-16), sway=kicks(-35), splay={0.12: 0, 0.35: 24, 1.2: 24, 1.4: 0})


def energy_blast(figure):
    """Gorm gathers his strength, then thrusts both fists out for as long as the wave lasts."""
    arms = dict(arm=(20, 25, 90, 90), out=(75, -25, -14, -14), reach=(1.1, 0.9, 1.6, 1.5))
    figure.prop("energy", Picture().glow(0, 0, 70, FRIENDLY_CYAN).glow(0, 0, 40, WHITE), "qianghuo", None)

    def release(animation):
        animation.event(0.75, "attack").show("energy", {0.3: True, 0.8: None}).scale("energy", {0.3: 0.1, 0.7: 1.3})
    return Move(4.8, {0: "blink", 0.6: "fierce"}, release, sway=wave(16, cycles=14, about=-14),
                tilt=wave(1.5, cycles=18),
                **through(figure.character, (0, 0.25, 0.6, 0.73, 4.5, 4.8), squash=(-0.08, 0.16, 0.03, 0.06),
                          lean=(-8, -14, 14, 10), splay=(8, 22, 22, 22), r_leg=(0, -15, 28, 28),
                          l_leg=(0, 15, -36, -36),
                          **{f"{side}_{name}": values for side in "rl" for name, values in arms.items()}))


def pie_in_the_face(figure):
    p = figure.character.picture()
    p.draw(star(0, 0, 70, 50, 9, round=14) | capsule((-26, -30), (-26, -76), 16), CREAM)
    p.draw(circle(4, 4, 40), "#B4BED2").ring(circle(4, 4, 27), width=3)
    figure.prop("splat", p, "head", None)

    def splat(animation):
        animation.move("qiang", {0: eased((0, 0), OUT), 0.35: eased((50, 330), IN), 0.65: (85, 80)})
        animation.rotate("qiang", {0: 0, 0.65: 540}, LINEAR)
        animation.fade("qiang", {0.64: 1, 0.65: 0}).show("splat", {0.65: True})
        animation.scale("splat", {0.65: 0.5, 0.8: 1}, OVERSHOOT)
    return Move(1.8, {0: "hurt", 0.3: "shock"}, splat, **topple(0.95, 1.25, 1.8),
                squash={0: 0.1, 0.15: -0.08, 0.64: 0, 0.7: 0.18, 0.9: 0}, nod={0.1: 0, 0.35: -22, 0.65: -15, 0.72: 10},
                r_out={0: 50, 0.15: 130, 0.7: 60}, l_out={0: 22, 0.15: 110, 0.7: 60, 1.25: 120, 1.5: 30})


def play_dead(figure):
    """Pim rolls on his back, and a daisy comes up."""
    daisy = figure.character.picture().flat(stroke([(0, 0), (8, 40), (0, 80)], 7), GREEN, line=4)
    figure.prop("daisy", daisy.draw(star(0, 92, 34, 17, 8, round=9), WHITE,
                                    line=4).flat(circle(0, 92, 11), GOLD, line=3), at=(14, 80))

    def sprout(animation):
        animation.move("qiang", {0: (0, 0), 0.5: (-60, 260)}, OUT).fade("qiang", {0.35: 1, 0.5: 0})
        animation.show("daisy", {1.0: True}).scale("daisy", {1.0: 0.05, 1.3: 1}, OVERSHOOT)
        animation.rotate("daisy", {1.2: 0, 1.4: 10, 1.6: -8, 1.8: 3})
    return Move(1.8, {0: "hurt", 0.3: "shock", 0.6: "dead"}, sprout, **topple(0.3, 0.6, 1.8, -1),
                bob={0: 0, 0.18: 60, 0.5: 0}, grip={0: 0, 0.5: 900}, l_out={0: 22, 0.2: 120, 0.7: 90},
                l_reach={0.6: 1, 0.75: 1.5}, l_lift={0.9: 0, 1.0: 14, 1.1: 0, 1.2: 14, 1.3: 0},
                sway={0: 0, 0.3: 50, 0.8: 0})


def float_off(figure):
    """Velna is caught in her own bubble; when it pops only her hat comes down."""
    velna = figure.character
    figure.prop("trap", props.bubble(Picture(line=9), 0, 0, 175), "figure", (0, 140))
    figure.prop("pop", Picture().ring(star(0, 0, 150, 95, 10), "#8FE3FF", 12), at=(0, 270))
    figure.prop("lost_hat", velna.hat(FRONT), at=(0, 300))

    def pop(animation):
        animation.show("trap", {0.2: True}).scale("trap", {0.2: 0.2, 0.45: (1.1, 0.95), 0.7: (0.95, 1.05), 1.0: 1.08})
        animation.show("pop", {1.05: True}).scale("pop", {1.05: 0.7, 1.25: 1.3}, OUT).fade("pop", {1.1: 1, 1.25: 0})
        animation.show("lost_hat", {1.05: True})
        animation.move("lost_hat", {1.05: (0, 0), 1.3: (45, -110), 1.55: (-35, -230), 1.8: (0, -325)})
        animation.rotate("lost_hat", {1.05: 0, 1.3: 18, 1.55: -16, 1.8: 0})
    return Move(1.9, {0: "hurt", 0.35: "shock"}, pop, y={0.35: 0, 1.05: 130}, spin={0.35: 0, 0.7: 10, 1.05: -8},
                size={1.03: 1, 1.06: 0.001}, l_out=wave(35, 0, 6, 95), r_out=wave(35, 0.5, 6, 95),
                splay=wave(14, 0, 6, 14), sway=wave(25, 0, 4))


def wound_up(figure):
    """Doro is wound into her own wool."""
    p = figure.character.picture()
    p.draw(polygon((20, 70), (66, 122), (78, 40), round=6).twinned(), Doro.POINTS)
    props.wool_ball(p, 0, 0, 88).flat(box(0, 14, 104, 34, 15), Doro.fur, line=4)
    for side in -1, 1:
        p.line([(side * 26 - 8, 22), (side * 26 + 8, 6)], width=5)
        p.line([(side * 26 - 8, 6), (side * 26 + 8, 22)], width=5)
    figure.prop("cocoon", p, at=(0, 88))

    def wind(animation):
        animation.show("cocoon", {0.55: True}).scale("cocoon", {0.55: 0.4, 0.8: 1.25, 0.95: (1.15, 0.85), 1.1: 1})
        animation.move("cocoon", {0.55: (0, 40), 0.8: (0, 50), 0.95: (0, -10), 1.1: (0, 0), 1.45: (75, 0),
                                  1.7: (50, 0)})
        animation.rotate("cocoon", {1.1: 0, 1.45: -50, 1.7: -32})
    return Move(1.8, {0: "hurt", 0.25: "shock"}, wind, roll=wave(16, 0, 8), squash=wave(0.16, 0, 9),
                size={0.6: 1, 0.8: 0.6, 0.84: 0.001}, l_out=wave(40, 0, 8, 90), r_out=wave(40, 0.5, 8, 90),
                sway=wave(35, 0, 7))


def misfire(figure):
    """Tikk's pack goes off and takes him out of sight."""
    figure.prop("twinkle", props.sparkle(Picture(), 0, 0, 70), at=(130, 560))
    figure.prop("soot", props.puff(figure.character.picture(), 0, 0, 60, "#D8D4E8"), at=(0, 30))

    def vanish(animation):
        burn(figure, animation, 0.4, 1.35)
        animation.show("soot", {0.45: True}).scale("soot", {0.45: 0.3, 0.9: 1.5}, OUT).fade("soot", {0.65: 1, 1.0: 0})
        animation.show("twinkle", {1.3: True}).scale("twinkle", {1.3: 0.05, 1.45: 1.2, 1.7: 0.01})
        animation.rotate("twinkle", {1.3: 0, 1.7: 150}, LINEAR)
    return Move(1.7, {0: "hurt", 0.25: "shock"}, vanish, squash={0: 0, 0.1: 0.12, 0.18: -0.05, 0.26: 0.14, 0.4: 0.25,
                                                                 0.5: -0.25, 0.8: 0},
                y={0.42: eased(0, LINEAR), 0.7: 230, 0.95: 300, 1.3: 560}, x={0.42: 0, 0.7: 70, 0.95: -70, 1.3: 130},
                spin={0.5: eased(0, IN), 1.3: 760}, size={0.7: 1, 1.3: 0.1, 1.34: 0.001}, l_out={0.3: 22, 0.5: 130},
                splay={0.4: 0, 0.6: 35}, sway=wave(35, 0, 6))


def surrender(figure):
    """Gorm falls like a plank, then raises a white flag."""
    flag = figure.character.picture().flat(capsule((0, 0), (0, 150), 7), WOOD, line=4)
    figure.prop("flag", flag.draw(blob((4, 148, 0), (40, 154), (84, 140, 0), (80, 92, 0), (40, 102), (4, 96, 0)),
                                  WHITE), at=(0, 85))

    def raise_flag(animation):
        animation.show("flag", {1.15: True}).scale("flag", {1.15: (1, 0.05), 1.35: 1}, OVERSHOOT)
        animation.rotate("flag", {1.3: 0, 1.45: 16, 1.6: -16, 1.75: 14, 1.9: -6})
    return Move(1.9, {0: "hurt", 0.25: "calm", 0.5: "shock", 0.85: "dead"}, raise_flag, **topple(0.55, 0.85, 1.9),
                squash={0: 0.15, 0.2: -0.06, 0.3: 0}, r_out={0: 90, 0.25: 8}, l_out={0: 90, 0.25: 8},
                sway={0: 30, 0.4: 0, 0.85: -40, 1.2: 0})


@dataclass
class Partner:
    look: type
    attack: Callable
    skill: Callable
    death: Callable
    melee: bool = False
    skill_in_all_views: bool = False


PARTNERS = {
    1: Partner(Tevo, throw, serve, pie_in_the_face),
    2: Partner(Pim, club, taunt, play_dead, melee=True),
    3: Partner(Velna, blow_bubble, blow_kisses, float_off),
    4: Partner(Doro, throw, conjure, wound_up),
    5: Partner(Tikk, launch, barrage, misfire, skill_in_all_views=True),
    6: Partner(Gorm, punch, energy_blast, surrender, melee=True, skill_in_all_views=True),
}


@functools.cache
def partner_rig(number, view, line=LINE):
    partner = PARTNERS[number]
    character = partner.look(line)
    figure = Figure(character, view)
    attack = partner.attack(figure)
    moves = common_moves(character, attack, None if partner.melee else attack.over(run(character)))
    skill = partner.skill(figure) if view is FRONT or partner.skill_in_all_views else None
    moves |= {"dead": view is FRONT and partner.death(figure), "skill": skill,
              "victory": view is FRONT and cheer(character)}
    figure.play_all(f"partner_{number}", moves)
    return figure.rig


@job(seconds=4)
def partners(out):
    with Atlas(out, "gameScene/partner/partners", PIXELS_PER_UNIT) as atlas:
        for number in PARTNERS:
            for view in VIEWS:
                atlas.add(f"gameScene/partner/partner_{number}_{view.number}", partner_rig(number, view))
