"""The skeletons that the story stands on a map: the aliens' portal, their time bomb, and the mark of the next goal."""

from kit import (INK, LINEAR, STEP, WHITE, Atlas, Picture, Rig, alpha, arc, box, circle, ellipse, hop, job, polar,
                 polygon, radial, rect, stroke, wave)
from kit.palette import (CHARCOAL, CHOCOLATE, CREAM, GOLD, HOSTILE_PINK, MINT, NIGHT, PINK, PURPLE, RED, SKY, STEEL,
                         YELLOW)

DOUGH = "#E9B363"


def smoke(rig, animation, x, y):
    for index in range(3):
        name = f"smoke{index}"
        rig.part(name, Picture().flat(circle(x, y, 13), "#D9D6E2", 1.5, "#8A8298"), at=(x, y), hidden=True)

        def age(progress, index=index):
            return (progress + index / 3) % 1

        animation.show(name).move(name, lambda t, age=age: (18 * age(t), 70 * age(t))).scale(name, lambda t,
                                                                                             age=age: 0.5 + age(t))
        animation.colour(name, lambda t, age=age: min(1, 6 * age(t)) * (1 - age(t)))


def portal():
    """An iced doughnut on a pedestal, with a whirl in its hole."""
    rig, centre = Rig(), (0, 104)
    rig.slot("base", "root", Picture().shadow(4, 2, 84, 22).draw(polygon((-66, -4), (66, -4), (44, 34), (-44, 34),
                                                                         round=10), STEEL)
             .flat(circle(-24, 12, 6).twinned(), HOSTILE_PINK, 1.5).flat(circle(0, 12, 6), YELLOW, 1.5))
    whirl = Picture().fill(circle(*centre, 50), radial(centre, 50, WHITE, HOSTILE_PINK, PURPLE))
    for arm in (0, 120, 240):
        whirl.line([polar(6 + step * 7, arm + step * 36, centre) for step in range(7)], alpha(WHITE, 0.75), (2, 6))
    rig.part("whirl", whirl, at=centre)
    doughnut = circle(*centre, 78) - circle(*centre, 44)
    ring = Picture().draw(doughnut, DOUGH, depth=9, marks=[(circle(-3, 110, 68), PINK)])
    for index in range(12):
        ring.fill(box(*polar(58, index * 30, centre), 11, 4, 2).turned(index * 67), (WHITE, SKY, YELLOW)[index % 3])
    rig.part("ring", ring, at=(0, 26))
    bites = circle(56, 168, 30) | circle(24, 184, 26) | circle(74, 136, 22)
    rig.attach("ring", "broken", Picture().draw(doughnut - bites, CHOCOLATE,
                                                depth=9).line([(-70, 120), (-56, 108), (-62, 92), (-46, 84)], INK, 2.5,
                                                              False))
    rig.animation("1_idle", 1.2).rotate("whirl", [0, -360], LINEAR).scale("ring",
                                                                          wave((0.025, -0.025), cycles=2, about=1))
    smoke(rig, rig.animation("2_off", 1.5).hide("whirl").show("ring", "broken").rotate("ring", 12), 30, 140)
    return rig


def bomb():
    """Three sticks of sausage and a kitchen timer."""
    rig = Rig()
    rig.slot("shadow", "root", Picture().shadow(4, 2, 66, 18))
    rig.part("glow", Picture().glow(0, 44, 90, alpha(RED, 0.55)), at=(0, 44))
    body = Picture().line([(20, 78), (44, 104), (56, 84), (40, 62)], SKY,
                          4).line([(-20, 78), (-40, 106), (-56, 86), (-40, 62)], YELLOW, 4)
    for y in (62, 38, 14):
        body.draw(rect(-58, y - 14, 116, 28, 14), "#D9584E")
    for x in (-36, 36):
        body.flat(rect(x - 5, -1, 10, 78, 2), CHARCOAL, 1.5)
    rig.part("body", body.draw(circle(0, 42, 29), CREAM), at=(0, 0))
    rig.part("hand", Picture().flat(stroke([(0, 42), (0, 62)], (6, 3)), RED, 1).flat(circle(0, 42, 4), NIGHT, 0),
             "body", at=(0, 42))
    rig.attach("hand", "safe", Picture().flat(circle(0, 42, 23), MINT, 1.5).line([(-11, 42), (-3, 33), (12, 52)], WHITE,
                                                                                 6, False))
    rig.animation("1_idle", 2).rotate("hand", [-45 * tick for tick in range(9)],
                                      STEP).scale("body", hop((0.06, 0.08), cycles=4, about=1)) \
        .colour("glow", hop(0.8, cycles=4, about=0.2))
    smoke(rig, rig.animation("2_off", 1.5).hide("glow").show("hand", "safe"), 46, 90)
    return rig


def guide():
    rig = Rig()
    rig.part("ring", Picture().fill(ellipse(0, 0, 62, 26), alpha(GOLD, 0.25)).line(arc(0, 0, (62, 26), 0, 360), GOLD,
                                                                                   6), at=(0, 0))
    arrow = polygon((0, 84), (28, 116), (12, 116), (12, 142), (-12, 142), (-12, 116), (-28, 116), round=5)
    rig.part("arrow", Picture().draw(arrow, GOLD), at=(0, 84))
    rig.animation("1_idle", 0.8).move("arrow", hop((0, 20))).scale("ring", wave(0.08, about=1))
    return rig


@job
def story_props(out):
    with Atlas(out, "gameScene/elements/story_props") as atlas:
        for make in (portal, bomb, guide):
            atlas.add(f"gameScene/elements/obj_story_{make.__name__}", make())
