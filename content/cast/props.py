"""Things that the partners hold and throw. Each draws about (x, y) on a picture."""

from kit import WHITE, alpha, arc, box, capsule, circle, ellipse, polar, polygon, star, stroke, union
from kit.palette import GOLD, RED, SKY, STEEL, TOMATO, YELLOW, shade

WOOL = "#B984EA"


def pie(p, x, y, radius):
    def at(u, v):
        return x + u * radius, y + v * radius
    p.draw(polygon(at(-0.95, 0), at(-0.72, -0.42), at(0.72, -0.42), at(0.95, 0), round=radius * 0.12), STEEL)
    crust = union(circle(*at(step / 3.4, 0.02), radius * 0.18) for step in range(-3, 4))
    slits = [(ellipse(*at(u, 0.32), radius * 0.06, radius * 0.13, u * 70), RED) for u in (-0.4, 0, 0.4)]
    p.draw(polygon(*arc(x, y, (radius * 0.92, radius * 0.6), 0, 180)), "#F2B659", marks=slits)
    return p.draw(crust, "#FFD98A", line=p.line_width * 0.7)


def bone(p, x, y, length):
    """Upright, from (x, y)."""
    knobs = union(circle(x + side * length * 0.1, y + end * length, length * (0.11 + end * 0.04)) for side in (-1, 1)
                  for end in (0, 1))
    return p.draw(capsule((x, y), (x, y + length), (length * 0.16, length * 0.22)) | knobs, "#FFE6B0",
                  depth=length * 0.05)


def bubble(p, x, y, radius):
    skin = circle(x, y, radius)
    p.fill(skin, alpha("#BDF0FF", 0.35)).fill(skin - skin.moved(-radius * 0.1, radius * 0.14), alpha("#FF9DE0", 0.5))
    return p.ring(skin, "#4FC3F0", p.line_width * 0.7).gloss(x - radius * 0.42, y + radius * 0.52, radius * 0.24)


def wool_ball(p, x, y, radius, colour=WOOL):
    ball = circle(x, y, radius)
    p.draw(ball, colour)
    with p.clip(ball):
        for turn, distance, strands in (20, 1.5, (0.75, 1.0, 1.25, 1.5)), (215, 1.45,
                                                                           (0.7, 0.95, 1.2)), (110, 1.3, (0.55, 0.8)):
            cx, cy = polar(radius * distance, turn, (x, y))
            for strand in strands:
                p.line(arc(cx, cy, radius * strand, turn + 120, turn + 240), shade(colour, 1.8), max(2, radius * 0.055))
    return p


def rocket(p, x, y, length):
    """Pointing along x."""
    def at(u, v):
        return x + u * length, y + v * length
    p.draw(polygon(at(-0.55, 0.34), at(-0.15, 0.16), at(-0.15, -0.16), at(-0.55, -0.34), at(-0.45, 0),
                   round=length * 0.04), TOMATO)
    p.draw(ellipse(x, y, length * 0.55, length * 0.21) & box(*at(0.1, 0), length * 1.05, length), WHITE,
           marks=[(box(*at(0.45, 0), length * 0.4, length), TOMATO)])
    return p.flat(circle(*at(0.02, 0), length * 0.08), SKY, line=p.line_width * 0.6)


def flame(p, x, y, length):
    """Pointing down."""
    for size, colour in (1, TOMATO), (0.72, GOLD), (0.4, WHITE):
        p.fill(capsule((x, y - length * 0.18), (x, y - length * size), (length * 0.46 * size, 1)), colour)
    return p


def puff(p, x, y, radius, colour=WHITE):
    lumps = union(circle(*polar(radius * 0.55, turn, (x, y)), radius * (0.5 + turn % 7 / 60))
                  for turn in range(10, 360, 72))
    return p.draw(lumps | circle(x, y, radius * 0.5), colour)


def sparkle(p, x, y, radius, colour=YELLOW):
    return p.fill(star(x, y, radius, radius * 0.3, 4), colour).fill(star(x, y, radius * 0.55, radius * 0.18, 4), WHITE)


def anger_mark(p, x, y, radius):
    for turn in range(45, 360, 90):
        cx, cy = polar(radius * 1.05, turn, (x, y))
        p.flat(stroke(arc(cx, cy, radius * 0.62, turn + 115, turn + 245), radius * 0.28), "#FF3B3B",
               line=p.line_width * 0.7)
    return p
