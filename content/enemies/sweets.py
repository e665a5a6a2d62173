"""The gummy bear, the jelly and the cupcake conjurer."""

from functools import cache

from effects.pictures import cloud, crumb, droplet, little_star, twinkle
from effects.throws import arc_keys, fling, orbit, scatter
from kit import *
from kit.palette import BISCUIT, CHOCOLATE, CREAM, GOLD, HOSTILE_PINK, LIME, PINK, PURPLE, SKY, YELLOW

from . import moves
from .moves import HANDS_UP, STANDING, STRIDE, sine
from .puppet import Look, Pose, Puppet, limb, mitt, shoe
from .views import LEAD, REAR, Face, enlarged, sketch

GUMMY_SKINS = {"3_red": "#FF5468", "1_green": "#62D84E", "2_blue": "#3FB4FF"}
GRAPE = "#B565F2"
ICING = "#FF8FC4"
WRAPPER = "#35BDB4"


@cache
def puddle(colour, radius):
    pool = blob((-radius, 12), (-radius * 0.6, 40), (0, 52), (radius * 0.55, 38), (radius, 16), (radius * 0.7, -12),
                (radius * 0.15, -10), (-radius * 0.3, -22))
    return sketch().draw(pool, colour, depth=10).gloss(-radius * 0.4, 26, 16, 10)


def paw(colour, radius):
    """It flows out of an arm of the same width, with no line between them."""
    picture = sketch().flat(circle(2, 0, radius + 3), colour).fill(box(-radius, 0, radius * 1.4, radius * 1.9), colour)
    return picture.gloss(4, radius * 0.4, radius * 0.45, 0, 0.6)


def gummy_body(view, colour, bitten=False):
    nose, _ = view.around(0, 96)
    ears = [side * (54 - 24 * view.sideways ** 2) - 10 * view.sideways for side in (LEAD, REAR)]
    head = ellipse(6 * view.sideways, 160, 76, 60) | union(circle(x, 216, 26) for x in ears)
    figure = head | blob((0, 125), (52, 100), (60, 48), (0, 24), (-60, 48), (-52, 100))
    if view.number == 3:
        figure |= ellipse(nose - 6, 136, 32, 27) | circle(-62, 52, 16)
    if bitten:
        figure -= circle(14, 228, 26) | circle(46, 214, 26) | circle(76, 198, 24) | circle(58, 246, 48)
    glow = light(colour, 0.42)
    picture = sketch().draw(figure, colour, depth=15)
    with picture.clip(figure):
        picture.fill(ellipse(6 * view.sideways, 150, 66, 56) - ellipse(6 * view.sideways, 156, 80, 56), shade(colour))
        if view.from_behind:
            picture.draw(circle(view.around(180, 52)[0], 58, 17), glow, line=4)
        else:
            belly, facing = view.around(0, 44)
            picture.fill(ellipse(belly, 64, 16 + 18 * facing, 28), glow).fill(ellipse(nose * 0.95, 136, 34, 25), glow)
            picture.fill(union(circle(x + 4 * view.sideways, 220, 12) for x in ears), shade(colour, 1.6))
    return picture.gloss(-44, 190, 15, 45).gloss(-40, 84, 8, 70)


def gummy_look(view, colour):
    nose = sketch().fill(ellipse(0, 148, 11, 7.5), INK)
    return Look(gummy_body(view, colour), Face(170, 72, ((-29, 19), (29, 19)), 134, 38, trim=nose, snout=1.3),
                size=(150, 235), hip=30, shoulder=(50, 98), arm=42, limb=limb(colour, 42, 28),
                hand=paw(colour, 14), foot=shoe(view, colour, colour, 23, 34), stance=30,
                bodies={"bitten": gummy_body(view, colour, bitten=True), "puddle": puddle(colour, 92)})


def melt(puppet):
    """Somebody takes a bite out of it, and the rest melts."""
    shocked = Pose(stretch=1.12, roll=8).but(hands=HANDS_UP)
    poses = {0: STANDING, 0.07: Pose(stretch=0.8, roll=14), 0.16: shocked, 0.33: shocked.but(roll=-3, stretch=1.05),
             0.5: Pose(stretch=0.35, swell=0.85, bob=-24), 0.52: Pose(stretch=0.35, swell=0.85, bob=-24),
             0.54: Pose(swell=0.85), 0.62: Pose(swell=1.08), 0.73: STANDING}
    death = puppet.act("dead", 0.73, poses, {0: "strain", 0.12: "uh-oh", 0.36: "dead"})
    death.show("body", {0.05: "bitten", 0.52: "puddle"})
    puppet.vanish(death, 0.44, "arm", "hand", "foot")
    puppet.vanish(death, 0.52, "face")
    moves.struck(death, 215)
    puppet.fade_away(death)


def gummy_bear(view):
    puppet = Puppet(1, view, {skin: gummy_look(view, colour) for skin, colour in GUMMY_SKINS.items()})
    moves.idle(puppet, bounce=1.5)
    puppet.act("run", STRIDE, moves.gait(Pose().but(hands=(0.6, 0.55, 0.1)), waddle=9, swing=0.45))
    moves.strike(puppet, "attack", Pose(lunge=-25, stretch=0.8, lean=-16).but(hands=(0.7, -0.5, 0.9)),
                 Pose(lunge=185, jump=30, stretch=1.18, lean=36, lead_foot=(-30, 20),
                      rear_foot=(-40, 10)).but(hands=(0.2, 1.4, 0.6)))
    melt(puppet)
    return puppet.rig


def jelly_body(view):
    lower = blob((-92, 16), (-84, 70), (-70, 118), (0, 134), (70, 118), (84, 70), (92, 16), (0, 0))
    scallops = union(ellipse(x, 18 - 12 * facing, 12 + 14 * facing, 17) for _, x, facing in view.spots(10, 80, 18))
    mould = lower | scallops | box(0, 138, 112, 72, 32)
    picture = sketch().draw(mould, GRAPE, depth=15)
    with picture.clip(mould):
        for _, x, facing in view.spots(10, 80, 18):
            picture.line([(x, 8), (x * 0.93, 62), (x * 0.78, 108)], alpha(WHITE, 0.2),
                         (22 * facing + 3, 13 * facing + 2))
        picture.line([(-56, 126), (0, 116), (56, 126)], shade(GRAPE, 1.5), 5)
        if view.from_behind:
            x, _ = view.around(180, 46)
            picture.fill(circle(x, 62, 27), mix(GRAPE, GOLD, 0.6))
            picture.fill(star(x, 62, 21, 8, 7, round=4), mix(GRAPE, CREAM, 0.75))
    return picture.gloss(-34, 154, 13).gloss(-68, 78, 14, 75)


@cache
def cream_dollop():
    swirl = blob((-40, 176), (-30, 198), (-12, 208), (6, 232, 0), (22, 208), (36, 196), (40, 174), (0, 164))
    picture = sketch().draw(swirl, CREAM, light=WHITE).line([(-24, 192), (0, 186), (28, 196)], shade(CREAM, 1.3), 4)
    return picture.draw(ellipse(34, 212, 18, 9, 35), LIME, line=4)


def bounding(t):
    """A hop, for those without feet."""
    air = max(0, sine(t * 0.68)) if t < 0.735 else 0
    return Pose(jump=62 * air, stretch=1 + 0.2 * sine(t, -0.02), lean=10 * sine(t, 0.05),
                top_lift=8 + 10 * sine(t, -0.35),
                top_tilt=10 * sine(t, -0.2)).but(hands=(0.9, -0.1, -0.6 * sine(t, 0.1)))


def slop(puppet):
    """It loses its shape, and its eye bounces off."""
    poses = {0: STANDING, 0.08: Pose(stretch=0.7), 0.2: Pose(stretch=1.4, top_lift=40).but(hands=HANDS_UP),
             0.32: Pose(stretch=0.35, swell=0.7, top_lift=200), 0.34: Pose(swell=0.8, top_lift=-20),
             0.48: Pose(swell=1.1, top_lift=-128), 0.56: Pose(top_lift=-132, top_tilt=-14)}
    death = puppet.act("dead", 0.8, poses, {0: "strain", 0.12: "scared", 0.3: None})
    death.show("body", {0.33: "puddle"})
    puppet.vanish(death, 0.3, "arm", "hand")
    eyeball = fling(death, eye(sketch(), 0, 0, 28, "wide", LIME, narrow=1), 0.28, 0.8, (0, 0), (0, 0), spin=-300)
    death.move(eyeball, arc_keys(0.28, 0.6, (0, 110), (110, 20), 130) | arc_keys(0.6, 0.8, (110, 20), (160, 20), 40),
               LINEAR)
    scatter(death, [enlarged(droplet(GRAPE))] * 2, 170, 0.3, 0.6, (0, 30), (60, 190))
    puppet.fade_away(death)


def jelly(view):
    face = Face(92, 70, ((0, 31),), 46, 54, eye_mood="sleepy", iris=LIME, brows=None)
    look = Look(jelly_body(view), face, size=(175, 205), hip=0, shoulder=(76, 70), arm=36, limb=limb(GRAPE, 36, 22),
                hand=paw(GRAPE, 11), top=cream_dollop(), top_at=(0, 168),
                bodies={"puddle": puddle(GRAPE, 115)})
    puppet = Puppet(2, view, look)
    moves.idle(puppet, bounce=2.4)
    puppet.act("run", STRIDE, bounding)
    moves.strike(puppet, "attack1", Pose(lunge=-20, stretch=0.58, top_lift=10).but(hands=(1, -0.5, 0)),
                 Pose(lunge=180, jump=20, stretch=1.35, lean=34, top_lift=24).but(hands=(0.6, -0.8, -0.4)))
    moves.strike(puppet, "attack2", Pose(lunge=30, jump=130, stretch=1.25).but(hands=HANDS_UP),
                 Pose(lunge=195, stretch=0.55, top_lift=50).but(hands=(1.3, 0, 0.3)))
    slop(puppet)

    def cheer(t):
        return bounding(t * 2 % 1).but(lean=0, hands=(0.7, 0, 0.9 + 0.4 * sine(t, 0, 2)))
    puppet.act("encourage", 0.9, cheer, "glee")
    moves.flee(puppet, bounding)
    return puppet.rig


def cupcake_body(view):
    picture = sketch().draw(ellipse(0, 132, 80, 62), BISCUIT, depth=13)
    for index, x, facing in view.spots(13, 68) if view.from_behind else ():
        picture.fill(box(x, (108, 146, 126)[index % 3], 10 * facing + 4, 10, 3).turned(index * 40), CHOCOLATE)
    pleats = view.spots(14, 72, 8)
    rim = [point for _, x, facing in sorted(pleats, key=lambda spot: spot[1])
           for point in ((x - 8 * facing, 84 - 9 * facing), (x + 6 * facing, 96 - 9 * facing))]
    case = polygon((-52, 28), (0, 20), (52, 28), (78, 98), *rim[::-1], (-78, 98), round=7)
    stripes = [(capsule((x * 0.7, 20), (x, 92), 3 + 9 * facing), light(WRAPPER, 0.45)) for _, x, facing in pleats]
    picture.draw(case, WRAPPER, light=False, depth=11, marks=stripes)
    if not view.from_behind:
        picture.draw(star(view.around(0, 58)[0], 54, 19, 10, round=4), GOLD, line=4, light=False)
    return picture


def icing_hat(view):
    back = -1 if view.sideways > 0.1 else 1
    picture = sketch()
    tip = stroke([(0, 226), (back * 8, 262), (back * 34, 282), (back * 56, 268)], (66, 34, 18, 9))
    for tier in (tip, box(0, 212, 122, 46, 23).turned(-4), cloud(96, 12, 3, 0.1).scaled((1, 0.95)).moved(0, 178)
                 | ellipse(0, 184, 86, 26)):
        picture.draw(tier, ICING, depth=10)
    for index, x, _ in view.spots(11, 1, 10):
        y, radius = ((180, 74), (216, 48), (186, 60), (246, 18))[index % 4]
        picture.fill(box(x * radius, y, 16, 6.5, 3).turned(index * 67), (WHITE, YELLOW, SKY)[index % 3])
    return picture.draw(star(back * 62, 252, 17, 9, round=3), GOLD, line=4, light=False)


@cache
def lollipop_wand():
    picture = sketch().flat(capsule((0, -22), (0, 60), 9), WHITE, line=4.5)
    picture.draw(circle(0, 76, 26), HOSTILE_PINK, light=False)
    return picture.line([polar(step * 0.62, step * 22, (0, 76)) for step in range(2, 34)], WHITE, 5.5)


def go_bald(puppet, stance):
    """Its icing blows off; bald and ashamed, it does a vanishing trick."""
    bald = Pose(stretch=0.92, grip=-20).but(hands=(-0.3, 0, 2.2))
    death = puppet.act("dead", 0.9, {0: stance, 0.1: Pose(stretch=1.2, jump=25).but(hands=HANDS_UP), 0.3: bald,
                                     0.6: bald.but(stretch=0.8)}, {0: "scared", 0.25: "uh-oh"})
    death.move("top", arc_keys(0, 0.65, (0, 0), (-150, -140), 230), LINEAR).rotate("top", {0: 0, 0.65: 160}, LINEAR)
    puppet.vanish(death, 0.66)
    death.show("shadow", {0.66: None})
    moves.poof(death, 0.58)
    scatter(death, [enlarged(crumb(BISCUIT)), enlarged(little_star())] * 2, 190, 0.6, at=(0, 90), spin=200)


def cupcake_conjurer(view):
    whiskers = sketch().flat(stroke([(3, 112), (20, 106), (36, 110), (42, 122)], (11, 15, 8, 3)).twinned(), WHITE,
                             line=3.5)
    face = Face(138, 76, ((-27, 21), (27, 21)), 103, 28, mouth_mood="smile", iris=PURPLE, trim=whiskers, brows=None)
    look = Look(cupcake_body(view), face, size=(165, 250), hip=28, shoulder=(68, 82), arm=44, limb=limb(WRAPPER, 44),
                hand=mitt(WHITE, 14), foot=shoe(view, "#7B4FC9", CHOCOLATE, 19), stance=28,
                top=Picture().place(icing_hat(view), (0, 10)), top_at=(0, 175), prop=lollipop_wand())
    stance = Pose(lead_hand=(0.7, 0.9, -0.4), grip=-22)
    puppet = Puppet(3, view, look, stance)
    moves.idle(puppet, stance)
    scurry = moves.gait(stance, step=28, bounce=12, swing=0.3)
    puppet.act("run", STRIDE, scurry)

    flick = stance.but(lean=10, stretch=0.93, lead_hand=(0.1, 0.9, 0.1),
                       grip=(-160, -115, -72, -45, -8)[view.number - 1], top_tilt=-9)
    raised = stance.but(lean=-14, stretch=1.1, lead_hand=(0.8, 0.2, 1.2), grip=18, top_tilt=9, top_lift=8)
    cast = puppet.act("attack1", 0.8,
                      {0: stance, 0.2: raised, 0.32: raised.but(grip=32), 0.4: flick, 0.58: flick, 0.8: stance},
                      {0.1: "blink", 0.36: "fierce", 0.65: "calm"})
    moves.shoot(puppet, cast, 0.4, (0, 84))

    def conjure(t):
        return Pose(jump=34 + 12 * sine(t), roll=5 * sine(t), top_lift=16 + 10 * sine(t, -0.2),
                    grip=28 * sine(t, 0, 2) - 15, lead_hand=(0.9 + 0.3 * sine(t, 0.25, 2), 0, 0.9),
                    rear_hand=(1, 0, 0.6 + 0.4 * sine(t, 0, 2)))
    orbit(puppet.act("summon", 1, conjure, "glee"), [enlarged(twinkle(colour)) for colour in (YELLOW, WHITE, PINK)],
          (0, 170), (135, 40))
    go_bald(puppet, stance)

    jolt = Pose(jump=60, stretch=1.22, top_lift=55, top_tilt=14, lead_foot=(0, 14),
                rear_foot=(0, 14)).but(hands=HANDS_UP)
    fright = {0: stance, 0.06: stance.but(stretch=0.8), 0.17: jolt, 0.3: jolt.but(jump=50, top_tilt=-12),
              0.42: stance.but(stretch=0.85), 0.5: stance}
    moves.perspire(puppet, puppet.act("scare", 0.5, fright, "scared"))
    moves.flee(puppet, scurry)
    return puppet.rig
