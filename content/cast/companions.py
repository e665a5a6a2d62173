"""How the six partners look."""

from kit import (INK, WHITE, Picture, alpha, blob, box, capsule, circle, ellipse, polar, polygon, rect, star, stroke,
                 union)
from kit.palette import (BLUE, CHARCOAL, CHOCOLATE, GOLD, MINT, ORANGE, PINK, PURPLE, RED, SKIN, STEEL, TOMATO, YELLOW,
                         shade)

from . import props
from .character import Cat, Character, Dangler, Outfit
from .headwear import bow, hoop
from .views import BEHIND, surface


def fluff(x, y, rx, ry, tufts, size):
    """An ellipse with a scalloped edge."""
    directions = (polar(1, 90 + 360 * index / tufts) for index in range(tufts))
    return ellipse(x, y, rx, ry) | union(circle(x + rx * u, y + ry * v, size) for u, v in directions)


class Tevo(Character):
    BEARD = "#9A5630"
    fur = paws = SKIN
    head_y, head_size, neck_y, hip_y = 214, (62, 58), 172, 50
    chest, waist = 54, 80
    arm_length, arm_width, hand = 54, 27, 17
    leg_width, stance = 30, 31
    eye_size, eye_gap, eye_y = 12, 25, 12
    brow_colour, blushes = BEARD, False
    snout, mouth_y, mouth_width = 62, -33, 34
    moods = {"calm": ("dot", "grin", -0.12), "blink": ("shut", "grin", -0.12), "fierce": ("dot", "teeth", 0.5)}
    rest = {"r_arm": 70, "r_out": 55, "r_reach": 1.2}
    muzzle = 0, 24

    @staticmethod
    def apron(body):
        body.repeat(rect(-4, 40, 8, 150), "#7FD0F5", 18).band(20, 44, CHOCOLATE).band(92, 9, WHITE)
        body.pen([(-30, 140), (-36, 180)], WHITE, 10).pen([(30, 140), (36, 180)], WHITE, 10)
        body.patch(polygon((-38, 144), (38, 144), (44, 104), (64, 96), (56, 30), (-56, 30), (-64, 96), (-44, 104),
                           round=8), WHITE, edge=True)
        body.patch(ellipse(0, 92, 26, 30) & rect(-30, 50, 60, 38), "#FFD98A", edge=True)
        body.patch(ellipse(-16, 94, 17, 10, -15).twinned() | circle(0, 92, 7), WHITE, BEHIND, edge=True)

    outfit = Outfit("#3F9FE0", "#3F9FE0", True, trousers=CHOCOLATE, shoes=CHARCOAL, paint=apron)

    def head(self, view):
        p = self.picture()
        ears = [(side, ellipse(view.x(side * 64, -14) if view.sin < 0.9 else -14, 2, 11, 15)) for side in (1, -1)]
        p.draw(ears[0][1], SKIN)
        if not view.shows_face:
            p.draw(fluff(view.x(0, 26), -30, 52, 28, 9, 15), self.BEARD)
        with surface(p, view, self.skull(), SKIN) as head:
            head.patch(rect(-84, -22, 168, 80, 16) | union(circle(x, -24, 15) for x in range(-54, 55, 18)), self.BEARD,
                       BEHIND)
            for x in -22, 0, 22:
                head.pen([(x, 20), (x * 1.15, 0), (x, -22)], shade(self.BEARD), 3.5, BEHIND)
        if view.shows_face:
            cheeks = ellipse(view.x(0, 24), 24, 84, 40)
            p.draw(fluff(view.x(0, 22), -30, 53 - 9 * view.sin, 32, 11, 15) - cheeks, self.BEARD, depth=8)
        if view.shows_face or not view.sin:
            p.draw(ears[1][1], SKIN, line=self.line * 0.8)
        return p

    def draw_nose(self, p, view):
        x = view.x(0, self.snout)
        moustache = blob((0, -10, 0), (22, -11), (46, -12, 0), (28, -30), (0, -25, 0)).twinned()
        p.draw(moustache.scaled((1 - 0.4 * view.sin, 1)).moved(x - 6 * view.sin, 0), "#B86E3C", line=self.line * 0.7,
               depth=4)
        p.draw(ellipse(x + 6 * view.sin, -7, 13, 11), "#FFA58A", line=self.line * 0.7)

    def hat(self, view):
        p, x = self.picture(), view.x(10, -12)
        p.draw(fluff(x, 78, 46, 16, 7, 21), WHITE, depth=10)
        return p.draw(hoop(43, 48, 20), WHITE, depth=5)

    def held(self, view):
        return props.pie(self.picture(), 0, 26, 36)


class Pim(Character):
    PATCH = "#453E5C"
    head_y, head_size, neck_y, hip_y = 150, (76, 60), 104, 38
    chest, waist = 38, 47
    arm_length, arm_width, hand = 36, 23, 15
    leg_width, stance = 26, 23
    eye_size, eye_gap, eye_y = 19, 35, 8
    dark_eyes = (-1,)
    snout, mouth_y, mouth_width = 88, -33, 36
    moods = {"calm": ("open", "grin", None), "blink": ("shut", "grin", None), "tease": ("happy", "tongue", 0.4)}
    rest = {"r_arm": 45, "r_out": 55, "grip": -55}

    def paint_body(self, body):
        body.patch(ellipse(8, 62, 22, 17, 20), self.PATCH, BEHIND).patch(ellipse(0, 52, 24, 22), "#FFE9E4")
        body.band(79, 16, RED, edge=True).patch(circle(0, 72, 9), GOLD, edge=True)

    def head(self, view):
        p = self.picture()
        cowlick = polygon((-16, 54), (-10, 76), (0, 62), (12, 74), (16, 54), round=3).moved(view.x(0, 10), 0)
        with surface(p, view, self.skull() | self.muzzle_shape(view, 42, 28, -26) | cowlick, WHITE, 70,
                     depth=11) as head:
            head.patch(ellipse(-37, 11, 30, 34, -15), self.PATCH).patch(circle(-20, -10, 14), self.PATCH, BEHIND)
        return p

    def draw_nose(self, p, view):
        x = view.x(0, self.snout + 4 + 12 * view.sin ** 3)
        p.fill(ellipse(x, -16, 15, 11), INK).gloss(x - 4, -12, 5, 10)

    def held(self, view):
        return Picture().place(props.bone(self.picture(), 0, -20, 96), rotate=0 if view.sin else 10 * view.cos)

    def danglers(self, view):
        def ear(side, colour):
            out = -1 if view.sin > 0.9 else side * (1 if view.shows_face else -1)
            flap = blob((-14, 8), (14, 12), (36, -22), (34, -62), (12, -64), (-2, -30)).scaled((out, 1), (0, 0))
            return Dangler(f"ear{side}", self.picture().draw(flap, colour), "head",
                           (view.x(side * 58, -12), self.head_y + 44), out * 0.9,
                           in_front=side < 0 or not view.sin)
        stub = self.picture().draw(stroke([(0, 0), (-34, 10), (-48, 42)], (22, 18, 8)), WHITE,
                                   marks=[(circle(-50, 44, 20), self.PATCH)])
        return [ear(-1, self.PATCH), ear(1, "#E4C9A8"), self.tail(view, stub)]


class Velna(Cat):
    GINGER, SOOT = "#FF9F45", "#57496B"
    fur = "#FFFBF2"
    head_y, head_size, neck_y, hip_y = 178, (72, 58), 130, 50
    chest, waist = 26, 36
    arm_width, hand, leg_width, stance = 18, 12, 20, 16
    iris, lashes = "#F0A02A", True
    eye_size, eye_gap, eye_y = 21, 31, -3
    snout, mouth_width, tuft = 72, 26, 10
    moods = {"fierce": ("shut", "oh", None)}
    rest = {"r_arm": 62, "r_out": 55, "r_reach": 1.15, "grip": -52}
    muzzle = 0, 66

    @staticmethod
    def sundress(body):
        body.repeat(circle(0, 70, 4.5), WHITE, 9).repeat(circle(0, 52, 4.5), WHITE, 9, 20).band(88, 10, PINK)
        body.band(22, 17, WHITE)
        body.repeat(ellipse(0, 120, 13, 12), WHITE, 6, 30)

    outfit = Outfit(MINT, shoes=TOMATO, flare=26, paint=sundress)

    def ear(self, view, side):
        """Her ears are drawn where they come through the hat."""
        return circle(0, 0, 1)

    def paint_head(self, head):
        head.patch(ellipse(-58, 40, 50, 66), self.GINGER).patch(ellipse(66, 52, 44, 60), self.SOOT)
        head.patch(circle(10, -16, 26), self.GINGER, BEHIND)

    def hat(self, view):
        p = self.picture()
        p.draw(blob((-116, 34), (-70, 60), (0, 66), (70, 60), (116, 34), (84, 24), (0, 34 if view.shows_face else 14),
                    (-84, 24)), "#FFDF8A", depth=8)
        with surface(p, view, blob((-46, 52, 0), (-34, 90), (0, 100), (34, 90), (46, 52, 0), (0, 46)),
                     "#FFDF8A") as crown:
            crown.band(48, 17, "#FF6FA5")
        for side in -1, 1:
            x, colour = view.x(side * 62, -6), self.GINGER if side < 0 else self.SOOT
            p.draw(polygon((x - 17, 52), (x + side * view.breadth * 12, 100), (x + 17, 52), round=5), colour,
                   marks=[(ellipse(x + side * 2, 62, 7, 18), PINK)] if view.shows_face else [])
        x, facing = view.spot(16, 46)
        if facing > 0:
            p.flat(union(circle(*polar(10, turn, (x, 62)), 8) for turn in range(18, 378, 72)), WHITE, line=3)
            p.fill(circle(x, 62, 6), GOLD)
        return p

    def held(self, view):
        p = self.picture().flat(capsule((0, -12), (0, 46), 7) | (circle(0, 66, 21) - circle(0, 66, 14)), "#FF6FA5",
                                line=self.line * 0.7)
        return p.fill(circle(0, 66, 12), alpha("#BDF0FF", 0.8)).gloss(-4, 70, 5)

    def danglers(self, view):
        curl = stroke([(0, 0), (-52, 2), (-80, 36), (-74, 68), (-56, 70)], (15, 19, 16))
        marks = [(circle(-66, 72, 26), self.SOOT), (circle(-60, 6, 22), self.GINGER)]
        return [self.tail(view, self.picture().draw(curl, self.fur, depth=5, marks=marks))]


class Doro(Cat):
    POINTS = "#E3B183"
    fur, paws = "#FFE9C2", "#FFFAEE"
    head_y, head_size, neck_y, hip_y = 176, (76, 58), 128, 44
    chest, waist = 38, 50
    arm_width, hand, leg_width, stance = 25, 14, 26, 21
    iris, lashes = "#4FA6F5", True
    eye_size, eye_y = 21, -1
    snout, mouth_width, ear_height = 68, 24, 92
    moods = {"calm": ("sleepy", "cat", None), "fierce": ("angry", "cat", None)}
    rest = {"r_arm": 58, "r_out": 50, "r_reach": 1.2, "grip": -35}
    muzzle = 0, 24

    def cheeks(self, view):
        right = blob((56, 30, 0), (94, 16, 0), (84, 4, 0), (108, -16, 0), (90, -24, 0), (102, -50, 0), (76, -48, 0),
                     (72, -70, 0), (30, -52, 0))
        return right.mirrored().moved(view.sin * 8, 0) | right.moved(-view.sin * (44 if view.shows_face else 20), 0)

    def paint_head(self, head):
        head.band(62, 60, self.POINTS, sag=-30).patch(ellipse(0, -12, 30, 30), "#F5D3A4")
        for x in -28, 0, 28:
            head.pen([(x, 20), (x * 1.15, -6), (x * 1.1, -28)], self.POINTS, 4, BEHIND)

    def whiskers(self, p, view):
        pass

    def hat(self, view):
        p, x = self.picture(), view.x(0, 14)
        p.draw(blob((x - 12, 56, 0), (x - 26, 88), (x - 8, 84, 0), (x + 2, 108, 0), (x + 12, 84, 0), (x + 28, 90),
                    (x + 12, 56, 0)), self.paws)
        bow(p, x, 60, 24, PURPLE)
        return p

    def torso(self, view, outfit):
        p = self.picture().draw(fluff(0, 70, 40, 26, 9, 15) | self.torso_shape(view), self.fur, depth=10)
        ruff = polygon(*((u * 58 + view.x(0, 8), 118 + v * 44)
                         for u, v in (polar(1 - index % 2 * 0.24, -index * 15) for index in range(13))), round=4)
        p.draw(ruff, self.paws, depth=6)
        x, facing = view.spot(14, 44)
        if facing > -0.1:
            p.flat(polygon((x, 90), (x - 16, 50), (x - 6, 55), (x, 76), (x + 6, 55), (x + 16, 50)), BLUE, line=3.5)
            p.flat(star(x, 88, 21, 16, 12), BLUE, line=3.5).flat(circle(x, 88, 10), GOLD, line=2.5)
        return p

    def held(self, view):
        return props.wool_ball(self.picture(), 0, 26, 24)

    def danglers(self, view):
        plume = blob((4, -8, 0), (-50, -14), (-84, 4, 0), (-76, 12, 0), (-112, 44, 0), (-98, 48, 0), (-116, 92, 0),
                     (-100, 90, 0), (-84, 132, 0), (-52, 100), (-44, 44), (0, 16, 0))
        plume = plume if view.shows_face else plume.scaled(0.8, (0, 0))
        return [self.tail(view, self.picture().draw(plume, self.fur, marks=[(circle(-96, 128, 52), self.POINTS)]))]


class Tikk(Character):
    fur, paws = "#B5A9BE", "#FFC2CC"
    head_y, head_size, neck_y, hip_y = 142, (58, 50), 102, 42
    chest, waist = 25, 33
    arm_length, arm_width, hand = 36, 16, 11
    leg_width, stance = 19, 16
    eye_size, eye_gap, eye_y = 17, 25, -1
    snout, mouth_y, mouth_width = 70, -30, 24
    moods = {"fierce": ("angry", "grin", None)}
    rest = {"r_arm": 55, "r_out": 28, "r_reach": 1.15}
    muzzle = 74, 14
    aims = True

    @staticmethod
    def flight_suit(body):
        body.patch(rect(12, 50, 9, 70).twinned(), CHOCOLATE).band(50, 10, CHOCOLATE)
        body.patch(box(0, 53, 13, 11, 2), GOLD, edge=True)

    outfit = Outfit(ORANGE, ORANGE, trousers=ORANGE, shoes=CHOCOLATE, paint=flight_suit)

    def head(self, view):
        p = self.picture()
        tip = view.x(0, self.snout + 12)
        snout = capsule((view.x(0, 20), -18), (tip * (1 if view.shows_face else 1.1), -18), (58, 20))
        with surface(p, view, self.skull() | snout, self.fur, 60, depth=9) as head:
            if view.shows_face:
                p.fill(ellipse(view.x(0, 54), -32, 34, 20), "#F3EAF0")
            head.band(27, 12, CHOCOLATE, sag=-4)
        for side in 1, -1:
            x, facing = view.spot(side * 21, 52)
            if facing > -0.1:
                glass = ellipse(x, 41, 19 * max(0.55, facing), 18)
                p.draw(glass, GOLD, line=4, light=False).flat(glass.scaled(0.68), "#7FE3FF", line=2).gloss(x - 3, 45, 5)
        return p

    def draw_nose(self, p, view):
        p.flat(box(view.x(0, self.snout - 3), self.mouth_y - 8, 13 - 3 * view.sin, 11, 2), WHITE, line=2.5)
        p.draw(circle(view.x(0, self.snout + 18 * view.sin), -19, 7), "#F56C8E", line=3.5)

    def held(self, view):
        p = self.picture().draw(capsule((0, 8), (-3, -10), 13), CHARCOAL)
        p.draw(blob((60, 26, 0), (84, 14, 0), (60, 2, 0), (56, 14)), TOMATO, line=4)
        return p.draw(rect(-26, 2, 80, 25, 6) | rect(46, -2, 16, 33, 4), MINT, marks=[(rect(8, 0, 10, 40), YELLOW)])

    def pack(self, view):
        p = self.picture()
        for side in (1, -1):
            x = view.x(side * (40 if view.cos > 0.9 else 21))
            p.draw(polygon((x - 9, -22), (x + 9, -22), (x + 15, -42), (x - 15, -42), round=3), CHARCOAL)
            p.draw(blob((x, 54, 0), (x + 18, 18), (x + 16, -28, 0), (x - 16, -28, 0), (x - 18, 18)), STEEL,
                   marks=[(rect(x - 30, 22, 60, 40), TOMATO), (rect(x - 30, -16, 60, 7), TOMATO)])
        return p

    def danglers(self, view):
        def ear(side):
            out = side * view.breadth
            disc = ellipse(out * 22, 24, 40 - 5 * view.sin, 41)
            picture = self.picture().draw(disc, self.fur, marks=[(disc.scaled(0.68), PINK)] if view.shows_face else [])
            return Dangler(f"ear{side}", picture, "head", (view.x(side * 44, -22), self.head_y + 28), side * 0.35)
        whip = self.picture().flat(stroke([(0, 0), (-46, -14), (-84, 2), (-84, 34), (-104, 50)], (9, 5)), self.paws,
                                   line=self.line * 0.75)
        pack = Dangler("pack", self.pack(view), "body", (view.x(0, -42), 82), 0.08, not view.shows_face)
        return [ear(-1), ear(1), pack, self.tail(view, whip)]


class Gorm(Cat):
    SCAR, TAPE = "#F2A0B0", "#F4ECDC"
    fur, paws, inner_ear = "#4A4562", "#8F89A8", "#C9788F"
    head_y, head_size, neck_y, hip_y = 200, (70, 56), 156, 58
    chest, waist = 56, 44
    arm_length, arm_width, hand = 56, 29, 23
    leg_width, stance = 28, 26
    iris, blushes, dark_eyes = "#FFD23D", False, (-1, 1)
    eye_size, eye_gap, eye_y = 18, 31, -1
    snout, mouth_y, tuft, ear_height = 70, -33, 22, 98
    moods = {"calm": ("angry", "frown", None), "blink": ("shut", "frown", None), "fierce": ("angry", "teeth", None),
             "happy": ("happy", "fangs", None)}

    @staticmethod
    def sash(body):
        body.band(66, 14, RED, edge=True).pen([(16, 68), (24, 44)], RED, 10)

    outfit = Outfit(gloves=TAPE, cuffs=RED, trousers="#C9B48A", paint=sash)

    def ear(self, view, side):
        whole = super().ear(view, side)
        left, _, right, _ = whole.bounds
        edge = right if side * view.breadth > 0 else left
        out = view.breadth
        return whole - polygon((edge + out * 12, 92), (edge - out * 22, 74),
                               (edge + out * 12, 62)) if side > 0 else whole

    def paint_body(self, body):
        body.patch(blob((-34, 150, 0), (-22, 112), (0, 90, 0), (22, 112), (34, 150, 0)), self.paws)
        body.pen([(-12, 130), (12, 108)], self.SCAR, 5).pen([(12, 130), (-12, 108)], self.SCAR, 5)
        for x in -14, 0, 14:
            body.pen([(x + 8, 132), (x - 8, 100)], self.SCAR, 3.5, BEHIND)

    def paint_head(self, head):
        head.pen([(-28, 26), (-44, -34)], self.SCAR, 6).pen([(-50, -22), (-33, -27)], self.SCAR, 4)
        head.band(22, 19, RED, edge=True, sag=4).patch(circle(0, 30, 11), RED, BEHIND, edge=True)

    def whiskers(self, p, view):
        super().whiskers(p, view, "#D8D4E8")

    def arm(self, outfit):
        p = super().arm(outfit)
        for y in -8, 3:
            p.line([(-19, y - self.arm_length + 3), (19, y - self.arm_length - 3)], "#B5A9A0", 3)
        return p

    def danglers(self, view):
        away = -1 if view.sin else view.cos
        ties = self.picture()
        for drop in 12, -30:
            ties.draw(stroke([(0, 0), (away * 30, drop / 2 + 6), (away * 62, drop)], (9, 19, 5)), RED, depth=4)
        ragged = polygon((4, 10), (-44, 18), (-58, 46), (-52, 80), (-66, 72), (-76, 92), (-80, 66), (-94, 68),
                         (-80, 36), (-56, -4), (4, -10), round=4)
        knot = view.x(0, -70) if view.sin else 62 * max(view.cos, 0)
        return [Dangler("ties", ties, "head", (knot, self.head_y + 30), 1.2, not view.shows_face),
                self.tail(view, self.picture().draw(ragged, self.fur, depth=6,
                                                    marks=[(box(-58, 20, 40, 14).turned(45), self.TAPE)]))]
