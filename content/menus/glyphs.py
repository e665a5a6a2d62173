"""Small one-colour symbols. Each is a shape about the origin that fills the square from -10 to 10."""

from kit import *


def paw():
    toes = [ellipse(x, y, 2.5, 3.3, turn) for x, y, turn in ((-7.4, 1, 25), (-2.9, 6, 8), (2.9, 6, -8), (7.4, 1, -25))]
    return union(blob((0, 0.8), (3.6, -1.8), (6, -6), (3.4, -8.6), (0, -7.8), (-3.4, -8.6), (-6, -6), (-3.6, -1.8)),
                 *toes)


def arrow_head():
    return polygon((-6, -10), (10, 0), (-6, 10), round=3.5)


def turning_arrow(start, end):
    head = polygon((-5, 0), (5, 0), (0, 6.5), round=1).moved(7, -1).turned(end, (0, 0))
    return stroke(arc(0, 0, 7, start, end), 3.6) | head


def speaker():
    return polygon((-10, -3.5), (-6, -3.5), (0, -9), (0, 9), (-6, 3.5), (-10, 3.5), round=1.4)


def cross():
    return capsule((-6.5, -6.5), (6.5, 6.5), 5).twinned()


def tick():
    return stroke([(-7.5, 0), (-2.5, -5.5), (7.5, 6)], 5, smooth=False)


def trophy():
    cup = path("M-6.5 9 H6.5 C6.5 2 5 -1 1.5 -2.5 V-6 H5 V-9.5 H-5 V-6 H-1.5 V-2.5 C-5 -1 -6.5 2 -6.5 9")
    return cup | stroke([(6, 6.5), (9.2, 6), (8.4, 2), (4.5, 0)], 1.8).twinned()


GLYPHS = {
    "paw": paw,
    "play": arrow_head,
    "right": arrow_head,
    "left": lambda: arrow_head().mirrored(),
    "up": lambda: arrow_head().turned(90, (0, 0)),
    "down": lambda: arrow_head().turned(-90, (0, 0)),
    "pause": lambda: box(4.6, 0, 5.6, 18, 2).twinned(),
    "back": lambda: (stroke([(-4, 4), (3, 4), (7.6, -1.4), (3, -7), (-4, -7)], 3.8)
                     | polygon((-10.5, 4), (-2, 10.5), (-2, -2.5), round=1.2)),
    "again": lambda: turning_arrow(110, 400),
    "menu": lambda: union(box(0, y, 18, 3.6, 1.8) for y in (-6.4, 0, 6.4)),
    "home": lambda: (polygon((0, 10.5), (11.5, 0), (7.5, 0), (7.5, -9), (-7.5, -9), (-7.5, 0), (-11.5, 0), round=1.2)
                     - box(0, -6.5, 5, 10, 2.2)),
    "power": lambda: stroke(arc(0, -1, 7.4, 130, 410), 3.6) | capsule((0, 1), (0, 8.6), 3.6),
    "sound": lambda: union(speaker(), stroke(arc(0, 0, 4.6, -42, 42), 2.2), stroke(arc(0, 0, 9, -46, 46), 2.2)),
    "mute": lambda: speaker() | cross().scaled(0.48).moved(6.4, 0),
    "music": lambda: union(ellipse(-5.6, -6.4, 4, 3.2, 20), ellipse(5.4, -4.4, 4, 3.2, 20), rect(-4, -6, 2.4, 13),
                           rect(7, -4, 2.4, 13), polygon((-4, 3.4), (9.4, 5.8), (9.4, 10.4), (-4, 8))),
    "help": lambda: stroke([(-5, 4.6), (-0.4, 8.4), (5, 5), (0.8, 0.4), (0, -2.6)], 4) | circle(0, -8, 2.4),
    "alert": lambda: capsule((0, 7.4), (0, -1.6), (5.6, 3.6)) | circle(0, -7.6, 2.6),
    "cross": cross,
    "tick": tick,
    "plus": lambda: cross().turned(45),
    "star": lambda: star(0, -0.6, 11.5, 6, round=1.8),
    "heart": lambda: heart(0, 0, 9),
    "lock": lambda: ((box(0, -4, 17, 12.5, 3) | stroke([(-4.6, 1), (-4.6, 5), (0, 9), (4.6, 5), (4.6, 1)], 2.8))
                     - capsule((0, -2.6), (0, -6), (3.6, 2.2))),
    "trophy": trophy,
    "bolt": lambda: polygon((3.5, 11), (-7.5, -1.8), (-1, -1.8), (-3.5, -11), (7.5, 2.4), (1, 2.4), round=0.8),
    "shield": lambda: path("M0 10 Q4 7.4 8.6 7.4 C9 -2 6 -7 0 -10.4 C-6 -7 -9 -2 -8.6 7.4 Q-4 7.4 0 10"),
    "target": lambda: union(circle(0, 0, 8.4) - circle(0, 0, 5.6), circle(0, 0, 2.4),
                            *(capsule(polar(5.5, turn), polar(9.6, turn), 2.4) for turn in range(0, 360, 90))),
    "clock": lambda: circle(0, 0, 10) - stroke([(0, 6), (0, 0), (4.2, -2.6)], 2.4, smooth=False),
    "flag": lambda: capsule((-7, -9), (-7, 9), 2.6) | path("M-7 9 Q-2 11 1 8.4 Q5 6 9 8 V-2 Q5 -4 1 -1.6 Q-2 1 -7 -1"),
    "fish": lambda: (ellipse(2.6, 0, 8, 5.4) | polygon((-3, 0), (-10.5, 6), (-10.5, -6),
                                                       round=1.2)) - circle(6, 1.2, 1.2),
    "sparkle": lambda: path("M0 10 Q1.4 1.4 10 0 Q1.4 -1.4 0 -10 Q-1.4 -1.4 -10 0 Q-1.4 1.4 0 10"),
}


def glyph(name, x=0, y=0, size=20, turn=0):
    """The symbol as a shape about `size` across, centred on (x, y)."""
    return GLYPHS[name]().scaled(size / 20, (0, 0)).turned(turn, (0, 0)).moved(x, y)
